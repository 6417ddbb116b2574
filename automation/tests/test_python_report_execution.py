"""A report run from Python over a SQLite database built through the model objects: the result
grids read cell by cell beside the same question asked of sqlite3, the raw records, and the
asynchronous run polled to its end."""

import ctypes
import gc
import os
import sqlite3
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "python"))

import vantelo_automation as va  # noqa: E402
from vantelo_automation import vantelo_types as types  # noqa: E402

objects = ctypes.CDLL(os.environ["MODEL_OBJECTS_LIBRARY"])
objects.ModelObjectsStart.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.restype = ctypes.c_void_p
objects.ModelObjectsNewReport.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
objects.ModelObjectsNewReport.restype = ctypes.c_void_p
objects.ModelObjectsLiveObjects.restype = ctypes.c_uint32

T = types


class ReportRunFromPython(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.folder.name, "ventes.db")
        with sqlite3.connect(self.database) as connection:
            connection.executescript("""
                CREATE TABLE VENTES (ID INTEGER NOT NULL, REGION VARCHAR(30), MONTANT DOUBLE PRECISION);
                INSERT INTO VENTES VALUES (1, 'Est', 10), (2, 'Ouest', 4), (3, 'Est', 6), (4, 'Nord', 1);
            """)
        objects.ModelObjectsStart(self.database.encode())
        self.live_before = objects.ModelObjectsLiveObjects()
        self.model = va.wrap(objects.ModelObjectsNewModel(b"Suivi"), types, "Model")
        self.model.IsLoading = False  # the report reads the source tables
        table = self.model.AddTable("VENTES", "V", 10, 10, 120, 100)
        self.region = self.model.AddFieldBI(table.FieldList.ByName("REGION"), None)
        self.montant = self.model.AddFieldBI(table.FieldList.ByName("MONTANT"), None)
        self.montant.Qualification = T.QualificationType.qIndicator
        self.montant.Aggregation = T.AggregationType.agSum
        self.report = va.wrap(objects.ModelObjectsNewReport(b"Rapport", b"Suivi"), types, "Report")
        self.report.AddRowField(self.region)
        self.report.AddIndicatorField(self.montant)

    def tearDown(self):
        del self.model, self.region, self.montant, self.report
        gc.collect()
        self.assertEqual(objects.ModelObjectsLiveObjects(), self.live_before)
        objects.ModelObjectsStop()
        self.folder.cleanup()

    def expected(self):
        with sqlite3.connect(self.database) as connection:
            return {region: total for region, total in
                    connection.execute("SELECT REGION, SUM(MONTANT) FROM VENTES GROUP BY REGION")}

    @staticmethod
    def read(grid):
        found = {}
        for row in range(grid.CountRow):
            label = grid.CellValue(row, 0)
            if grid.CellDisposition(row, 0) == T.CellDispositionType.cdRowValue and not grid.IsCellNull(row, 0):
                found[label] = float(grid.CellValue(row, 1).replace(",", "."))
        return found

    def test_the_grid_holds_what_the_database_answers(self):
        result = self.report.CreateReport()
        self.assertEqual(result.CountBreaking, 1)
        grid = result.CellArray(0)
        del result  # the grid keeps the run alive
        self.assertEqual(self.read(grid), self.expected())
        records = self.report.GetRecordList()
        self.assertEqual(len(records), 3)
        started = time.perf_counter()
        cells = 0
        for row in range(grid.CountRow):
            for column in range(grid.CountColumn):
                grid.CellValue(row, column)
                cells += 1
        elapsed = time.perf_counter() - started
        print(f"\n{cells / elapsed:.0f} cells/s read through CellValue", file=sys.stderr)
        del grid, records

    def test_the_asynchronous_run_polled_to_its_end(self):
        self.report.CreateReportAsync()
        while self.report.IsCreateReportAsyncBusy:
            time.sleep(0.001)
        self.assertFalse(self.report.IsCreateReportAsyncError, self.report.CreateReportAsyncErrorMessage)
        first = self.report.ResultCreateReportAsync
        self.assertEqual(self.read(first.CellArray(0)), self.expected())
        # A failing run keeps the earlier result and says why.
        self.report.Model = None
        self.report.CreateReportAsync()
        while self.report.IsCreateReportAsyncBusy:
            time.sleep(0.001)
        self.assertTrue(self.report.IsCreateReportAsyncError)
        self.assertNotEqual(self.report.CreateReportAsyncErrorMessage, "")
        self.assertEqual(self.read(self.report.ResultCreateReportAsync.CellArray(0)), self.expected())
        del first


if __name__ == "__main__":
    unittest.main()
