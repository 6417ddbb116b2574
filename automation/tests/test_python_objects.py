"""The Python package's object side over the fixture library's objects: attributes without regard
to case, calls, indexed properties, out parameters after the result, collections, enumerations,
dates, objects passed in and returned, failures as AutomationError."""

import ctypes
import datetime
import gc
import importlib.util
import os
import sys
import unittest
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "python"))

import vantelo_automation as va  # noqa: E402

_spec = importlib.util.spec_from_file_location("fixture_types", os.environ["FIXTURE_TYPES"])
types = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(types)
objects = ctypes.CDLL(os.environ["FIXTURE_OBJECTS_LIBRARY"])
for _name in ("FixtureCreateShapeList", "FixtureCreateSquare"):
    getattr(objects, _name).restype = ctypes.c_void_p
objects.FixtureLiveObjects.restype = ctypes.c_uint32

E_UNEXPECTED = -2147418113
E_NOTIMPL = -2147467263
E_INVALIDARG = -2147024809
RPC_E_DISCONNECTED = -2147417848


def shape_list():
    return va.wrap(objects.FixtureCreateShapeList(), types, "ShapeList")


class Objects(unittest.TestCase):
    def test_properties_by_name_without_regard_to_case(self):
        figures = shape_list()
        circle = figures.Add("Cercle", 2)
        self.assertEqual(circle.interface, "ICircle")
        self.assertEqual((circle.name, circle.NAME, circle.Radius), ("Cercle", "Cercle", 2))
        circle.radius = 5
        circle.Visible = 1  # any true value
        self.assertEqual((circle.Radius, circle.visible), (5, True))
        self.assertEqual(circle.Kind, types.ShapeKind.skCircle)
        self.assertIsInstance(circle.Kind, types.ShapeKind)
        circle.Kind = 7  # outside the enumeration: passes unchanged
        self.assertEqual(circle.Kind, 7)
        self.assertEqual(circle.Created, datetime.datetime(2023, 3, 15, 12, 0))
        with self.assertRaises(AttributeError):
            circle.Diameter
        with self.assertRaises(AttributeError):
            circle.Password  # write-only
        circle.Password = "secret"

    def test_methods_out_parameters_and_indexed_properties(self):
        figures = shape_list()
        circle = figures.Add("Cercle", 3)
        self.assertEqual(circle.Area(0.5, True), 14.0)
        self.assertEqual(circle.Describe(), (True, "circle Cercle"))  # the result, then the outs
        self.assertEqual(figures.Cell(1, 2), 12.0)
        self.assertEqual(figures.Cell[3, 4], 34.0)
        figures.Label["en"] = "Figures"
        self.assertEqual((figures.Label["en"], figures.Label("fr")), ("Figures", ""))
        with self.assertRaises(TypeError):
            circle.Area(1.0)

    def test_values_of_any_kind_and_coercions(self):
        figures = shape_list()
        for value in (7, "texte é", 2.5, True, datetime.datetime(2024, 2, 29, 6, 30), None):
            with self.subTest(value=value):
                figures.Tag = value
                self.assertEqual(figures.Tag, value)
        circle = figures.Add("a", 1)
        circle.Radius = "12"  # texts are read in the invariant form
        self.assertEqual(circle.Radius, 12)
        circle.Radius = 2.5  # reals round half to even
        self.assertEqual(circle.Radius, 2)
        for value, code in (("douze", -2147352571), (2**40, -2147352566)):  # mismatch, overflow
            with self.subTest(value=value):
                with self.assertRaises(va.AutomationError) as raised:
                    circle.Radius = value
                self.assertEqual(raised.exception.hresult, code)
        self.assertEqual(circle.Radius, 2)

    def test_records_as_dataclasses(self):
        figures = shape_list()
        circle = figures.Add("a", 1)
        circle.Margins = types.Margins(Left="1cm", Right="2 cm é")
        self.assertEqual(circle.Margins, types.Margins("1cm", "2 cm é"))

    def test_collections(self):
        figures = shape_list()
        for name, radius in (("a", 1), ("b", 2), ("c", 3)):
            figures.Add(name, radius)
        self.assertEqual(len(figures), 3)
        self.assertEqual([c.Name for c in figures], ["a", "b", "c"])
        self.assertEqual((figures[0].Radius, figures[-1].Radius, figures["b"].Radius), (1, 3, 2))
        self.assertIsNone(figures["z"])
        with self.assertRaises(IndexError):
            figures[3]
        with self.assertRaises(va.AutomationError) as raised:
            figures.ByIndex(3)
        self.assertEqual(raised.exception.description, "Index de liste hors limites (3)")

    def test_objects_passed_in_and_returned(self):
        figures = shape_list()
        first = figures.Add("a", 1)
        twin = first.Twin()
        self.assertNotEqual(twin, first)  # a new object over the same engine object
        self.assertTrue(first.SameAs(twin))
        self.assertFalse(first.SameAs(None))
        grown = first.Grow(2, twin)
        self.assertEqual((grown.Name, grown.Radius), ("a+2", 3))
        with self.assertRaises(va.AutomationError) as raised:
            first.Grow(1, None)
        self.assertEqual(raised.exception.hresult, E_INVALIDARG)

    def test_failures_carry_their_code_description_source_and_interface(self):
        figures = shape_list()
        circle = figures.Add("a", 1)
        with self.assertRaises(va.AutomationError) as raised:
            circle.Name = "fail"
        error = raised.exception
        self.assertEqual((error.hresult, error.description, error.source),
                         (E_UNEXPECTED, "Nom refusé", "Fixture.Circle"))
        self.assertEqual(error.iid, uuid.UUID(types.IIDS["ICircle"]))
        square = va.wrap(objects.FixtureCreateSquare(), types, "Square")
        with self.assertRaises(va.AutomationError) as raised:
            square.Side
        self.assertEqual((raised.exception.hresult, raised.exception.source), (E_NOTIMPL, "Fixture.Square"))

    def test_objects_over_a_freed_list_are_disconnected(self):
        figures = shape_list()
        circle = figures.Add("a", 1)
        del figures  # the list frees its discs with it
        gc.collect()
        with self.assertRaises(va.AutomationError) as raised:
            circle.Radius
        self.assertEqual(raised.exception.hresult, RPC_E_DISCONNECTED)

    def test_late_binding_by_name_and_by_dispid(self):
        figures = shape_list()
        circle = figures.Add("a", 6)
        dispid = circle.dispid_of("RADIUS")
        self.assertEqual(dispid, 301)
        self.assertEqual(circle.invoke(dispid, 2), 6)

    def test_python_objects_release_their_references(self):
        before = objects.FixtureLiveObjects()
        figures = shape_list()
        circles = [figures.Add(str(i), i) for i in range(5)]
        self.assertEqual(objects.FixtureLiveObjects(), before + 6)
        del figures, circles
        gc.collect()
        self.assertEqual(objects.FixtureLiveObjects(), before)


if __name__ == "__main__":
    unittest.main()
