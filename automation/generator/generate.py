#!/usr/bin/env python3
"""Reads an automation schema (TOML) and writes the public C11/C++20 header of its library and
its JSON type description.

    generate.py SCHEMA [--header OUT.h] [--json OUT.json]
    generate.py SCHEMA --mint

--mint writes into the schema, once, what it leaves to the generator: a GUID for each enumeration,
record, interface and coclass without one (name-based from the library's GUID, so the same name
always gets the same GUID) and a DISPID for each member without one (the next free number of its
interface's level, 201, 301, 401..., a property's get and put sharing theirs). Generation refuses a
schema that still lacks any of them.

A schema that breaks a rule is refused with its file and line and nothing is written.
"""

import argparse
import json
import os
import re
import sys
import tomllib
import uuid
from dataclasses import dataclass, field

BASE_TYPES = {"BSTR": "BSTR", "I4": "int32_t", "Bool": "VARIANT_BOOL", "R8": "double", "DATE": "DATE",
              "VARIANT": "VARIANT"}
IUNKNOWN_AND_IDISPATCH = ("IUnknown", "IDispatch")
MEMBER = re.compile(r"^(?:(get|put)\s+)?([A-Za-z_][A-Za-z0-9_]*)\s*\(([^)]*)\)\s*(?:->\s*([A-Za-z_][A-Za-z0-9_]*))?"
                    r"\s*(?:\[(\d+)\])?\s*$")
PARAMETER = re.compile(r"^(out\s+)?([A-Za-z_][A-Za-z0-9_]*)\s*:\s*([A-Za-z_][A-Za-z0-9_]*)$")
GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")


class SchemaError(Exception):
    pass


@dataclass
class Parameter:
    name: str
    type: str
    out: bool


@dataclass
class Member:
    kind: str  # "method", "get" or "put"
    name: str
    parameters: list
    result: str | None
    dispid: int | None
    line: int


@dataclass
class Interface:
    name: str
    base: str
    iid: str
    help: str
    version: str
    members: list = field(default_factory=list)
    line: int = 0


