"""ctypes view of the automation runtime: its value types, its functions and the conversions
between VARIANTs and Python values."""

import ctypes
import ctypes.util
import datetime
import enum
import math
import os
import uuid

HRESULT = ctypes.c_int32
BSTR = ctypes.c_void_p  # kept as an address: the runtime owns the memory shape

VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_DATE, VT_BSTR = 0, 1, 2, 3, 4, 5, 7, 8
VT_DISPATCH, VT_ERROR, VT_BOOL, VT_VARIANT, VT_UNKNOWN = 9, 10, 11, 12, 13
VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT, VT_RECORD = 16, 17, 18, 19, 20, 21, 22, 23, 36
VT_BYREF = 0x4000

S_OK, S_FALSE = 0, 1
DISP_E_OVERFLOW = -2147352566  # 0x8002000A
DISP_E_TYPEMISMATCH = -2147352571  # 0x80020005


class GUID(ctypes.Structure):
    _fields_ = [("Data1", ctypes.c_uint32), ("Data2", ctypes.c_uint16), ("Data3", ctypes.c_uint16),
                ("Data4", ctypes.c_uint8 * 8)]

    @classmethod
    def from_uuid(cls, value):
        fields = value.fields
        guid = cls(fields[0], fields[1], fields[2])
        guid.Data4[:] = list(value.bytes[8:])
        return guid

    def to_uuid(self):
        return uuid.UUID(fields=(self.Data1, self.Data2, self.Data3, self.Data4[0], self.Data4[1],
                                 int.from_bytes(bytes(self.Data4[2:8]), "big")))


class _Record(ctypes.Structure):
    _fields_ = [("pvRecord", ctypes.c_void_p), ("pRecInfo", ctypes.c_void_p)]


class _Value(ctypes.Union):
    _fields_ = [("llVal", ctypes.c_int64), ("ullVal", ctypes.c_uint64), ("lVal", ctypes.c_int32),
                ("ulVal", ctypes.c_uint32), ("iVal", ctypes.c_int16), ("uiVal", ctypes.c_uint16),
                ("cVal", ctypes.c_int8), ("bVal", ctypes.c_uint8), ("fltVal", ctypes.c_float),
                ("dblVal", ctypes.c_double), ("boolVal", ctypes.c_int16), ("scode", ctypes.c_int32),
                ("bstrVal", BSTR), ("punkVal", ctypes.c_void_p), ("byref", ctypes.c_void_p),
                ("record", _Record)]


class VARIANT(ctypes.Structure):
    _anonymous_ = ("value",)
    _fields_ = [("vt", ctypes.c_uint16), ("wReserved1", ctypes.c_uint16), ("wReserved2", ctypes.c_uint16),
                ("wReserved3", ctypes.c_uint16), ("value", _Value)]


class ErrorInfo(ctypes.Structure):
    _fields_ = [("guid", GUID), ("source", BSTR), ("description", BSTR), ("helpContext", ctypes.c_uint32)]


