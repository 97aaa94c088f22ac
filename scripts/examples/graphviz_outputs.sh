#!/usr/bin/env bash
# Draws two of the example graphs that Debian's Graphviz ships (package
# graphviz-doc) into Graphviz's other outputs, as people hand a Graphviz
# layout to other programs: examples/graphviz-unix.plain (dot -Tplain:
# inches, y up, filled nodes) and examples/graphviz-clust.json (dot -Tjson:
# clusters, their colours and labels, with the drawing operations of xdot),
# which velmora-export reads as neato -n2 draws the same graph's -Tdot.
#   scripts/examples/graphviz_outputs.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/packages.sh"
ensure_packages graphviz graphviz-doc

graphs=/usr/share/doc/graphviz/examples/graphs
# example output source
examples=(
  "unix.plain plain directed/unix.gv"
  "clust.json json directed/clust.gv"
)
for row in "${examples[@]}"; do
  read -r name format source <<<"$row"
  out=$root/examples/graphviz-$name
  dot -T"$format" "$graphs/$source" -o "$out"
  echo "$out"
done