class Schema:
    def __init__(self, path, minting=False):
        self.path = path
        self.minting = minting
        self.pending_guids = []  # (kind, name, key, line of the table's name)
        self.enum_guids = {}
        with open(path, "rb") as stream:
            raw = stream.read()
        self.lines = raw.decode("utf-8").splitlines()
        try:
            self.data = tomllib.loads(raw.decode("utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise SchemaError(f"{path}: {error}") from None

    def line_of(self, text, after=0):
        """The 1-based line where text first appears, at or after a given line."""
        for number, line in enumerate(self.lines[after:], start=after + 1):
            if text in line:
                return number
        return after or 1

    def fail(self, line, message):
        raise SchemaError(f"{self.path}:{line}: {message}")


def parse(schema):
    data = schema.data
    library = data.get("library")
    if library is None:
        schema.fail(1, "no [library] table")
    guids = {}

    def claim(guid, owner, line):
        if not guid:
            schema.fail(line, f"{owner} has no GUID")
        if not GUID.match(guid):
            schema.fail(line, f"{owner}: GUID {guid!r} is not of the form {{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}}")
        if guid in guids:
            schema.fail(line, f"{owner} repeats the GUID of {guids[guid]}")
        guids[guid] = owner

    claim(library.get("guid"), f"library {library.get('name')}", schema.line_of("[library]"))
    schema.guids = guids
    names_seen = {}

    def name_once(name, what, line):
        folded = name.lower()
        if folded in names_seen and names_seen[folded] != name:
            schema.fail(line, f"{what} {name} differs from {names_seen[folded]} only by case")
        names_seen[folded] = name

    enums = []
    enumerators = {}
    for enum in data.get("enum", []):
        line = schema.line_of(f'name = "{enum["name"]}"')
        name_once(enum["name"], "enumeration", line)
        if not enum.get("guid") and schema.minting:
            schema.pending_guids.append(("enum", enum["name"], "guid", line))
        else:
            claim(enum.get("guid"), f"enumeration {enum['name']}", line)
        values = []
        for text in enum["values"]:
            match = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?\d+)$", text)
            if not match:
                schema.fail(schema.line_of(text, line - 1), f"enumeration value {text!r} is not 'name = number'")
            # Enumerators share one name space in C: each name once in the library.
            folded = match.group(1).lower()
            if folded in enumerators:
                schema.fail(schema.line_of(text, line - 1),
                            f"enumeration value {match.group(1)} of {enum['name']} repeats {enumerators[folded]}")
            enumerators[folded] = f"{match.group(1)} of {enum['name']}"
            values.append((match.group(1), int(match.group(2))))
        enums.append((enum["name"], values))
        schema.enum_guids[enum["name"]] = enum.get("guid")
    records = []
    for record in data.get("record", []):
        line = schema.line_of(f'name = "{record["name"]}"')
        name_once(record["name"], "record", line)
        if not record.get("guid") and schema.minting:
            schema.pending_guids.append(("record", record["name"], "guid", line))
        else:
            claim(record.get("guid"), f"record {record['name']}", line)
        records.append((record["name"], record.get("guid"), record["fields"]))

    interfaces = {}
    for entry in data.get("interface", []):
        line = schema.line_of(f'name = "{entry["name"]}"')
        name_once(entry["name"], "interface", line)
        if not entry.get("iid") and schema.minting:
            schema.pending_guids.append(("interface", entry["name"], "iid", line))
        else:
            claim(entry.get("iid"), f"interface {entry['name']}", line)
        interface = Interface(entry["name"], entry.get("base", "IDispatch"), entry.get("iid"), entry.get("help", ""),
                              entry.get("version", "1.0"), line=line)
        for text in entry.get("members", []):
            member_line = schema.line_of(f'"{text}"', line - 1)
            match = MEMBER.match(text)
            if not match:
                schema.fail(member_line, f"member {text!r} is not in the form [get|put] Name(arg: Type, ...) -> Type [dispid]")
            kind, name, arguments, result, dispid = match.groups()
            parameters = []
            for argument in filter(None, (a.strip() for a in arguments.split(","))):
                parameter = PARAMETER.match(argument)
                if not parameter:
                    schema.fail(member_line, f"parameter {argument!r} of {name} is not 'name: Type'")
                parameters.append(Parameter(parameter.group(2), parameter.group(3), bool(parameter.group(1))))
            member = Member(kind or "method", name, parameters, result, int(dispid) if dispid else None, member_line)
            member.text = text
            member.given = dispid is not None
            interface.members.append(member)
        interfaces[interface.name] = interface

    coclasses = []
    for entry in data.get("coclass", []):
        line = schema.line_of(f'name = "{entry["name"]}"')
        name_once(entry["name"], "coclass", line)
        if not entry.get("clsid") and schema.minting:
            schema.pending_guids.append(("coclass", entry["name"], "clsid", line))
        else:
            claim(entry.get("clsid"), f"coclass {entry['name']}", line)
        for listed in entry.get("interfaces", []):
            if listed not in interfaces:
                schema.fail(line, f"coclass {entry['name']} lists the unknown interface {listed}")
        coclasses.append(entry)

    known_types = set(BASE_TYPES) | {e[0] for e in enums} | {r[0] for r in records} | set(interfaces)
    known_types |= {c["name"] for c in coclasses}
    for interface in interfaces.values():
        if interface.base not in IUNKNOWN_AND_IDISPATCH and interface.base not in interfaces:
            schema.fail(interface.line, f"{interface.name} derives from the unknown interface {interface.base}")
        for member in interface.members:
            for type_name in [p.type for p in member.parameters] + ([member.result] if member.result else []):
                if type_name not in known_types:
                    schema.fail(member.line, f"{interface.name}.{member.name}: unknown type {type_name}")
            if member.kind == "put" and (member.result or len(member.parameters) < 1):
                schema.fail(member.line, f"{interface.name}.{member.name}: a put takes its value last and returns nothing")
    if not schema.minting:
        for interface in interfaces.values():
            for member in interface.members:
                if not member.given:
                    schema.fail(member.line, f"{interface.name}.{member.name} has no DISPID (generate.py --mint writes it)")
    number(schema, interfaces)
    return library, enums, records, interfaces, coclasses


def mint(schema):
    """Writes the missing GUIDs and DISPIDs into the schema file; returns how many it wrote."""
    library, _, _, interfaces, _ = parse(schema)
    namespace = uuid.UUID(library["guid"])
    lines = list(schema.lines)
    edits = []  # (line, insert?, text)
    for kind, name, key, line in schema.pending_guids:
        guid = "{" + str(uuid.uuid5(namespace, f"{kind}:{name}")).upper() + "}"
        if guid in schema.guids:
            schema.fail(line, f"the GUID minted for {kind} {name} is already taken")
        schema.guids[guid] = f"{kind} {name}"
        indent = re.match(r"^\s*", lines[line - 1]).group(0)
        edits.append((line, True, f'{indent}{key} = "{guid}"'))
    for interface in interfaces.values():
        for member in interface.members:
            if not member.given:
                quoted = f'"{member.text}"'
                edits.append((member.line, False, lines[member.line - 1].replace(
                    quoted, f'"{member.text} [{member.dispid}]"', 1)))
    for line, insert, text in sorted(edits, key=lambda edit: (edit[0], edit[1]), reverse=True):
        if insert:
            lines.insert(line, text)
        else:
            lines[line - 1] = text
    if edits:
        with open(schema.path, "w", encoding="utf-8") as stream:
            stream.write("\n".join(lines) + "\n")
    return len(edits)


def description(library, enums, records, interfaces, coclasses):
    """The JSON type description: what late-bound clients and the Python package read."""
    def member_entry(member, slot_number):
        return {"name": member.name, "kind": member.kind, "dispid": member.dispid, "slot": slot_number,
                "parameters": [{"name": p.name, "type": p.type, "out": p.out} for p in member.parameters],
                "result": member.result}

    result = {"library": {key: library.get(key) for key in ("name", "help", "guid", "version", "locale")},
              "enumerations": [{"name": name, "values": dict(values)} for name, values in enums],
              "records": [{"name": name, "guid": guid, "fields": fields} for name, guid, fields in records],
              "interfaces": [], "coclasses": []}
    for interface in interfaces.values():
        members = []
        slot_number = 7
        for owner in chain(interfaces, interface):
            for member in owner.members:
                if owner is interface:
                    members.append(member_entry(member, slot_number))
                slot_number += 1
        result["interfaces"].append({"name": interface.name, "base": interface.base, "iid": interface.iid,
                                     "version": interface.version, "help": interface.help, "members": members})
    for coclass in coclasses:
        result["coclasses"].append({"name": coclass["name"], "clsid": coclass["clsid"],
                                    "help": coclass.get("help", ""), "interfaces": coclass["interfaces"],
                                    "progid": f"{library['name']}.{coclass['name']}"})
    return json.dumps(result, indent=2, ensure_ascii=False) + "\n"


def chain(interfaces, interface):
    """The interface and its bases, the root first."""
    result = []
    while interface is not None:
        result.insert(0, interface)
        interface = interfaces.get(interface.base)
    return result


def number(schema, interfaces):
    """Checks names and types along each chain and gives every member without a DISPID the next free
    number of its level (201, 301, 401...), a get and a put of one property sharing theirs."""
    for interface in interfaces.values():
        levels = chain(interfaces, interface)
        used = {}
        by_name = {}
        for level, owner in enumerate(levels, start=1):
            for member in owner.members:
                key = member.name.lower()
                previous = by_name.get(key)
                if previous is not None:
                    other_owner, other = previous
                    if other.name != member.name:
                        schema.fail(member.line, f"{owner.name}.{member.name} differs from {other_owner}.{other.name} only by case")
                    same_property = {other.kind, member.kind} == {"get", "put"}
                    if not same_property:
                        schema.fail(member.line, f"{owner.name}.{member.name} is declared twice")
                    got = other if other.kind == "get" else member
                    put = member if member.kind == "put" else other
                    got_type = got.result
                    put_type = put.parameters[-1].type
                    if got_type != put_type or [p.type for p in got.parameters] != [p.type for p in put.parameters[:-1]]:
                        schema.fail(member.line, f"{owner.name}.{member.name}: get gives {got_type} but put takes {put_type}")
                    if member.dispid is None:
                        member.dispid = other.dispid
                    elif other.dispid is not None and other.dispid != member.dispid:
                        schema.fail(member.line, f"{owner.name}.{member.name}: get and put have different DISPIDs")
                    elif other.dispid is None:
                        other.dispid = member.dispid
                by_name[key] = (owner.name, member)
        # Numbering: the given numbers first, then the others in slot order within their level.
        for level, owner in enumerate(levels, start=1):
            for member in owner.members:
                if member.dispid is None:
                    continue
                holder = used.get(member.dispid)
                if holder is not None and holder[1].lower() != member.name.lower():
                    schema.fail(member.line, f"DISPID {member.dispid} of {owner.name}.{member.name} is already {holder[0]}.{holder[1]}'s")
                used[member.dispid] = (owner.name, member.name)
        for level, owner in enumerate(levels, start=1):
            next_free = 100 * level + 101
            for member in owner.members:
                if member.dispid is None:
                    while next_free in used:
                        next_free += 1
                    member.dispid = next_free
                    used[next_free] = (owner.name, member.name)
                    for sibling in owner.members:
                        if sibling is not member and sibling.name == member.name and sibling.dispid is None:
                            sibling.dispid = next_free


def c_guid(text):
    hex_digits = text.strip("{}").replace("-", "")
    data4 = ", ".join(f"0x{hex_digits[i:i + 2]}" for i in range(16, 32, 2))
    return f"{{0x{hex_digits[0:8]}, 0x{hex_digits[8:12]}, 0x{hex_digits[12:16]}, {{{data4}}}}}"


def c_enumerator(enum_name, value_name, type_names):
    return f"{enum_name}_{value_name}" if value_name in type_names else value_name


def c_type(type_name, enums, records, coclass_default, incoming):
    if type_name in BASE_TYPES:
        return BASE_TYPES[type_name]
    if type_name in enums:
        return type_name
    if type_name in records:
        # A record travels by address: read from the caller's, or written into the caller's.
        return f"const {type_name}*" if incoming else type_name
    return f"{coclass_default.get(type_name, type_name)}*"


def slot(member, interface, enums, records, coclass_default):
    prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
    arguments = [f"{interface.name}* self"]
    for parameter in member.parameters:
        kind = c_type(parameter.type, enums, records, coclass_default, not parameter.out)
        if parameter.out:
            kind += "*"
        arguments.append(f"{kind} {parameter.name}")
    if member.result:
        arguments.append(f"{c_type(member.result, enums, records, coclass_default, False)}* result")
    return f"  HRESULT (*{prefix}{member.name})({', '.join(arguments)});"


def header(library, enums, records, interfaces, coclasses):
    guard = f"{library['name'].upper()}_AUTOMATION_H"
    enum_names = {e[0] for e in enums}
    record_names = {r[0] for r in records}
    coclass_default = {c["name"]: c["interfaces"][0] for c in coclasses}
    out = [f"/* Generated from the {library['name']} automation schema: edit the schema, not this file. */",
           f"#ifndef {guard}", f"#define {guard}", "", '#include "automation/AutomationRuntime.h"', "",
           "#ifdef __cplusplus", 'extern "C" {', "#endif", "",
           "/* Constants that a client may leave unused. */",
           "#define VTA_CONSTANT static const __attribute__((unused))", ""]
    out.append(f"VTA_CONSTANT GUID LIBID_{library['name']} = {c_guid(library['guid'])};")
    for interface in interfaces.values():
        out.append(f"VTA_CONSTANT IID IID_{interface.name} = {c_guid(interface.iid)};")
    for coclass in coclasses:
        out.append(f"VTA_CONSTANT CLSID CLSID_{coclass['name']} = {c_guid(coclass['clsid'])};")
        out.append(f"#define PROGID_{coclass['name']} \"{library['name']}.{coclass['name']}\"")
    out.append("")
    # C keeps enumerators and type names in one name space: an enumerator named like one of the
    # library's types (I18nType's IAlert) is spelt with its enumeration's name in front.
    type_names = set(interfaces) | enum_names | record_names
    for name, values in enums:
        out.append(f"typedef enum {name} {{")
        out.extend(f"  {c_enumerator(name, value_name, type_names)} = {value}," for value_name, value in values)
        out.append(f"}} {name};")
    out.append("")
    for name, guid, fields in records:
        out.append(f"VTA_CONSTANT GUID GUID_{name} = {c_guid(guid)};")
        out.append(f"typedef struct {name} {{")
        out.extend(f"  BSTR {field_name};" for field_name in fields)
        out.append(f"}} {name};")
    out.append("")
    for interface in interfaces.values():
        out.append(f"typedef struct {interface.name} {interface.name};")
    out.append("")
    for interface in interfaces.values():
        name = interface.name
        out.append(f"typedef struct {name}Vtbl {{")
        out.append(f"  HRESULT (*QueryInterface)({name}* self, const IID* iid, void** object);")
        out.append(f"  uint32_t (*AddRef)({name}* self);")
        out.append(f"  uint32_t (*Release)({name}* self);")
        out.append(f"  HRESULT (*GetTypeInfoCount)({name}* self, uint32_t* count);")
        out.append(f"  HRESULT (*GetTypeInfo)({name}* self, uint32_t index, LCID locale, void** typeInfo);")
        out.append(f"  HRESULT (*GetIDsOfNames)({name}* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* dispids);")
        out.append(f"  HRESULT (*Invoke)({name}* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError);")
        for owner in chain(interfaces, interface):
            out.append(f"  /* {owner.name} */")
            for member in owner.members:
                out.append(slot(member, interface, enum_names, record_names, coclass_default))
        out.append(f"}} {name}Vtbl;")
        out.append(f"struct {name} {{")
        out.append(f"  const {name}Vtbl* lpVtbl;")
        out.append("};")
        seen = set()
        for owner in chain(interfaces, interface):
            for member in owner.members:
                if member.name not in seen:
                    seen.add(member.name)
                    out.append(f"#define DISPID_{name}_{member.name} {member.dispid}")
        out.append("")
    out += ["#ifdef __cplusplus", "}", "#endif", "", "#endif", ""]
    return "\n".join(out)


def signature(member):
    prefix = {"get": "get ", "put": "put ", "method": ""}[member.kind]
    parameters = ", ".join(f"{'out ' if p.out else ''}{p.name}: {p.type}" for p in member.parameters)
    result = f" -> {member.result}" if member.result else ""
    return f"{prefix}{member.name}({parameters}){result}"


def reference_pages(library, enums, records, interfaces, coclasses):
    """Markdown reference pages: an index of the library and one page per interface."""
    pages = {}
    index = [f"# {library['name']} {library.get('version', '')}", "", library.get("help", ""), "",
             "## Classes", "", "| Class | ProgID | Interfaces | CLSID |", "|---|---|---|---|"]
    for coclass in coclasses:
        listed = ", ".join(f"[{i}]({i}.md)" for i in coclass["interfaces"])
        index.append(f"| {coclass['name']} | {library['name']}.{coclass['name']} | {listed} | {coclass['clsid']} |")
    index += ["", "## Enumerations", ""]
    for name, values in enums:
        index.append(f"- `{name}`: " + ", ".join(f"`{value_name}` = {value}" for value_name, value in values))
    if records:
        index += ["", "## Records", ""]
        for name, guid, fields in records:
            index.append(f"- `{name}` {guid}: " + ", ".join(f"`{field_name}`" for field_name in fields) + " (texts)")
    pages["index.md"] = "\n".join(index) + "\n"
    for interface in interfaces.values():
        lines = [f"# {interface.name}", "", interface.help, "",
                 f"Derives from {interface.base}; IID {interface.iid}; version {interface.version}.", "",
                 "| Slot | DISPID | Member | Declared in |", "|---|---|---|---|"]
        slot_number = 7
        for owner in chain(interfaces, interface):
            for member in owner.members:
                lines.append(f"| {slot_number} | {member.dispid} | `{signature(member)}` | {owner.name} |")
                slot_number += 1
        pages[f"{interface.name}.md"] = "\n".join(lines) + "\n"
    return pages


def python_types(library, enums, records, interfaces, coclasses):
    """Python type data: enumerations as IntEnum, records' fields, and each interface's members
    (its bases' included) by lower-case name, for the Python package's attribute lookup."""
    lines = [f'"""Type data of the {library["name"]} automation library (generated from its schema)."""', "",
             "import enum", "", f"LIBRARY = {library['name']!r}", ""]
    for name, values in enums:
        lines.append("")
        lines.append(f"class {name}(enum.IntEnum):")
        lines.extend(f"    {value_name} = {value}" for value_name, value in values)
        lines.append("")
    lines.append("")
    lines.append("RECORDS = {")
    for name, guid, fields in records:
        lines.append(f"    {name!r}: ({guid!r}, {tuple(fields)!r}),")
    lines.append("}")
    lines.append("")
    lines.append("# interface -> lower-case name -> [(kind, name, dispid, ((parameter, type, out), ...), result)]")
    lines.append("INTERFACES = {")
    for interface in interfaces.values():
        members = {}
        for owner in chain(interfaces, interface):
            for member in owner.members:
                members.setdefault(member.name.lower(), []).append(
                    (member.kind, member.name, member.dispid,
                     tuple((p.name, p.type, p.out) for p in member.parameters), member.result))
        lines.append(f"    {interface.name!r}: {{")
        lines.extend(f"        {key!r}: {value!r}," for key, value in members.items())
        lines.append("    },")
    lines.append("}")
    lines.append("")
    lines.append("COCLASSES = {")
    for coclass in coclasses:
        lines.append(f"    {coclass['name']!r}: ({coclass['clsid']!r}, {tuple(coclass['interfaces'])!r}),")
    lines.append("}")
    return "\n".join(lines) + "\n"


VARTYPES = {"BSTR": "VT_BSTR", "I4": "VT_I4", "Bool": "VT_BOOL", "R8": "VT_R8", "DATE": "VT_DATE"}
FIELDS = {"BSTR": "bstrVal", "I4": "lVal", "Bool": "boolVal", "R8": "dblVal", "DATE": "date"}


def dispatch_source(library, enums, records, interfaces, coclasses, header_name):
    """Per interface, a table of its members (its bases' first) for late binding, each member
    called through the interface's own vtable slot, so that early and late calls meet in one
    place."""
    enum_names = {e[0] for e in enums}
    record_names = {r[0] for r in records}
    coclass_default = {c["name"]: c["interfaces"][0] for c in coclasses}

    def kind_of(type_name):
        if type_name in VARTYPES:
            return VARTYPES[type_name]
        if type_name in enum_names:
            return "VT_I4"
        if type_name in record_names or type_name == "VARIANT":
            return None
        return "VT_DISPATCH"

    def value(type_name, slot_text):
        if type_name in FIELDS:
            return f"{slot_text}.{FIELDS[type_name]}"
        if type_name in enum_names:
            return f"({type_name}){slot_text}.lVal"
        return f"({coclass_default.get(type_name, type_name)}*){slot_text}.pdispVal"

    def address(type_name, slot_text):
        if type_name in FIELDS:
            return f"&{slot_text}.{FIELDS[type_name]}"
        if type_name in enum_names:
            return f"({type_name}*)&{slot_text}.lVal"
        return f"({coclass_default.get(type_name, type_name)}**)&{slot_text}.pdispVal"

    out = [f"/* Generated from the {library['name']} automation schema: edit the schema, not this file. */",
           f'#include "{header_name}"', ""]
    for interface in interfaces.values():
        name = interface.name
        rows = []
        for owner in chain(interfaces, interface):
            for member in owner.members:
                prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
                function = f"vta_invoke_{name}_{prefix}{member.name}"
                types = [p.type for p in member.parameters] + ([member.result] if member.result else [])
                supported = all(kind_of(t) for t in types)
                out.append(f"static HRESULT {function}(void* self, VARIANT* a, VARIANT* r) {{")
                if supported:
                    arguments = ["object"]
                    for index, parameter in enumerate(member.parameters):
                        slot_text = f"a[{index}]"
                        arguments.append(address(parameter.type, slot_text) if parameter.out
                                         else value(parameter.type, slot_text))
                    if member.result:
                        arguments.append(address(member.result, "(*r)"))
                    out.append(f"  {name}* object = ({name}*)self;")
                    if not member.result:
                        out.append("  (void)r;")
                    if not member.parameters:
                        out.append("  (void)a;")
                    out.append(f"  return object->lpVtbl->{prefix}{member.name}({', '.join(arguments)});")
                else:
                    # Records and VARIANT results do not travel through late binding yet.
                    out.append("  (void)self;\n  (void)a;\n  (void)r;")
                    out.append(f'  VtaSetErrorInfoUtf8(&IID_{name}, "{library["name"]}.{name[1:]}", '
                               f'"{member.name}: not available through late binding", 0);')
                    out.append("  return E_NOTIMPL;")
                out.append("}")
                parameters = "NULL"
                if member.parameters:
                    parameters = f"vta_parameters_{name}_{prefix}{member.name}"
                    kinds = []
                    for parameter in member.parameters:
                        kind = kind_of(parameter.type) or "VT_EMPTY"
                        kinds.append(f"VT_BYREF | {kind}" if parameter.out else kind)
                    out.append(f"static const VARTYPE {parameters}[] = {{{', '.join(kinds)}}};")
                flag = {"get": "DISPATCH_PROPERTYGET", "put": "DISPATCH_PROPERTYPUT", "method": "DISPATCH_METHOD"}[member.kind]
                result_kind = (kind_of(member.result) or "VT_EMPTY") if member.result else "VT_EMPTY"
                rows.append(f'  {{"{member.name}", {member.dispid}, {flag}, {len(member.parameters)}, {parameters}, '
                            f"{result_kind}, {function}}},")
        if rows:
            out.append(f"static const VtaDispatchMember vta_members_{name}[] = {{")
            out.extend(rows)
            out.append("};")
            out.append(f"const VtaDispatchTable VtaDispatch_{name} = {{vta_members_{name}, {len(rows)}}};")
        else:  # an interface with IDispatch's members only
            out.append(f"const VtaDispatchTable VtaDispatch_{name} = {{NULL, 0}};")
        out.append("")
    return "\n".join(out)


def main(argv=None):
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("schema")
    arguments.add_argument("--header")
    arguments.add_argument("--json")
    arguments.add_argument("--dispatch", help="the C source of the late-binding tables")
    arguments.add_argument("--markdown", help="the folder of the Markdown reference pages")
    arguments.add_argument("--python", help="the Python module of the type data")
    arguments.add_argument("--mint", action="store_true")
    arguments.add_argument("--check", action="store_true",
                           help="write nothing; fail when a committed output differs from what the schema gives")
    options = arguments.parse_args(argv)
    try:
        if options.mint:
            written = mint(Schema(options.schema, minting=True))
            print(f"{options.schema}: {written} identifiers written")
            return 0
        parsed = parse(Schema(options.schema))
        outputs = {}
        if options.header:
            outputs[options.header] = header(*parsed)
        if options.json:
            outputs[options.json] = description(*parsed)
        if options.dispatch:
            if not options.header:
                raise SchemaError("--dispatch needs --header (the source includes it)")
            outputs[options.dispatch] = dispatch_source(*parsed, header_name=os.path.basename(options.header))
        if options.python:
            outputs[options.python] = python_types(*parsed)
        if options.markdown:
            if not options.check:
                os.makedirs(options.markdown, exist_ok=True)
            for page, text in reference_pages(*parsed).items():
                outputs[os.path.join(options.markdown, page)] = text
    except SchemaError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if options.check:
        return check(outputs, options.markdown)
    for path, text in outputs.items():
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
    return 0


def check(outputs, markdown):
    """Compares the committed outputs with what the schema gives: a schema edited without
    regenerating, or an output edited by hand, fails here."""
    stale = []
    for path, text in outputs.items():
        try:
            with open(path, encoding="utf-8") as stream:
                if stream.read() == text:
                    continue
        except FileNotFoundError:
            pass
        stale.append(path)
    if markdown and os.path.isdir(markdown):
        stale += [os.path.join(markdown, page) for page in sorted(os.listdir(markdown))
                  if os.path.join(markdown, page) not in outputs]
    for path in stale:
        print(f"error: {path} is not what the schema gives (run the generator without --check)", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
