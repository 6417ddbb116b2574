#!/usr/bin/env bash
# Starts throwaway PostgreSQL 15 and MariaDB servers for the tests, on 127.0.0.1 and private ports,
# in a fresh temporary folder, each with a test database and a test user with a random password.
#   scripts/start-services.sh [env file]   (default: build/services.env)
# The env file exports VANTELO_TEST_PG and VANTELO_TEST_MYSQL ("host=... port=... dbname=...
# user=... password=...") and what scripts/stop-services.sh needs; source it before the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
env_file=${1:-$root/build/services.env}
mkdir -p "$(dirname "$env_file")"

if [ -f "$env_file" ]; then
  # A previous run that was not stopped: stop it first so its servers do not linger.
  bash "$root/scripts/stop-services.sh" "$env_file" || true
fi

dir=$(mktemp -d /tmp/vantelo-services.XXXXXX)
chmod 755 "$dir"
password=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
: >"$env_file"
echo "export VANTELO_SERVICES_DIR='$dir'" >>"$env_file"

free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 20000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  echo "no free port found" >&2; exit 1
}

# Runs a command as the service account when we are root (the servers refuse to run as root).
as_user() {
  local user=$1; shift
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$user" -- "$@"; else "$@"; fi
}

# ---- PostgreSQL ----
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -n "$pg_bin" ]; then
  pg_user=postgres; [ "$(id -u)" -eq 0 ] || pg_user=$(id -un)
  pg_dir="$dir/pg"; mkdir -p "$pg_dir"; chown "$pg_user" "$pg_dir"
  printf '%s\n' "$password" >"$dir/pg.pw"; chown "$pg_user" "$dir/pg.pw"; chmod 600 "$dir/pg.pw"
  pg_port=$(free_port)
  as_user "$pg_user" "$pg_bin/initdb" -D "$pg_dir/data" -U postgres -A scram-sha-256 --pwfile="$dir/pg.pw" \
    -E UTF8 --locale=C.UTF-8 >"$dir/pg-init.log" 2>&1
  as_user "$pg_user" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/pg.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $pg_dir -c fsync=off" start >/dev/null
  pg_pid=$(head -1 "$pg_dir/data/postmaster.pid")
  echo "export VANTELO_PG_PID=$pg_pid" >>"$env_file"
  PGPASSWORD=$password "$pg_bin/psql" -q -h 127.0.0.1 -p "$pg_port" -U postgres -d postgres -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE vantelo LOGIN PASSWORD '$password'" -c "CREATE DATABASE vantelo_test OWNER vantelo" >/dev/null
  echo "export VANTELO_TEST_PG='host=127.0.0.1 port=$pg_port dbname=vantelo_test user=vantelo password=$password'" \
    >>"$env_file"
  echo "PostgreSQL ready on 127.0.0.1:$pg_port (pid $pg_pid)"
else
  echo "PostgreSQL server not installed (run scripts/install-deps.sh)" >&2
fi

# ---- MariaDB ----
if command -v mariadbd >/dev/null 2>&1 || [ -x /usr/sbin/mariadbd ]; then
  my_user=mysql; [ "$(id -u)" -eq 0 ] || my_user=$(id -un)
  my_dir="$dir/my"; mkdir -p "$my_dir"; chown "$my_user" "$my_dir"
  my_port=$(free_port)
  mariadb-install-db --no-defaults --user="$my_user" --datadir="$my_dir/data" --auth-root-authentication-method=socket \
    --skip-test-db >"$dir/my-init.log" 2>&1
  mariadbd_bin=$(command -v mariadbd || echo /usr/sbin/mariadbd)
  "$mariadbd_bin" --no-defaults --user="$my_user" --datadir="$my_dir/data" --socket="$my_dir/mysqld.sock" \
    --port="$my_port" --bind-address=127.0.0.1 --pid-file="$my_dir/mysqld.pid" --skip-log-bin \
    --innodb-flush-log-at-trx-commit=0 --innodb-buffer-pool-size=64M >"$dir/my.log" 2>&1 &
  my_pid=$!
  echo "export VANTELO_MYSQL_PID=$my_pid" >>"$env_file"
  for _ in $(seq 1 120); do
    if mariadb-admin --no-defaults -S "$my_dir/mysqld.sock" -u root ping >/dev/null 2>&1; then break; fi
    if ! kill -0 "$my_pid" 2>/dev/null; then echo "MariaDB did not start:" >&2; tail -20 "$dir/my.log" >&2; exit 1; fi
    sleep 0.25
  done
  mariadb --no-defaults -S "$my_dir/mysqld.sock" -u root -e "
    CREATE DATABASE vantelo_test CHARACTER SET utf8mb4;
    CREATE USER 'vantelo'@'127.0.0.1' IDENTIFIED BY '$password';
    CREATE USER 'vantelo'@'localhost' IDENTIFIED BY '$password';
    GRANT ALL ON vantelo_test.* TO 'vantelo'@'127.0.0.1';
    GRANT ALL ON vantelo_test.* TO 'vantelo'@'localhost';"
  echo "export VANTELO_TEST_MYSQL='host=127.0.0.1 port=$my_port dbname=vantelo_test user=vantelo password=$password'" \
    >>"$env_file"
  echo "MariaDB ready on 127.0.0.1:$my_port (pid $my_pid)"
else
  echo "MariaDB server not installed (run scripts/install-deps.sh)" >&2
fi
echo "Connection facts written to $env_file"
