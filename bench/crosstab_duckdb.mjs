// DuckDB beside the cross-tab benchmark (bench_crosstab_bench): the same records (one per member
// combination of R1 x R2 x C, the same value formula), then the GROUPING SETS of the six groupings
// the engine computes (cells, first-field subtotals, the total column, the total line and their
// crossings) materialised in a temporary table, timed at one thread and on all cores. Prints per
// grouping the count, the sum of sums and the sum of averages, which must agree with the engine's.
//
// Never installed by the build: run it with the package in a temporary folder,
//   d=$(mktemp -d) && npm install --prefix "$d" @duckdb/node-api && NODE_PATH="$d/node_modules" \
//     node bench/crosstab_duckdb.mjs [engine-seconds]
// Given the engine's time (seconds, from bench_crosstab_bench), it prints the ratio to DuckDB's
// one-thread time.
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || process.cwd(), 'x.js'));
const { DuckDBInstance } = require('@duckdb/node-api');

const r1 = Number(process.env.VANTELO_BENCH_R1 || 1000);
const moteur = process.argv[2] ? Number(process.argv[2]) : null;

async function mesurer(threads) {
  const instance = await DuckDBInstance.create(':memory:', { threads: String(threads) });
  const cnx = await instance.connect();
  await cnx.run(`CREATE TEMP TABLE t AS
    SELECT 'r' || lpad(i::VARCHAR, 4, '0') AS r1, 's' || lpad(j::VARCHAR, 3, '0') AS r2,
           'c' || lpad(k::VARCHAR, 2, '0') AS c,
           (i * 7 + j * 13 + k * 17) % 1000 AS s, (i + 2 * j + 3 * k) % 100 AS m
    FROM range(${r1}) a(i), range(100) b(j), range(50) d(k) ORDER BY i, j, k`);
  const debut = process.hrtime.bigint();
  const debutCpu = process.cpuUsage();
  await cnx.run(`CREATE TEMP TABLE g AS
    SELECT GROUPING(r1, r2, c) AS g, r1, r2, c, SUM(s) AS s, AVG(m) AS m, COUNT(*) AS n FROM t
    GROUP BY GROUPING SETS ((r1, r2, c), (r1, c), (r1, r2), (c), (r1), ())`);
  const secondes = Number(process.hrtime.bigint() - debut) / 1e9;
  // The process's processor time (every thread): the fairer figure on a shared, loaded machine.
  const cpu = process.cpuUsage(debutCpu);
  const secondesCpu = (cpu.user + cpu.system) / 1e6;
  const lecteur = await cnx.runAndReadAll(`SELECT g, COUNT(*), SUM(s)::DOUBLE, SUM(m)::DOUBLE FROM g GROUP BY g ORDER BY g`);
  const noms = { 0: 'R1,R2,C', 1: 'R1,R2', 2: 'R1,C', 3: 'R1', 6: 'C', 7: '()' };
  const lignes = lecteur.getRows().map(([g, n, s, m]) =>
    `${(noms[Number(g)] || String(g)).padEnd(10)} count ${String(n).padStart(10)}  sum of sums ${Number(s).toFixed(6)}  sum of averages ${Number(m).toFixed(6)}`);
  cnx.closeSync?.();
  return { secondes, secondesCpu, lignes };
}

const un = await mesurer(1);
console.log(un.lignes.sort().join('\n'));
console.log(`DuckDB, 1 thread: ${un.secondes.toFixed(3)} s (processor time ${un.secondesCpu.toFixed(3)} s)`);
const tous = await mesurer((await import('node:os')).cpus().length);
console.log(`DuckDB, all cores: ${tous.secondes.toFixed(3)} s (processor time ${tous.secondesCpu.toFixed(3)} s)`);
if (moteur !== null) {
  console.log(`engine / DuckDB (1 thread): ${(moteur / un.secondes).toFixed(2)} (against its processor time ${(moteur / un.secondesCpu).toFixed(2)})`);
}
