"""Times python3-sqlglot transpiling the large model's PostgreSQL SELECT to MySQL and Oracle.

Run with the Debian interpreter: /usr/bin/python3 bench/sqlglot_transpile.py <file written by
bench_modelsql_bench with VANTELO_BENCH_SQL_OUT set>.
"""
import sys
import timeit

import sqlglot

sql = open(sys.argv[1], encoding="utf-8").read()
print(f"sqlglot {sqlglot.__version__}, {len(sql)} characters")
for dialecte in ("mysql", "oracle"):
    sqlglot.transpile(sql, read="postgres", write=dialecte)
    repetitions = 20
    secondes = timeit.timeit(lambda: sqlglot.transpile(sql, read="postgres", write=dialecte), number=repetitions)
    print(f"postgres -> {dialecte}: {secondes / repetitions * 1000:.2f} ms per statement")
