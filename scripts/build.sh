#!/usr/bin/env bash
# Configures and builds the project into a build folder.
#   scripts/build.sh [release|test|tsan]   (default: release)
# release: optimised build in build/release; test: sanitized build with tests in build/test;
# tsan: the automation tests under ThreadSanitizer in build/tsan (not part of CI's run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release) dir="$root/build/release"; opts=(-DCMAKE_BUILD_TYPE=Release -DVANTELO_BUILD_TESTS=OFF -DVANTELO_BUILD_BENCH=ON) ;;
  test)    dir="$root/build/test";    opts=(-DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE=ON -DVANTELO_BUILD_TESTS=ON -DVANTELO_BUILD_BENCH=OFF -DVANTELO_WERROR=ON) ;;
  tsan)    dir="$root/build/tsan";    opts=(-DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE_THREAD=ON -DVANTELO_BUILD_TESTS=ON -DVANTELO_BUILD_BENCH=OFF -DVANTELO_WERROR=ON) ;;
  *) echo "usage: $0 [release|test|tsan]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
if [ "$kind" = tsan ]; then
  cmake --build "$dir" --parallel "$(nproc)" --target test_automation
  exec "$dir/automation/test_automation" --gtest_filter='ReportExecution.Async*:ReportExecution.Calls*'
fi
cmake --build "$dir" --parallel "$(nproc)"
