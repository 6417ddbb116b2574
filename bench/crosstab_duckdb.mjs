// DuckDB beside the cross-tab benchmark (bench_crosstab_bench): a table equal to the engine's
// records (the same rows by the same formulas), then the GROUPING SETS of the groupings the engine
// computes, materialised in a temporary table, timed at one thread (and, for the first workload,
// on all cores). Prints per grouping the counts and sums that the engine's benchmark prints, which
// must agree.
//
//   grille (default): one row per member combination of R1 x R2 x C (VANTELO_BENCH_R1), the sum
//     and the average of whole numbers, six groupings (BM_TableauCroise);
//   montants: one row per cell of R1 (VANTELO_BENCH_RECORDS / 2,400) x R2 (10) x R3 (10) x C (24),
//     its sum of amounts with cents, its average, its count, and the sum and count of the averaged
//     amounts that the report query adds, eight groupings (BM_TableauCroiseMontants);
//   distinct: the same with a key per row counted without duplicates (BM_TableauCroiseDistinct).
//
// Never installed by the build: run it with the package in a temporary folder,
//   d=$(mktemp -d) && npm install --prefix "$d" @duckdb/node-api && NODE_PATH="$d/node_modules" \
//     node bench/crosstab_duckdb.mjs [grille|montants|distinct] [engine-seconds]
// Given the engine's processor time (seconds, from bench_crosstab_bench), it prints the ratio to
// DuckDB's one-thread time.
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.join(process.env.NODE_PATH || process.cwd(), 'x.js'));
const { DuckDBInstance } = require('@duckdb/node-api');

// --cellules <engine file> <output file>: the cells of every grouping compared one by one with
// those the engine's benchmark wrote (VANTELO_BENCH_CELLULES): the same members, the same counts,
// sums and averages within a relative 1e-12.
const indexCellules = process.argv.indexOf('--cellules');
const cellules = indexCellules >= 0 ? process.argv.splice(indexCellules, 2)[1] : null;
const charges = ['grille', 'montants', 'distinct'];
const charge = charges.includes(process.argv[2]) ? process.argv[2] : 'grille';
const argMoteur = charge === process.argv[2] ? process.argv[3] : process.argv[2];
const moteur = argMoteur ? Number(argMoteur) : null;

const r1 = Number(process.env.VANTELO_BENCH_R1 || 1000);
const records = Number(process.env.VANTELO_BENCH_RECORDS || 5000000);
const r1Montants = Math.max(1, Math.floor(records / 2400));

function tableGrille() {
  return `CREATE TEMP TABLE t AS
    SELECT 'r' || lpad(i::VARCHAR, 4, '0') AS r1, 's' || lpad(j::VARCHAR, 3, '0') AS r2,
           'c' || lpad(k::VARCHAR, 2, '0') AS c,
           (i * 7 + j * 13 + k * 17) % 1000 AS s, (i + 2 * j + 3 * k) % 100 AS m
    FROM range(${r1}) a(i), range(100) b(j), range(50) d(k) ORDER BY i, j, k`;
}

// The benchmark's formulas: the cell's sum in cents, its count of amounts, its key.
function tableMontants() {
  return `CREATE TEMP TABLE t AS
    WITH x AS (
      SELECT i, j, l, k, (i * 7919 + j * 1009 + l * 101 + k * 37) % 200000 - 50000 AS cents,
             1 + (i + j + l + k) % 4 AS n
      FROM range(${r1Montants}) a(i), range(10) b(j), range(10) e(l), range(24) d(k))
    SELECT 'a' || lpad(i::VARCHAR, 5, '0') AS r1, 'b' || lpad(j::VARCHAR, 2, '0') AS r2,
           'c' || lpad(l::VARCHAR, 2, '0') AS r3, 'm' || lpad(k::VARCHAR, 2, '0') AS c,
           (cents::DOUBLE / 100)::DECIMAL(18, 2) AS s, cents::DOUBLE / 100 / n AS m, n::INTEGER AS n,
           (cents::DOUBLE / 100)::DECIMAL(18, 2) AS ms, n::INTEGER AS mn,
           'k' || ((i * 31 + j * 17 + l * 7 + k * 3) % 5000) AS k
    FROM x ORDER BY i, j, l, k`;
}

