#!/usr/bin/env bash
# Two Linux users of one machine each create the built-in databases with the embedded engine
# (vantelo-example, FIREBIRD_LOCK unset): the second must not be shut out by the lock folder the
# first one left. Each gets a private lock folder of his own; FIREBIRD_LOCK, when set, still
# decides. Needs root to make a throwaway user: skipped (77) otherwise.
#
#   test-two-users.sh <path of vantelo-example>
set -euo pipefail
program=$(readlink -f "$1")
if [[ $(id -u) != 0 ]] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null; then
  echo "SKIPPED: needs root, useradd and runuser to make a second user"
  exit 77
fi
fail() { echo "FAILED: $*" >&2; exit 1; }
# The second user must reach the program: every folder above it readable and searchable.
if ! runuser -u nobody -- test -x "$program" 2>/dev/null; then
  echo "SKIPPED: other users cannot run $program"
  exit 77
fi
work=$(mktemp -d)
chmod 755 "$work"
user="vtfb$$"
useradd --system --no-create-home --home-dir "$work/$user" --shell /usr/sbin/nologin "$user"
uid=$(id -u "$user")
cleanup() {
  rm -rf "$work" "/tmp/vantelo-firebird-$uid"
  userdel "$user" >/dev/null 2>&1 || true
}
trap cleanup EXIT
# A sanitized build: the engines' client libraries keep process-lifetime caches that they never free.
printf '%s\n' leak:libicuuc.so leak:libfbclient.so leak:libEngine12.so leak:libkrb5support.so \
  leak:libgssapi_krb5.so leak:_dlerror_run >"$work/lsan.supp"
chmod 644 "$work/lsan.supp"

run_as() {  # user (or "" for the current one), folder, [FIREBIRD_LOCK]
  local dir=$2
  mkdir -p "$dir"
  [[ -n "$1" ]] && chown "$1" "$dir"
  local environment=(env -u FIREBIRD_LOCK HOME="$dir" VANTELO_DATA_DIR="$dir/data" VANTELO_JOURNAL_DIR="$dir/journal"
    VANTELO_SETTINGS_USER="$dir/settings/user" VANTELO_SETTINGS_MACHINE="$dir/settings/machine"
    VANTELO_SETTINGS_USERS="$dir/settings/users" LSAN_OPTIONS="suppressions=$work/lsan.supp")
  [[ -n "${3:-}" ]] && environment+=(FIREBIRD_LOCK="$3")
  if [[ -n "$1" ]]; then
    (cd "$dir" && runuser -u "$1" -- "${environment[@]}" "$program") >"$dir.out" 2>&1
  else
    (cd "$dir" && "${environment[@]}" "$program") >"$dir.out" 2>&1
  fi
}

echo "== first user: $(id -un)"
run_as "" "$work/first" || { cat "$work/first.out"; fail "the first user's run"; }
grep -q "Demonstration" "$work/first.out" || { cat "$work/first.out"; fail "first user: no demonstration database"; }
echo "== second user: $user"
run_as "$user" "$work/second" || { cat "$work/second.out"; fail "the second user cannot use the embedded engine"; }
grep -q "Demonstration" "$work/second.out" || { cat "$work/second.out"; fail "second user: no demonstration database"; }
[[ -f "$work/second/data/Demonstration.zrd" ]] || fail "second user: no Demonstration.zrd"
lock="/tmp/vantelo-firebird-$uid"
[[ -d "$lock" ]] || fail "no lock folder $lock for the second user"
[[ "$(stat -c '%U %a' "$lock")" == "$user 700" ]] || fail "lock folder $lock: $(stat -c '%U %a' "$lock")"

echo "== FIREBIRD_LOCK still decides"
run_as "$user" "$work/third" "$work/third/lock" || { cat "$work/third.out"; fail "run with FIREBIRD_LOCK"; }
[[ -n "$(find "$work/third/lock" -mindepth 1 -print -quit 2>/dev/null)" ]] || fail "FIREBIRD_LOCK folder unused"
echo "two users: all checks passed"
