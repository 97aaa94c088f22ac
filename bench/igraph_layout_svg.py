"""igraph's side of the layout section of bench/compare: reads a GraphML file
without positions, lays it out with Fruchterman-Reingold (igraph's default
settings) and writes SVG.

usage: /usr/bin/python3 igraph_layout_svg.py INPUT.graphml OUTPUT.svg
"""
import sys

import igraph


def main(source, target):
    g = igraph.Graph.Read_GraphML(source)
    layout = g.layout_fruchterman_reingold()
    g.write_svg(target, layout=layout, width=1000, height=1000)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
