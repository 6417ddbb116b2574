#!/usr/bin/env python3
"""Keeps the README's code true to files that the build compiles or the tests run.

Every code block of the README (an indented block) is either a list of shell commands or is
announced by a comment line just before it (a blank line between):

  <!-- snippet: PATH -->      the block is the text of PATH between its lines holding
                              "readme-snippet-begin" and "readme-snippet-end" (the whole file when
                              it has none), indentation aside; PATH is relative to the tree's root.
  <!-- snippet run: NAME -->  a test runs the block itself: some file of the tree asks for it with
                              "--block NAME" (check-readme.py --block NAME README.md prints it).

  check-readme.py [README.md]              checks every block; prints what differs, exits 1 then
  check-readme.py --block NAME README.md   prints the block announced as NAME
"""
import os
import re
import sys

SHELL_STARTS = ("bash ", "build/", "export ", "(source ", "cmake --install", "sudo ")
MARKER = re.compile(r"^<!--\s*snippet(?P<run>\s+run)?:\s*(?P<target>\S+)\s*-->\s*$")


def blocks(text):
    """(marker match or None, block lines without their 4-space indentation, README line number)."""
    lines = text.split("\n")
    result = []
    i = 0
    while i < len(lines):
        starts_block = lines[i].startswith("    ") and lines[i].strip() and (i == 0 or not lines[i - 1].strip())
        if not starts_block:
            i += 1
            continue
        start = i
        body = []
        while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
            body.append(lines[i][4:])
            i += 1
        while body and not body[-1].strip():
            body.pop()
        marker = None
        j = start - 1
        while j >= 0 and not lines[j].strip():
            j -= 1
        if j >= 0:
            marker = MARKER.match(lines[j].strip())
        result.append((marker, body, start + 1))
    return result


def dedent(lines):
    widths = [len(l) - len(l.lstrip(" ")) for l in lines if l.strip()]
    cut = min(widths) if widths else 0
    return [l[cut:] if l.strip() else "" for l in lines]


def region(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    begin = [k for k, l in enumerate(lines) if "readme-snippet-begin" in l]
    end = [k for k, l in enumerate(lines) if "readme-snippet-end" in l]
    if begin and end:
        lines = lines[begin[0] + 1:end[0]]
    while lines and not lines[-1].strip():
        lines.pop()
    return dedent(lines)


def referenced(root, name):
    needle = "--block " + name
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
        for file in files:
            if not file.endswith((".sh", ".py", ".cmake", ".txt", ".cpp")) or file == "check-readme.py":
                continue
            try:
                with open(os.path.join(folder, file), encoding="utf-8") as f:
                    if needle in f.read():
                        return True
            except (UnicodeDecodeError, OSError):
                continue
    return False


def check(readme):
    root = os.path.dirname(os.path.abspath(readme))
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    faults = []
    for marker, body, line in blocks(text):
        if marker is None:
            first = next(l for l in body if l.strip()).lstrip()
            if not first.startswith(SHELL_STARTS):
                faults.append(f"{readme}:{line}: a code block that is taken from no file (add <!-- snippet: PATH -->)")
            continue
        target = marker.group("target")
        if marker.group("run"):
            if not referenced(root, target):
                faults.append(f"{readme}:{line}: no test runs the block '{target}' (--block {target})")
            continue
        path = os.path.join(root, target)
        if not os.path.isfile(path):
            faults.append(f"{readme}:{line}: {target} does not exist")
            continue
        expected = region(path)
        shown = dedent(body)
        if shown != expected:
            diff = next((k for k in range(max(len(shown), len(expected)))
                         if k >= len(shown) or k >= len(expected) or shown[k] != expected[k]), 0)
            faults.append(f"{readme}:{line + diff}: the block differs from {target}:\n"
                          f"  README: {shown[diff] if diff < len(shown) else '(nothing)'}\n"
                          f"  file:   {expected[diff] if diff < len(expected) else '(nothing)'}")
    return faults


def main(argv):
    if len(argv) >= 3 and argv[1] == "--block":
        readme = argv[3] if len(argv) > 3 else "README.md"
        with open(readme, encoding="utf-8") as f:
            for marker, body, _ in blocks(f.read()):
                if marker and marker.group("run") and marker.group("target") == argv[2]:
                    print("\n".join(dedent(body)))
                    return 0
        print(f"no block '{argv[2]}' in {readme}", file=sys.stderr)
        return 1
    readme = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md")
    faults = check(readme)
    for fault in faults:
        print(fault, file=sys.stderr)
    if not faults:
        print("README: every code block is taken from the tree")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
