#!/usr/bin/env bash
# One-time move: groups model/ into sub-folders by concept (to be run once, then deleted). Run at
# the root of a checkout with a clean work tree:
#
#   bash scripts/regroup-model.sh            moves, rewrites and stages; commits nothing
#   bash scripts/regroup-model.sh --commit   the same, then one commit holding the moves and
#                                             the path edits (renames stay detected: the edits
#                                             touch only include lines)
#
# What it does:
#   1. git mv of every model/*.cpp|*.h and model/tests/* into model/<concept>/ and
#      model/<concept>/tests/ (a file the table below does not name goes by its name's prefix,
#      else to model/objects/, and is listed so it can be checked);
#   2. rewrites every reference "model/<old path>" in the tracked text files of the whole tree
#      (includes in every subsystem, tests, fuzz, bench, examples; README and other docs);
#   3. one CMakeLists.txt per sub-folder (library vantelo_model_<concept>, tests
#      test_model_<concept>; test_model_liaison stays a program of its own, in warehouse/),
#      model/CMakeLists.txt making vantelo_model an interface target over all of them (every
#      target linking vantelo_model links the same code as before), and the SDK's whole-archive
#      list naming each sub-library instead of vantelo_model;
#   4. the leak-check suppressions that one model test file defined move to
#      model/testsupport/LsanSuppressions.cpp, compiled into every model test program.
# It warns when model/CMakeLists.txt holds lines it does not know (they must be carried over by
# hand) and lists the files it placed by their name only.
set -euo pipefail

commit=false
case "${1:-}" in
  --commit) commit=true ;;
  "") ;;
  *) echo "usage: $0 [--commit]" >&2; exit 2 ;;
esac

[[ -f model/CMakeLists.txt && -f CMakeLists.txt && -d .git || -f .git ]] || {
  echo "run at the root of a checkout (model/CMakeLists.txt not found)" >&2; exit 1; }
[[ -f model/Modele.h ]] || { echo "model/Modele.h not found: already regrouped?" >&2; exit 1; }
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
  echo "the work tree has uncommitted changes: commit or stash them first" >&2; exit 1
fi

python3 - <<'PYTHON'
import os
import re
import subprocess
import sys

PARTS = ["objects", "formula", "filter", "sql", "file", "warehouse"]
DESCRIPTION = {
    "objects": "core model objects: models, source tables, fields, calculated fields, joins, masks, documents",
    "formula": "the formula language of calculated fields and the transformation wizard",
    "filter": "filter trees: conditions, groups, evaluation, persistence, SQL conditions, user filters",
    "sql": "SQL generation: FROM/WHERE/HAVING clauses, the model's SELECT, sub-queries, snapshots",
    "file": "file models: workbooks and delimited text files as model sources",
    "warehouse": "warehouse and consolidation models and their table DDL",
}

