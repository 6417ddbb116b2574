#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent; the only place packages are named.
set -euo pipefail

PACKAGES=(
  # toolchain and build
  g++ cmake ninja-build pkg-config clang-14 libclang-rt-14-dev
  # test and benchmark frameworks
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libfmt-dev libpugixml-dev zlib1g-dev nettle-dev libpcre2-dev
  # database engines, client libraries and ODBC drivers
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  libpq-dev postgresql-15 libmariadb-dev mariadb-server libsqlite3-dev
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql odbc-mariadb
  # ODBC drivers standing in for OLE DB providers (SQL Server, Access read-only)
  tdsodbc odbc-mdbtools
  # workbook readers of file models
  libzip-dev libxml2-dev
  # compound-document storage of .xls workbooks
  libgsf-1-dev
  # TLS of the project-server channel, test certificates
  libssl-dev openssl
  # SMTP and FTP transport of the distributions; their loopback test servers
  libcurl4-openssl-dev python3-aiosmtpd python3-pyftpdlib python3-openssl
  # a reference reader of the delivered workbooks
  python3-openpyxl
  # directory authentication (throwaway slapd in the tests) and version control
  slapd ldap-utils libldap-dev subversion
  # windows module
  qt6-base-dev fonts-liberation2
  # the spreadsheet driver: the office, its SDK, MIME for single-file web pages, PDF rendering
  libreoffice-calc libreoffice-dev libgmime-3.0-dev poppler-utils
  # benchmark comparison
  sqlite3
  # SQL transpiler compared with the model SQL generation in the benchmarks
  python3-sqlglot
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
APT_OPTS=(-o DPkg::Lock::Timeout=600 -y -q --no-install-recommends --no-upgrade)
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -q
$SUDO apt-get install "${APT_OPTS[@]}" "${missing[@]}"
