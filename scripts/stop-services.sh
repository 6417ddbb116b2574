#!/usr/bin/env bash
# Stops the servers that scripts/start-services.sh started, by process id, and removes their folder.
#   scripts/stop-services.sh [env file]   (default: build/services.env)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
env_file=${1:-$root/build/services.env}
[ -f "$env_file" ] || exit 0
VANTELO_PG_PID=""; VANTELO_MYSQL_PID=""; VANTELO_SERVICES_DIR=""; VANTELO_LDAP_PID=""; VANTELO_LDAP_DIR=""
# shellcheck disable=SC1090
source "$env_file"

stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

stop_pid "$VANTELO_PG_PID"
stop_pid "$VANTELO_MYSQL_PID"
stop_pid "$VANTELO_LDAP_PID"
case "$VANTELO_LDAP_DIR" in
  */slapd) rm -rf "$VANTELO_LDAP_DIR" ;;
esac
case "$VANTELO_SERVICES_DIR" in
  /tmp/vantelo-services.*) rm -rf "$VANTELO_SERVICES_DIR" ;;
esac
rm -f "$env_file"
