#!/usr/bin/env python3
"""The filter tree of bench_automation_admin_bench (1,000 conditions under 50 groups) built from
Python through the filter objects on a model's WHERE group, and the SQL text of every condition
read. Prints the time of a build and the cost of one call.

    MODEL_OBJECTS_LIBRARY=.../libautomation_model_objects.so \\
    VANTELO_AUTOMATION_LIBRARY=.../libVanteloAutomation.so python3 bench/automation_admin_python_bench.py
"""

import ctypes
import os
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "automation", "python"))

import vantelo_automation as va  # noqa: E402
from vantelo_automation import vantelo_types as types  # noqa: E402

GROUPS, CONDITIONS = 50, 20

objects = ctypes.CDLL(os.environ["MODEL_OBJECTS_LIBRARY"])
objects.ModelObjectsStart.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.restype = ctypes.c_void_p

folder = tempfile.TemporaryDirectory()
database = os.path.join(folder.name, "suivi.db")
with sqlite3.connect(database) as connection:
    connection.execute("CREATE TABLE CLIENTS (ID INTEGER NOT NULL, VILLE VARCHAR(30))")
objects.ModelObjectsStart(database.encode())

calls = 0


def build(model, field):
    global calls
    root = model.FilterGroupWhere
    total = 0
    for _ in range(GROUPS):
        group = root.AddGroup()
        calls += 1
        for c in range(CONDITIONS):
            condition = group.AddFilter()
            condition.Field = field
            condition.Value1.Add(f"Ville {c}")
            condition.FilterOperator = types.OperatorType.oNotEqual if c % 2 else types.OperatorType.oEqual
            total += len(condition.SQLText)
            calls += 6
    return total


best = None
for _ in range(5):
    model = va.wrap(objects.ModelObjectsNewModel(b"Suivi"), types, "Model")
    field = model.AddTable("CLIENTS", "C", 10, 10, 120, 100).FieldList.ByName("VILLE")
    calls = 0
    start = time.perf_counter()
    build(model, field)
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
    model.Delete()
    del model, field
print(f"filter tree and SQL texts: {best * 1000:8.2f} ms, {calls} calls, {best / calls * 1e6:6.2f} us per call")
objects.ModelObjectsStop()
