#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time over its seed corpus.
#   scripts/run-fuzz.sh [seconds per target]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
dir="$root/build/fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTELO_BUILD_FUZZ=ON -DVANTELO_BUILD_TESTS=OFF -DVANTELO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
status=0
for exe in "$dir"/fuzz/fuzz_*; do
  name=$(basename "$exe"); name=${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name/." "$work/"
  echo "fuzz $name: ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -print_final_stats=0 "$work" \
       >"$work.log" 2>&1; then
    echo "fuzz $name FAILED"; tail -40 "$work.log"; status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
