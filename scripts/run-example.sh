#!/usr/bin/env bash
# Installs what is needed, builds the library and runs the example program on the built-in defaults.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release
"$root/build/release/examples/vantelo-example" "$@"
