"""Automation objects seen from Python: attributes by name without regard to case, methods and
indexed properties as calls, out parameters returned after the result, collections with len,
iteration and indexing, enumerations as IntEnum, failures as AutomationError. Every call goes
through the object's IDispatch::Invoke with the DISPIDs of the library's type data."""

import ctypes
import dataclasses
import enum
import threading
import uuid

from ._runtime import (HRESULT, VARIANT, AutomationError, GUID, bstr_to_str, check, from_variant, runtime,
                       str_to_bstr, to_variant, VT_BSTR, VT_BOOL, VT_BYREF, VT_DATE, VT_DISPATCH, VT_EMPTY, VT_I4,
                       VT_R8, VT_RECORD, VT_UNKNOWN, VT_VARIANT)

DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT = 1, 2, 4
DISPID_PROPERTYPUT = -3
DISP_E_EXCEPTION = -2147352567  # 0x80020009
E_NOINTERFACE = -2147467262  # 0x80004002


class DISPPARAMS(ctypes.Structure):
    _fields_ = [("rgvarg", ctypes.POINTER(VARIANT)), ("rgdispidNamedArgs", ctypes.POINTER(ctypes.c_int32)),
                ("cArgs", ctypes.c_uint32), ("cNamedArgs", ctypes.c_uint32)]


class EXCEPINFO(ctypes.Structure):
    _fields_ = [("wCode", ctypes.c_uint16), ("wReserved", ctypes.c_uint16), ("bstrSource", ctypes.c_void_p),
                ("bstrDescription", ctypes.c_void_p), ("bstrHelpFile", ctypes.c_void_p),
                ("dwHelpContext", ctypes.c_uint32), ("pvReserved", ctypes.c_void_p),
                ("pfnDeferredFillIn", ctypes.c_void_p), ("scode", HRESULT)]


_QUERY = ctypes.CFUNCTYPE(HRESULT, ctypes.c_void_p, ctypes.POINTER(GUID), ctypes.POINTER(ctypes.c_void_p))
_COUNT = ctypes.CFUNCTYPE(ctypes.c_uint32, ctypes.c_void_p)
_NAMES = ctypes.CFUNCTYPE(HRESULT, ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(ctypes.c_void_p), ctypes.c_uint32,
                          ctypes.c_uint32, ctypes.POINTER(ctypes.c_int32))
_INVOKE = ctypes.CFUNCTYPE(HRESULT, ctypes.c_void_p, ctypes.c_int32, ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint16,
                           ctypes.POINTER(DISPPARAMS), ctypes.POINTER(VARIANT), ctypes.POINTER(EXCEPINFO),
                           ctypes.POINTER(ctypes.c_uint32))
_KINDS = {"BSTR": VT_BSTR, "I4": VT_I4, "Bool": VT_BOOL, "R8": VT_R8, "DATE": VT_DATE, "VARIANT": VT_VARIANT}
_RECORD_CREATE = ctypes.CFUNCTYPE(ctypes.c_void_p, ctypes.c_void_p)
_RECORD_GUID = ctypes.CFUNCTYPE(HRESULT, ctypes.c_void_p, ctypes.POINTER(GUID))
_CREATE_RECORD_INFO = runtime.VtaCreateTextRecordInfo
_CREATE_RECORD_INFO.restype = HRESULT
_CREATE_RECORD_INFO.argtypes = [ctypes.POINTER(GUID), ctypes.c_char_p, ctypes.c_uint32,
                                ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_void_p)]
_CREATE_OBJECT = runtime.VtaCreateObject
_CREATE_OBJECT.restype = HRESULT
_CREATE_OBJECT.argtypes = [ctypes.c_char_p, ctypes.POINTER(GUID), ctypes.POINTER(ctypes.c_void_p)]
_IID_IDISPATCH = GUID.in_dll(runtime, "IID_IDispatch")
_EXCEPTION_CLEAR = runtime.VtaExcepInfoClear
_EXCEPTION_CLEAR.restype = None
_EXCEPTION_CLEAR.argtypes = [ctypes.POINTER(EXCEPINFO)]


