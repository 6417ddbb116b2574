#!/usr/bin/env bash
# Follows the README's "Your own database" section with vantelo-connect: on a SQLite file made
# here, on the throwaway PostgreSQL server when VANTELO_TEST_PG names it (scripts/start-services.sh),
# and the refusals (a password on the command line, no password in the environment).
#
#   test-connect.sh <path of vantelo-connect>
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
export VANTELO_DATA_DIR="$work/data" VANTELO_JOURNAL_DIR="$work/journal"
export VANTELO_SETTINGS_USER="$work/settings/user" VANTELO_SETTINGS_MACHINE="$work/settings/machine"
export VANTELO_SETTINGS_USERS="$work/settings/users"
unset VANTELO_PASSWORD
# A sanitized build: the engines' client libraries keep process-lifetime caches (ICU tables,
# Kerberos and dlerror buffers) that they never free; only those are excused from the leak check.
printf '%s\n' leak:libicuuc.so leak:libfbclient.so leak:libEngine12.so leak:libkrb5support.so \
  leak:libgssapi_krb5.so leak:_dlerror_run >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

echo "== SQLite"
python3 - "$work/shop.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
CREATE TABLE ARTICLES (ARTICLE_ID INTEGER PRIMARY KEY, NAME VARCHAR(30), PRICE NUMERIC(10,2));
CREATE TABLE SUPPLIERS (SUPPLIER_ID INTEGER PRIMARY KEY, NAME VARCHAR(30));
INSERT INTO ARTICLES VALUES (1, 'Desk', 250.5), (2, 'Lamp', 35), (3, 'Chair', 99.9);
""")
db.commit()
EOF
"$program" --layer SQLite --database "$work/shop.db" --table ARTICLES >"$work/sqlite.out" ||
  { cat "$work/sqlite.out"; fail "SQLite run"; }
cat "$work/sqlite.out"
grep -q "^2 tables" "$work/sqlite.out" || fail "SQLite: table list"
grep -q "^  SUPPLIERS" "$work/sqlite.out" || fail "SQLite: SUPPLIERS not listed"
grep -q "Desk" "$work/sqlite.out" && grep -q "Chair" "$work/sqlite.out" || fail "SQLite: rows"

echo "== SQLite: a missing table is named"
if "$program" --layer SQLite --database "$work/shop.db" --table NO_SUCH_TABLE >"$work/sqlite-table.out" 2>&1; then
  fail "SQLite: a missing table was accepted"
fi
grep -q "no such table: NO_SUCH_TABLE" "$work/sqlite-table.out" || { cat "$work/sqlite-table.out"; fail "SQLite: missing table not named"; }
cat "$work/sqlite-table.out"

echo "== a password on the command line is refused"
for arguments in "--password secret" "--password=secret" "-psecret" "--pwd secret"; do
  # shellcheck disable=SC2086
  if "$program" --layer PostgreSQL --host 127.0.0.1 --database db --user u $arguments >"$work/refus.out" 2>&1; then
    fail "accepted: $arguments"
  fi
  grep -q "never taken from the command line.*VANTELO_PASSWORD" "$work/refus.out" ||
    { cat "$work/refus.out"; fail "no refusal naming the variable for: $arguments"; }
  ! grep -q "secret" "$work/refus.out" || fail "the refused password was echoed"
done
if "$program" --layer PostgreSQL --host 127.0.0.1 --database "dbname=x password=secret" --user u >"$work/refus.out" 2>&1; then
  fail "accepted a Password entry in a parameter text"
fi
grep -q "never taken from the command line" "$work/refus.out" || { cat "$work/refus.out"; fail "parameter text with a password"; }
cat "$work/refus.out"
echo "== no password in the environment"
if "$program" --layer PostgreSQL --host 127.0.0.1 --database db --user u >"$work/sans.out" 2>&1; then
  fail "a server connection without a password was attempted"
fi
grep -q "VANTELO_PASSWORD" "$work/sans.out" || { cat "$work/sans.out"; fail "no variable named"; }

if [[ -n "${VANTELO_TEST_MYSQL:-}" ]]; then
  echo "== MariaDB: a wrong password and a closed port each say what failed"
  declare -A my
  for pair in $VANTELO_TEST_MYSQL; do my[${pair%%=*}]=${pair#*=}; done
  wrong="wrong-$RANDOM-pw"
  for cas in "password $wrong ${my[port]} Access denied for user '${my[user]}'" \
             "port ${my[password]} 1 Can't connect to server on '${my[host]}'"; do
    read -r what password port expected <<<"$cas"
    if VANTELO_PASSWORD="$password" "$program" --layer MySQL --host "${my[host]}" --port "$port" \
      --database "${my[dbname]}" --user "${my[user]}" >"$work/my-$what.out" 2>&1; then
      cat "$work/my-$what.out"; fail "MariaDB, wrong $what: reported success"
    fi
    cat "$work/my-$what.out"
    grep -qF -- "$expected" "$work/my-$what.out" || fail "MariaDB, wrong $what: not told"
    ! grep -qF -- "$password" "$work/my-$what.out" || fail "MariaDB, wrong $what: the password was printed"
  done
fi

if [[ -z "${VANTELO_TEST_PG:-}" ]]; then
  echo "PostgreSQL: VANTELO_TEST_PG not set (scripts/start-services.sh), skipped"
  exit 0
fi
echo "== PostgreSQL"
declare -A pg
for pair in $VANTELO_TEST_PG; do pg[${pair%%=*}]=${pair#*=}; done
table="connect_demo_$$"
export PGPASSWORD="${pg[password]}"
psql -q -h "${pg[host]}" -p "${pg[port]}" -U "${pg[user]}" -d "${pg[dbname]}" -v ON_ERROR_STOP=1 -c "
  CREATE TABLE $table (id integer PRIMARY KEY, city varchar(30), visits integer);
  INSERT INTO $table VALUES (1, 'Lyon', 12), (2, 'Porto', 7);" >/dev/null
trap 'psql -q -h "${pg[host]}" -p "${pg[port]}" -U "${pg[user]}" -d "${pg[dbname]}" -c "DROP TABLE IF EXISTS $table" >/dev/null 2>&1; rm -rf "$work"' EXIT
VANTELO_PASSWORD="${pg[password]}" "$program" --layer PostgreSQL --host "${pg[host]}" --port "${pg[port]}" \
  --database "${pg[dbname]}" --user "${pg[user]}" --table "$table" >"$work/pg.out" || { cat "$work/pg.out"; fail "PostgreSQL run"; }
grep -q "^  $table" "$work/pg.out" || { cat "$work/pg.out"; fail "PostgreSQL: table not listed"; }
grep -q "Lyon" "$work/pg.out" && grep -q "Porto" "$work/pg.out" || { cat "$work/pg.out"; fail "PostgreSQL: rows"; }
sed -n '/^Model over/,$p' "$work/pg.out"

echo "== PostgreSQL: a wrong password, a wrong port and a missing table each say what failed"
wrong="wrong-$RANDOM-pw"
connect_pg() {  # output file, password, port, table
  local table_args=()
  [[ -n "$4" ]] && table_args=(--table "$4")
  if VANTELO_PASSWORD="$2" "$program" --layer PostgreSQL --host "${pg[host]}" --port "$3" --database "${pg[dbname]}" \
    --user "${pg[user]}" "${table_args[@]}" >"$1" 2>&1; then
    cat "$1"; fail "$1: reported success"
  fi
  cat "$1"
  ! grep -qF -- "$2" "$1" || fail "$1: the password was printed"
}
closed_port=1
connect_pg "$work/pg-password.out" "$wrong" "${pg[port]}" ""
grep -q "password authentication failed" "$work/pg-password.out" || fail "wrong password not told"
connect_pg "$work/pg-port.out" "${pg[password]}" "$closed_port" ""
grep -q "port $closed_port failed: Connection refused" "$work/pg-port.out" || fail "wrong port not told"
connect_pg "$work/pg-table.out" "${pg[password]}" "${pg[port]}" "no_such_table_$$"
grep -q "relation \"no_such_table_$$\" does not exist" "$work/pg-table.out" || fail "missing table not told"
echo "connect: all checks passed"
