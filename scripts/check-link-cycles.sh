#!/usr/bin/env bash
# Fails when library targets link each other in a cycle, directly or through other libraries.
#   check-link-cycles.sh <graph.dot>
#       checks a target graph written by `cmake --graphviz`;
#   check-link-cycles.sh --configure <source-dir> <work-dir> [cmake options...]
#       configures <source-dir> into <work-dir> (libraries only in the graph) and checks its graph.
set -euo pipefail
if [ "${1:-}" = --configure ]; then
  src=$2 dir=$3
  shift 3
  mkdir -p "$dir"
  # Programs and outside libraries cannot close a cycle between our libraries; leave them out.
  cat >"$dir/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_EXECUTABLES FALSE)
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
OPTIONS
  if ! cmake -S "$src" -B "$dir" -G Ninja "$@" --graphviz="$dir/libraries.dot" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    echo "check-link-cycles: configuring $src failed" >&2
    exit 2
  fi
  set -- "$dir/libraries.dot"
fi
dot=${1:?usage: check-link-cycles.sh <graph.dot> | --configure <source-dir> <work-dir> [cmake options...]}
[ -r "$dot" ] || { echo "check-link-cycles: cannot read $dot" >&2; exit 2; }
# Nodes:  "node3" [ label = "vantelo_model", shape = octagon ];
# Edges:  "node3" -> "node1"  [ style = dotted ] // vantelo_model -> vantelo_connectivity
pairs=$(awk '
  /^[[:space:]]*"node[0-9]+"[[:space:]]*\[[[:space:]]*label/ {
    match($0, /label = "[^"]*"/); name[substr($1, 2, length($1) - 2)] = substr($0, RSTART + 9, RLENGTH - 10); next }
  /^[[:space:]]*"node[0-9]+"[[:space:]]*->/ {
    from = $1; to = $3; gsub(/"/, "", from); gsub(/"/, "", to); edges[++n] = from " " to }
  END { for (i = 1; i <= n; ++i) { split(edges[i], e, " "); print name[e[1]], name[e[2]] } }' "$dot")
count=$(printf '%s\n' "$pairs" | grep -c . || true)
if ! loop=$(printf '%s\n' "$pairs" | tsort 2>&1 >/dev/null); then
  echo "check-link-cycles: library targets link each other in a cycle:" >&2
  printf '%s\n' "$loop" | grep -v '^tsort: .*loop' | sed 's/^tsort: /  /' >&2
  exit 1
fi
echo "check-link-cycles: no cycle among $count links between library targets"