class _Scratch(threading.local):
    """Per-thread storage of the calls without arguments (reads): made once, not per call."""

    def __init__(self):
        self.value = VARIANT()
        self.exception = EXCEPINFO()
        self.none = DISPPARAMS(None, None, 0, 0)
        self.value_ref = ctypes.byref(self.value)
        self.exception_ref = ctypes.byref(self.exception)
        self.none_ref = ctypes.byref(self.none)
        self.named = ctypes.c_int32(DISPID_PROPERTYPUT)
        self.calls = {}  # (argument count, is a write) -> (VARIANT array, DISPPARAMS reference)

    def call(self, count, write):
        made = self.calls.get((count, write))
        if made is None:
            variants = (VARIANT * count)()
            params = DISPPARAMS(variants, ctypes.pointer(self.named) if write else None, count, 1 if write else 0)
            # The slots in the order the arguments are given (they travel last first), made once:
            # indexing the array makes a new object each time.
            slots = tuple(variants[count - 1 - index] for index in range(count))
            made = self.calls[(count, write)] = (slots, ctypes.byref(params), params, variants)
        return made


_scratch = _Scratch()
_PLAIN = {VT_I4: "lVal", VT_R8: "dblVal"}
_OWNING = {VT_BSTR, VT_DISPATCH, VT_UNKNOWN, VT_RECORD}


def _slot(pointer, index, prototype):
    vtable = ctypes.cast(pointer, ctypes.POINTER(ctypes.c_void_p))[0]
    return prototype(ctypes.cast(vtable, ctypes.POINTER(ctypes.c_void_p))[index])


class Library:
    """The type data of one library (its generated Python module)."""

    def __init__(self, types):
        self.types = types
        self.defaults = {name: interfaces[0] for name, (_, interfaces) in types.COCLASSES.items()}
        self.enums = {name: value for name, value in vars(types).items()
                      if isinstance(value, type) and issubclass(value, enum.IntEnum)}

        # interface -> lower-case name -> (dispid, result type) of the reads without arguments
        self.readers = {interface: {key: (entry[2], entry[4]) for key, entries in members.items()
                                    for entry in entries if entry[0] == "get" and not entry[3]}
                        for interface, members in types.INTERFACES.items()}
        self.records = {name: (uuid.UUID(guid), fields) for name, (guid, fields) in types.RECORDS.items()}
        self.record_names = {guid: name for name, (guid, _) in self.records.items()}
        self.record_infos = {}
        self.classes = {}  # interface -> its Dispatch class

    def record_info(self, name):
        """The record information of a record kind, made once (it is kept for the process)."""
        info = self.record_infos.get(name)
        if info is None:
            guid, fields = self.records[name]
            names = (ctypes.c_char_p * len(fields))(*(field.encode() for field in fields))
            pointer = ctypes.c_void_p()
            check(_CREATE_RECORD_INFO(GUID.from_uuid(guid), name.encode(), len(fields), names, ctypes.byref(pointer)))
            info = self.record_infos[name] = pointer.value
        return info

    def interface_of(self, type_name):
        return self.defaults.get(type_name, type_name)

    def wrap(self, pointer, interface):
        """A Python object over an interface pointer whose reference it takes over; None for null."""
        if not pointer:
            return None
        interface = self.interface_of(interface)
        made = self.classes.get(interface)
        if made is None:
            made = self.classes[interface] = _dispatch_class(self, interface)
        return made(pointer, self, interface)


def _dispatch_class(library, interface):
    """The Dispatch subclass of one interface: its reads without arguments and its properties with
    arguments, under their own spelling, are properties found at once rather than after a failed
    attribute lookup (other spellings still reach them through __getattr__)."""
    attributes = {"__slots__": ()}
    for entries in library.types.INTERFACES[interface].values():
        getter = next((e for e in entries if e[0] == "get"), None)
        if getter is None or hasattr(Dispatch, getter[1]):
            continue
        kind, name, dispid, parameters, result = getter
        if not parameters:
            attributes[name] = property(_reader(dispid, result), doc=f"{interface}.{name}")
        elif not any(e[0] == "method" for e in entries):
            attributes[name] = property(_indexed(entries), doc=f"{interface}.{name}")
    return type(interface, (Dispatch,), attributes)


def _reader(dispid, result_type):
    def read(self):
        return self._read(dispid, result_type)
    return read


def _indexed(entries):
    def index(self):
        return Indexed(self, entries)
    return index


