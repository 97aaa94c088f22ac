#!/usr/bin/python3
"""Writes networkx.gexf into examples/: the co-appearance network of
the characters of Les Miserables that networkx ships, laid out by its
spring layout, as networkx's write_gexf writes it (GEXF 1.2draft with viz).
Each node has a position, a size that grows with its degree and the colour
of its community; each edge the colour of its source's community when both
ends share it, grey otherwise, and a thickness that grows with its weight.

Needs python3-networkx (Debian); the same file comes out on every run of
the same networkx version.
"""

import os
import re

import networkx as nx

# The drawings go to examples/, two folders up from this script.
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
SEED = 7
# Coordinates in the hundreds, as Gephi's layouts give them.
SCALE = 400
GREY = (170, 170, 170)
PALETTE = [
    (230, 25, 75), (60, 180, 75), (0, 130, 200), (245, 130, 48), (145, 30, 180),
    (70, 240, 240), (240, 50, 230), (128, 128, 0), (0, 128, 128), (170, 110, 40),
]


def rgba(rgb, alpha=1.0):
    return {"r": rgb[0], "g": rgb[1], "b": rgb[2], "a": alpha}


def main():
    graph = nx.les_miserables_graph()
    position = nx.spring_layout(graph, seed=SEED, scale=SCALE, weight=None)
    communities = nx.community.louvain_communities(graph, seed=SEED)
    community_of = {name: i for i, members in enumerate(communities) for name in members}
    drawn = nx.Graph()
    for name in sorted(graph.nodes):
        community = community_of[name]
        degree = graph.degree(name)
        drawn.add_node(name, label=name, community=community, degree=degree, viz={
            "position": {"x": round(float(position[name][0]), 2), "y": round(float(position[name][1]), 2), "z": 0.0},
            "size": round(3 + 1.5 * degree ** 0.5, 2),
            "color": rgba(PALETTE[community % len(PALETTE)]),
        })
    for source, target, data in sorted(graph.edges(data=True)):
        same = community_of[source] == community_of[target]
        colour = PALETTE[community_of[source] % len(PALETTE)] if same else GREY
        drawn.add_edge(source, target, weight=data["weight"], viz={
            "color": rgba(colour, 0.6),
            "thickness": round(0.5 + 0.25 * data["weight"], 2),
        })
    path = os.path.join(EXAMPLES, "networkx.gexf")
    nx.write_gexf(drawn, path)
    # networkx dates the file with the day it was written; a fixed date keeps
    # the file the same from run to run.
    with open(path, encoding="utf-8") as file:
        text = re.sub(r'lastmodifieddate="[^"]*"', 'lastmodifieddate="2024-01-01"', file.read(), count=1)
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


if __name__ == "__main__":
    main()
