// DuckDB beside the whole-run cross-tab benchmark (bench_crosstab_distinct_bench): the same table
// XDIST by the same formula (VANTELO_BENCH_LIGNES rows, default 200,000), then the GROUPING SETS of
// the eight groupings the report shows (cells, the R1 and R2 subtotals by column and in the total
// column, the total line, the grand total) materialised in a temporary table, with the sum, the
// average and the count of V, and with the distinct count of K too; timed at one thread. Prints
// per grouping the count of rows and, given the engine's processor times (seconds) of both
// reports, the ratios.
//
// Never installed by the build: run it with the package in a temporary folder,
//   d=$(mktemp -d) && npm install --prefix "$d" @duckdb/node-api && NODE_PATH="$d/node_modules" \
//     node bench/crosstab_distinct_duckdb.mjs [engine-seconds-without [engine-seconds-with-distinct]]
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || process.cwd(), 'x.js'));
const { DuckDBInstance } = require('@duckdb/node-api');

const lignes = Number(process.env.VANTELO_BENCH_LIGNES || 200000);
const moteurs = process.argv.slice(2).map(Number);

const instance = await DuckDBInstance.create(':memory:', { threads: '1' });
const cnx = await instance.connect();
// The benchmark's formula: the amount in cents, (i * 7919) mod 200000 - 50000.
await cnx.run(`CREATE TEMP TABLE xdist AS
  SELECT 'a' || (i % 10) AS r1, 'b' || ((i // 10) % 10) AS r2, 'c' || ((i // 100) % 10) AS r3,
         'm' || ((i // 1000) % 24) AS c, CAST((i * 7919) % 200000 - 50000 AS DOUBLE) / 100 AS v,
         'k' || ((i * 31) % 5000) AS k
  FROM range(${lignes}) t(i)`);

const ensembles = `GROUPING SETS ((r1, r2, r3, c), (r1, r2, r3), (r1, r2, c), (r1, r2), (r1, c), (r1), (c), ())`;
async function mesurer(distinct, nom) {
  await cnx.run('DROP TABLE IF EXISTS g');
  const debut = process.hrtime.bigint();
  const debutCpu = process.cpuUsage();
  await cnx.run(`CREATE TEMP TABLE g AS
    SELECT GROUPING(r1, r2, r3, c) AS g, r1, r2, r3, c, SUM(v) AS s, AVG(v) AS m, COUNT(v) AS n
      ${distinct ? ', COUNT(DISTINCT k) AS d' : ''}
    FROM xdist GROUP BY ${ensembles}`);
  const secondes = Number(process.hrtime.bigint() - debut) / 1e9;
  const cpu = process.cpuUsage(debutCpu);
  const secondesCpu = (cpu.user + cpu.system) / 1e6;
  const lecteur = await cnx.runAndReadAll(`SELECT g, COUNT(*), SUM(s)::DOUBLE, SUM(m)::DOUBLE ${distinct ? ', SUM(d)' : ''} FROM g GROUP BY g ORDER BY g`);
  console.log(`${nom}:`);
  for (const ligne of lecteur.getRows()) console.log('  ' + ligne.map(String).join('  '));
  console.log(`  DuckDB, 1 thread: ${secondes.toFixed(3)} s (processor time ${secondesCpu.toFixed(3)} s)`);
  return secondesCpu;
}

const sans = await mesurer(false, 'sum, average, count');
const avec = await mesurer(true, 'with the distinct count');
if (moteurs.length >= 1) console.log(`engine / DuckDB without the distinct count: ${(moteurs[0] / sans).toFixed(2)}`);
if (moteurs.length >= 2) console.log(`engine / DuckDB with the distinct count: ${(moteurs[1] / avec).toFixed(2)}`);
