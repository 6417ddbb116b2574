"""The generator refuses a schema that breaks a rule, naming the file and line of the fault."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
import uuid

GENERATOR = os.path.join(os.path.dirname(__file__), "..", "generator", "generate.py")

HEAD = """\
[library]
name = "Lib"
guid = "{00000000-0000-0000-0000-000000000001}"
version = "1.0"
locale = 1033

"""

BASE = """\
[[interface]]
name = "IBase"
iid = "{00000000-0000-0000-0000-000000000002}"
members = [
  "get Name() -> BSTR [201]",
  "put Name(value: BSTR) [201]",
]
"""


def run(body):
    with tempfile.TemporaryDirectory() as folder:
        schema = os.path.join(folder, "schema.toml")
        with open(schema, "w", encoding="utf-8") as stream:
            stream.write(HEAD + body)
        output = os.path.join(folder, "out.h")
        done = subprocess.run([sys.executable, GENERATOR, schema, "--header", output],
                              capture_output=True, text=True)
        return done.returncode, done.stderr.replace(schema, "schema.toml"), os.path.exists(output)


def line_of(body, text):
    return (HEAD + body).splitlines().index(text) + 1


class Refusals(unittest.TestCase):
    def assertRefused(self, body, line_text, words):
        code, message, written = run(body)
        self.assertEqual(code, 1, message)
        self.assertFalse(written)
        self.assertIn(f"schema.toml:{line_of(body, line_text)}:", message)
        self.assertIn(words, message)

    def test_accepts_a_sound_schema(self):
        code, message, written = run(BASE)
        self.assertEqual(code, 0, message)
        self.assertTrue(written)

    def test_dispid_repeated_across_an_interface_and_its_base(self):
        body = BASE + textwrap.dedent("""\
            [[interface]]
            name = "IDerived"
            base = "IBase"
            iid = "{00000000-0000-0000-0000-000000000003}"
            members = [
              "get Size() -> I4 [201]",
            ]
            """)
        self.assertRefused(body, '  "get Size() -> I4 [201]",', "DISPID 201")

    def test_names_equal_but_for_case(self):
        body = BASE.replace('  "put Name(value: BSTR) [201]",\n', '  "put Name(value: BSTR) [201]",\n  "Rename() [202]",\n  "rename() [203]",\n')
        self.assertRefused(body, '  "rename() [203]",', "only by case")

    def test_get_and_put_of_different_types(self):
        body = BASE.replace('"put Name(value: BSTR) [201]"', '"put Name(value: I4) [201]"')
        self.assertRefused(body, '  "put Name(value: I4) [201]",', "get gives BSTR but put takes I4")

    def test_unknown_type(self):
        body = BASE.replace('"get Name() -> BSTR [201]"', '"get Name() -> Text [201]"')
        self.assertRefused(body, '  "get Name() -> Text [201]",', "unknown type Text")

    def test_missing_guid(self):
        body = BASE.replace('iid = "{00000000-0000-0000-0000-000000000002}"\n', "")
        self.assertRefused(body, 'name = "IBase"', "has no GUID")

    def test_duplicate_guid(self):
        body = BASE.replace("000000000002", "000000000001")
        self.assertRefused(body, 'name = "IBase"', "repeats the GUID of library Lib")

    def test_malformed_member(self):
        body = BASE.replace('"get Name() -> BSTR [201]"', '"get Name -> BSTR"')
        self.assertRefused(body, '  "get Name -> BSTR",', "is not in the form")


    def test_enumerator_repeated_across_enumerations(self):
        body = BASE + textwrap.dedent("""\
            [[enum]]
            name = "First"
            guid = "{00000000-0000-0000-0000-000000000010}"
            values = ["fNone = 0"]

            [[enum]]
            name = "Second"
            guid = "{00000000-0000-0000-0000-000000000011}"
            values = ["FNONE = 0"]
            """)
        self.assertRefused(body, 'values = ["FNONE = 0"]', "repeats fNone of First")

    def test_unlocked_member_that_is_no_property_read(self):
        for unlocked in ("Size", "Describe"):
            with self.subTest(unlocked=unlocked):
                body = BASE + f"""
