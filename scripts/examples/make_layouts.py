#!/usr/bin/python3
"""Writes GraphML layouts as networkx and igraph write them, into
examples/, and with --pictures DIR also what each tool itself draws of them:

  networkx-lesmis.graphml  Les Miserables co-occurrences, networkx's spring
                           layout stored as node attributes x and y, the
                           names as label; no sizes or colours.
  igraph-karate.graphml    Zachary's karate club, igraph's Fruchterman-
                           Reingold layout as x and y, colour names, sizes
                           in igraph's pixels, labels.

Needs Debian's python3-networkx and python3-igraph (and python3-matplotlib
and python3-cairo for the pictures); the same files come out on every run.
"""

import argparse
import os
import random

import igraph
import networkx

# The drawings go to examples/, two folders up from this script.
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def networkx_lesmis(pictures):
    graph = networkx.les_miserables_graph()
    positions = networkx.spring_layout(graph, seed=3)
    for name, (x, y) in positions.items():
        graph.nodes[name]["x"] = round(float(x), 4)
        graph.nodes[name]["y"] = round(float(y), 4)
        graph.nodes[name]["label"] = name
    for _, _, data in graph.edges(data=True):
        data.pop("weight", None)
    networkx.write_graphml(graph, os.path.join(EXAMPLES, "networkx-lesmis.graphml"))
    if pictures:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        plt.figure(figsize=(9, 9))
        networkx.draw(graph, positions, with_labels=True, font_size=6, node_size=100)
        plt.savefig(os.path.join(pictures, "networkx-lesmis.tool.png"), dpi=80)


def igraph_karate(pictures):
    random.seed(5)
    igraph.set_random_number_generator(random)
    graph = igraph.Graph.Famous("Zachary")
    layout = graph.layout("fr")
    graph.vs["x"] = [round(p[0], 4) for p in layout]
    graph.vs["y"] = [round(p[1], 4) for p in layout]
    # The two clubs the members split into.
    club = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 16, 17, 19, 21}
    graph.vs["color"] = ["tomato" if v.index in club else "lightblue" for v in graph.vs]
    graph.vs["label"] = [str(v.index) for v in graph.vs]
    graph.vs["size"] = [30 if v.index in (0, 33) else 20 for v in graph.vs]
    graph.es["color"] = "gray"
    graph.write_graphml(os.path.join(EXAMPLES, "igraph-karate.graphml"))
    if pictures:
        igraph.plot(graph, os.path.join(pictures, "igraph-karate.tool.png"),
                    layout=list(zip(graph.vs["x"], graph.vs["y"])), bbox=(600, 600))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--pictures", help="a folder for what the tools draw themselves")
    args = parser.parse_args()
    if args.pictures:
        os.makedirs(args.pictures, exist_ok=True)
    networkx_lesmis(args.pictures)
    igraph_karate(args.pictures)


if __name__ == "__main__":
    main()
