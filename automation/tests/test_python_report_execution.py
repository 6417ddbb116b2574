"""A report run from Python over a SQLite database built through the model objects: the result
grids read cell by cell beside the same question asked of sqlite3, the raw records, and the
asynchronous run polled to its end. Then the same end to end on the demonstration database the
library makes, each answer beside the database's own, asked through its command-line client."""

import collections
import ctypes
import gc
import os
import re
import shutil
import sqlite3
import subprocess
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
objects.ModelObjectsStartDemonstration.argtypes = [ctypes.c_char_p]
objects.ModelObjectsStartDemonstration.restype = ctypes.c_char_p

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


def isql(database, question):
    """The rows the database's own client gives for a question, each a tuple of texts. The
    embedded engine opens a database for one process at a time: asked before the library opens it."""
    command = shutil.which("isql-fb") or shutil.which("isql")
    # The client is not instrumented: no sanitizer preloaded into it.
    environment = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}
    done = subprocess.run([command, "-user", "SYSDBA", "-q", database], input=f"SET LIST ON;\n{question};\n",
                          capture_output=True, text=True, env=environment, timeout=120, check=False)
    if done.returncode != 0 or "Statement failed" in done.stdout + done.stderr:
        raise AssertionError(f"isql failed: {done.stdout}{done.stderr}")
    rows, row = [], []
    for line in done.stdout.splitlines():
        if not line.strip():
            if row:
                rows.append(tuple(row))
                row = []
            continue
        match = re.match(r"^(\S+)\s+(.*?)\s*$", line)
        if match:
            row.append(match.group(2))
    if row:
        rows.append(tuple(row))
    return rows


def number(text):
    return float(text.replace("\u00a0", "").replace(" ", "").replace(",", "."))


DEMONSTRATION_FROM = (" FROM ORDER_LINES L JOIN PRODUCTS P ON P.PRODUCT_ID = L.PRODUCT_ID"
                      " JOIN ORDERS O ON O.ORDER_ID = L.ORDER_ID JOIN CUSTOMERS C ON C.CUSTOMER_ID = O.CUSTOMER_ID"
                      " JOIN REGIONS R ON R.REGION_ID = C.REGION_ID")


