-- PostgreSQL beside the cross-tab benchmark: the same 5,000,000 records and the GROUPING SETS of the
-- six groupings, one worker, timed by psql (see bench/README.md).
SET max_parallel_workers_per_gather = 0;
SET work_mem = '1GB';
CREATE TEMP TABLE t AS
  SELECT 'r' || lpad(i::text, 4, '0') AS r1, 's' || lpad(j::text, 3, '0') AS r2, 'c' || lpad(k::text, 2, '0') AS c,
         (i * 7 + j * 13 + k * 17) % 1000 AS s, (i + 2 * j + 3 * k) % 100 AS m
  FROM generate_series(0, 999) i, generate_series(0, 99) j, generate_series(0, 49) k ORDER BY i, j, k;
ANALYZE t;
\timing on
CREATE TEMP TABLE g AS
  SELECT GROUPING(r1, r2, c) AS g, r1, r2, c, SUM(s) AS s, AVG(m) AS m, COUNT(*) AS n FROM t
  GROUP BY GROUPING SETS ((r1, r2, c), (r1, c), (r1, r2), (c), (r1), ());
\timing off
SELECT g, COUNT(*), SUM(s), SUM(m)::float8 FROM g GROUP BY g ORDER BY g;
