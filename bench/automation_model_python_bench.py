#!/usr/bin/env python3
"""The 20-table, 200-field model of bench_automation_model_bench built from Python through the
model objects (AddTable, AddFieldBI, AddJoin) and its SQL text read; then ten properties of every
field read through the model's field list. Prints the time of a build and the cost of one call.

    MODEL_OBJECTS_LIBRARY=.../libautomation_model_objects.so \\
    VANTELO_AUTOMATION_LIBRARY=.../libVanteloAutomation.so python3 bench/automation_model_python_bench.py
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

TABLES, COLUMNS = 20, 10

objects = ctypes.CDLL(os.environ["MODEL_OBJECTS_LIBRARY"])
objects.ModelObjectsStart.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.restype = ctypes.c_void_p

folder = tempfile.TemporaryDirectory()
database = os.path.join(folder.name, "grand.db")
with sqlite3.connect(database) as connection:
    for t in range(TABLES):
        columns = ", ".join(f"COL_{c} {'DOUBLE PRECISION' if c % 2 else 'VARCHAR(30)'}" for c in range(COLUMNS))
        connection.execute(f"CREATE TABLE TABLE_{t} (ID INTEGER NOT NULL, PARENT_ID INTEGER, {columns})")
objects.ModelObjectsStart(database.encode())

calls = 0


def build():
    global calls
    model = va.wrap(objects.ModelObjectsNewModel(b"Grand"), types, "Model")
    previous = None
    for t in range(TABLES):
        table = model.AddTable(f"TABLE_{t}", f"T{t}", 10, 10 + t * 150, 120, 100)
        fields = table.FieldList
        calls += 2
        for c in range(COLUMNS):
            field = model.AddFieldBI(fields.ByName(f"COL_{c}"), None)
            calls += 2
            if c == 1:
                field.Aggregation = types.AggregationType.agSum
                calls += 1
        if previous is not None:
            model.AddJoin(previous.FieldList.ByName("ID"), fields.ByName("PARENT_ID"),
                          types.JoinType.jInner if t % 3 else types.JoinType.jLeftOuter, types.OperatorType.oEqual)
            calls += 4
        previous = table
    sql = model.SQLText
    calls += 1
    return model, sql


best = None
for _ in range(5):
    calls = 0
    start = time.perf_counter()
    model, sql = build()
    elapsed = time.perf_counter() - start
    model.Delete()
    best = elapsed if best is None else min(best, elapsed)
print(f"build and SQL text: {best * 1000:8.2f} ms, {calls} calls, {best / calls * 1e6:6.2f} us per call")

model, _ = build()
fields = model.FieldList
best = 0.0
for _ in range(5):
    start = time.perf_counter()
    count = 0
    for i in range(len(fields)):
        field = fields.ByIndex(i)
        (field.name, field.FieldType, field.Size, field.SQLName, field.Formula, field.Aggregation, field.Sort,
         field.IsIndex, field.IsVisible, field.Qualification)
        count += 10
    best = max(best, count / (time.perf_counter() - start))
print(f"field properties: {best / 1000:8.1f} k properties/s")
del model, fields
objects.ModelObjectsStop()
