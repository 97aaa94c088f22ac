"""igraph's side of the edge list section of bench/compare: reads an edge
list (lines of two node numbers from 0), lays it out with
Fruchterman-Reingold (igraph's default settings) and writes SVG.

usage: /usr/bin/python3 igraph_edgelist_svg.py INPUT.edges OUTPUT.svg
"""
import sys

import igraph


def main(source, target):
    g = igraph.Graph.Read_Edgelist(source, directed=False)
    layout = g.layout_fruchterman_reingold()
    g.write_svg(target, layout=layout, width=1000, height=1000)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