# Sources and headers of model/, by concept.
SOURCES = {
    "formula": ["Formule", "FormuleContexte", "FormuleFonctions", "FormuleInterne", "FormuleParser",
                "AssistantTransfo"],
    "filter": ["Filtre", "FiltreAffichage", "FiltreEvaluation", "FiltrePersistance", "FiltreSQL",
               "FiltreUtilisateur", "OwnerFiltre", "ValeurList"],
    "sql": ["GenerateurSQL", "ModeleSQL", "ModeleReferences", "Requete", "Instantane"],
    "file": ["ModeleFichier", "Classeur", "ClasseurInterne", "ClasseurXls", "ClasseurXlsx", "FichierDonnees",
             "TexteDelimite", "OptionRegionale"],
    "warehouse": ["ModeleDW", "ModeleConso", "ModeleDDL"],
    "objects": ["Modele", "ModeleArbre", "ModeleColonnes", "ModeleDocument", "ModeleProjet", "Table",
                "Champ", "ChampBI", "ChampDico", "ChampLiens", "ChampPresentation", "ChampProjet",
                "ArbreChamps", "Jointure", "Masque", "VisuelTable", "ServicesModele",
                "LecteurStructure", "TexteChamp", "CommentText", "DessinJointure"],
}
# Tests (files and folders of model/tests/), by concept.
TESTS = {
    "formula": ["FormuleEvaluationTest", "FormuleFonctionsTest", "FormuleParserTest",
                "FormuleTestSupport", "FormuleFixture", "AssistantTransfoTest", "ChampBIFormuleTest"],
    "filter": ["FiltreAffichageTest", "FiltreEvaluationPrepareTest", "FiltreEvaluationTest",
               "FiltreFixture", "FiltreModeleTest", "FiltrePersistanceTest", "FiltreSQLTest",
               "FiltreTest", "FiltreUtilisateurTest"],
    "sql": ["GenerateurSQLTest", "LienVirtuelTest", "ModeleReferencesTest", "ModeleRequeteTest",
            "ModeleSQLMoteursTest", "ModeleSQLTest", "ModeleSQLFixture", "ModeleDialectesMoteursTest"],
    "file": ["ModeleFichierTest", "ModeleClasseurTest"],
    "warehouse": ["ModeleDWTest", "ModeleConsoEntrepotTest", "liaison"],
    "objects": ["ChampTest", "MasqueDicoTest", "ModeleColonnesTest", "ModeleCoreTest",
                "ModeleDocumentTest", "PresentationTest", "ServicesModeleTest", "DessinJointureTest", "data"],
}
# Files added after the table was written go by the start of their name.
PREFIXES = [("Formule", "formula"), ("Filtre", "filter"), ("ModeleSQL", "sql"), ("GenerateurSQL", "sql"),
            ("Requete", "sql"), ("ModeleFichier", "file"), ("Classeur", "file"), ("ModeleClasseur", "file"),
            ("TexteDelimite", "file"),
            ("ModeleDW", "warehouse"), ("ModeleConso", "warehouse"), ("ModeleDDL", "warehouse")]


def part_of(stem, table):
    for part, stems in table.items():
        if stem in stems:
            return part, True
    for prefix, part in PREFIXES:
        if stem.startswith(prefix):
            return part, False
    return "objects", False


def run(*args):
    subprocess.run(args, check=True)


tracked = subprocess.run(["git", "ls-files", "-z"], check=True, capture_output=True).stdout.decode().split("\0")
tracked = [p for p in tracked if p]

moves = {}  # old path (file or folder) -> new path
guessed = []
for name in sorted(os.listdir("model")):
    path = f"model/{name}"
    if os.path.isfile(path) and (name.endswith(".cpp") or name.endswith(".h")):
        stem = name.rsplit(".", 1)[0]
        part, known = part_of(stem, SOURCES)
        moves[path] = f"model/{part}/{name}"
        if not known:
            guessed.append(moves[path])
for name in sorted(os.listdir("model/tests")):
    path = f"model/tests/{name}"
    stem = name.rsplit(".", 1)[0] if os.path.isfile(path) else name
    part, known = part_of(stem, TESTS)
    moves[path] = f"model/{part}/tests/{name}"
    if not known:
        guessed.append(moves[path])

for part in PARTS:
    os.makedirs(f"model/{part}/tests", exist_ok=True)
for old, new in moves.items():
    if any(t == old or t.startswith(old + "/") for t in tracked):
        run("git", "mv", old, new)
    else:
        os.rename(old, new)  # untracked leftovers (nothing git knows) follow their neighbours
if os.path.isdir("model/tests") and not os.listdir("model/tests"):
    os.rmdir("model/tests")

# Every tracked file path that moved, old -> new (files inside moved folders too).
file_moves = {}
for t in tracked:
    for old, new in moves.items():
        if t == old:
            file_moves[t] = new
        elif t.startswith(old + "/"):
            file_moves[t] = new + t[len(old):]

# References to moved paths: "model/X.h", "model/tests/FiltreFixture.h", "model/tests/data/...".
# A path is replaced only where it stands as a whole path (not inside another path or word).
keys = sorted({**file_moves, **moves}.keys(), key=len, reverse=True)
mapping = {**file_moves, **moves}
pattern = re.compile(r"(?<![\w/.])(" + "|".join(re.escape(k) for k in keys) + r")(?![\w/])")
pieces = re.compile(r'"model"(\s*/\s*)"tests"(\s*/\s*)"([^"]+)"')


