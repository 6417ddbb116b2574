"""The report objects from Python, over a model of a SQLite database built through the model
objects: fields added in each role with the aggregation of that role, their lists, cell formats,
alerts, podium and chart settings, the values out of range, and the fields a report refuses."""

import ctypes
import gc
import os
import sqlite3
import sys
import tempfile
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

E_INVALIDARG = 0x80070057
DISP_E_TYPEMISMATCH = 0x80020005

T = types


class ReportFromPython(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        database = os.path.join(self.folder.name, "ventes.db")
        with sqlite3.connect(database) as connection:
            connection.executescript("""
                CREATE TABLE VENTES (ID INTEGER NOT NULL, REGION VARCHAR(30), MONTANT NUMERIC(10, 2));
            """)
        objects.ModelObjectsStart(database.encode())
        self.live_before = objects.ModelObjectsLiveObjects()
        self.model = va.wrap(objects.ModelObjectsNewModel(b"Suivi"), types, "Model")
        table = self.model.AddTable("VENTES", "V", 10, 10, 120, 100)
        self.region = self.model.AddFieldBI(table.FieldList.ByName("REGION"), None)
        self.montant = self.model.AddFieldBI(table.FieldList.ByName("MONTANT"), None)
        self.montant.Qualification = T.QualificationType.qIndicator
        self.report = va.wrap(objects.ModelObjectsNewReport(b"Rapport", b"Suivi"), types, "Report")

    def tearDown(self):
        del self.model, self.region, self.montant, self.report
        gc.collect()
        self.assertEqual(objects.ModelObjectsLiveObjects(), self.live_before)
        objects.ModelObjectsStop()
        self.folder.cleanup()

    def test_fields_take_the_aggregation_of_their_role(self):
        cases = [
            ("AddCellField", self.montant, T.AggregationType.agSum),
            ("AddCellField", self.region, T.AggregationType.agCount),
            ("AddIndicatorField", self.region, T.AggregationType.agCount),
            ("AddListingField", self.region, T.AggregationType.agNone),
        ]
        for member, source, aggregation in cases:
            with self.subTest(member=member, source=source.name):
                field = getattr(self.report, member)(source)
                self.assertEqual(field.Aggregation, aggregation)
                self.assertEqual(field.Sort, T.SortType.sNone)
                self.assertFalse(field.IsCalculated)
                self.assertIsNone(field.SourceTable)
        self.assertEqual(len(self.report.CellFieldList), 2)
        self.assertEqual([f.Function_ for f in self.report.CellFieldList], [T.FieldReportFunctionType.ffCell] * 2)
        row = self.report.AddRowField(self.region)
        self.assertEqual(row.Sort, T.SortType.sIncrease)
        self.assertEqual(self.report.RowFieldList.ByName(row.name).UniqueID, row.UniqueID)
        self.assertIsNone(self.report.RowFieldList.ConditionByFonction(T.FieldReportFunctionType.ffRow))
        for index in (-1, 1):
            with self.subTest(index=index), self.assertRaises(va.AutomationError):
                self.report.RowFieldList.ByIndex(index)

    def test_refused_fields_add_nothing(self):
        placed = self.report.AddRowField(self.region)
        other = va.wrap(objects.ModelObjectsNewModel(b"Autre"), types, "Model")
        table = other.AddTable("VENTES", "V", 10, 10, 120, 100)
        foreign = other.AddFieldBI(table.FieldList.ByName("REGION"), None)
        for source in (foreign, placed, None):
            with self.subTest(source=source), self.assertRaises(va.AutomationError) as raised:
                self.report.AddIndicatorField(source)
            self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, E_INVALIDARG)
        self.assertEqual(len(self.report.IndicatorFieldList), 0)
        self.report.Model = None
        self.assertIsNone(self.report.Model)
        with self.assertRaises(va.AutomationError):
            self.report.AddRowField(self.region)
        self.assertEqual(len(self.report.RowFieldList), 1)
        del other, table, foreign, placed

    def test_settings_and_their_values_out_of_range(self):
        r = self.report
        for written, read in [(True, True), ("True", True), ("false", False), ("-1", True), (0, False)]:
            with self.subTest(written=written):
                r.IsRowLabels = written
                self.assertIs(r.IsRowLabels, read)
        for bad in ("abc", None):
            with self.subTest(bad=bad), self.assertRaises(va.AutomationError):
                r.IsRowLabels = bad
            self.assertFalse(r.IsRowLabels)
        r.Type_ = 11
        self.assertEqual(r.Type_, T.ReportType.rPivotTable)
        r.IndicatorAlignment = 5
        self.assertEqual(r.IndicatorAlignment, T.AlignmentType.aColumn)
        r.IsDisplayAll = True
        self.assertTrue(r.IsDisplayAllValue)
        r.BackChartColor = 255
        self.assertEqual(r.BackChartColorHTML, "#ff0000")
        r.TrendColor = 65280
        self.assertEqual(r.TrendColorHTML, "#00ff00")
        r.Type_ = T.ReportType.rPieChart
        r.ChartType = T.ChartType.cBars
        self.assertEqual(r.ChartType, T.ChartType.cPies)  # what a pie chart draws
        r.Type_ = T.ReportType.rPivotTable
        self.assertEqual(r.ChartType, T.ChartType.cBars)  # the stored type stayed
        r.LegendPosition = 2
        self.assertEqual(r.LegendPosition, T.LegendPositionType.lpRight)

        fmt = r.CellFormat(30)
        fmt.FontSize = 14
        self.assertEqual(r.CellFormat(T.CellDispositionType.cdRowValue).FontSize, 14)
        fmt.IsItalic = True
        fmt.IsBold = True
        self.assertTrue(fmt.IsItalic)
        fmt.TopBorder = 7
        self.assertEqual(fmt.TopBorder, T.BorderWeightType.bwNone)
        fmt.NatifFormat = "#no such mask#"
        self.assertEqual((fmt.NatifFormat, fmt.LocalFormat), ("", ""))

        field = r.AddIndicatorField(self.montant)
        field.TotalPosition = 5
        self.assertEqual(field.TotalPosition, T.TotalPositionType.tpHeader)
        field.TotalPosition = T.TotalPositionType.tpFooter
        self.assertEqual(field.TotalPosition, T.TotalPositionType.tpFooter)
        field.RankingValue = "3"
        field.RankingSort = 0
        self.assertEqual(field.RankingSort, T.SortType.sIncrease)
        self.assertEqual(field.RankingValue, "3")
        field.Coefficient = "1,5"
        self.assertEqual(field.Coefficient, "1.5")
        alert = field.Alert1
        alert.Operator = 9
        self.assertEqual(alert.Operator, T.OperatorAlertType.oaEqual)
        alert.IsActive = True
        self.assertTrue(field.IsAlert1Active)
        alert.Format.BackColor = 255
        self.assertEqual(field.FormatAlert1.BackColorHTML, "#ff0000")
        with self.assertRaises(va.AutomationError):
            field.TransfoWizard.Else_  # no wizard: its members fail


if __name__ == "__main__":
    unittest.main()
