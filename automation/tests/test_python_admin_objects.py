"""The filter and connection objects from Python, over a model of a SQLite database: a filter tree
built through its members, each condition's SQL text run by Python's own sqlite3 beside the same
question written by hand; the model's connection, its driver, parameters, dialect record and test."""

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
objects.ModelObjectsLiveObjects.restype = ctypes.c_uint32

E_INVALIDARG = 0x80070057
E_NOINTERFACE = 0x80004002


class FiltersAndConnectionFromPython(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.folder.name, "ventes.db")
        with sqlite3.connect(self.database) as connection:
            connection.executescript("""
                CREATE TABLE CLIENTS (ID INTEGER NOT NULL, NOM VARCHAR(40), VILLE VARCHAR(30));
                INSERT INTO CLIENTS VALUES (1, 'Dupont', 'Lyon'), (2, 'Durand', 'Paris'), (3, 'Martin', 'Lyon'),
                                           (4, 'Petit', 'Nice'), (5, 'Roux', NULL);
            """)
        objects.ModelObjectsStart(self.database.encode())
        self.live_before = objects.ModelObjectsLiveObjects()
        self.model = va.wrap(objects.ModelObjectsNewModel(b"Suivi"), types, "Model")
        self.clients = self.model.AddTable("CLIENTS", "C", 10, 10, 120, 100)

    def tearDown(self):
        del self.model, self.clients
        gc.collect()
        self.assertEqual(objects.ModelObjectsLiveObjects(), self.live_before)
        objects.ModelObjectsStop()
        self.folder.cleanup()

    def count(self, where):
        with sqlite3.connect(self.database) as connection:
            return connection.execute(f"SELECT count(*) FROM CLIENTS C WHERE {where}").fetchone()[0]

    def test_a_tree_built_through_its_members_answers_as_the_database_does(self):
        root = self.model.FilterGroupWhere
        cases = [
            (types.OperatorType.oEqual, ["Lyon"], "C.VILLE = 'Lyon'"),
            (types.OperatorType.oNotEqual, ["Lyon", "Nice"], "C.VILLE NOT IN ('Lyon', 'Nice')"),
            (types.OperatorType.oBegins, ["P"], "C.VILLE LIKE 'P%'"),
        ]
        for operator, values, by_hand in cases:
            with self.subTest(operator=operator):
                condition = root.AddFilter()
                condition.Field = self.clients.FieldList["VILLE"]
                for value in values:
                    condition.Value1.Add(value)
                condition.FilterOperator = operator
                self.assertEqual(condition.FilterOperator, operator)
                sql = condition.SQLText
                self.assertEqual(self.count(sql), self.count(by_hand), sql)
                self.assertEqual(condition.SourceModel.name, "Suivi")
        # Conditions sit at the even places, separators between them.
        children = root.FilterList
        self.assertEqual(len(children), 5)
        self.assertEqual([node.IsFilter for node in children], [True, False, True, False, True])
        group = root.AddGroup()
        group.LogicalOperator = types.LogicalOperatorType.loOr
        self.assertEqual(group.LogicalOperator, types.LogicalOperatorType.loOr)
        self.assertEqual(len(root.FilterList), 7)
        # The choice: list and area swap their numbers with the engine's, read back as written.
        condition = group.AddFilter()
        condition.type = types.FilterType.fList
        self.assertEqual(condition.type, types.FilterType.fList)
        condition.type = 6
        self.assertEqual(condition.type, types.FilterType.fValue)
        with self.assertRaises(va.AutomationError) as raised:
            condition.Field = None
        self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, E_INVALIDARG)
        with self.assertRaises(va.AutomationError) as raised:
            root.Delete()
        self.assertIn("Racine", str(raised.exception))

    def test_the_models_connection(self):
        connection = self.model.SourceConnection
        self.assertEqual(connection.name, "Ventes")
        self.assertFalse(connection.IsFileConnection)
        self.assertEqual(connection.Driver, types.DriverType.dODBC)  # a layer the library does not name
        self.assertEqual(connection.Database, self.database)
        ok, message = connection.IsSucceeded()
        self.assertTrue(ok, message)
        self.assertTrue(message)
        syntax = connection.SQLSyntax
        self.assertIsInstance(syntax, types.SQLSyntax)
        connection.LeftTextDelimiter = "'"
        connection.SQLSyntax = syntax
        self.assertEqual(connection.SQLSyntax, syntax)
        self.assertEqual(connection.Test(), "Ne fonctionne qu'en TEST")
        self.assertEqual(connection.ModelList.ByName("suivi").name, "Suivi")


if __name__ == "__main__":
    unittest.main()
