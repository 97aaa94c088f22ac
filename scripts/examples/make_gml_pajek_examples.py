#!/usr/bin/python3
"""Writes the GML and Pajek examples into examples/: those that networkx
and igraph write themselves, and two written by hand from the formats'
published descriptions, where Debian has no tool that writes them:

  networkx-florentine.gml  networkx's write_gml: the Florentine families,
                           its spring layout as x and y, the names as label.
  igraph-kite.gml          igraph's write_gml: Krackhardt's kite, its
                           Kamada-Kawai layout as x and y, colour names,
                           sizes in igraph's pixels.
  yed-network.gml          by hand, in yEd's form: graphics with the centre
                           of each box (y down), types, fills, outlines,
                           LabelGraphics, edges with Line points that begin
                           and end at their nodes.
  networkx-davis.net       networkx's write_pajek: the Southern women, a
                           two-mode network, its bipartite layout as x, y.
  igraph-zachary.net       igraph's write_pajek: the karate club, its layout
                           in the unit square, colours of the two factions.
  pajek-drawing.net        by hand, in Pajek's form with its drawing
                           parameters: coordinates in the unit square,
                           shapes, ic, bc, bw, lc, x_fact, y_fact, arcs with
                           their colours.

Needs Debian's python3-networkx and python3-igraph; the same files come
out on every run.
"""

import os
import random

import igraph
import networkx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")


def networkx_florentine():
    graph = networkx.florentine_families_graph()
    positions = networkx.spring_layout(graph, seed=11)
    for name, (x, y) in positions.items():
        graph.nodes[name]["x"] = round(float(x), 4)
        graph.nodes[name]["y"] = round(float(y), 4)
    networkx.write_gml(graph, os.path.join(EXAMPLES, "networkx-florentine.gml"))


def seeded_igraph(seed):
    random.seed(seed)
    igraph.set_random_number_generator(random)


def igraph_kite():
    seeded_igraph(3)
    graph = igraph.Graph.Famous("Krackhardt_Kite")
    layout = graph.layout("kk")
    graph.vs["x"] = [round(p[0], 4) for p in layout]
    graph.vs["y"] = [round(p[1], 4) for p in layout]
    graph.vs["label"] = list("ABCDEFGHIJ")
    degrees = graph.degree()
    graph.vs["size"] = [10 + 3 * d for d in degrees]
    graph.vs["color"] = ["orange" if d >= 5 else "lightblue" for d in degrees]
    graph.es["color"] = ["gray"] * graph.ecount()
    write_fixed_creator(graph.write_gml, os.path.join(EXAMPLES, "igraph-kite.gml"))


def write_fixed_creator(write, path):
    """igraph's Creator line holds the time of writing; the example keeps one."""
    write(path)
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines(True)
    if lines and lines[0].startswith("Creator"):
        lines[0] = 'Creator "igraph version %s"\n' % igraph.__version__
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)


def networkx_davis():
    graph = networkx.davis_southern_women_graph()
    women = [n for n, d in graph.nodes(data=True) if d["bipartite"] == 0]
    positions = networkx.bipartite_layout(graph, women)
    for name, (x, y) in positions.items():
        graph.nodes[name].clear()
        graph.nodes[name]["x"] = round(float(x), 4)
        graph.nodes[name]["y"] = round(float(y), 4)
    networkx.write_pajek(graph, os.path.join(EXAMPLES, "networkx-davis.net"))


def igraph_zachary():
    seeded_igraph(5)
    graph = igraph.Graph.Famous("Zachary")
    layout = graph.layout("fr")
    layout.fit_into((0, 0, 1, 1))
    graph.vs["x"] = [round(p[0], 4) for p in layout]
    graph.vs["y"] = [round(p[1], 4) for p in layout]
    graph.vs["id"] = ["member %d" % (i + 1) for i in range(graph.vcount())]
    # The two factions the club split into, as networkx's copy of Zachary's data has them.
    clubs = networkx.get_node_attributes(networkx.karate_club_graph(), "club")
    graph.vs["color"] = ["Orange" if clubs[i] == "Officer" else "SkyBlue" for i in range(graph.vcount())]
    graph.write_pajek(os.path.join(EXAMPLES, "igraph-zachary.net"))


YED_NETWORK = """Creator\t"yFiles"
Version\t"2.22"
graph
[
\thierarchic\t1
\tlabel\t""
\tdirected\t1
{nodes}{edges}]
"""

