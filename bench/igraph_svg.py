"""igraph's side of bench/compare: reads the GraphML twin and writes SVG with
the positions it holds (no layout runs).

usage: /usr/bin/python3 igraph_svg.py INPUT.igraph.graphml OUTPUT.svg
"""
import sys

import igraph


def main(source, target):
    g = igraph.Graph.Read_GraphML(source)
    layout = igraph.Layout(list(zip(g.vs["x"], g.vs["y"])))
    g.write_svg(target, layout=layout, width=1000, height=1000)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