class Dispatch:
    """One automation object: its members are its interface's, found without regard to case."""

    __slots__ = ("_pointer", "_library", "_interface", "_members", "_readers", "_invoke", "__weakref__")

    def __init__(self, pointer, library, interface):
        object.__setattr__(self, "_pointer", pointer)
        object.__setattr__(self, "_library", library)
        object.__setattr__(self, "_interface", interface)
        object.__setattr__(self, "_members", library.types.INTERFACES[interface])
        object.__setattr__(self, "_readers", library.readers[interface])
        object.__setattr__(self, "_invoke", _slot(pointer, 6, _INVOKE))

    def __del__(self):
        pointer = getattr(self, "_pointer", None)
        if pointer:
            object.__setattr__(self, "_pointer", None)
            _slot(pointer, 2, _COUNT)(pointer)

    @property
    def interface(self):
        return self._interface

    def pointer(self):
        """The interface pointer, with no reference added."""
        return self._pointer

    def __eq__(self, other):
        return isinstance(other, Dispatch) and other._pointer == self._pointer

    def __hash__(self):
        return hash(self._pointer)

    def __repr__(self):
        return f"<{self._interface} at 0x{self._pointer:x}>"

    def _entries(self, name):
        entries = self._members.get(name.lower())
        if entries is None:
            raise AttributeError(f"{self._interface} has no member {name}")
        return entries

    def __getattr__(self, name):
        reader = self._readers.get(name.lower())
        if reader is not None:
            return self._read(*reader)
        if name.startswith("__"):
            raise AttributeError(name)
        entries = self._entries(name)
        getter = next((e for e in entries if e[0] == "get"), None)
        if getter is not None and not getter[3]:
            return self._read(getter[2], getter[4])
        method = next((e for e in entries if e[0] == "method"), None)
        if method is not None:
            return lambda *arguments: self._call(method, DISPATCH_METHOD, arguments)
        if getter is not None:
            return Indexed(self, entries)
        raise AttributeError(f"{self._interface}.{entries[0][1]} can only be written")

    def __setattr__(self, name, value):
        entries = self._entries(name)
        putter = next((e for e in entries if e[0] == "put"), None)
        if putter is None:
            raise AttributeError(f"{self._interface}.{entries[0][1]} cannot be written")
        self._call(putter, DISPATCH_PROPERTYPUT, (value,))

    # Collections: Count and ByIndex (ByName for a text key).
    def __len__(self):
        if "count" not in self._members:
            raise TypeError(f"{self._interface} is not a collection")
        return self.Count

    def __getitem__(self, key):
        if isinstance(key, str) and "byname" in self._members:
            return self.ByName(key)
        if "byindex" not in self._members:
            raise TypeError(f"{self._interface} is not a collection")
        count = len(self)
        if not -count <= key < count:
            raise IndexError(f"index {key} outside the {count} items of {self._interface}")
        return self.ByIndex(key % count)

    def __iter__(self):
        for index in range(len(self)):
            yield self.ByIndex(index)

    def dispid_of(self, name):
        """The DISPID the object itself answers for a name (GetIDsOfNames)."""
        text = ctypes.create_string_buffer((name + "\0").encode("utf-16-le"))
        names = (ctypes.c_void_p * 1)(ctypes.addressof(text))
        dispid = ctypes.c_int32(0)
        check(_slot(self._pointer, 5, _NAMES)(self._pointer, None, names, 1, 0, ctypes.byref(dispid)))
        return dispid.value

    def invoke(self, dispid, flags, *arguments):
        """A late-bound call by DISPID with Python values; the result converted by its VARIANT kind."""
        return self._invoke_raw(dispid, flags, arguments, (), "VARIANT")

    def _read(self, dispid, result_type):
        """A property read without arguments, the most frequent call: no per-call storage."""
        scratch = _scratch
        value = scratch.value
        hresult = self._invoke(self._pointer, dispid, None, 0, DISPATCH_PROPERTYGET, scratch.none_ref,
                               scratch.value_ref, scratch.exception_ref, None)
        if hresult:
            self._fail(hresult, scratch)
        kind = value.vt
        field = _PLAIN.get(kind)
        if field is not None and result_type not in self._library.enums:
            value.vt = VT_EMPTY
            return getattr(value, field)
        if kind == VT_BSTR:
            text = bstr_to_str(value.bstrVal)
            runtime.VtaVariantClear(scratch.value_ref)
            return text
        if kind == VT_BOOL:
            value.vt = VT_EMPTY
            return value.boolVal != 0
        try:
            return self._from_variant(value, result_type)
        finally:
            runtime.VtaVariantClear(scratch.value_ref)

    def _fail(self, hresult, scratch):
        """Raises the failure of a call made with the per-thread storage (a success code passes)."""
        if hresult == DISP_E_EXCEPTION:
            exception = scratch.exception
            error = AutomationError(exception.scode, bstr_to_str(exception.bstrDescription),
                                    bstr_to_str(exception.bstrSource), self._iid())
            _EXCEPTION_CLEAR(scratch.exception_ref)
            raise error
        check(hresult)

    def _call(self, entry, flags, arguments):
        kind, name, dispid, parameters, result = entry
        inputs, outs = _shape(parameters)
        if len(arguments) != inputs:
            raise TypeError(f"{self._interface}.{name} takes {inputs} argument(s), {len(arguments)} given")
        return self._invoke_raw(dispid, flags, arguments, parameters, result, outs)

    def _invoke_raw(self, dispid, flags, arguments, parameters, result_type, outs=False):
        count = len(parameters) if parameters else len(arguments)
        if count == 0 or count > 8 or outs:
            return self._invoke_general(dispid, flags, arguments, parameters, result_type)
        # Calls with a few arguments and no outs, the frequent case: per-thread storage.
        scratch = _scratch
        slots, params_ref, _, _ = scratch.call(count, flags == DISPATCH_PROPERTYPUT)
        value = scratch.value
        owning = False  # whether an argument's VARIANT holds something to free after the call
        try:
            for slot, argument in zip(slots, arguments):
                if type(argument) is int and -2147483648 <= argument <= 2147483647:
                    slot.vt = VT_I4  # indexes, the most frequent arguments
                    slot.lVal = argument
                else:
                    owning = True
                    self._to_variant(argument, slot)
            hresult = self._invoke(self._pointer, dispid, None, 0, flags, params_ref, scratch.value_ref,
                                   scratch.exception_ref, None)
            if hresult:
                self._fail(hresult, scratch)
            return self._from_variant(value, result_type) if result_type else None
        finally:
            # Slots left holding plain numbers are simply overwritten by the next call.
            if owning:
                for variant in slots:
                    if variant.vt in _OWNING:
                        runtime.VtaVariantClear(ctypes.byref(variant))
                    else:
                        variant.vt = VT_EMPTY
            if value.vt in _OWNING:
                runtime.VtaVariantClear(scratch.value_ref)
            else:
                value.vt = VT_EMPTY

    def _invoke_general(self, dispid, flags, arguments, parameters, result_type):
        count = len(parameters) if parameters else len(arguments)
        variants = (VARIANT * max(count, 1))()
        outs = []
        given = iter(arguments)
        described = parameters or [(None, None, False)] * count
        keep = []  # out storage alive during the call
        value = VARIANT()
        try:
            for index, (_, type_name, out) in enumerate(described):
                slot = variants[count - 1 - index]  # the arguments travel last first
                if out:
                    storage = VARIANT()
                    keep.append(storage)
                    slot.vt = VT_BYREF | VT_VARIANT
                    slot.byref = ctypes.addressof(storage)
                    outs.append((storage, type_name))
                else:
                    self._to_variant(next(given), slot)
            named = ctypes.c_int32(DISPID_PROPERTYPUT)
            params = DISPPARAMS(variants, ctypes.pointer(named) if flags == DISPATCH_PROPERTYPUT else None, count,
                                1 if flags == DISPATCH_PROPERTYPUT else 0)
            exception = EXCEPINFO()
            hresult = self._invoke(self._pointer, dispid, None, 0, flags, ctypes.byref(params), ctypes.byref(value),
                                   ctypes.byref(exception), None)
            if hresult == DISP_E_EXCEPTION:
                error = AutomationError(exception.scode, bstr_to_str(exception.bstrDescription),
                                        bstr_to_str(exception.bstrSource), self._iid())
                _EXCEPTION_CLEAR(ctypes.byref(exception))
                raise error
            check(hresult)
            results = [self._from_variant(value, result_type)] if result_type else []
            results += [self._from_variant(storage, type_name) for storage, type_name in outs]
            if not results:
                return None
            return results[0] if len(results) == 1 else tuple(results)
        finally:
            for index in range(count):
                runtime.VtaVariantClear(ctypes.byref(variants[index]))
            for storage in keep:
                runtime.VtaVariantClear(ctypes.byref(storage))
            runtime.VtaVariantClear(ctypes.byref(value))

    def _iid(self):
        return uuid.UUID(self._library.types.IIDS[self._interface])

    def _to_variant(self, value, slot):
        kind = type(value)
        if kind is bool:
            slot.vt, slot.boolVal = VT_BOOL, -1 if value else 0
        elif kind is float:
            slot.vt, slot.dblVal = VT_R8, value
        elif kind is int and -2**31 <= value < 2**31:
            slot.vt, slot.lVal = VT_I4, value
        elif isinstance(value, Dispatch):
            _slot(value._pointer, 1, _COUNT)(value._pointer)  # the VARIANT holds its own reference
            slot.vt, slot.punkVal = VT_DISPATCH, value._pointer
        elif value is None:
            slot.vt, slot.punkVal = VT_DISPATCH, None
        elif dataclasses.is_dataclass(value) and type(value).__name__ in self._library.records:
            name = type(value).__name__
            info = self._library.record_info(name)
            record = _slot(info, 3, _RECORD_CREATE)(info)
            if not record:
                raise MemoryError(f"no memory for a {name} record")
            fields = ctypes.cast(record, ctypes.POINTER(ctypes.c_void_p))
            for index, field in enumerate(self._library.records[name][1]):
                fields[index] = str_to_bstr(getattr(value, field))
            _slot(info, 1, _COUNT)(info)  # the VARIANT holds its own reference
            slot.vt = VT_RECORD
            slot.record.pvRecord, slot.record.pRecInfo = record, info
        else:
            to_variant(value, slot)

    def _from_variant(self, variant, type_name):
        kind = variant.vt
        if kind == VT_BSTR:  # the most frequent result of a call with arguments
            return bstr_to_str(variant.bstrVal)
        if kind in (VT_DISPATCH, VT_UNKNOWN):
            pointer = variant.punkVal
            variant.vt = VT_EMPTY  # the reference the VARIANT held is the Python object's now
            if not pointer:
                return None
            return self._library.wrap(pointer, type_name)
        if variant.vt == VT_RECORD:
            guid = GUID()
            check(_slot(variant.record.pRecInfo, 7, _RECORD_GUID)(variant.record.pRecInfo, ctypes.byref(guid)))
            name = self._library.record_names[guid.to_uuid()]
            fields = ctypes.cast(variant.record.pvRecord, ctypes.POINTER(ctypes.c_void_p))
            values = {field: bstr_to_str(fields[index]) for index, field in enumerate(self._library.records[name][1])}
            return getattr(self._library.types, name)(**values)
        value = from_variant(variant)
        enumeration = self._library.enums.get(type_name)
        if enumeration is not None and value is not None:
            try:
                return enumeration(value)
            except ValueError:
                return value  # a value outside the enumeration passes unchanged
        return value