@unittest.skipUnless(shutil.which("isql-fb") or shutil.which("isql"), "the database's command-line client is missing")
class ReportRunOnTheDemonstrationDatabase(unittest.TestCase):
    """Quantities sold by region and category: order lines, products, orders, customers and regions
    joined in a model made from Python over the demonstration tables."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = objects.ModelObjectsStartDemonstration(self.folder.name.encode()).decode()
        self.assertTrue(os.path.exists(self.database))
        self.by_pair = {(region, category): number(total) for region, category, total in isql(
            self.database, "SELECT R.REGION_NAME, P.CATEGORY, SUM(L.QUANTITY)" + DEMONSTRATION_FROM +
            " GROUP BY R.REGION_NAME, P.CATEGORY")}
        self.assertGreater(len(self.by_pair), 10)
        self.live_before = objects.ModelObjectsLiveObjects()
        self.model = va.wrap(objects.ModelObjectsNewModel(b"Ventes"), types, "Model")
        self.model.IsLoading = False
        tables = {alias: self.model.AddTable(name, alias, 10 + 150 * i, 10, 120, 100) for i, (name, alias) in
                  enumerate([("ORDER_LINES", "L"), ("PRODUCTS", "P"), ("ORDERS", "O"), ("CUSTOMERS", "C"),
                             ("REGIONS", "R")])}
        for (left, left_field), (right, right_field) in [(("P", "PRODUCT_ID"), ("L", "PRODUCT_ID")),
                                                         (("O", "ORDER_ID"), ("L", "ORDER_ID")),
                                                         (("C", "CUSTOMER_ID"), ("O", "CUSTOMER_ID")),
                                                         (("R", "REGION_ID"), ("C", "REGION_ID"))]:
            self.model.AddJoin(tables[left].FieldList.ByName(left_field), tables[right].FieldList.ByName(right_field),
                               T.JoinType.jInner, T.OperatorType.oEqual)
        self.region = self.model.AddFieldBI(tables["R"].FieldList.ByName("REGION_NAME"), None)
        self.category = self.model.AddFieldBI(tables["P"].FieldList.ByName("CATEGORY"), None)
        self.quantity = self.model.AddFieldBI(tables["L"].FieldList.ByName("QUANTITY"), None)
        self.quantity.Qualification = T.QualificationType.qIndicator
        self.quantity.Aggregation = T.AggregationType.agSum
        del tables

    def tearDown(self):
        del self.model, self.region, self.category, self.quantity
        gc.collect()
        self.assertEqual(objects.ModelObjectsLiveObjects(), self.live_before)
        objects.ModelObjectsStop()
        self.folder.cleanup()

    def report(self, name):
        return va.wrap(objects.ModelObjectsNewReport(name.encode(), b"Ventes"), types, "Report")

    @staticmethod
    def cross_tab(grid):
        """(row label, column label) -> value of every indicator cell of a one-row-field,
        one-column-field grid."""
        found = {}
        for row in range(grid.CountRow):
            for column in range(grid.CountColumn):
                if grid.CellDisposition(row, column) != T.CellDispositionType.cdIndicatorValue:
                    continue
                if grid.CellValue(row, column) == "":
                    continue
                labels = [grid.CellValue(r, column) for r in range(row)
                          if grid.CellDisposition(r, column) == T.CellDispositionType.cdColumnValue]
                found[(grid.CellValue(row, 0), labels[-1])] = number(grid.CellValue(row, column))
        return found

    def test_the_cross_tab_and_its_records_are_what_the_database_answers(self):
        report = self.report("Régions")
        report.AddRowField(self.region)
        report.AddColumnField(self.category)
        report.AddIndicatorField(self.quantity)
        result = report.CreateReport()
        self.assertEqual(result.CountBreaking, 1)
        self.assertEqual(self.cross_tab(result.CellArray(0)), self.by_pair)
        # The raw records: one per region and category, the values the query selects.
        records = report.GetRecordList()
        self.assertEqual(records.Count, len(self.by_pair))
        found = collections.Counter()
        for i in range(records.Count):
            values = [records.RecordValue(i, j) for j in range(records.ByIndex(i).CountValue)]
            texts = [v for v in values if v in {r for r, _ in self.by_pair} | {c for _, c in self.by_pair}]
            quantity = [number(v) for v in values if re.fullmatch(r"[0-9 ,.\u00a0]+", v)]
            found[(tuple(sorted(texts)), tuple(quantity))] += 1
        expected = collections.Counter((tuple(sorted(pair)), (total,)) for pair, total in self.by_pair.items())
        self.assertEqual(found, expected)
        del result, records, report

    def test_one_grid_per_region_when_the_region_breaks(self):
        report = self.report("Par région")
        report.AddBreakingField(self.region)
        report.AddRowField(self.category)
        report.AddIndicatorField(self.quantity)
        result = report.CreateReport()
        regions = sorted({region for region, _ in self.by_pair})
        self.assertEqual(result.CountBreaking, len(regions))
        seen = []
        for index in range(result.CountBreaking):
            grid = result.CellArray(index)
            self.assertEqual(grid.CountBreaking, 1)
            region = grid.BreakingValue(0)
            seen.append(region)
            rows = {grid.CellValue(row, 0): number(grid.CellValue(row, 1)) for row in range(grid.CountRow)
                    if grid.CellDisposition(row, 0) == T.CellDispositionType.cdRowValue
                    and not grid.IsCellNull(row, 0)}
            self.assertEqual(rows, {c: total for (r, c), total in self.by_pair.items() if r == region}, region)
            del grid
        self.assertEqual(sorted(seen), regions)
        del result, report

    def test_the_asynchronous_runs_polled_to_their_end(self):
        report = self.report("Asynchrone")
        report.AddRowField(self.region)
        report.AddColumnField(self.category)
        report.AddIndicatorField(self.quantity)
        report.CreateReportAsync()
        self.assertTrue(report.IsCreateReportAsyncBusy)  # set before the worker runs
        report.GetRecordListAsync()
        while report.IsCreateReportAsyncBusy or report.IsGetRecordListAsyncBusy:
            time.sleep(0.001)
        self.assertFalse(report.IsCreateReportAsyncError, report.CreateReportAsyncErrorMessage)
        self.assertFalse(report.IsGetRecordListAsyncError, report.GetRecordListAsyncErrorMessage)
        self.assertEqual(self.cross_tab(report.ResultCreateReportAsync.CellArray(0)), self.by_pair)
        self.assertEqual(report.ResultGetRecordListAsync.Count, len(self.by_pair))
        del report


if __name__ == "__main__":
    unittest.main()
