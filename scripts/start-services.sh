#!/usr/bin/env bash
# Starts throwaway PostgreSQL 15 and MariaDB servers for the tests, on 127.0.0.1 and private ports,
# in a fresh temporary folder, each with a test database and a test user with a random password.
#   scripts/start-services.sh [env file]   (default: build/services.env)
# The env file exports VANTELO_TEST_PG and VANTELO_TEST_MYSQL ("host=... port=... dbname=...
# user=... password=..."), VANTELO_TEST_LDAP (a throwaway directory: "uri=... uris=... base=...
# admin=... password=... ca=...") and what scripts/stop-services.sh needs; source it before the tests.
# The tests' servers skip flushing to disk (they are thrown away, and the suite runs faster);
# VANTELO_SERVICES_DURABLE=1 starts them flushing every commit as a production server does, for
# the benchmarks whose figures must hold on such a server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
env_file=${1:-$root/build/services.env}
mkdir -p "$(dirname "$env_file")"

if [ -f "$env_file" ]; then
  # A previous run that was not stopped: stop it first so its servers do not linger.
  bash "$root/scripts/stop-services.sh" "$env_file" || true
fi

durable=${VANTELO_SERVICES_DURABLE:-0}
if [ "$durable" = 1 ]; then
  pg_durability=""
  my_durability="--innodb-flush-log-at-trx-commit=1"
else
  pg_durability="-c fsync=off"
  my_durability="--innodb-flush-log-at-trx-commit=0"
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

# A free port is only free when it is looked at: a server of another job may take it before ours
# binds it, so each server is started on a fresh port again when it could not start.
attempts=5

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
  as_user "$pg_user" "$pg_bin/initdb" -D "$pg_dir/data" -U postgres -A scram-sha-256 --pwfile="$dir/pg.pw" \
    -E UTF8 --locale=C.UTF-8 >"$dir/pg-init.log" 2>&1
  pg_started=0
  for _ in $(seq 1 $attempts); do
    pg_port=$(free_port)
    if as_user "$pg_user" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/pg.log" -w -t 120 \
      -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $pg_dir $pg_durability" start >/dev/null; then
      pg_started=1; break
    fi
  done
  if [ "$pg_started" != 1 ]; then echo "PostgreSQL did not start:" >&2; tail -20 "$pg_dir/pg.log" >&2; exit 1; fi
  pg_pid=$(head -1 "$pg_dir/data/postmaster.pid")
  echo "export VANTELO_PG_PID=$pg_pid" >>"$env_file"
  PGPASSWORD=$password "$pg_bin/psql" -q -h 127.0.0.1 -p "$pg_port" -U postgres -d postgres -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE vantelo LOGIN PASSWORD '$password'" -c "CREATE DATABASE vantelo_test OWNER vantelo" >/dev/null
  echo "export VANTELO_TEST_PG='host=127.0.0.1 port=$pg_port dbname=vantelo_test user=vantelo password=$password'" \
    >>"$env_file"
  echo "PostgreSQL ready on 127.0.0.1:$pg_port (pid $pg_pid, durable: $durable)"
else
  echo "PostgreSQL server not installed (run scripts/install-deps.sh)" >&2
fi