class Indexed:
    """A property with arguments: p(a, b) or p[a] reads it, p[a] = x writes it."""

    __slots__ = ("_owner", "_entries")

    def __init__(self, owner, entries):
        self._owner = owner
        self._entries = entries

    def __call__(self, *arguments):
        for entry in self._entries:
            if entry[0] == "get":
                return self._owner._call(entry, DISPATCH_PROPERTYGET, arguments)
        raise TypeError(f"{self._entries[0][1]} cannot be read")

    def __getitem__(self, key):
        return self(*(key if isinstance(key, tuple) else (key,)))

    def __setitem__(self, key, value):
        putter = next((e for e in self._entries if e[0] == "put"), None)
        if putter is None:
            raise TypeError(f"{self._entries[0][1]} cannot be written")
        self._owner._call(putter, DISPATCH_PROPERTYPUT, (*(key if isinstance(key, tuple) else (key,)), value))


_SHAPES = {}  # id of a member's parameter list -> (the list, its inputs, whether it has outs)


def _shape(parameters):
    """The number of inputs of a member and whether it has out parameters, worked out once per
    member of the type data (which lives as long as the process)."""
    made = _SHAPES.get(id(parameters))
    if made is None or made[0] is not parameters:
        made = _SHAPES[id(parameters)] = (parameters, sum(1 for p in parameters if not p[2]),
                                          any(p[2] for p in parameters))
    return made[1], made[2]


def wrap(pointer, types, interface):
    """A Python object over an IDispatch pointer of a library whose type data module is `types`,
    seen as `interface` (or a coclass's default interface); takes over the pointer's reference."""
    return Library(types).wrap(pointer, interface)


def create(prog_id, types):
    """A new object of the class a ProgID names ("Vantelo.ApplicationData", letter case ignored),
    made by the library registered for it in the settings store, seen as its class's default
    interface of the type data module `types`."""
    library_name, _, class_name = prog_id.partition(".")
    coclass = next((name for name in types.COCLASSES if name.lower() == class_name.lower()), None)
    if library_name.lower() != types.LIBRARY.lower() or coclass is None:
        raise ValueError(f"{prog_id!r} names no class of the {types.LIBRARY} library")
    pointer = ctypes.c_void_p()
    check(_CREATE_OBJECT(prog_id.encode(), ctypes.byref(_IID_IDISPATCH), ctypes.byref(pointer)))
    return Library(types).wrap(pointer.value, coclass)
