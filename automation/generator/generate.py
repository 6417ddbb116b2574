#!/usr/bin/env python3
"""Reads an automation schema (TOML) and writes the public C11/C++20 header of its library, its
late-binding tables, its JSON type description, Python type data, reference pages, and the server
side of its classes (records, thunk vtables, base classes).

    generate.py SCHEMA [--header OUT.h] [--dispatch OUT.c] [--json OUT.json] [--python OUT.py]
                       [--markdown FOLDER] [--server OUT.h --server-source OUT.cpp] [--check]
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
PARAMETER = re.compile(r"^(out\s+)?([A-Za-z_][A-Za-z0-9_]*)\s*:\s*([A-Za-z_][A-Za-z0-9_]*)(\?)?$")
GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")


class SchemaError(Exception):
    pass


@dataclass
class Parameter:
    name: str
    type: str
    out: bool
    nullable: bool = False  # an object argument the member accepts null for ("Type?")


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
                parameters.append(Parameter(parameter.group(2), parameter.group(3), bool(parameter.group(1)),
                                            bool(parameter.group(4))))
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
        for binding in entry.get("bind", []):
            if not re.match(r"^\w+\s*=\s*\w+(/\w+)?$", binding):
                schema.fail(schema.line_of(binding, line - 1),
                            f"binding {binding!r} of {entry['name']} is not 'Property = Field' or 'Property = Getter/Setter'")
        if entry.get("built", True) and entry.get("engine") is None:
            schema.fail(line, f"coclass {entry['name']} is built but names no engine class")
        for unlocked in entry.get("unlocked", []):
            if not isinstance(unlocked, str) or not re.match(r"^\w+$", unlocked):
                schema.fail(line, f"unlocked member {unlocked!r} of {entry['name']} is no member name")
            default = entry.get("interfaces", [None])[0]
            if default in interfaces and not any(m.name == unlocked and m.kind == "get"
                                                 for i in chain(interfaces, interfaces[default]) for m in i.members):
                schema.fail(line, f"unlocked member {unlocked} of {entry['name']} is no property read of {default}")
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
            for parameter in member.parameters:
                if parameter.nullable and (parameter.type in BASE_TYPES or parameter.type in {e[0] for e in enums}
                                           or parameter.type in {r[0] for r in records}):
                    schema.fail(member.line, f"{interface.name}.{member.name}: only an object parameter can be null")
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
                "parameters": [{"name": p.name, "type": p.type, "out": p.out, "nullable": p.nullable}
                               for p in member.parameters],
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
    out += ["#ifdef __cplusplus", "}", "#endif"]
    out += client_wrappers(library, enums, records, interfaces, coclasses)
    out += ["", "#endif", ""]
    return "\n".join(out)


def signature(member):
    prefix = {"get": "get ", "put": "put ", "method": ""}[member.kind]
    parameters = ", ".join(f"{'out ' if p.out else ''}{p.name}: {p.type}{'?' if p.nullable else ''}"
                           for p in member.parameters)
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
             "import dataclasses", "import enum", "", f"LIBRARY = {library['name']!r}", ""]
    for name, values in enums:
        lines.append("")
        lines.append(f"class {name}(enum.IntEnum):")
        lines.extend(f"    {value_name} = {value}" for value_name, value in values)
        lines.append("")
    for name, _, fields in records:
        lines.append("")
        lines.append("@dataclasses.dataclass")
        lines.append(f"class {name}:")
        lines.extend(f"    {field_name}: str = \"\"" for field_name in fields)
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
    lines.append("IIDS = {")
    lines.extend(f"    {interface.name!r}: {interface.iid!r}," for interface in interfaces.values())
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
        if type_name in record_names:
            return "VT_RECORD"
        if type_name == "VARIANT":
            return "VT_VARIANT"
        return "VT_DISPATCH"

    def value(type_name, slot_text):
        if type_name in FIELDS:
            return f"{slot_text}.{FIELDS[type_name]}"
        if type_name in enum_names:
            return f"({type_name}){slot_text}.lVal"
        if type_name == "VARIANT":
            return slot_text
        return f"({coclass_default.get(type_name, type_name)}*){slot_text}.pdispVal"

    def address(type_name, slot_text):
        if type_name in FIELDS:
            return f"&{slot_text}.{FIELDS[type_name]}"
        if type_name in enum_names:
            return f"({type_name}*)&{slot_text}.lVal"
        return f"({coclass_default.get(type_name, type_name)}**)&{slot_text}.pdispVal"

    out = [f"/* Generated from the {library['name']} automation schema: edit the schema, not this file. */",
           f'#include "{header_name}"', ""]
    if records:
        out += ["#include <string.h>", "",
                "/* Records travel as VT_RECORD over text-record information made once per kind. */",
                "static IRecordInfo* vta_record_info(IRecordInfo** cache, const GUID* guid, const char* name,",
                "                                    uint32_t count, const char* const* fields) {",
                "  IRecordInfo* info = __atomic_load_n(cache, __ATOMIC_ACQUIRE);",
                "  IRecordInfo* expected = NULL;",
                "  if (info != NULL) return info;",
                "  if (FAILED(VtaCreateTextRecordInfo(guid, name, count, fields, &info))) return NULL;",
                "  if (!__atomic_compare_exchange_n(cache, &expected, info, 0, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {",
                "    info->lpVtbl->Release(info); /* another thread made it first */",
                "    return expected;",
                "  }",
                "  return info;",
                "}",
                "",
                "/* The record a member wrote, moved into a VT_RECORD result (its texts go with it). */",
                "static HRESULT vta_record_result(IRecordInfo* info, BSTR* fields, uint32_t count, VARIANT* r) {",
                "  void* record = info != NULL ? info->lpVtbl->RecordCreate(info) : NULL;",
                "  uint32_t index;",
                "  if (record == NULL) {",
                "    for (index = 0; index < count; ++index) VtaSysFreeString(fields[index]);",
                "    return E_OUTOFMEMORY;",
                "  }",
                "  memcpy(record, fields, count * sizeof(BSTR));",
                "  info->lpVtbl->AddRef(info);",
                "  r->vt = VT_RECORD;",
                "  r->record.pvRecord = record;",
                "  r->record.pRecInfo = info;",
                "  return S_OK;",
                "}",
                "",
                "/* The record of a VT_RECORD argument, when it is of the declared kind. */",
                "static HRESULT vta_record_argument(const VARIANT* given, const GUID* guid, const void** record) {",
                "  GUID actual;",
                "  IRecordInfo* info = given->record.pRecInfo;",
                "  if (info == NULL || given->record.pvRecord == NULL || FAILED(info->lpVtbl->GetGuid(info, &actual)) ||",
                "      !VtaIsEqualGUID(&actual, guid)) {",
                "    return DISP_E_TYPEMISMATCH;",
                "  }",
                "  *record = given->record.pvRecord;",
                "  return S_OK;",
                "}",
                ""]
        for record_name, record_guid, fields in records:
            field_list = ", ".join(f'"{f}"' for f in fields)
            out += [f"static IRecordInfo* vta_record_info_{record_name}(void) {{",
                    "  static IRecordInfo* cache = NULL;",
                    f"  static const char* const fields[] = {{{field_list}}};",
                    f'  return vta_record_info(&cache, &GUID_{record_name}, "{record_name}", {len(fields)}, fields);',
                    "}", ""]
    for interface in interfaces.values():
        name = interface.name
        rows = []
        for owner in chain(interfaces, interface):
            for member in owner.members:
                prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
                function = f"vta_invoke_{name}_{prefix}{member.name}"
                # Outs of a record or VARIANT kind do not travel through late binding.
                supported = not any(p.out and (p.type in record_names or p.type == "VARIANT")
                                    for p in member.parameters)
                out.append(f"static HRESULT {function}(void* self, VARIANT* a, VARIANT* r) {{")
                if supported:
                    out.append(f"  {name}* object = ({name}*)self;")
                    arguments = ["object"]
                    for index, parameter in enumerate(member.parameters):
                        slot_text = f"a[{index}]"
                        if parameter.type in record_names and not parameter.out:
                            out.append(f"  const void* record{index} = NULL;")
                            out.append(f"  const HRESULT given{index} = vta_record_argument(&{slot_text}, "
                                       f"&GUID_{parameter.type}, &record{index});")
                            out.append(f"  if (FAILED(given{index})) return given{index};")
                            arguments.append(f"(const {parameter.type}*)record{index}")
                        else:
                            arguments.append(address(parameter.type, slot_text) if parameter.out
                                             else value(parameter.type, slot_text))
                    record_result = member.result in record_names
                    if record_result:
                        out.append(f"  {member.result} value;")
                        out.append("  HRESULT hr;")
                        out.append("  memset(&value, 0, sizeof value);")
                        arguments.append("&value")
                    elif member.result == "VARIANT":
                        arguments.append("r")
                    elif member.result:
                        arguments.append(address(member.result, "(*r)"))
                    if not member.result:
                        out.append("  (void)r;")
                    if not member.parameters:
                        out.append("  (void)a;")
                    call = f"object->lpVtbl->{prefix}{member.name}({', '.join(arguments)})"
                    if record_result:
                        out.append(f"  hr = {call};")
                        out.append("  if (FAILED(hr)) return hr;")
                        out.append(f"  return vta_record_result(vta_record_info_{member.result}(), (BSTR*)&value, "
                                   f"(uint32_t)(sizeof value / sizeof(BSTR)), r);")
                    else:
                        out.append(f"  return {call};")
                else:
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
                rows.append((member.dispid, len(rows), f'  {{"{member.name}", {member.dispid}, {flag}, '
                             f"{len(member.parameters)}, {parameters}, {result_kind}, {function}}},"))
        if rows:
            # Sorted by DISPID (a get before its put), for the runtime's binary search.
            out.append(f"static const VtaDispatchMember vta_members_{name}[] = {{")
            out.extend(row for _, _, row in sorted(rows))
            out.append("};")
            out.append(f"const VtaDispatchTable VtaDispatch_{name} = {{vta_members_{name}, {len(rows)}}};")
        else:  # an interface with IDispatch's members only
            out.append(f"const VtaDispatchTable VtaDispatch_{name} = {{NULL, 0}};")
        out.append("")
    return "\n".join(out)


# ------------------------------------------------------------------------------------------------
# Server side: per class a record, a vtable of thunks and, for a built class, a base class with
# native-typed members that a hand-written class implements.

NATIVE_IN = {"BSTR": "const std::string&", "I4": "int32_t", "Bool": "bool", "R8": "double", "DATE": "DATE",
             "VARIANT": "const VARIANT&"}
NATIVE_OUT = {"BSTR": "std::string", "I4": "int32_t", "Bool": "bool", "R8": "double", "DATE": "DATE",
              "VARIANT": "VARIANT"}


class ServerModel:
    def __init__(self, library, enums, records, interfaces, coclasses):
        self.library = library
        self.enums = {e[0] for e in enums}
        self.records = {r[0]: r[2] for r in records}
        self.interfaces = interfaces
        self.coclasses = coclasses
        self.coclass_default = {c["name"]: c["interfaces"][0] for c in coclasses}
        self.class_of_interface = {}
        for coclass in coclasses:
            self.class_of_interface.setdefault(coclass["interfaces"][0], coclass)

    def interface_of(self, type_name):
        return self.coclass_default.get(type_name, type_name)

    def is_object(self, type_name):
        return type_name in self.interfaces or type_name in self.coclass_default

    def engine_of(self, type_name):
        """The C++ engine type behind an object type, or void when its class has none."""
        coclass = self.class_of_interface.get(self.interface_of(type_name))
        engine = coclass.get("engine") if coclass else None
        return engine or "void"

    def native_in(self, parameter):
        if parameter.out:
            return f"{self.native_result(parameter.type)}&"
        if parameter.type in NATIVE_IN:
            return NATIVE_IN[parameter.type]
        if parameter.type in self.enums:
            return parameter.type
        if parameter.type in self.records:
            return f"const {parameter.type}Value&"
        return f"{self.engine_of(parameter.type)}*"

    def native_result(self, type_name):
        if type_name in NATIVE_OUT:
            return NATIVE_OUT[type_name]
        if type_name in self.enums:
            return type_name
        if type_name in self.records:
            return f"{type_name}Value"
        return "vantelo::automation::Ref"

    def members(self, interface_name):
        for owner in chain(self.interfaces, self.interfaces[interface_name]):
            for member in owner.members:
                yield member

    def declaration(self, member, class_name=None):
        prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
        result = self.native_result(member.result) if member.result else "void"
        arguments = ", ".join(f"{self.native_in(p)} {p.name}" for p in member.parameters)
        qualified = f"{class_name}::" if class_name else ""
        return f"{result} {qualified}{prefix}{member.name}({arguments})"


def c_parameters(model, member, interface_name):
    arguments = [f"{interface_name}* self"]
    for parameter in member.parameters:
        kind = c_type(parameter.type, model.enums, model.records, model.coclass_default, not parameter.out)
        arguments.append(f"{kind}{'*' if parameter.out else ''} {parameter.name}")
    if member.result:
        arguments.append(f"{c_type(member.result, model.enums, model.records, model.coclass_default, False)}* result")
    return arguments


def out_slots(model, member):
    """(C name, type) of every pointer a member writes: its out parameters and its result."""
    slots = [(p.name, p.type) for p in member.parameters if p.out]
    if member.result:
        slots.append(("result", member.result))
    return slots


def clear_out(model, name, type_name):
    """Rule of every member: out objects and texts are null at entry, so a failed call returns them
    empty; other outs start zeroed."""
    if type_name in model.records:
        return f"  std::memset({name}, 0, sizeof(*{name}));"
    if type_name == "VARIANT":
        return f"  VtaVariantInit({name});"
    if type_name in ("BSTR",) or model.is_object(type_name):
        return f"  *{name} = nullptr;"
    return f"  *{name} = {{}};"


def to_c(model, type_name, native, target):
    """Statements storing a native value into the C out pointer `target`."""
    if type_name == "BSTR":
        return [f"*{target} = NewBstr({native});"]
    if type_name == "Bool":
        return [f"*{target} = ToVariantBool({native});"]
    if type_name in model.records:
        return [f"{target}->{field} = NewBstr({native}.{field});" for field in model.records[type_name]]
    if model.is_object(type_name):
        interface = model.interface_of(type_name)
        return [f"*{target} = static_cast<{interface}*>({native}.ReleaseFace());"]
    return [f"*{target} = {native};"]


def from_c(model, class_name, interface_name, member, parameter):
    """The native argument for an incoming C argument."""
    if parameter.type == "BSTR":
        return f"TextOf({parameter.name})"
    if parameter.type == "Bool":
        return f"BoolOf({parameter.name})"
    if parameter.type in model.records:
        fields = ", ".join(f"TextOf({parameter.name}->{field})" for field in model.records[parameter.type])
        return f"({parameter.name} == nullptr ? {parameter.type}Value{{}} : {parameter.type}Value{{{fields}}})"
    if model.is_object(parameter.type):
        declared = model.interface_of(parameter.type)
        engine = model.engine_of(parameter.type)
        return (f"static_cast<{engine}*>(EngineOfArgument({parameter.name}, IID_{declared}, \"{declared}\", "
                f"\"{parameter.name}\", {'true' if parameter.nullable else 'false'}))")
    return parameter.name


def server_sources(library, enums, records, interfaces, coclasses, c_header_name, server_header_name):
    model = ServerModel(library, enums, records, interfaces, coclasses)
    lib = library["name"]
    generated = f"/* Generated from the {lib} automation schema: edit the schema, not this file. */"
    built = [c for c in coclasses if c.get("built", True)]

    head = [generated.replace("/*", "//").replace(" */", ""), "#pragma once",
            "// The server side of the library's classes: a record and a vtable per class and, per built",
            "// class, the base class whose native-typed members its hand-written class implements. A",
            "// member left without a body leaves the hand-written class abstract: it does not compile.", "",
            f'#include "{c_header_name}"', '#include "automation/server/Server.h"', "",
            "#include <cstdint>", "#include <string>", ""]
    for include in sorted({c["include"] for c in coclasses if c.get("include")}):
        head.append(f'#include "{include}"')
    head += ["", f"namespace vantelo::automation::{lib.lower()}_classes {{", ""]
    for name, fields in model.records.items():
        head.append(f"// {name} with UTF-8 texts.")
        head.append(f"struct {name}Value {{")
        head.extend(f"  std::string {field};" for field in fields)
        head.append("};")
        head.append("")
    head.append("// The record of every class, by name; null for a name the library does not have.")
    head.append("const ClassRecord* FindClass(std::string_view name);")
    head.append("// A wrapper of a class not built yet: every member of it fails with E_NOTIMPL.")
    head.append("Ref MakeNotBuilt(const ClassRecord& record);")
    head.append("")
    for coclass in coclasses:
        head.append(f"extern const ClassRecord k{coclass['name']}Class;")
    head.append("")
    for coclass in built:
        name = coclass["name"]
        interface = coclass["interfaces"][0]
        engine = coclass.get("engine") or "void"
        bound = {}
        for binding in coclass.get("bind", []):
            property_name, target = (part.strip() for part in binding.split("=", 1))
            bound[property_name] = target
        head.append(f"// {name}: {', '.join(coclass['interfaces'])}.")
        head.append(f"class {name}Base : public Wrapper {{")
        head.append(" public:")
        head.append(f"  using Engine = {engine};")
        head.append(f"  explicit {name}Base(EngineHandle engine) : Wrapper(k{name}Class, std::move(engine)) {{}}")
        if engine != "void":
            head.append("  // The engine object; RPC_E_DISCONNECTED once it is gone.")
            head.append(f"  Engine* engine() const {{ return static_cast<Engine*>(LiveEngine()); }}")
        head.append("")
        seen = set()
        for member in model.members(interface):
            key = (member.kind, member.name)
            if key in seen:
                continue
            seen.add(key)
            target = bound.get(member.name)
            if target and member.kind in ("get", "put") and len(member.parameters) <= 1:
                getter, _, setter = target.partition("/")
                if member.kind == "get":
                    body = f"return engine()->{getter}();" if setter else f"return engine()->{getter};"
                else:
                    value = member.parameters[-1].name
                    body = (f"engine()->{setter}({value});" if setter else f"engine()->{getter} = {value};")
                head.append(f"  {model.declaration(member)} {{ {body} }}")
            else:
                head.append(f"  virtual {model.declaration(member)} = 0;")
        head.append("};")
        head.append("")
    head.append(f"}}  // namespace vantelo::automation::{lib.lower()}_classes")
    head.append("")

    source = [generated.replace("/*", "//").replace(" */", ""),
              f'#include "{server_header_name}"', "", "#include <cstring>", "#include <string_view>", "",
              'extern "C" {']
    for interface in interfaces:
        source.append(f"extern const VtaDispatchTable VtaDispatch_{interface};")
    source += ["}", "", f"namespace vantelo::automation::{lib.lower()}_classes {{", "", "namespace {", ""]
    for coclass in coclasses:
        name = coclass["name"]
        interface = coclass["interfaces"][0]
        is_built = coclass.get("built", True)
        slots = []
        for member in model.members(interface):
            prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
            function = f"{name}_{prefix}{member.name}"
            slots.append(function)
            arguments = c_parameters(model, member, interface)
            outs = out_slots(model, member)
            source.append(f"HRESULT {function}({', '.join(arguments)}) {{")
            if outs:
                source.append(f"  if ({' || '.join(f'{n} == nullptr' for n, _ in outs)}) return E_POINTER;")
                source.extend(clear_out(model, n, t) for n, t in outs)
            unlocked = member.kind == "get" and member.name in coclass.get("unlocked", [])
            if unlocked:
                # A plain read of state a worker publishes: no automation lock (a poll must not wait
                # for the worker that holds it) and no alive check; it never fails.
                source.append("  Call call(self, Call::kUnlocked);")
            else:
                source.append("  Call call(self);")
            if not is_built:
                unused = [p.name for p in member.parameters if not p.out]
                source.extend(f"  (void){n};" for n in unused)
                source.append("  return call.NotBuilt();")
                source.append("}")
                continue
            source.append("  try {")
            source.append(f"    auto& object = static_cast<{name}Base&>(call.Object());")
            if coclass.get("engine") and not unlocked:
                source.append("    object.LiveEngine();")
            natives = []
            for parameter in member.parameters:
                if parameter.out:
                    local = f"out_{parameter.name}"
                    source.append(f"    {model.native_result(parameter.type)} {local}{{}};")
                    natives.append(local)
                else:
                    natives.append(from_c(model, name, interface, member, parameter))
            call_text = f"object.{prefix}{member.name}({', '.join(natives)})"
            if member.result:
                source.append(f"    {model.native_result(member.result)} value = {call_text};")
            else:
                source.append(f"    {call_text};")
            for parameter in member.parameters:
                if parameter.out:
                    source.extend("    " + line for line in to_c(model, parameter.type, f"out_{parameter.name}",
                                                               parameter.name))
            if member.result:
                source.extend("    " + line for line in to_c(model, member.result, "value", "result"))
            source.append("    return S_OK;")
            source.append("  } catch (...) {")
            source.append("    return call.Failed();")
            source.append("  }")
            source.append("}")
        source.append("")
        source.append(f"const {interface}Vtbl k{name}Vtbl = {{")
        source.append(f"    [](auto* self, const IID* iid, void** object) {{ return QueryInterface(self, iid, object); }},")
        source.append("    [](auto* self) { return AddRef(self); },")
        source.append("    [](auto* self) { return Release(self); },")
        source.append("    [](auto* self, uint32_t* count) { return GetTypeInfoCount(self, count); },")
        source.append("    [](auto* self, uint32_t index, LCID locale, void** info) {")
        source.append("      return GetTypeInfo(self, index, locale, info);")
        source.append("    },")
        source.append("    [](auto* self, const IID* reserved, OLECHAR** names, uint32_t count, LCID locale, DISPID* ids) {")
        source.append("      return GetIDsOfNames(self, reserved, names, count, locale, ids);")
        source.append("    },")
        source.append("    [](auto* self, DISPID member, const IID* reserved, LCID locale, uint16_t flags, DISPPARAMS* params,")
        source.append("       VARIANT* result, EXCEPINFO* exception, uint32_t* argumentError) {")
        source.append("      return Invoke(self, member, reserved, locale, flags, params, result, exception, argumentError);")
        source.append("    },")
        source.extend(f"    &{function}," for function in slots)
        source.append("};")
        chain_names = [i.name for i in reversed(chain(interfaces, interfaces[interface]))]
        source.append(f"const IID* const k{name}Answered[] = {{{', '.join(f'&IID_{i}' for i in coclass['interfaces'])}}};")
        source.append(f"const IID* const k{name}Passable[] = {{{', '.join(f'&IID_{i}' for i in chain_names)}}};")
        source.append(f"void* {name}EngineAs(const Wrapper& wrapper, std::size_t level) {{")
        engine = coclass.get("engine")
        if is_built and engine:
            source.append(f"  auto* engine = static_cast<{engine}*>(wrapper.Handle().Get());")
            source.append("  switch (level) {")
            for level, level_interface in enumerate(chain_names):
                level_engine = model.engine_of(level_interface)
                target = "engine" if level_engine in ("void", engine) else f"static_cast<{level_engine}*>(engine)"
                source.append(f"    case {level}:")
                source.append(f"      return {target};")
            source.append("    default:")
            source.append("      return nullptr;")
            source.append("  }")
        else:
            source.append("  return level == 0 ? wrapper.Handle().Get() : nullptr;")
        source.append("}")
        source.append("")
    source.append("}  // namespace")
    source.append("")
    for coclass in coclasses:
        name = coclass["name"]
        interface = coclass["interfaces"][0]
        chain_length = len(chain(interfaces, interfaces[interface]))
        not_built = "nullptr" if coclass.get("built", True) else '"not built"'
        source.append(f"const ClassRecord k{name}Class = {{\"{name}\", \"{lib}.{name}\", &IID_{interface}, k{name}Answered, "
                      f"{len(coclass['interfaces'])}, k{name}Passable, {chain_length}, &VtaDispatch_{interface}, "
                      f"&k{name}Vtbl, &{name}EngineAs, {not_built}, &CLSID_{name}, "
                      f"{json.dumps(coclass.get('help', ''), ensure_ascii=False)}}};")
    source.append("")
    source.append("namespace {")
    source.append("")
    source.append("const ClassRecord* const kClasses[] = {")
    source.extend(f"    &k{c['name']}Class," for c in coclasses)
    source.append("};")
    source.append("")
    source.append("// Faces of the library's classes are accepted as arguments from the moment it is loaded.")
    source.append("const bool kRegistered = (RegisterClasses(kClasses, std::size(kClasses)), true);")
    source.append("")
    source.append("}  // namespace")
    source.append("")
    source.append("const ClassRecord* FindClass(std::string_view name) {")
    source.append("  for (const ClassRecord* record : kClasses) {")
    source.append("    if (name == record->name) return record;")
    source.append("  }")
    source.append("  return nullptr;")
    source.append("}")
    source.append("")
    source.append("Ref MakeNotBuilt(const ClassRecord& record) {")
    source.append("  return Ref(new Wrapper(record, EngineHandle()));")
    source.append("}")
    source.append("")
    source.append(f"}}  // namespace vantelo::automation::{lib.lower()}_classes")
    source.append("")
    return "\n".join(head), "\n".join(source)


def client_wrappers(library, enums, records, interfaces, coclasses):
    """Inline C++ wrappers over the interfaces, for C++ clients: one class per interface (deriving
    as the interfaces do) that owns one reference, UTF-8 std::string texts, bool flags, wrapper
    objects, and a failure thrown as an Error carrying the HRESULT and the error information."""
    model = ServerModel(library, enums, records, interfaces, coclasses)
    space = f"{library['name']}Client"

    def class_of(interface_name):
        return interface_name[1:] if interface_name.startswith("I") else interface_name

    def native_in(parameter):
        t = parameter.type
        if parameter.out:
            return f"{native_out(t)}&"
        if t == "BSTR":
            return "std::string_view"
        if t == "Bool":
            return "bool"
        if t == "VARIANT":
            return "const VARIANT&"
        if t in model.records:
            return f"const {t}Value&"
        if model.is_object(t):
            return f"const {class_of(model.interface_of(t))}&"
        return f"::{BASE_TYPES.get(t, t)}" if t not in ("I4", "R8") else BASE_TYPES[t]

    def native_out(t):
        if t == "BSTR":
            return "std::string"
        if t == "Bool":
            return "bool"
        if t == "VARIANT":
            return "::VARIANT"
        if t in model.records:
            return f"{t}Value"
        if model.is_object(t):
            return class_of(model.interface_of(t))
        return f"::{BASE_TYPES.get(t, t)}" if t not in ("I4", "R8") else BASE_TYPES[t]

    def c_slot_type(t):
        if t in model.records:
            return f"::{t}"
        if model.is_object(t):
            return f"::{model.interface_of(t)}*"
        if t in BASE_TYPES:
            return BASE_TYPES[t] if t in ("I4", "R8") else f"::{BASE_TYPES[t]}"
        return f"::{t}"

    def argument(parameter):
        t, name = parameter.type, parameter.name
        if parameter.out:
            return f"&out_{name}"
        if t == "BSTR":
            return f"in_{name}.get()"
        if t == "Bool":
            return f"{name} ? VARIANT_TRUE : VARIANT_FALSE"
        if t in model.records:
            return f"&in_{name}.value"
        if model.is_object(t):
            return f"reinterpret_cast<::{model.interface_of(t)}*>({name}.get())"
        if t == "VARIANT":
            return name
        return name

    def take(t, c_name):
        if t == "BSTR":
            return f"TakeText({c_name})"
        if t == "Bool":
            return f"{c_name} != 0"
        if t in model.records:
            return f"Take{t}({c_name})"
        if model.is_object(t):
            return f"{class_of(model.interface_of(t))}(reinterpret_cast<IDispatch*>({c_name}))"
        return c_name

    out = ["", "#ifdef __cplusplus", "#include <stdexcept>", "#include <string>", "#include <string_view>",
           "#include <utility>", "",
           f"// C++ clients: the interfaces as classes that own one reference each, with UTF-8 texts, bool",
           f"// flags, objects as these classes, and failures thrown as {space}::Error.",
           f"namespace {space} {{", "",
           "// A failed member: its result code and what the object said about the failure.",
           "class Error : public std::runtime_error {",
           " public:",
           "  Error(HRESULT code, const std::string& message, std::string source)",
           "      : std::runtime_error(message), FCode(code), FSource(std::move(source)) {}",
           "  HRESULT Code() const { return FCode; }",
           "  const std::string& Source() const { return FSource; }",
           "",
           " private:",
           "  HRESULT FCode;",
           "  std::string FSource;",
           "};",
           "",
           "namespace detail {",
           "inline std::string Utf8(BSTR text) {",
           "  char* utf8 = nullptr;",
           "  size_t length = 0;",
           "  if (text == nullptr || FAILED(VtaBstrToUtf8(text, &utf8, &length))) return std::string();",
           "  std::string result(utf8, length);",
           "  VtaUtf8Free(utf8);",
           "  return result;",
           "}",
           "// A BSTR freed at the end of its scope.",
           "class Text {",
           " public:",
           "  explicit Text(std::string_view text) {",
           "    if (FAILED(VtaBstrFromUtf8(text.empty() ? \"\" : text.data(), text.size(), &FText))) throw std::bad_alloc();",
           "  }",
           "  Text(const Text&) = delete;",
           "  Text& operator=(const Text&) = delete;",
           "  ~Text() { VtaSysFreeString(FText); }",
           "  BSTR get() const { return FText; }",
           "",
           " private:",
           "  BSTR FText = nullptr;",
           "};",
           "inline std::string TakeText(BSTR text) {",
           "  std::string result = Utf8(text);",
           "  VtaSysFreeString(text);",
           "  return result;",
           "}",
           "inline void Check(HRESULT code) {",
           "  if (!FAILED(code)) return;",
           "  VtaErrorInfo info{};",
           "  std::string message = \"automation call failed\";",
           "  std::string source;",
           "  if (VtaGetErrorInfo(&info) == S_OK) {",
           "    message = Utf8(info.description);",
           "    source = Utf8(info.source);",
           "    VtaErrorInfoFree(&info);",
           "  }",
           "  throw Error(code, message, source);",
           "}",
           "}  // namespace detail",
           "",
           "// One reference to an automation object; empty for a null result.",
           "class Object {",
           " public:",
           "  Object() = default;",
           "  // Takes over a reference the caller holds.",
           "  explicit Object(IDispatch* adopted) : FPointer(adopted) {}",
           "  Object(const Object& other) : FPointer(other.FPointer) {",
           "    if (FPointer) FPointer->lpVtbl->AddRef(FPointer);",
           "  }",
           "  Object(Object&& other) noexcept : FPointer(std::exchange(other.FPointer, nullptr)) {}",
           "  Object& operator=(Object other) noexcept {",
           "    std::swap(FPointer, other.FPointer);",
           "    return *this;",
           "  }",
           "  ~Object() {",
           "    if (FPointer) FPointer->lpVtbl->Release(FPointer);",
           "  }",
           "  IDispatch* get() const { return FPointer; }",
           "  explicit operator bool() const { return FPointer != nullptr; }",
           "",
           " protected:",
           "  IDispatch* FPointer = nullptr;",
           "};",
           ""]
    for name, fields in model.records.items():
        out.append(f"struct {name}Value {{")
        out.extend(f"  std::string {field};" for field in fields)
        out.append("};")
        out.append("namespace detail {")
        out.append(f"inline {name}Value Take{name}(::{name}& value) {{")
        out.append(f"  {name}Value result{{{', '.join(f'TakeText(value.{f})' for f in fields)}}};")
        out.append("  return result;")
        out.append("}")
        out.append(f"// A {name} whose texts are freed at the end of its scope.")
        out.append(f"struct {name}Texts {{")
        out.extend(f"  Text {field};" for field in fields)
        out.append(f"  ::{name} value;")
        out.append(f"  explicit {name}Texts(const {name}Value& from)")
        out.append(f"      : {', '.join(f'{f}(from.{f})' for f in fields)},")
        out.append(f"        value{{{', '.join(f'{f}.get()' for f in fields)}}} {{}}")
        out.append("};")
        out.append("}  // namespace detail")
        out.append("")
    for interface in interfaces.values():
        out.append(f"class {class_of(interface.name)};")
    out.append("")
    # Bases first, so that a class derives from a complete base.
    ordered = []
    for interface in interfaces.values():
        for owner in chain(interfaces, interface):
            if owner not in ordered:
                ordered.append(owner)
    definitions = []
    for interface in ordered:
        name = class_of(interface.name)
        base = "Object" if interface.base in IUNKNOWN_AND_IDISPATCH else class_of(interface.base)
        out.append(f"class {name} : public {base} {{")
        out.append(" public:")
        out.append(f"  using {base}::{base};")
        out.append(f"  ::{interface.name}* self() const {{ return reinterpret_cast<::{interface.name}*>(FPointer); }}")
        for member in interface.members:
            prefix = {"get": "get_", "put": "put_", "method": ""}[member.kind]
            result = native_out(member.result) if member.result else "void"
            parameters = ", ".join(f"{native_in(p)} {p.name}" for p in member.parameters)
            out.append(f"  {result} {prefix}{member.name}({parameters}) const;")
            definitions.append(f"inline {result} {name}::{prefix}{member.name}({parameters}) const {{")
            body = []
            for p in member.parameters:
                if p.out:
                    initial = "{}"
                    body.append(f"{c_slot_type(p.type)} out_{p.name}{initial};")
                elif p.type == "BSTR":
                    body.append(f"detail::Text in_{p.name}({p.name});")
                elif p.type in model.records:
                    body.append(f"detail::{p.type}Texts in_{p.name}({p.name});")
            arguments = ["self()"] + [argument(p) for p in member.parameters]
            if member.result:
                body.append(f"{c_slot_type(member.result)} result{{}};")
                arguments.append("&result")
            body.append(f"detail::Check(self()->lpVtbl->{prefix}{member.name}({', '.join(arguments)}));")
            for p in member.parameters:
                if p.out:
                    body.append(f"{p.name} = detail::{take(p.type, f'out_{p.name}')};" if p.type in ("BSTR",) or p.type in model.records
                                else f"{p.name} = {take(p.type, f'out_{p.name}')};")
            if member.result:
                taken = take(member.result, "result")
                if member.result == "BSTR" or member.result in model.records:
                    taken = "detail::" + taken
                body.append(f"return {taken};")
            definitions.extend("  " + line for line in body)
            definitions.append("}")
        out.append("};")
        out.append("")
    out.extend(definitions)
    out.append("")
    out.append(f"}}  // namespace {space}")
    out.append("#endif")
    return out


def main(argv=None):
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("schema")
    arguments.add_argument("--header")
    arguments.add_argument("--json")
    arguments.add_argument("--dispatch", help="the C source of the late-binding tables")
    arguments.add_argument("--markdown", help="the folder of the Markdown reference pages")
    arguments.add_argument("--python", help="the Python module of the type data")
    arguments.add_argument("--server", help="the C++ header of the classes' records and base classes")
    arguments.add_argument("--server-source", help="the C++ source of the classes' thunks and records")
    arguments.add_argument("--header-include", help="how the server header includes the C header")
    arguments.add_argument("--server-include", help="how the server source includes the server header")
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
        if options.server:
            if not (options.header and options.server_source):
                raise SchemaError("--server needs --header and --server-source")
            server_header, server_source = server_sources(*parsed, c_header_name=options.header_include
                                                          or os.path.basename(options.header),
                                                          server_header_name=options.server_include
                                                          or os.path.basename(options.server))
            outputs[options.server] = server_header
            outputs[options.server_source] = server_source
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