def piece_path(m):
    moved = moves.get(f"model/tests/{m.group(3)}")
    if not moved:
        return m.group(0)
    part = moved.split("/")[1]
    return f'"model"{m.group(1)}"{part}"{m.group(1)}"tests"{m.group(2)}"{m.group(3)}"'


def include_runs(lines):
    """(start, end) of each run of consecutive #include "..." lines."""
    runs, start = [], None
    for i, line in enumerate(lines + [""]):
        if line.startswith('#include "'):
            start = i if start is None else start
        elif start is not None:
            runs.append((start, i))
            start = None
    return runs


def keep_include_runs_sorted(old_text, new_text):
    """A run of includes that was in order stays in order under the new paths."""
    old_lines, new_lines = old_text.split("\n"), new_text.split("\n")
    if len(old_lines) != len(new_lines):
        return new_text
    for start, end in include_runs(old_lines):
        if old_lines[start:end] == sorted(old_lines[start:end]):
            new_lines[start:end] = sorted(new_lines[start:end])
    return "\n".join(new_lines)


text_ext = (".cpp", ".h", ".hpp", ".cc", ".c", ".inc", ".def", ".txt", ".cmake", ".md", ".sh", ".py", ".in")
changed = []
for t in subprocess.run(["git", "ls-files", "-z"], check=True, capture_output=True).stdout.decode().split("\0"):
    if not t or not (t.endswith(text_ext) or os.path.basename(t) == "CMakeLists.txt") or not os.path.isfile(t):
        continue
    with open(t, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    new_text = pattern.sub(lambda m: mapping[m.group(1)], text)
    # Paths built piece by piece in C++: fs::path(VANTELO_SOURCE_DIR) / "model" / "tests" / "data".
    new_text = pieces.sub(piece_path, new_text)
    if new_text != text:
        new_text = keep_include_runs_sorted(text, new_text)
    if new_text != text:
        with open(t, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(new_text)
        changed.append(t)

# The leak-check suppressions of the database client libraries were defined once, in one test file
# of the single model test program; every concept's test program needs them now. They move to
# model/testsupport/ and each model test program compiles that file.
lsan = re.compile(r'((?:^//[^\n]*\n)*)extern "C" const char\* __lsan_default_suppressions\(\) \{\n.*?^\}\n', re.M | re.S)
found = []
for part in PARTS:
    folder = f"model/{part}/tests"
    for name in sorted(os.listdir(folder)):
        if name.endswith(".cpp"):
            with open(f"{folder}/{name}", encoding="utf-8") as f:
                if lsan.search(f.read()):
                    found.append(f"{folder}/{name}")
if len(found) > 1:
    sys.exit("several model tests define __lsan_default_suppressions: " + ", ".join(found))
suppressions = None
if found:
    with open(found[0], encoding="utf-8") as f:
        text = f.read()
    match = lsan.search(text)
    text = (text[:match.start()] + text[match.end():]).rstrip("\n") + "\n"
    with open(found[0], "w", encoding="utf-8") as f:
        f.write(text)
    changed.append(found[0])
    os.makedirs("model/testsupport", exist_ok=True)
    suppressions = "model/testsupport/LsanSuppressions.cpp"
    with open(suppressions, "w", encoding="utf-8") as f:
        f.write("// Compiled into every model test program (see each concept's CMakeLists.txt).\n" + match.group(0))
    run("git", "add", suppressions)

# Which concepts each concept's sources use (from their includes), for the libraries' links.
uses = {part: set() for part in PARTS}
inc = re.compile(r'#include "model/(\w+)/')
for part in PARTS:
    for name in os.listdir(f"model/{part}"):
        if name.endswith((".cpp", ".h")):
            with open(f"model/{part}/{name}", encoding="utf-8", errors="surrogateescape") as f:
                for m in inc.finditer(f.read()):
                    if m.group(1) != part and m.group(1) in uses:
                        uses[part].add(m.group(1))

# What the single model target's CMakeLists.txt held: its library's dependencies, the block after
# its tests (the workbook readers' packages, linked to the file models' library), the liaison
# program (rewritten below for the warehouse folder). Anything else is reported to carry by hand.
with open("model/CMakeLists.txt") as f:
    old_model_cmake = f.read()
m = re.match(r"vantelo_add_library\(model DEPS ([^)]*)\)\nvantelo_add_tests\(model\)\n", old_model_cmake)
if not m:
    sys.exit("model/CMakeLists.txt does not start with vantelo_add_library(model ...) and vantelo_add_tests(model): "
             "adapt this script")
model_deps = m.group(1).split()
rest = old_model_cmake[m.end():]
liaison_at = rest.find("# A program linking the model library without referencing")
file_block = rest if liaison_at < 0 else rest[:liaison_at]
liaison_block = "" if liaison_at < 0 else rest[liaison_at:]
file_block = re.sub(r"\btarget_link_libraries\(vantelo_model\b", "target_link_libraries(vantelo_model_file", file_block)
if re.search(r"\bvantelo_model\b(?!_)", file_block):
    print("WARNING: model/CMakeLists.txt names vantelo_model in lines now given to model/file/CMakeLists.txt:")
    print(file_block)
KNOWN_LIAISON = """# A program linking the model library without referencing the consolidation code: field classes
# must not depend on which of the library's objects the linker happens to keep.
if(VANTELO_BUILD_TESTS)
  add_executable(test_model_liaison tests/liaison/ChampConsoLiaisonTest.cpp)
  target_link_libraries(test_model_liaison PRIVATE vantelo_model $<LINK_LIBRARY:WHOLE_ARCHIVE,vantelo_testsupport>
                        GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_model_liaison DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS model)
endif()
"""
if liaison_block and liaison_block != KNOWN_LIAISON:
    import difflib
    print("WARNING: the liaison program's lines changed; model/warehouse/CMakeLists.txt is written from the old form:")
    sys.stdout.writelines(difflib.unified_diff(KNOWN_LIAISON.splitlines(True), liaison_block.splitlines(True),
                                               "known", "model/CMakeLists.txt"))
liaison_end = liaison_block.find("endif()\n")
if liaison_at >= 0 and liaison_block[liaison_end + len("endif()\n"):].strip():
    print("WARNING: model/CMakeLists.txt holds lines after the liaison program; carry them over by hand:")
    print(liaison_block[liaison_end + len("endif()\n"):])

for part in PARTS:
    deps = " ".join(model_deps + [f"vantelo_model_{p}" for p in PARTS if p in uses[part]])
    lines = [f"# {DESCRIPTION[part][0].upper()}{DESCRIPTION[part][1:]}.",
             f"vantelo_add_library(model_{part} DEPS {deps})"]
    if part == "file" and file_block.strip():
        lines += file_block.rstrip("\n").split("\n")
    lines += ["# The tests reach the other concepts' code through the whole model library.",
              f"vantelo_add_tests(model_{part} DEPS vantelo_model)"]
    if suppressions:
        lines += [f"if(TARGET test_model_{part})",
                  f"  target_sources(test_model_{part} PRIVATE ${{PROJECT_SOURCE_DIR}}/{suppressions})",
                  "endif()"]
    if part == "warehouse" and liaison_block:
        lines += [
            "# A program linking the model library without referencing the consolidation code: field classes",
            "# must not depend on which of the library's objects the linker happens to keep.",
            "if(VANTELO_BUILD_TESTS)",
            "  add_executable(test_model_liaison tests/liaison/ChampConsoLiaisonTest.cpp)",
            "  target_link_libraries(test_model_liaison PRIVATE vantelo_model $<LINK_LIBRARY:WHOLE_ARCHIVE,vantelo_testsupport>",
            "                        GTest::gtest GTest::gtest_main)",
        ] + ([f"  target_sources(test_model_liaison PRIVATE ${{PROJECT_SOURCE_DIR}}/{suppressions})"] if suppressions else []) + [
            "  gtest_discover_tests(test_model_liaison DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS model_warehouse)",
            "endif()"]
    with open(f"model/{part}/CMakeLists.txt", "w") as f:
        f.write("\n".join(lines) + "\n")
    run("git", "add", f"model/{part}/CMakeLists.txt")

with open("model/CMakeLists.txt", "w") as f:
    f.write(
        "# The model subsystem, one library per concept (each folder's tests in its tests/):\n"
        + "".join(f"#   {p + '/':<11} {DESCRIPTION[p]}\n" for p in PARTS)
        + ("#   testsupport/ compiled into every model test program: the leak-check suppressions\n" if suppressions else "")
        + "# The concepts use each other both ways; the linker resolves such static libraries by reading the\n"
        "# group again, as many times as this multiplicity allows.\n"
        f"set(VANTELO_MODEL_PARTS {' '.join(PARTS)})\n"
        "foreach(part ${VANTELO_MODEL_PARTS})\n"
        "  add_subdirectory(${part})\n"
        "  set_property(TARGET vantelo_model_${part} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)\n"
        "  list(APPEND model_libraries vantelo_model_${part})\n"
        "endforeach()\n"
        "# What links vantelo_model (higher subsystems, fuzz targets, benchmarks) gets every concept.\n"
        "add_library(vantelo_model INTERFACE)\n"
        "target_link_libraries(vantelo_model INTERFACE ${model_libraries})\n"
        "set(VANTELO_MODEL_PARTS ${VANTELO_MODEL_PARTS} PARENT_SCOPE)\n")
run("git", "add", "model/CMakeLists.txt")

# The SDK links each subsystem library whole: name the concept libraries instead of the interface.
with open("CMakeLists.txt") as f:
    root = f.read()
loop = re.compile(r"(foreach\(subsystem [^)]*?)\bmodel\b([^)]*\))")
if not loop.search(root):
    sys.exit("CMakeLists.txt: the SDK's foreach(subsystem ... model ...) line was not found; edit it by hand")
root = loop.sub(lambda m: m.group(1) + " ".join(f"model_{p}" for p in PARTS) + m.group(2), root, count=1)
with open("CMakeLists.txt", "w") as f:
    f.write(root)
changed.append("CMakeLists.txt")

# README: the layout table names the concept folders.
if os.path.isfile("README.md"):
    with open("README.md") as f:
        readme = f.read()
    row = re.compile(r"^(\| `model/` \|[^\n]*\n)", re.M)
    if row.search(readme) and "`model/objects/`" not in readme:
        extra = "".join(f"| `model/{p}/` | {DESCRIPTION[p]} |\n" for p in PARTS)
        readme = row.sub(lambda m: m.group(1) + extra, readme, count=1)
        readme = readme.replace("Each subsystem folder is one library target; its tests are in `<subsystem>/tests/`.",
                                "Each subsystem folder is one library target; its tests are in `<subsystem>/tests/`.\n"
                                "`model/` is one library per concept folder (`vantelo_model_<concept>`, tests in\n"
                                "`model/<concept>/tests/`); `vantelo_model` links them all.")
        with open("README.md", "w") as f:
            f.write(readme)
        changed.append("README.md")

run("git", "add", "-A", "--", *sorted(set(changed)))
run("git", "add", "-A", "--", "model")
print(f"moved {len(file_moves)} files into model/{{{','.join(PARTS)}}}; rewrote references in {len(set(changed))} files")
for part in PARTS:
    print(f"  vantelo_model_{part} uses: {', '.join(sorted(uses[part])) or '-'}")
if guessed:
    print("placed by name, check these:")
    for g in guessed:
        print("  " + g)
PYTHON

if $commit; then
  git commit -q -m "Model folder grouped by concept: formula language, filter trees, SQL generation, file models, warehouse models, core objects" \
    -m "One library and one test folder per concept; vantelo_model links them all, the SDK links each whole."
  git log --oneline -1
else
  echo "staged; commit with: git commit"
fi
