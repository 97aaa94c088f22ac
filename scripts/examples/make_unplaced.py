#!/usr/bin/python3
"""Writes graphs without node positions, of the kinds users find as GraphML
in public repositories, into a folder (default build/unplaced), and with
--pictures also what igraph's plot draws of each; with --examples only the
pathway, into examples/networkx-pathway.graphml:

  karate.graphml    Zachary's karate club as igraph writes it (34 nodes)
  lesmis.graphml    Les Miserables co-occurrences as networkx writes it (77)
  pathway.graphml   glycolysis and the citric acid cycle, metabolites and
                    the reactions between them, directed (a cycle included)
  league.graphml    a sports league: 115 teams in 12 conferences, each team
                    playing most of its conference and a few others
  hierarchy.graphml a directed tree of 3 levels below a root, 40 nodes

Needs Debian's python3-networkx and python3-igraph (python3-matplotlib for
the pictures); the same files come out on every run.
"""

import argparse
import os
import random

import igraph
import networkx

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Substrate -> product of each step, as textbooks draw the two pathways.
PATHWAY = [
    ("glucose", "glucose 6-phosphate"), ("glucose 6-phosphate", "fructose 6-phosphate"),
    ("fructose 6-phosphate", "fructose 1,6-bisphosphate"), ("fructose 1,6-bisphosphate", "dihydroxyacetone phosphate"),
    ("fructose 1,6-bisphosphate", "glyceraldehyde 3-phosphate"),
    ("dihydroxyacetone phosphate", "glyceraldehyde 3-phosphate"),
    ("glyceraldehyde 3-phosphate", "1,3-bisphosphoglycerate"), ("1,3-bisphosphoglycerate", "3-phosphoglycerate"),
    ("3-phosphoglycerate", "2-phosphoglycerate"), ("2-phosphoglycerate", "phosphoenolpyruvate"),
    ("phosphoenolpyruvate", "pyruvate"), ("pyruvate", "acetyl-CoA"), ("pyruvate", "lactate"),
    ("acetyl-CoA", "citrate"), ("oxaloacetate", "citrate"), ("citrate", "cis-aconitate"),
    ("cis-aconitate", "isocitrate"), ("isocitrate", "alpha-ketoglutarate"), ("alpha-ketoglutarate", "succinyl-CoA"),
    ("succinyl-CoA", "succinate"), ("succinate", "fumarate"), ("fumarate", "malate"), ("malate", "oxaloacetate"),
    ("ATP", "ADP"), ("NAD+", "NADH"), ("glucose", "ATP"), ("fructose 6-phosphate", "ATP"),
    ("1,3-bisphosphoglycerate", "ADP"), ("phosphoenolpyruvate", "ADP"), ("glyceraldehyde 3-phosphate", "NAD+"),
    ("isocitrate", "NAD+"), ("alpha-ketoglutarate", "NAD+"), ("malate", "NAD+"), ("pyruvate", "NAD+"),
]


def karate(folder):
    graph = igraph.Graph.Famous("Zachary")
    graph.vs["name"] = [str(i) for i in range(graph.vcount())]
    path = os.path.join(folder, "karate.graphml")
    graph.write_graphml(path)
    return path, graph


def lesmis(folder):
    graph = networkx.les_miserables_graph()
    path = os.path.join(folder, "lesmis.graphml")
    networkx.write_graphml(graph, path)
    return path, igraph.Graph.from_networkx(graph)


def pathway(folder, name="pathway.graphml"):
    graph = networkx.DiGraph()
    for source, target in PATHWAY:
        graph.add_edge(source, target)
    for node in graph.nodes:
        graph.nodes[node]["label"] = node
    path = os.path.join(folder, name)
    networkx.write_graphml(graph, path)
    return path, igraph.Graph.from_networkx(graph)


def league(folder):
    rnd = random.Random(115)
    sizes = [10, 10, 9, 9, 10, 10, 8, 12, 9, 10, 9, 9]
    teams = []
    for conference, size in enumerate(sizes):
        teams += [(conference, i) for i in range(size)]
    graph = networkx.Graph()
    for index, (conference, _) in enumerate(teams):
        graph.add_node("team %d" % index, conference=conference)
    for a in range(len(teams)):
        for b in range(a + 1, len(teams)):
            same = teams[a][0] == teams[b][0]
            if rnd.random() < (0.8 if same else 0.035):
                graph.add_edge("team %d" % a, "team %d" % b)
    path = os.path.join(folder, "league.graphml")
    networkx.write_graphml(graph, path)
    return path, igraph.Graph.from_networkx(graph)


def hierarchy(folder):
    rnd = random.Random(40)
    graph = networkx.DiGraph()
    graph.add_node("root")
    level = ["root"]
    for depth in range(3):
        below = []
        for parent in level:
            for k in range(rnd.randint(1, 4) if depth else 3):
                child = "%s.%d" % (parent, k) if parent != "root" else str(k)
                graph.add_edge(parent, child)
                below.append(child)
        level = below
    path = os.path.join(folder, "hierarchy.graphml")
    networkx.write_graphml(graph, path)
    return path, igraph.Graph.from_networkx(graph)


def picture(graph, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    figure, axes = plt.subplots(figsize=(8, 8))
    igraph.plot(graph, target=axes)
    figure.savefig(path, dpi=100)
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?", default=os.path.join(ROOT, "build", "unplaced"))
    parser.add_argument("--pictures", action="store_true", help="also FILE.igraph.png, igraph's plot of each")
    parser.add_argument("--examples", action="store_true", help="only the pathway, into examples/")
    args = parser.parse_args()
    if args.examples:
        print(pathway(os.path.join(ROOT, "examples"), "networkx-pathway.graphml")[0])
        return
    os.makedirs(args.folder, exist_ok=True)
    for make in (karate, lesmis, pathway, league, hierarchy):
        path, graph = make(args.folder)
        print(path)
        if args.pictures:
            # The seed igraph's plot draws its random layouts from.
            random.seed(1)
            picture(graph, path[: -len(".graphml")] + ".igraph.png")


if __name__ == "__main__":
    main()