async function mesurer(threads) {
  const instance = await DuckDBInstance.create(':memory:', { threads: String(threads) });
  const cnx = await instance.connect();
  const grille = charge === 'grille';
  const distinct = charge === 'distinct';
  await cnx.run(grille ? tableGrille() : tableMontants());
  const requete = grille
    ? `CREATE TEMP TABLE g AS
       SELECT GROUPING(r1, r2, c) AS g, r1, r2, c, SUM(s) AS s, AVG(m) AS m, COUNT(*) AS n FROM t
       GROUP BY GROUPING SETS ((r1, r2, c), (r1, c), (r1, r2), (c), (r1), ())`
    : `CREATE TEMP TABLE g AS
       SELECT GROUPING(r1, r2, r3, c) AS g, r1, r2, r3, c, SUM(s) AS s, SUM(ms) / SUM(mn) AS m, SUM(n) AS n
              ${distinct ? ', COUNT(DISTINCT k) AS d' : ''}
       FROM t GROUP BY GROUPING SETS ((r1, r2, r3, c), (r1, r2, r3), (r1, r2, c), (r1, r2), (r1, c), (r1), (c), ())`;
  const debut = process.hrtime.bigint();
  const debutCpu = process.cpuUsage();
  await cnx.run(requete);
  const secondes = Number(process.hrtime.bigint() - debut) / 1e9;
  // The process's processor time (every thread): the fairer figure on a shared, loaded machine.
  const cpu = process.cpuUsage(debutCpu);
  const secondesCpu = (cpu.user + cpu.system) / 1e6;
  let lignes;
  if (grille) {
    const lecteur = await cnx.runAndReadAll(`SELECT g, COUNT(*), SUM(s)::DOUBLE, SUM(m)::DOUBLE FROM g GROUP BY g ORDER BY g`);
    const noms = { 0: 'R1,R2,C', 1: 'R1,R2', 2: 'R1,C', 3: 'R1', 6: 'C', 7: '()' };
    lignes = lecteur.getRows().map(([g, n, s, m]) =>
      `${(noms[Number(g)] || String(g)).padEnd(10)} count ${String(n).padStart(10)}  sum of sums ${Number(s).toFixed(6)}  sum of averages ${Number(m).toFixed(6)}`);
  } else {
    const lecteur = await cnx.runAndReadAll(
      `SELECT g, COUNT(*), SUM(s)::DOUBLE, SUM(m)::DOUBLE, SUM(n)::DOUBLE ${distinct ? ', SUM(d)::DOUBLE' : ''} FROM g GROUP BY g`);
    const noms = { 0: 'R1,R2,R3,C', 1: 'R1,R2,R3', 2: 'R1,R2,C', 3: 'R1,R2', 6: 'R1,C', 7: 'R1', 14: 'C', 15: '()' };
    lignes = lecteur.getRows().map(([g, n, s, m, c, d]) =>
      `${(noms[Number(g)] || String(g)).padEnd(12)} count ${String(n).padStart(9)}  sums ${Number(s).toFixed(2)}  averages ${Number(m).toFixed(4)}  counts ${Number(c).toFixed(0)}` +
      (distinct ? `  distinct ${Number(d).toFixed(0)}` : ''));
  }
  if (cellules && !grille) await comparerCellules(cnx, distinct);
  cnx.closeSync?.();
  return { secondes, secondesCpu, lignes };
}

async function comparerCellules(cnx, distinct) {
  const fs = await import('node:fs');
  const moteurCellules = new Map();
  for (const ligne of fs.readFileSync(cellules, 'utf8').split('\n')) {
    if (!ligne) continue;
    const champs = ligne.split(';');
    moteurCellules.set(champs.slice(0, 4).join(';'), champs.slice(4).map((t) => (t === '' ? null : Number(t.replace(',', '.')))));
  }
  const lecteur = await cnx.runAndReadAll(`SELECT COALESCE(r1, '*'), COALESCE(r2, '*'), COALESCE(r3, '*'), COALESCE(c, '*'),
      s::DOUBLE, m, n::DOUBLE ${distinct ? ', d::DOUBLE' : ''} FROM g`);
  const proche = (a, b) => a === b || (a !== null && b !== null && Math.abs(a - b) <= 1e-12 * Math.max(1, Math.abs(a), Math.abs(b)));
  let egales = 0;
  const ecarts = [];
  for (const ligne of lecteur.getRows()) {
    const cle = ligne.slice(0, 4).join(';');
    const siennes = moteurCellules.get(cle);
    const attendues = ligne.slice(4).map((v) => (v === null ? null : Number(v)));
    if (!siennes) {
      ecarts.push(`${cle}: missing from the engine`);
      continue;
    }
    moteurCellules.delete(cle);
    if (attendues.every((v, i) => proche(v, siennes[i]))) ++egales;
    else ecarts.push(`${cle}: engine ${siennes.join(' ')} DuckDB ${attendues.join(' ')}`);
  }
  for (const cle of moteurCellules.keys()) ecarts.push(`${cle}: not in DuckDB`);
  console.log(`cells equal to DuckDB's: ${egales}, different or missing: ${ecarts.length}`);
  for (const e of ecarts.slice(0, 10)) console.log('  ' + e);
  if (ecarts.length > 0) process.exitCode = 1;
}

const un = await mesurer(1);
console.log(un.lignes.sort().join('\n'));
console.log(`DuckDB, 1 thread: ${un.secondes.toFixed(3)} s (processor time ${un.secondesCpu.toFixed(3)} s)`);
if (charge === 'grille') {
  const tous = await mesurer((await import('node:os')).cpus().length);
  console.log(`DuckDB, all cores: ${tous.secondes.toFixed(3)} s (processor time ${tous.secondesCpu.toFixed(3)} s)`);
}
if (moteur !== null) {
  console.log(`engine / DuckDB (1 thread): ${(moteur / un.secondes).toFixed(2)} (against its processor time ${(moteur / un.secondesCpu).toFixed(2)})`);
}
