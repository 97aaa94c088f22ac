#!/usr/bin/env bash
# Lays out a few of the example graphs that Debian's Graphviz ships (package
# graphviz-doc) with dot -Tdot and neato -Tdot, into examples/graphviz-*.dot:
# drawings as Graphviz users keep them, which velmora-export reads as
# neato -n2 draws them.
#   scripts/examples/graphviz_examples.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/packages.sh"
ensure_packages graphviz graphviz-doc

graphs=/usr/share/doc/graphviz/examples/graphs
# example layout source: what each shows.
examples=(
  "clust4 dot directed/clust4.gv"      # clusters, filled and outlined, Mdiamond and Msquare
  "structs dot directed/structs.gv"    # records with ports
  "crazy dot directed/crazy.gv.gz"     # X11 colours, polygons of many sides, turned
  "table dot directed/table.gv"        # HTML-like labels
  "fsm dot directed/fsm.gv"            # doublecircle and circle, left to right
  "er neato undirected/ER.gv"          # neato's layout of an undirected graph, filled diamonds
)
for row in "${examples[@]}"; do
  read -r name layout source <<<"$row"
  input=$graphs/$source
  out=$root/examples/graphviz-$name.dot
  case "$input" in
    *.gz) gzip -dc "$input" | "$layout" -Tdot -o "$out" ;;
    *) "$layout" -Tdot "$input" -o "$out" ;;
  esac
  echo "$out"
done
