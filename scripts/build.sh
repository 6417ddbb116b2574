#!/usr/bin/env bash
# Configures and builds the project into a build folder.
#   scripts/build.sh [release|test]   (default: release)
# release: optimised build in build/release; test: sanitized build with tests in build/test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release) dir="$root/build/release"; opts=(-DCMAKE_BUILD_TYPE=Release -DVANTELO_BUILD_TESTS=OFF -DVANTELO_BUILD_BENCH=ON) ;;
  test)    dir="$root/build/test";    opts=(-DCMAKE_BUILD_TYPE=Debug -DVANTELO_SANITIZE=ON -DVANTELO_BUILD_TESTS=ON -DVANTELO_BUILD_BENCH=OFF -DVANTELO_WERROR=ON) ;;
  *) echo "usage: $0 [release|test]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
