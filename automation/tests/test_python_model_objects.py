"""The library's model objects from Python: a model built through its members over a SQLite
database, its SQL text run by Python's own sqlite3 beside the same question written by hand; the
lists, the enumerations and the failures as Python sees them."""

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

RPC_E_DISCONNECTED = 0x80010108
E_INVALIDARG = 0x80070057


class ModelFromPython(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.folder.name, "ventes.db")
        with sqlite3.connect(self.database) as connection:
            connection.executescript("""
                CREATE TABLE CLIENTS (ID INTEGER NOT NULL, NOM VARCHAR(40), VILLE VARCHAR(30));
                INSERT INTO CLIENTS VALUES (1, 'Dupont', 'Lyon'), (2, 'Durand', 'Paris'), (3, 'Martin', 'Lyon');
                CREATE TABLE COMMANDES (ID INTEGER NOT NULL, CLIENT_ID INTEGER, MONTANT DOUBLE PRECISION);
                INSERT INTO COMMANDES VALUES (1, 1, 10.5), (2, 1, 4.5), (3, 3, 7), (4, 9, 1);
            """)
        objects.ModelObjectsStart(self.database.encode())
        self.live_before = objects.ModelObjectsLiveObjects()

    def tearDown(self):
        gc.collect()
        self.assertEqual(objects.ModelObjectsLiveObjects(), self.live_before)
        objects.ModelObjectsStop()
        self.folder.cleanup()

    def model(self, name="Suivi"):
        return va.wrap(objects.ModelObjectsNewModel(name.encode()), types, "Model")

    def rows(self, statement):
        with sqlite3.connect(self.database) as connection:
            return sorted(connection.execute(statement).fetchall())

    def test_a_model_built_through_its_members_reads_the_sql_the_database_answers(self):
        model = self.model()
        clients = model.AddTable("CLIENTS", "C", 10, 10, 120, 100)
        commandes = model.addtable("COMMANDES", "M", 10, 200, 120, 100)  # letter case ignored
        self.assertEqual([field.name for field in clients.FieldList], ["ID", "NOM", "VILLE"])
        self.assertEqual(len(model.TableList), 2)
        self.assertEqual(model.TableList.ByAlias("M").name, "COMMANDES")
        join = model.AddJoin(clients.FieldList.ByName("ID"), commandes.FieldList["CLIENT_ID"],
                             types.JoinType.jInner, types.OperatorType.oEqual)
        self.assertEqual(join.Type_, types.JoinType.jInner)
        self.assertIsInstance(join.Type_, types.JoinType)
        self.assertEqual(join.Table2.alias, "M")
        ville = model.AddFieldBI(clients.FieldList.ByName("VILLE"), None)
        montant = model.AddFieldBI(commandes.FieldList.ByName("MONTANT"), None)
        montant.Aggregation = types.AggregationType.agSum
        self.assertEqual(montant.Qualification, types.QualificationType.qIndicator)
        self.assertEqual([field.name for field in model.FieldList], ["VILLE", "MONTANT"])
        self.assertTrue(model.IsModified)

        sql = model.SQLText
        self.assertEqual(self.rows(sql), self.rows(
            "SELECT C.VILLE, SUM(M.MONTANT) FROM CLIENTS C JOIN COMMANDES M ON C.ID = M.CLIENT_ID GROUP BY C.VILLE"),
            sql)
        # A left join keeps the clients without orders.
        join.Type_ = types.JoinType.jLeftOuter
        sql = model.SQLText
        self.assertEqual(self.rows(sql), self.rows(
            "SELECT C.VILLE, SUM(M.MONTANT) FROM CLIENTS C LEFT JOIN COMMANDES M ON C.ID = M.CLIENT_ID "
            "GROUP BY C.VILLE"), sql)
        ville.Delete()
        self.assertEqual(len(model.FieldList), 1)

    def test_settings_translations_and_failures(self):
        model = self.model()
        model.UpdateFrequency = types.FrequencyType.fMonthly
        self.assertEqual(model.UpdateFrequency, types.FrequencyType.fMonthly)
        model.InsertionType = 7  # outside the enumeration: delete then insert
        self.assertEqual(model.InsertionType, types.InsertionType.iDeleteInsert)
        model.Translation["en"] = "Follow-up"
        self.assertEqual((model.Translation["en"], model.Translation("de")), ("Follow-up", ""))
        self.assertEqual(model.type, types.ModelType.mSimple)
        self.assertIsNone(model.AsExcelModel)
        # A field of another model is refused, naming the parameter.
        other = self.model("Autre")
        column = other.AddTable("CLIENTS", "C", 0, 0, 10, 10).FieldList.ByIndex(0)
        with self.assertRaises(va.AutomationError) as raised:
            model.AddFieldBI(column, None)
        self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, E_INVALIDARG)
        self.assertIn("SourceField", str(raised.exception))
        with self.assertRaises(va.AutomationError) as raised:
            model.TableList.ByIndex(0)
        self.assertIn("Index de liste hors limites (0)", str(raised.exception))
        # After Delete, every object over the model or its parts is cut off.
        tables = other.TableList
        other.Delete()
        with self.assertRaises(va.AutomationError) as raised:
            len(tables)
        self.assertEqual(raised.exception.hresult & 0xFFFFFFFF, RPC_E_DISCONNECTED)


if __name__ == "__main__":
    unittest.main()