# ---- MariaDB ----
if command -v mariadbd >/dev/null 2>&1 || [ -x /usr/sbin/mariadbd ]; then
  my_user=mysql; [ "$(id -u)" -eq 0 ] || my_user=$(id -un)
  my_dir="$dir/my"; mkdir -p "$my_dir"; chown "$my_user" "$my_dir"
  mariadb-install-db --no-defaults --user="$my_user" --datadir="$my_dir/data" --auth-root-authentication-method=socket \
    --skip-test-db >"$dir/my-init.log" 2>&1
  mariadbd_bin=$(command -v mariadbd || echo /usr/sbin/mariadbd)
  my_ready=0
  for _ in $(seq 1 $attempts); do
    my_port=$(free_port)
    "$mariadbd_bin" --no-defaults --user="$my_user" --datadir="$my_dir/data" --socket="$my_dir/mysqld.sock" \
      --port="$my_port" --bind-address=127.0.0.1 --pid-file="$my_dir/mysqld.pid" --skip-log-bin \
      $my_durability --innodb-buffer-pool-size=64M >>"$dir/my.log" 2>&1 &
    my_pid=$!
    # Up to two minutes: a loaded machine starts it slowly. A server that ended (its port taken)
    # is started again on another port.
    for _ in $(seq 1 480); do
      if mariadb-admin --no-defaults -S "$my_dir/mysqld.sock" -u root ping >/dev/null 2>&1; then my_ready=1; break; fi
      kill -0 "$my_pid" 2>/dev/null || break
      sleep 0.25
    done
    [ "$my_ready" = 1 ] && break
    kill "$my_pid" 2>/dev/null && wait "$my_pid" 2>/dev/null || true
  done
  if [ "$my_ready" != 1 ]; then echo "MariaDB did not start:" >&2; tail -20 "$dir/my.log" >&2; exit 1; fi
  echo "export VANTELO_MYSQL_PID=$my_pid" >>"$env_file"
  mariadb --no-defaults -S "$my_dir/mysqld.sock" -u root -e "
    CREATE DATABASE vantelo_test CHARACTER SET utf8mb4;
    CREATE USER 'vantelo'@'127.0.0.1' IDENTIFIED BY '$password';
    CREATE USER 'vantelo'@'localhost' IDENTIFIED BY '$password';
    GRANT ALL ON vantelo_test.* TO 'vantelo'@'127.0.0.1';
    GRANT ALL ON vantelo_test.* TO 'vantelo'@'localhost';"
  echo "export VANTELO_TEST_MYSQL='host=127.0.0.1 port=$my_port dbname=vantelo_test user=vantelo password=$password'" \
    >>"$env_file"
  echo "MariaDB ready on 127.0.0.1:$my_port (pid $my_pid, durable: $durable)"
else
  echo "MariaDB server not installed (run scripts/install-deps.sh)" >&2
fi
# ---- Directory (slapd) ----
# A throwaway LDAP directory with the few attributes of a Windows domain that the users' import
# reads, over TLS only for clients (ldaps:// and StartTLS on ldap://), with a certificate for
# 127.0.0.1 made here. Its data live in a folder beside the env file, removed by stop-services.sh.
if [ -x /usr/sbin/slapd ] && command -v ldapadd >/dev/null 2>&1; then
  ldap_dir="$(cd "$(dirname "$env_file")" && pwd)/slapd"
  rm -rf "$ldap_dir"; mkdir -p "$ldap_dir/db"
  echo "export VANTELO_LDAP_DIR='$ldap_dir'" >>"$env_file"
  ldap_pw=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
  openssl req -x509 -newkey rsa:2048 -nodes -days 7 -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
    -keyout "$ldap_dir/key.pem" -out "$ldap_dir/ca.pem" >"$ldap_dir/openssl.log" 2>&1
  chmod 600 "$ldap_dir/key.pem"
  cat >"$ldap_dir/test.schema" <<'SCHEMA'
attributetype ( 1.3.6.1.4.1.55555.1.1 NAME 'sAMAccountName'
  EQUALITY caseIgnoreMatch SUBSTR caseIgnoreSubstringsMatch ORDERING caseIgnoreOrderingMatch
  SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )
attributetype ( 1.3.6.1.4.1.55555.1.2 NAME 'objectCategory'
  EQUALITY caseIgnoreMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )
attributetype ( 1.3.6.1.4.1.55555.1.3 NAME 'userAccountControl'
  EQUALITY integerMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 SINGLE-VALUE )
attributetype ( 1.3.6.1.4.1.55555.1.4 NAME 'lockoutTime'
  EQUALITY integerMatch SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 SINGLE-VALUE )
objectclass ( 1.3.6.1.4.1.55555.2.1 NAME 'user' SUP inetOrgPerson STRUCTURAL
  MAY ( sAMAccountName $ objectCategory $ userAccountControl $ lockoutTime ) )
