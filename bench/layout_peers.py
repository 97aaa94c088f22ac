"""The Python peers of bench/layout.py: reads an edge list (the node count on
its first line, then one edge "source target" a line), lays it out with
one of igraph's fr or drl or graph-tool's sfdp_layout, and writes the
positions, one "x y" line a node; prints the layout's own seconds. Every
peer is seeded, so that a run gives the same layouts as the last.

usage: /usr/bin/python3 layout_peers.py fr|drl|gt-sfdp EDGES POSITIONS
"""
import sys
import time


def read(path):
    with open(path) as f:
        n = int(f.readline())
        edges = [tuple(map(int, line.split())) for line in f if line.strip()]
    return n, edges


def main(tool, source, target):
    n, edges = read(source)
    if tool in ("fr", "drl"):
        import random
        import igraph
        g = igraph.Graph(n=n, edges=edges)
        # igraph draws from Python's generator: seeded, its layouts repeat from run to run.
        random.seed(1)
        start = time.perf_counter()
        xy = g.layout_fruchterman_reingold() if tool == "fr" else g.layout_drl()
        seconds = time.perf_counter() - start
        xy = list(xy)
    elif tool == "gt-sfdp":
        import graph_tool.all as gt
        import numpy
        g = gt.Graph(directed=False)
        g.add_vertex(n)
        g.add_edge_list(numpy.array(edges, dtype=numpy.int64).reshape(-1, 2))
        gt.seed_rng(1)
        start = time.perf_counter()
        pos = gt.sfdp_layout(g)
        seconds = time.perf_counter() - start
        xy = pos.get_2d_array([0, 1]).T.tolist()
    else:
        sys.exit(__doc__)
    with open(target, "w") as f:
        f.writelines("%r %r\n" % (x, y) for x, y in xy)
    print("%.6f" % seconds)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
