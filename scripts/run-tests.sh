#!/usr/bin/env bash
# Installs what is needed, builds the sanitized test build, runs the fuzz targets for a few
# seconds each, then every test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" test
bash "$root/scripts/run-fuzz.sh" "${VANTELO_FUZZ_SECONDS:-5}"
# Throwaway database servers for the back-end tests, stopped on exit whatever happens.
services_env="$root/build/services.env"
trap 'bash "$root/scripts/stop-services.sh" "$services_env"' EXIT
bash "$root/scripts/start-services.sh" "$services_env"
# shellcheck disable=SC1090
source "$services_env"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$root/build/test"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