def _load():
    path = os.environ.get("VANTELO_AUTOMATION_LIBRARY")
    if not path:
        beside = os.path.join(os.path.dirname(__file__), "libVanteloAutomation.so")
        path = beside if os.path.exists(beside) else ctypes.util.find_library("VanteloAutomation")
    if not path:
        raise ImportError("the automation runtime libVanteloAutomation.so was not found "
                          "(set VANTELO_AUTOMATION_LIBRARY to its path)")
    library = ctypes.CDLL(path)
    signatures = {
        "VtaSysAllocStringLen": (BSTR, [ctypes.c_void_p, ctypes.c_uint32]),
        "VtaSysFreeString": (None, [BSTR]),
        "VtaSysStringLen": (ctypes.c_uint32, [BSTR]),
        "VtaSysStringByteLen": (ctypes.c_uint32, [BSTR]),
        "VtaVariantInit": (None, [ctypes.POINTER(VARIANT)]),
        "VtaVariantClear": (HRESULT, [ctypes.POINTER(VARIANT)]),
        "VtaVariantCopy": (HRESULT, [ctypes.POINTER(VARIANT), ctypes.POINTER(VARIANT)]),
        "VtaVariantChangeType": (HRESULT, [ctypes.POINTER(VARIANT), ctypes.POINTER(VARIANT), ctypes.c_uint16,
                                           ctypes.c_uint16]),
        "VtaGetErrorInfo": (HRESULT, [ctypes.POINTER(ErrorInfo)]),
        "VtaSetErrorInfoUtf8": (HRESULT, [ctypes.POINTER(GUID), ctypes.c_char_p, ctypes.c_char_p, ctypes.c_uint32]),
        "VtaErrorInfoFree": (None, [ctypes.POINTER(ErrorInfo)]),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = arguments
    return library


runtime = _load()


class AutomationError(Exception):
    """A failed automation call: its HRESULT and the error information the failing member left."""

    def __init__(self, hresult, description="", source="", iid=None):
        self.hresult = hresult
        self.description = description
        self.source = source
        self.iid = iid
        super().__init__(f"{description or 'automation call failed'} (0x{hresult & 0xFFFFFFFF:08X})")


def check(hresult):
    """Raises AutomationError for a failure code, with the calling thread's error information."""
    if hresult >= 0:
        return hresult
    info = ErrorInfo()
    if runtime.VtaGetErrorInfo(ctypes.byref(info)) == S_OK:
        try:
            raise AutomationError(hresult, bstr_to_str(info.description), bstr_to_str(info.source),
                                  info.guid.to_uuid())
        finally:
            runtime.VtaErrorInfoFree(ctypes.byref(info))
    raise AutomationError(hresult)


# ---- Texts -------------------------------------------------------------------------------------

def str_to_bstr(text):
    """A new BSTR (freed with VtaSysFreeString) of a Python text; a lone surrogate is kept as is."""
    data = text.encode("utf-16-le", "surrogatepass")
    bstr = runtime.VtaSysAllocStringLen(data, len(data) // 2)
    if not bstr:
        raise MemoryError("no memory for a text of %d characters" % len(text))
    return bstr


# Decoded in place by the interpreter's own UTF-16 decoder (one foreign call, no copy into bytes
# first); byte order -1 is little-endian with a leading U+FEFF kept as text, as "utf-16-le" does.
_DECODE_UTF16 = ctypes.pythonapi.PyUnicode_DecodeUTF16
_DECODE_UTF16.restype = ctypes.py_object
_DECODE_UTF16.argtypes = [ctypes.c_void_p, ctypes.c_ssize_t, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
_LITTLE_ENDIAN = ctypes.c_int(-1)  # the decoder writes back the order it ended in: -1 again
_BYTE_LENGTH = ctypes.c_uint32.from_address


def bstr_to_str(bstr):
    """The text of a BSTR (null = empty); unpaired surrogates and an odd byte read as U+FFFD."""
    if not bstr:
        return ""
    # The byte length sits in the 32 bits before the text.
    return _DECODE_UTF16(bstr, _BYTE_LENGTH(bstr - 4).value, b"replace", _LITTLE_ENDIAN)


# ---- Dates -------------------------------------------------------------------------------------

_EPOCH = datetime.datetime(1899, 12, 30)
_FIRST = datetime.datetime(100, 1, 1)


def datetime_to_date(value):
    """An automation DATE: days since 1899-12-30, the time counted away from zero before it."""
    if isinstance(value, datetime.datetime):
        value = value.replace(tzinfo=None)
    else:
        value = datetime.datetime(value.year, value.month, value.day)
    if value < _FIRST:
        raise ValueError(f"date {value} is before the year 100")
    midnight = value.replace(hour=0, minute=0, second=0, microsecond=0)
    days = (midnight - _EPOCH).days
    time = (value - midnight) / datetime.timedelta(days=1)
    return days - time if days < 0 else days + time


def date_to_datetime(value):
    """The datetime of an automation DATE (to the microsecond); ValueError outside the years 100-9999."""
    if math.isnan(value) or not (-657435.0 < value < 2958466.0):
        raise ValueError(f"DATE {value} is outside the years 100 to 9999")
    days = math.trunc(value)
    fraction = abs(value - days)
    microseconds = round(fraction * 86400 * 1e6)
    return _EPOCH + datetime.timedelta(days=days, microseconds=microseconds)


# ---- VARIANTs ----------------------------------------------------------------------------------

def to_variant(value, variant=None):
    """Fills a VARIANT (cleared first if given) from a Python value; the caller clears it."""
    if variant is None:
        variant = VARIANT()
    else:
        check(runtime.VtaVariantClear(ctypes.byref(variant)))
    if value is None:
        variant.vt = VT_EMPTY
    elif isinstance(value, bool):
        variant.vt, variant.boolVal = VT_BOOL, -1 if value else 0
    elif isinstance(value, enum.IntEnum) or isinstance(value, int):
        if -2**31 <= value < 2**31:
            variant.vt, variant.lVal = VT_I4, int(value)
        elif -2**63 <= value < 2**63:
            variant.vt, variant.llVal = VT_I8, int(value)
        elif 0 <= value < 2**64:
            variant.vt, variant.ullVal = VT_UI8, int(value)
        else:
            raise OverflowError(f"{value} does not fit 64 bits")
    elif isinstance(value, float):
        variant.vt, variant.dblVal = VT_R8, value
    elif isinstance(value, str):
        variant.bstrVal = str_to_bstr(value)
        variant.vt = VT_BSTR
    elif isinstance(value, (datetime.datetime, datetime.date)):
        variant.vt, variant.dblVal = VT_DATE, datetime_to_date(value)
    else:
        raise TypeError(f"no automation kind for a value of type {type(value).__name__}")
    return variant


_READERS = {
    VT_I1: "cVal", VT_UI1: "bVal", VT_I2: "iVal", VT_UI2: "uiVal", VT_I4: "lVal", VT_UI4: "ulVal",
    VT_INT: "lVal", VT_UINT: "ulVal", VT_I8: "llVal", VT_UI8: "ullVal", VT_R4: "fltVal", VT_R8: "dblVal",
    VT_ERROR: "scode",
}


def from_variant(variant):
    """The Python value of a VARIANT (read through a by-reference form); it is not cleared."""
    if variant.vt & VT_BYREF:
        copy = VARIANT()
        check(runtime.VtaVariantChangeType(ctypes.byref(copy), ctypes.byref(variant), 0,
                                           variant.vt & ~VT_BYREF if variant.vt != VT_BYREF | VT_VARIANT
                                           else ctypes.cast(variant.byref, ctypes.POINTER(VARIANT)).contents.vt))
        try:
            return from_variant(copy)
        finally:
            runtime.VtaVariantClear(ctypes.byref(copy))
    if variant.vt in (VT_EMPTY, VT_NULL):
        return None
    if variant.vt == VT_BOOL:
        return variant.boolVal != 0
    if variant.vt == VT_BSTR:
        return bstr_to_str(variant.bstrVal)
    if variant.vt == VT_DATE:
        return date_to_datetime(variant.dblVal)
    if variant.vt in _READERS:
        return getattr(variant, _READERS[variant.vt])
    raise TypeError(f"no Python value for VARIANT kind {variant.vt}")


def change_type(variant, vt):
    """A new VARIANT of kind vt converted from variant by the runtime's coercion table."""
    result = VARIANT()
    check(runtime.VtaVariantChangeType(ctypes.byref(result), ctypes.byref(variant), 0, vt))
    return result


def clear(variant):
    check(runtime.VtaVariantClear(ctypes.byref(variant)))
