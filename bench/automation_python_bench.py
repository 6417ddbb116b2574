#!/usr/bin/env python3
"""Python calls through the automation package over the fixture's objects: reads of an integer
property, a text property and a two-argument method, in calls per second (best of 5 rounds).

    FIXTURE_OBJECTS_LIBRARY=.../libautomation_fixture_objects.so FIXTURE_TYPES=.../fixture_types.py \\
    VANTELO_AUTOMATION_LIBRARY=.../libVanteloAutomation.so python3 bench/automation_python_bench.py
"""

import ctypes
import importlib.util
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "automation", "python"))

import vantelo_automation as va  # noqa: E402

spec = importlib.util.spec_from_file_location("fixture_types", os.environ["FIXTURE_TYPES"])
types = importlib.util.module_from_spec(spec)
spec.loader.exec_module(types)
objects = ctypes.CDLL(os.environ["FIXTURE_OBJECTS_LIBRARY"])
objects.FixtureCreateShapeList.restype = ctypes.c_void_p

figures = va.wrap(objects.FixtureCreateShapeList(), types, "ShapeList")
circle = figures.Add("Cercle", 3)


def rate(call, count=100_000):
    best = 0.0
    for _ in range(5):
        start = time.perf_counter()
        for _ in range(count):
            call()
        best = max(best, count / (time.perf_counter() - start))
    return best


for label, call in (("integer property", lambda: circle.Radius), ("text property", lambda: circle.Name),
                    ("two-argument method", lambda: circle.Area(0.5, True))):
    print(f"{label:>20}: {rate(call) / 1000:8.1f} k calls/s")
