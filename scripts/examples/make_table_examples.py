#!/usr/bin/python3
"""Writes the delimited-table example into examples/: a pair of tables as
Gephi's Data Laboratory exports them (Export table, comma-separated, a
header of Gephi's column names), written from Gephi's description of its
spreadsheet format:

  gephi-lesmis-table.csv   the edges of Les Miserables' characters (the
                           co-appearances networkx ships): Source, Target,
                           Type, Id, Label (empty), Weight.
  gephi-lesmis-table.nodes.csv   its nodes: Id, Label, the modularity class of
                           each, and the drawing a Gephi user keeps beside
                           it: x, y of a spring layout, a size that grows
                           with the degree, a colour for each class.

velmora-export examples/gephi-lesmis-table.csv --nodes examples/gephi-lesmis-table.nodes.csv
draws it. Needs Debian's python3-networkx; the same files come out on every
run of the same networkx and numpy.
"""

import csv
import math
import os

import networkx as nx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")
SEED = 11
# Gephi's default palette for partitions.
PALETTE = ["#a2d982", "#ffb4b4", "#6cc5e0", "#f0c36d", "#c9a0dc", "#9fd7c7", "#e3a869", "#b5b5b5"]


def write(name, header, rows):
    with open(os.path.join(EXAMPLES, name), "w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)


def main():
    graph = nx.les_miserables_graph()
    order = sorted(graph.nodes)
    classes = {}
    for number, members in enumerate(nx.community.greedy_modularity_communities(graph, weight="weight")):
        for member in members:
            classes[member] = number
    position = nx.spring_layout(graph, seed=SEED, weight="weight")
    ids = {name: str(i) for i, name in enumerate(order)}
    write("gephi-lesmis-table.nodes.csv", ["Id", "Label", "modularity_class", "x", "y", "size", "color"],
          [[ids[name], name, classes[name], round(1000 * position[name][0], 2), round(1000 * position[name][1], 2),
            round(10 + 4 * math.sqrt(graph.degree(name)), 2), PALETTE[classes[name] % len(PALETTE)]]
           for name in order])
    edges = sorted((min(ids[a], ids[b], key=int), max(ids[a], ids[b], key=int), data["weight"])
                   for a, b, data in graph.edges(data=True))
    edges.sort(key=lambda edge: (int(edge[0]), int(edge[1])))
    write("gephi-lesmis-table.csv", ["Source", "Target", "Type", "Id", "Label", "Weight"],
          [[source, target, "Undirected", i, "", float(weight)] for i, (source, target, weight) in enumerate(edges)])


if __name__ == "__main__":
    main()