[[coclass]]
name = "Thing"
clsid = "{{00000000-0000-0000-0000-000000000003}}"
engine = "Thing"
interfaces = ["IBase"]
unlocked = ["{unlocked}"]
"""
                self.assertRefused(body, 'name = "Thing"', f"unlocked member {unlocked} of Thing is no property read")

    def test_null_allowed_for_a_value_that_is_no_object(self):
        body = BASE.replace('"put Name(value: BSTR) [201]"', '"put Name(value: BSTR?) [201]"')
        self.assertRefused(body, '  "put Name(value: BSTR?) [201]",', "only an object parameter can be null")

    def test_built_class_without_engine_class(self):
        body = BASE + textwrap.dedent("""\
            [[coclass]]
            name = "Base"
            clsid = "{00000000-0000-0000-0000-000000000012}"
            interfaces = ["IBase"]
            """)
        self.assertRefused(body, 'name = "Base"', "is built but names no engine class")

    def test_malformed_binding(self):
        body = BASE + textwrap.dedent("""\
            [[coclass]]
            name = "Base"
            clsid = "{00000000-0000-0000-0000-000000000012}"
            engine = "Engine"
            interfaces = ["IBase"]
            bind = ["Name -> FNom"]
            """)
        self.assertRefused(body, 'bind = ["Name -> FNom"]', "is not 'Property = Field'")

    def test_member_without_dispid(self):
        body = BASE.replace('"get Name() -> BSTR [201]"', '"get Name() -> BSTR"')
        self.assertRefused(body, '  "get Name() -> BSTR",', "has no DISPID")


UNNUMBERED = """\
[[enum]]
name = "Colour"
values = ["cRed = 0", "cBlue = 1"]

[[interface]]
name = "IBase"
members = [
  "get Name() -> BSTR [201]",
  "put Name(value: BSTR)",
  "Paint(colour: Colour) -> Bool",
]

[[interface]]
name = "IDerived"
base = "IBase"
iid = "{00000000-0000-0000-0000-000000000003}"
members = [
  "get Size() -> I4",
  "put Size(value: I4)",
  "Grow(by: I4) [305]",
  "Shrink()",
]

