#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time over its seed corpus.
#   scripts/run-fuzz.sh [seconds per target]   (default 10)
# Everything a run leaves (its log, crash, leak and timeout inputs) goes under build/fuzz/runs/,
# never into the source tree. A target fails on a crash, a leak, a timeout or any undefined
# behaviour its log reports.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
dir="$root/build/fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTELO_BUILD_FUZZ=ON -DVANTELO_BUILD_TESTS=OFF -DVANTELO_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
runs="$dir/runs"
rm -rf "$runs"
mkdir -p "$runs"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for exe in "$dir"/fuzz/fuzz_*; do
  name=$(basename "$exe"); name=${name#fuzz_}
  work="$runs/$name/corpus"; artefacts="$runs/$name/artefacts"; log="$runs/$name/log.txt"
  mkdir -p "$work" "$artefacts"
  [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name/." "$work/"
  echo "fuzz $name: ${seconds}s"
  if ! (cd "$runs/$name" && "$exe" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$artefacts/" "$work" >"$log" 2>&1); then
    echo "fuzz $name FAILED (log and inputs in $runs/$name)"; tail -40 "$log"; status=1
  elif grep -q "runtime error:" "$log"; then
    echo "fuzz $name FAILED: undefined behaviour (log in $log)"; grep -m5 -A5 "runtime error:" "$log"; status=1
  fi
done
exit $status
