#!/bin/bash
# Checks that a shared library exports exactly the given C symbols besides its C++ ones (and the
# linker's and sanitizers' own), and that its C++ API is exported at all.
#   check-c-exports.sh LIBRARY SYMBOL...
set -euo pipefail
library=$1
shift
expected=$(printf '%s\n' "$@" | sort)
symbols=$(nm -D --defined-only "$library" | awk '{print $3}')
actual=$(grep -v -E '^(_Z|__odr_asan|__asan|_init$|_fini$|__bss_start$|_edata$|_end$)' <<<"$symbols" | sort || true)
if [[ "$actual" != "$expected" ]]; then
  echo "C symbols of $library differ from the expected ones:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
if ! grep -q '^_Z' <<<"$symbols"; then
  echo "$library exports no C++ symbol"
  exit 1
fi
echo "C symbols of $library: $(echo $actual)"
