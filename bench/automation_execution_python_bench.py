#!/usr/bin/env python3
"""The cross-tab of bench_automation_execution_bench (1,000 row members x 50 column members, the
sum of 100,000 rows of a SQLite table) built from Python through the model and report objects, run
by CreateReport and every cell of its grid read through CellValue (written in the loop, and looked
up once before it); then the asynchronous run polled until it is no longer busy. Prints the run,
the read and its cell rate, and the poll rate (best of 5 rounds each).

    MODEL_OBJECTS_LIBRARY=.../libautomation_model_objects.so \\
    VANTELO_AUTOMATION_LIBRARY=.../libVanteloAutomation.so python3 bench/automation_execution_python_bench.py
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

ROWS = int(os.environ.get("VANTELO_BENCH_LIGNES", "100000"))
ROUNDS = 5

objects = ctypes.CDLL(os.environ["MODEL_OBJECTS_LIBRARY"])
objects.ModelObjectsStart.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.argtypes = [ctypes.c_char_p]
objects.ModelObjectsNewModel.restype = ctypes.c_void_p
objects.ModelObjectsNewReport.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
objects.ModelObjectsNewReport.restype = ctypes.c_void_p

folder = tempfile.TemporaryDirectory()
database = os.path.join(folder.name, "croise.db")
with sqlite3.connect(database) as connection:
    connection.execute("CREATE TABLE T (C0 VARCHAR(20), C1 VARCHAR(20), C2 DOUBLE PRECISION)")
    connection.execute(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO T SELECT printf('R%04d', i % 1000), printf('C%02d', (i / 1000) % 50), i % 97 FROM n", (ROWS,))
objects.ModelObjectsStart(database.encode())

model = va.wrap(objects.ModelObjectsNewModel(b"Suivi"), types, "Model")
model.IsLoading = False  # the report reads the source table
columns = model.AddTable("T", "T", 10, 10, 120, 100).FieldList
row, column, value = (model.AddFieldBI(columns.ByName(name), None) for name in ("C0", "C1", "C2"))
value.Qualification = types.QualificationType.qIndicator
report = va.wrap(objects.ModelObjectsNewReport(b"Croise", b"Suivi"), types, "Report")
report.AddRowField(row)
report.AddColumnField(column)
report.AddIndicatorField(value).Aggregation = types.AggregationType.agSum


def read_plain(grid, rows, columns):
    for r in range(rows):
        for c in range(columns):
            grid.CellValue(r, c)


def read_bound(grid, rows, columns):
    cell_value = grid.CellValue  # the indexed property looked up once
    for r in range(rows):
        for c in range(columns):
            cell_value(r, c)


def read(result, loop):
    cells = 0
    for g in range(result.CountBreaking):
        grid = result.CellArray(g)
        rows, columns = grid.CountRow, grid.CountColumn
        loop(grid, rows, columns)
        cells += rows * columns
    return cells


for label, loop in (("grid.CellValue(r, c)", read_plain), ("bound grid.CellValue", read_bound)):
    best_run = best_read = None
    for _ in range(ROUNDS):
        start = time.perf_counter()
        result = report.CreateReport()
        ran = time.perf_counter()
        cells = read(result, loop)
        done = time.perf_counter()
        del result
        best_run = ran - start if best_run is None else min(best_run, ran - start)
        best_read = done - ran if best_read is None else min(best_read, done - ran)
    print(f"CreateReport: {best_run * 1000:8.1f} ms; read of {cells} cells by {label}: {best_read * 1000:8.1f} ms, "
          f"{cells / best_read / 1000:8.1f} k cells/s")

best_async = best_polls = None
for _ in range(ROUNDS):
    polls = 0
    start = time.perf_counter()
    report.CreateReportAsync()
    while report.IsCreateReportAsyncBusy:
        polls += 1
    elapsed = time.perf_counter() - start
    if report.IsCreateReportAsyncError:
        sys.exit(report.CreateReportAsyncErrorMessage)
    best_async = elapsed if best_async is None else min(best_async, elapsed)
    best_polls = polls / elapsed if best_polls is None else max(best_polls, polls / elapsed)
print(f"CreateReportAsync polled to its end: {best_async * 1000:8.1f} ms; polls: {best_polls / 1000:8.1f} k/s")

del report, model, columns, row, column, value
objects.ModelObjectsStop()