[[coclass]]
name = "Derived"
interfaces = ["IDerived"]
built = false
"""


class Minting(unittest.TestCase):
    def test_writes_missing_identifiers_once(self):
        with tempfile.TemporaryDirectory() as folder:
            schema = os.path.join(folder, "schema.toml")
            with open(schema, "w", encoding="utf-8") as stream:
                stream.write(HEAD + UNNUMBERED)
            generator = [sys.executable, GENERATOR, schema]
            refused = subprocess.run(generator + ["--json", os.path.join(folder, "x.json")], capture_output=True, text=True)
            self.assertEqual(refused.returncode, 1)
            self.assertIn("has no GUID", refused.stderr)

            first = subprocess.run(generator + ["--mint"], capture_output=True, text=True)
            self.assertEqual(first.returncode, 0, first.stderr)
            with open(schema, encoding="utf-8") as stream:
                minted = stream.read()
            library = uuid.UUID("{00000000-0000-0000-0000-000000000001}")
            for kind, name, key in (("enum", "Colour", "guid"), ("interface", "IBase", "iid"), ("coclass", "Derived", "clsid")):
                expected = "{" + str(uuid.uuid5(library, f"{kind}:{name}")).upper() + "}"
                self.assertIn(f'name = "{name}"\n{key} = "{expected}"', minted)
            # Given numbers stay; the others follow in slot order per level, get and put sharing.
            for member in ('"put Name(value: BSTR) [201]"', '"Paint(colour: Colour) -> Bool [202]"',
                           '"get Size() -> I4 [301]"', '"put Size(value: I4) [301]"', '"Grow(by: I4) [305]"',
                           '"Shrink() [302]"'):
                self.assertIn(member, minted)

            second = subprocess.run(generator + ["--mint"], capture_output=True, text=True)
            self.assertIn("0 identifiers written", second.stdout)
            with open(schema, encoding="utf-8") as stream:
                self.assertEqual(stream.read(), minted)

            described = os.path.join(folder, "schema.json")
            done = subprocess.run(generator + ["--json", described], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(described, encoding="utf-8") as stream:
                derived = [i for i in json.load(stream)["interfaces"] if i["name"] == "IDerived"][0]
            # Slots: 7 of IUnknown and IDispatch, 3 of the base, then the own members.
            self.assertEqual([(m["name"], m["kind"], m["slot"], m["dispid"]) for m in derived["members"]],
                             [("Size", "get", 10, 301), ("Size", "put", 11, 301), ("Grow", "method", 12, 305),
                              ("Shrink", "method", 13, 302)])

            pages = os.path.join(folder, "reference")
            done = subprocess.run(generator + ["--markdown", pages], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(os.path.join(pages, "IDerived.md"), encoding="utf-8") as stream:
                page = stream.read()
            self.assertIn("| 7 | 201 | `get Name() -> BSTR` | IBase |", page)
            self.assertIn("| 12 | 305 | `Grow(by: I4)` | IDerived |", page)
            with open(os.path.join(pages, "index.md"), encoding="utf-8") as stream:
                self.assertIn("| Derived | Lib.Derived | [IDerived](IDerived.md) |", stream.read())

            module = os.path.join(folder, "lib_types.py")
            done = subprocess.run(generator + ["--python", module], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            namespace = {}
            with open(module, encoding="utf-8") as stream:
                exec(compile(stream.read(), module, "exec"), namespace)
            self.assertEqual(int(namespace["Colour"].cBlue), 1)
            size = namespace["INTERFACES"]["IDerived"]["size"]
            self.assertEqual([(kind, dispid) for kind, _, dispid, _, _ in size], [("get", 301), ("put", 301)])
            self.assertEqual(namespace["INTERFACES"]["IDerived"]["name"][0][:3], ("get", "Name", 201))


class CommittedOutputs(unittest.TestCase):
    def test_check_finds_an_output_that_differs_from_the_schema(self):
        with tempfile.TemporaryDirectory() as folder:
            schema = os.path.join(folder, "schema.toml")
            with open(schema, "w", encoding="utf-8") as stream:
                stream.write(HEAD + BASE)
            outputs = ["--header", os.path.join(folder, "lib.h"), "--markdown", os.path.join(folder, "reference")]
            generator = [sys.executable, GENERATOR, schema] + outputs
            missing = subprocess.run(generator + ["--check"], capture_output=True, text=True)
            self.assertEqual(missing.returncode, 1)
            self.assertFalse(os.path.exists(os.path.join(folder, "lib.h")))
            self.assertEqual(subprocess.run(generator, capture_output=True).returncode, 0)
            self.assertEqual(subprocess.run(generator + ["--check"], capture_output=True).returncode, 0)
            # A page left over from an interface the schema no longer has is stale too.
            with open(os.path.join(folder, "reference", "IGone.md"), "w", encoding="utf-8") as stream:
                stream.write("# IGone\n")
            stale = subprocess.run(generator + ["--check"], capture_output=True, text=True)
            self.assertEqual(stale.returncode, 1)
            self.assertIn("IGone.md", stale.stderr)
            os.remove(os.path.join(folder, "reference", "IGone.md"))
            with open(schema, "a", encoding="utf-8") as stream:
                stream.write('\n[[enum]]\nname = "Added"\nguid = "{00000000-0000-0000-0000-000000000009}"\n'
                             'values = ["aOne = 1"]\n')
            edited = subprocess.run(generator + ["--check"], capture_output=True, text=True)
            self.assertEqual(edited.returncode, 1)
            self.assertIn("lib.h", edited.stderr)

    def test_an_enumerator_named_like_an_interface_is_prefixed_in_c(self):
        with tempfile.TemporaryDirectory() as folder:
            schema = os.path.join(folder, "schema.toml")
            with open(schema, "w", encoding="utf-8") as stream:
                stream.write(HEAD + '[[enum]]\nname = "Kind"\nguid = "{00000000-0000-0000-0000-000000000009}"\n'
                             'values = ["IBase = 0", "kOther = 1"]\n\n' + BASE)
            header = os.path.join(folder, "lib.h")
            done = subprocess.run([sys.executable, GENERATOR, schema, "--header", header], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            with open(header, encoding="utf-8") as stream:
                text = stream.read()
            self.assertIn("  Kind_IBase = 0,", text)
            self.assertIn("  kOther = 1,", text)


if __name__ == "__main__":
    unittest.main()


class VanteloSchema(unittest.TestCase):
    """The library's committed description: its classes, interfaces and their inheritance."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(os.path.dirname(__file__), "..", "generated", "Vantelo.json"), encoding="utf-8") as stream:
            cls.described = json.load(stream)
        cls.interfaces = {i["name"]: i for i in cls.described["interfaces"]}

    def test_counts(self):
        self.assertEqual(len(self.described["coclasses"]), 72)
        self.assertEqual(len(self.interfaces), 72)
        self.assertEqual(len(self.described["enumerations"]), 37)
        self.assertEqual([(r["name"], len(r["fields"])) for r in self.described["records"]], [("SQLSyntax", 19)])
        # Every class has one interface of its own name, its default.
        for coclass in self.described["coclasses"]:
            self.assertEqual(coclass["interfaces"][0], "I" + coclass["name"])

    def test_derived_interfaces_and_their_own_members(self):
        table = [("IFieldBI", "IField", 36, 301), ("IFieldReport", "IFieldBI", 63, 401),
                 ("IFieldConso", "IFieldBI", 2, 401), ("IFilterGroup", "IFilterGeneral", 5, 210),
                 ("IFilter", "IFilterGeneral", 26, 301), ("IFilterReport", "IFilter", 22, 401),
                 ("ITextModel", "IModel", 12, 301), ("IExcelModel", "IModel", 16, 301),
                 ("IConsoModel", "IModel", 0, None), ("IProjectBuilder", "IProject", 2, 301),
                 ("IProjectMessenger", "IProject", 28, 301), ("IProjectWeb", "IProjectBuilder", 11, 401)]
        for name, base, own, first in table:
            with self.subTest(interface=name):
                interface = self.interfaces[name]
                self.assertEqual(interface["base"], base)
                self.assertEqual(len(interface["members"]), own)
                if first is not None:
                    self.assertEqual(min(m["dispid"] for m in interface["members"]), first)
        others = set(self.interfaces) - {row[0] for row in table}
        self.assertTrue(all(self.interfaces[name]["base"] == "IDispatch" for name in others))
        self.assertEqual(self.interfaces["II18nEntity"]["members"], [])

    def test_versions_and_help_texts(self):
        zero = {"ITransfoWizard", "IIfThen", "IIfThenList", "IETL"}
        for name, interface in self.interfaces.items():
            self.assertEqual(interface["version"], "0.0" if name in zero else "1.0", name)
        self.assertEqual(self.interfaces["IConnection"]["help"], "Interface dispatch pour zrConnection Objet")
        self.assertEqual(self.interfaces["IModel"]["help"], "Interface dispatch pour Model Objet")
        self.assertEqual(self.interfaces["IETL"]["help"], "Interface pour ETL Objet")
        helps = {c["name"]: c["help"] for c in self.described["coclasses"]}
        self.assertEqual((helps["Model"], helps["Reporting"], helps["ETL"]), ("Modele Objet", "Page Objet", "ETL"))
