#!/usr/bin/env bash
# Installs what is needed, builds the sanitized test build, runs the fuzz targets for a few
# seconds each, then every test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" test
bash "$root/scripts/run-fuzz.sh" "${VANTELO_FUZZ_SECONDS:-5}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$root/build/test"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