SCHEMA
  ldap_base="dc=vantelo,dc=test"
  ldap_admin="cn=admin,$ldap_base"
  cat >"$ldap_dir/slapd.conf" <<CONF
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
include $ldap_dir/test.schema
pidfile $ldap_dir/slapd.pid
modulepath /usr/lib/ldap
moduleload back_mdb
TLSCertificateFile $ldap_dir/ca.pem
TLSCertificateKeyFile $ldap_dir/key.pem
sizelimit unlimited
database mdb
maxsize 1073741824
suffix "$ldap_base"
rootdn "$ldap_admin"
rootpw $(slappasswd -s "$password" -h '{SSHA}')
directory $ldap_dir/db
index objectClass eq
index sAMAccountName eq
CONF
  chmod 600 "$ldap_dir/slapd.conf"
  ldap_pid=""
  for _ in $(seq 1 $attempts); do
    ldap_port=$(free_port); ldaps_port=$(free_port)
    while [ "$ldaps_port" = "$ldap_port" ]; do ldaps_port=$(free_port); done
    # It binds its ports before it detaches: a port taken meanwhile makes it fail here.
    /usr/sbin/slapd -f "$ldap_dir/slapd.conf" -h "ldap://127.0.0.1:$ldap_port/ ldaps://127.0.0.1:$ldaps_port/" \
      >>"$ldap_dir/slapd.log" 2>&1 || continue
    for _ in $(seq 1 1200); do [ -s "$ldap_dir/slapd.pid" ] && break; sleep 0.1; done
    ldap_pid=$(cat "$ldap_dir/slapd.pid" 2>/dev/null || true)
    break
  done
  if [ -z "$ldap_pid" ]; then echo "slapd did not start:" >&2; cat "$ldap_dir/slapd.log" >&2; exit 1; fi
  echo "export VANTELO_LDAP_PID=$ldap_pid" >>"$env_file"
  # Accounts: enabled with mail, enabled without mail, disabled, locked (by state or by time),
  # one that differs from another only in letter case, and a non-person entry of class user.
  ldap_n=0
  ldap_user() {  # name uac [mail] [extra line]; entries are numbered, names may differ only in case
    ldap_n=$((ldap_n + 1))
    printf 'dn: cn=compte%s,ou=Comptes,%s\nobjectClass: user\ncn: compte%s\nsn: %s\nsAMAccountName: %s\nobjectCategory: person\nuserAccountControl: %s\nuserPassword: %s\n' \
      "$ldap_n" "$ldap_base" "$ldap_n" "$1" "$1" "$2" "$password"
    [ -n "${3:-}" ] && printf 'mail: %s\n' "$3"
    [ -n "${4:-}" ] && printf '%s\n' "$4"
    printf '\n'
  }
  {
    printf 'dn: %s\nobjectClass: dcObject\nobjectClass: organization\no: vantelo\ndc: vantelo\n\n' "$ldap_base"
    printf 'dn: ou=Comptes,%s\nobjectClass: organizationalUnit\nou: Comptes\n\n' "$ldap_base"
    ldap_user alice 512 alice@vantelo.test
    ldap_user Bruno 512 bruno@vantelo.test
    ldap_user bruno 512 bruno.minuscule@vantelo.test
    ldap_user carole 512
    ldap_user denis 514 denis@vantelo.test
    ldap_user emma 528 emma@vantelo.test
    ldap_user fabien 512 fabien@vantelo.test "lockoutTime: 133000000000000000"
    # A person entry without an account name, and a computer account.
    printf 'dn: cn=sansnom,ou=Comptes,%s\nobjectClass: user\ncn: sansnom\nsn: sansnom\nobjectCategory: person\nuserAccountControl: 512\n\n' "$ldap_base"
    printf 'dn: cn=poste01,ou=Comptes,%s\nobjectClass: user\ncn: poste01\nsn: poste01\nsAMAccountName: POSTE01$\nobjectCategory: computer\nuserAccountControl: 4096\n\n' "$ldap_base"
  } >"$ldap_dir/comptes.ldif"
  LDAPTLS_CACERT="$ldap_dir/ca.pem" ldapadd -x -H "ldaps://127.0.0.1:$ldaps_port" -D "$ldap_admin" -y <(printf '%s' "$password") \
    -f "$ldap_dir/comptes.ldif" >"$ldap_dir/ldapadd.log" 2>&1 || { cat "$ldap_dir/ldapadd.log" >&2; exit 1; }
  echo "export VANTELO_TEST_LDAP='uri=ldap://127.0.0.1:$ldap_port uris=ldaps://127.0.0.1:$ldaps_port base=$ldap_base admin=$ldap_admin password=$password ca=$ldap_dir/ca.pem'" \
    >>"$env_file"
  echo "slapd ready on 127.0.0.1:$ldap_port and :$ldaps_port (pid $ldap_pid)"
else
  echo "slapd not installed (run scripts/install-deps.sh)" >&2
fi
echo "Connection facts written to $env_file"