# id, label, x, y, w, h, type, fill, outline
YED_NODES = [
    (0, "Request", 120, 40, 100, 40, "roundrectangle", "#CCFFCC", "#000000"),
    (1, "Parse", 120, 130, 100, 40, "rectangle", "#FFCC00", "#000000"),
    (2, "Valid?", 120, 230, 70, 70, "diamond", "#99CCFF", "#336699"),
    (3, "Cache", 320, 130, 60, 60, "ellipse", "#E6CCFF", "#663399"),
    (4, "Answer", 120, 340, 100, 40, "hexagon", "#FF9999", "#990000"),
    (5, "Error", 320, 230, 90, 40, "octagon", "#FFFFFF", "#990000"),
]
# source, target, colour, points of the Line (the first and last at the ends' centres)
YED_EDGES = [
    (0, 1, "#000000", []),
    (1, 2, "#000000", []),
    (1, 3, "#663399", [(120, 130), (320, 130)]),
    (2, 4, "#000000", []),
    (2, 5, "#990000", [(120, 230), (320, 230)]),
    (3, 4, "#663399", [(320, 130), (400, 130), (400, 340), (120, 340)]),
]


def yed_network():
    nodes = ""
    for i, label, x, y, w, h, shape, fill, outline in YED_NODES:
        nodes += ('\tnode\n\t[\n\t\tid\t%d\n\t\tlabel\t"%s"\n\t\tgraphics\n\t\t[\n\t\t\tx\t%.1f\n\t\t\ty\t%.1f\n'
                  '\t\t\tw\t%.1f\n\t\t\th\t%.1f\n\t\t\ttype\t"%s"\n\t\t\traisedBorder\t0\n\t\t\tfill\t"%s"\n'
                  '\t\t\toutline\t"%s"\n\t\t]\n\t\tLabelGraphics\n\t\t[\n\t\t\ttext\t"%s"\n\t\t\tfontSize\t12\n'
                  '\t\t\tfontName\t"Dialog"\n\t\t\tanchor\t"c"\n\t\t]\n\t]\n'
                  % (i, label, x, y, w, h, shape, fill, outline, label))
    edges = ""
    for source, target, colour, points in YED_EDGES:
        line = ""
        if points:
            line = "\t\t\tLine\n\t\t\t[\n" + "".join(
                "\t\t\t\tpoint\n\t\t\t\t[\n\t\t\t\t\tx\t%.1f\n\t\t\t\t\ty\t%.1f\n\t\t\t\t]\n" % p for p in points) + \
                "\t\t\t]\n"
        edges += ('\tedge\n\t[\n\t\tsource\t%d\n\t\ttarget\t%d\n\t\tgraphics\n\t\t[\n\t\t\tfill\t"%s"\n'
                  '\t\t\twidth\t1.0\n\t\t\ttargetArrow\t"standard"\n%s\t\t]\n\t]\n' % (source, target, colour, line))
    with open(os.path.join(EXAMPLES, "yed-network.gml"), "w", encoding="utf-8") as f:
        f.write(YED_NETWORK.format(nodes=nodes, edges=edges))


PAJEK_DRAWING = """% A drawing in Pajek's form, with its drawing parameters.
*Network drawing
*Vertices 9
1 "Hub" 0.5000 0.5000 0.5000 ellipse ic Yellow bc Black bw 2 x_fact 2 y_fact 2
2 "North" 0.5000 0.1500 0.5000 box ic CadetBlue bc NavyBlue
3 "East" 0.8500 0.5000 0.5000 diamond ic Salmon bc BrickRed
4 "South" 0.5000 0.8500 0.5000 triangle ic LimeGreen bc ForestGreen
5 "West" 0.1500 0.5000 0.5000 ellipse ic Lavender bc Purple x_fact 1.5
6 "n1" 0.3500 0.0500 0.5000 ellipse ic White bc Gray
7 "n2" 0.6500 0.0500 0.5000 ellipse ic White bc Gray
8 "e1" 0.9500 0.3000 0.5000 box ic Peach bc Black y_fact 1.5
9 "s1" 0.6500 0.9000 0.5000 cross ic Black lc Red
*Arcs
1 2 1 c Blue
1 3 1 c Red
1 4 1 c Green
1 5 1 c Purple
*Edges
2 6 1 c Gray
2 7 1 c Gray
3 8 2 c BrickRed
4 9 1
"""


def pajek_drawing():
    with open(os.path.join(EXAMPLES, "pajek-drawing.net"), "w", encoding="utf-8") as f:
        f.write(PAJEK_DRAWING)


def main():
    networkx_florentine()
    igraph_kite()
    yed_network()
    networkx_davis()
    igraph_zachary()
    pajek_drawing()


if __name__ == "__main__":
    main()
