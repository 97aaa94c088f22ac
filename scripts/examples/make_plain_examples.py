#!/usr/bin/python3
"""Writes the examples of the graphs kept without a drawing into examples/:
those that networkx, igraph, scipy and Graphviz write themselves, and two
written by hand from their tools' descriptions, where Debian has no tool
that writes them:

  networkx-florentine-families.edgelist
                           networkx's write_edgelist: the Florentine
                           families, each edge's data as a dict.
  networkx-karate-club.adjlist
                           networkx's write_adjlist: the karate club.
  networkx-lollipop.multiline_adjlist
                           networkx's write_multiline_adjlist, with a
                           weight on each edge.
  igraph-zachary-club.edges
                           igraph's write_edgelist: numbers from 0.
  igraph-krackhardt.ncol   igraph's write_ncol: names and weights.
  igraph-petersen.lgl      igraph's write_lgl: the Petersen graph, with
                           weights.
  igraph-tree.gw           igraph's write_leda: a directed tree, names.
  scipy-grid.mtx           scipy's mmwrite of a grid's adjacency matrix,
                           symmetric, with weights.
  graphviz-gxl-unix.gxl        Graphviz's gv2gxl of unix.gv laid out by dot:
                           positions in points.
  ucinet-friends.dl        by hand, in UCINET's DL: a full matrix with its
                           labels embedded.
  cytoscape-galactose.sif  by hand, in Cytoscape's SIF: a part of the
                           galactose network, pp and pd.

Needs Debian's python3-networkx, python3-igraph, python3-scipy and
graphviz (with graphviz-doc); the same files come out on every run.
"""

import os
import random
import subprocess

import igraph
import networkx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")


def example(name):
    return os.path.join(EXAMPLES, name)


def networkx_florentine():
    graph = networkx.florentine_families_graph()
    rng = random.Random(3)
    for u, v in graph.edges:
        graph.edges[u, v]["weight"] = rng.randint(1, 5)
        graph.edges[u, v]["kind"] = rng.choice(["marriage", "business"])
    networkx.write_edgelist(graph, example("networkx-florentine-families.edgelist"))


def networkx_karate():
    networkx.write_adjlist(networkx.karate_club_graph(), example("networkx-karate-club.adjlist"))


def fixed_header(path):
    """networkx's adjacency lists name the program and the time that wrote
    them in their first comments; the example keeps neither."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(True)
    lines = ["# written by networkx %s\n" % networkx.__version__] + [l for l in lines if not l.startswith("#")]
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def networkx_lollipop():
    graph = networkx.lollipop_graph(5, 4)
    for u, v in graph.edges:
        graph.edges[u, v]["weight"] = round(1 + (u + v) / 4, 2)
    networkx.write_multiline_adjlist(graph, example("networkx-lollipop.multiline_adjlist"))


def igraph_zachary():
    igraph.Graph.Famous("Zachary").write_edgelist(example("igraph-zachary-club.edges"))


def igraph_kite():
    graph = igraph.Graph.Famous("Krackhardt_Kite")
    graph.vs["name"] = ["Andre", "Beverly", "Carol", "Diane", "Ed", "Fernando", "Garth", "Heather", "Ike", "Jane"]
    graph.es["weight"] = [1 + (e.source + e.target) % 3 for e in graph.es]
    graph.write_ncol(example("igraph-krackhardt.ncol"))


def igraph_petersen():
    graph = igraph.Graph.Famous("Petersen")
    graph.vs["name"] = ["v%d" % i for i in range(graph.vcount())]
    graph.es["weight"] = [round(0.5 + e.index / 10, 1) for e in graph.es]
    graph.write_lgl(example("igraph-petersen.lgl"))


def igraph_tree():
    graph = igraph.Graph.Tree(15, 2, mode="out")
    graph.vs["name"] = ["task %d" % i for i in range(graph.vcount())]
    graph.write_leda(example("igraph-tree.gw"), names="name", weights=None)


def scipy_grid():
    import scipy.io
    import scipy.sparse
    graph = networkx.grid_2d_graph(5, 6)
    for u, v in graph.edges:
        graph.edges[u, v]["weight"] = 1 + (u[0] * v[1]) % 4
    matrix = networkx.to_scipy_sparse_array(graph, weight="weight", format="coo")
    scipy.io.mmwrite(example("scipy-grid.mtx"), scipy.sparse.coo_matrix(matrix), symmetry="symmetric",
                     field="integer")


def graphviz_unix():
    source = "/usr/share/doc/graphviz/examples/graphs/directed/unix.gv"
    laid = subprocess.run(["dot", "-Tdot", source], capture_output=True, text=True, check=True).stdout
    gxl = subprocess.run(["gv2gxl"], input=laid, capture_output=True, text=True, check=True).stdout
    with open(example("graphviz-gxl-unix.gxl"), "w", encoding="iso-8859-1") as f:
        f.write(gxl)


UCINET_FRIENDS = """DL N=6
FORMAT = FULLMATRIX
LABELS EMBEDDED
DATA:
        Ana  Ben  Cleo Dev  Eli  Fay
Ana     0    1    1    0    0    0
Ben     1    0    1    0    0    0
Cleo    1    1    0    1    0    0
Dev     0    0    1    0    1    1
Eli     0    0    0    1    0    1
Fay     0    0    0    1    1    0
"""

# The galactose network of Cytoscape's sample data, in part: protein-protein
# (pp) and protein-DNA (pd) interactions, several targets on a line.
CYTOSCAPE_GALACTOSE = """YKR026C pp YGL122C
YGR218W pp YGL097W
YGL097W pp YOR204W
YLR249W pp YBR118W YLR293C
YLR293C pp YGL097W
YGL122C pp YOL123W
YOR204W pp YBR118W
YMR021C pd YGR088W
YOL123W pp YGL044C
YGL044C pp YMR117C YPR080W
YMR117C pp YPR080W
YPR080W pp YBR118W
YCR084C pp YBR112C YCL067C
YIL061C pp YDL013W
YDL013W pp YER022W
YER022W pd YGL035C YPL248C
YGL035C pd YLR377C YIL162W
YPL248C pd YBR020W YBR019C YBR018C YLR081W
YBR020W pp YGL035C
YLR081W pp YML051W
YML051W pp YPL248C
YBR019C pd YDR009W
"""


def by_hand():
    with open(example("ucinet-friends.dl"), "w", encoding="utf-8") as f:
        f.write(UCINET_FRIENDS)
    with open(example("cytoscape-galactose.sif"), "w", encoding="utf-8") as f:
        f.write(CYTOSCAPE_GALACTOSE)


def main():
    networkx_florentine()
    networkx_karate()
    fixed_header(example("networkx-karate-club.adjlist"))
    networkx_lollipop()
    fixed_header(example("networkx-lollipop.multiline_adjlist"))
    igraph_zachary()
    igraph_kite()
    igraph_petersen()
    igraph_tree()
    scipy_grid()
    graphviz_unix()
    by_hand()


if __name__ == "__main__":
    main()
