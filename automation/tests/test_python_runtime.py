"""The Python package's value layer over the runtime: Python values to VARIANTs and back, texts
with surrogates, dates, and failures as exceptions."""

import datetime
import enum
import os
import sys
import unittest
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "python"))

import vantelo_automation as va  # noqa: E402
from vantelo_automation import _runtime  # noqa: E402


class Colour(enum.IntEnum):
    RED = 0
    BLUE = 5


class Values(unittest.TestCase):
    def round_trip(self, value):
        variant = va.to_variant(value)
        try:
            return variant.vt, va.from_variant(variant)
        finally:
            va.clear(variant)

    def test_python_values_round_trip(self):
        cases = [
            (None, _runtime.VT_EMPTY, None),
            (True, _runtime.VT_BOOL, True),
            (False, _runtime.VT_BOOL, False),
            (42, _runtime.VT_I4, 42),
            (-2**31, _runtime.VT_I4, -2**31),
            (2**31, _runtime.VT_I8, 2**31),
            (2**64 - 1, _runtime.VT_UI8, 2**64 - 1),
            (Colour.BLUE, _runtime.VT_I4, 5),
            (0.1, _runtime.VT_R8, 0.1),
            ("", _runtime.VT_BSTR, ""),
            ("\u00e9t\u00e9 \U0001F600", _runtime.VT_BSTR, "\u00e9t\u00e9 \U0001F600"),
            (datetime.datetime(2023, 3, 15, 12, 0), _runtime.VT_DATE, datetime.datetime(2023, 3, 15, 12, 0)),
            (datetime.date(2024, 2, 29), _runtime.VT_DATE, datetime.datetime(2024, 2, 29)),
        ]
        for value, kind, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(self.round_trip(value), (kind, expected))

    def test_values_without_a_kind_are_refused(self):
        for value in ([1], {"a": 1}, 2**64, object()):
            with self.subTest(value=value):
                with self.assertRaises((TypeError, OverflowError)):
                    va.to_variant(value)

    def test_a_lone_surrogate_reads_back_as_a_replacement_character(self):
        self.assertEqual(self.round_trip("a\ud800b"), (_runtime.VT_BSTR, "a\ufffdb"))

    def test_dates_use_the_automation_day_count(self):
        cases = [
            (datetime.datetime(1899, 12, 30), 0.0),
            (datetime.datetime(2023, 3, 15, 12, 0), 45000.5),
            (datetime.datetime(1899, 12, 29, 6, 0), -1.25),
            (datetime.datetime(1900, 1, 1, 18, 0), 2.75),
            (datetime.datetime(100, 1, 1), -657434.0),
        ]
        for moment, serial in cases:
            with self.subTest(moment=moment):
                self.assertEqual(va.datetime_to_date(moment), serial)
                self.assertEqual(va.date_to_datetime(serial), moment)
        for serial in (-657435.0, 2958466.0, float("nan")):
            with self.assertRaises(ValueError):
                va.date_to_datetime(serial)
        with self.assertRaises(ValueError):
            va.datetime_to_date(datetime.datetime(99, 12, 31))

    def test_the_runtime_agrees_with_the_package_on_dates(self):
        variant = va.to_variant("1899-12-29 06:00:00")
        converted = va.change_type(variant, _runtime.VT_DATE)
        self.assertEqual(va.from_variant(converted), datetime.datetime(1899, 12, 29, 6, 0))
        va.clear(variant)


class Failures(unittest.TestCase):
    def test_a_failed_conversion_raises_with_its_code(self):
        variant = va.to_variant("not a number")
        try:
            with self.assertRaises(va.AutomationError) as raised:
                va.change_type(variant, _runtime.VT_I4)
            self.assertEqual(raised.exception.hresult, _runtime.DISP_E_TYPEMISMATCH)
        finally:
            va.clear(variant)

    def test_the_error_information_travels_with_the_exception(self):
        iid = uuid.UUID("{AB76DB6F-8722-4C69-BAD2-C23960F09F54}")
        guid = _runtime.GUID.from_uuid(iid)
        _runtime.runtime.VtaSetErrorInfoUtf8(guid, b"Vantelo.Project", "Projet ferm\u00e9".encode(), 0)
        with self.assertRaises(va.AutomationError) as raised:
            va.check(-2147418113)  # E_UNEXPECTED
        error = raised.exception
        self.assertEqual((error.hresult, error.description, error.source, error.iid),
                         (-2147418113, "Projet ferm\u00e9", "Vantelo.Project", iid))
        self.assertIn("0x8000FFFF", str(error))


if __name__ == "__main__":
    unittest.main()
