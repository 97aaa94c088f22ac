#!/usr/bin/python3
"""Writes the JSON example drawings into examples/, one of each form the
program reads, as each tool writes it:

  networkx-karate.json       networkx's node-link data (node_link_data) of
                             Zachary's karate club: its spring layout as each
                             node's pos, the colour of its club, a size that
                             grows with its degree, its number as label.
  networkx-florentine-cytoscape.json   networkx's Cytoscape JSON (cytoscape_data) of the
                             Florentine families; networkx writes no
                             positions, so each node gets its spring layout
                             position in Cytoscape's form (pixels, y down), as
                             Cytoscape holds it after a layout.
  cytoscape-yeast.cyjs       a .cyjs as Cytoscape exports a network
                             (File > Export > Network to File, Cytoscape JSON):
                             data and positions, no style; written from
                             Cytoscape's published description of the format.
  cytoscapejs-pathway.json   Cytoscape.js JSON as cy.json() writes it, with a
                             style array of plain selectors, literal values
                             and data() and mapData() mappers; from
                             Cytoscape.js's documentation of elements and styles.
  graphology-sigma.json      graphology's serialisation (graph.export()) of a
                             drawing for sigma.js: x, y, size, color and label
                             attributes; from graphology's documentation of
                             its serialisation.

Needs Debian's python3-networkx; the same files come out on every run of the
same networkx and numpy.
"""

import json
import math
import os

import networkx as nx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")
SEED = 11


def write(name, text):
    with open(os.path.join(EXAMPLES, name), "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


def rounded(value, digits=4):
    return round(float(value), digits)


def networkx_karate():
    graph = nx.karate_club_graph()
    position = nx.spring_layout(graph, seed=SEED)
    colours = {"Mr. Hi": "#1f77b4", "Officer": "#ff7f0e"}
    for node, data in graph.nodes(data=True):
        data["pos"] = [rounded(position[node][0]), rounded(position[node][1])]
        data["color"] = colours[data["club"]]
        data["size"] = rounded(0.03 + 0.012 * math.sqrt(graph.degree(node)), 3)
        data["label"] = str(node)
    # networkx writes a list of its edges' attributes; weights as they are.
    write("networkx-karate.json", json.dumps(nx.node_link_data(graph)))


def networkx_florentine():
    graph = nx.florentine_families_graph()
    position = nx.spring_layout(graph, seed=SEED)
    data = nx.cytoscape_data(graph)
    for element in data["elements"]["nodes"]:
        x, y = position[element["data"]["value"]]
        # Cytoscape's model coordinates: pixels, y down.
        element["position"] = {"x": rounded(400 * x, 1), "y": rounded(-400 * y, 1)}
    write("networkx-florentine-cytoscape.json", json.dumps(data))


def jackson(value, indent=0):
    """JSON as Cytoscape's exporter (Jackson's pretty printer) lays it out."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{ }"
        members = [pad + "  " + json.dumps(k) + " : " + jackson(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[ ]"
        return "[ " + ", ".join(jackson(v, indent) for v in value) + " ]"
    if isinstance(value, float):
        return repr(value)
    return json.dumps(value)


# A small yeast network as Cytoscape's sample galFiltered holds it: gene
# names, interactions "pp" (protein-protein) and "pd" (protein-DNA), and
# the positions of a layout in Cytoscape's pixels.
YEAST_NODES = [
    ("YKR026C", 1456.0, 1022.0), ("YGL122C", 1301.0, 889.0), ("YDR299W", 1612.0, 905.0),
    ("YGR218W", 1720.0, 1130.0), ("YOL123W", 1523.0, 1238.0), ("YLR197W", 1297.0, 1186.0),
    ("YPR102C", 1140.0, 1030.0), ("YIL133C", 1010.0, 1150.0), ("YNL050C", 1150.0, 760.0),
    ("YNL069C", 1430.0, 730.0), ("YJR022W", 1835.0, 960.0), ("YER116C", 1640.0, 1360.0),
]
YEAST_EDGES = [
    (0, 1, "pp"), (0, 2, "pp"), (0, 4, "pp"), (1, 5, "pd"), (1, 8, "pp"), (1, 9, "pp"), (2, 3, "pp"),
    (2, 10, "pd"), (3, 4, "pp"), (4, 11, "pp"), (5, 6, "pp"), (6, 7, "pd"), (7, 5, "pp"), (8, 9, "pp"),
]


def cytoscape_yeast():
    suid = 100
    nodes = []
    for name, x, y in YEAST_NODES:
        nodes.append({
            "data": {"id": str(suid), "shared_name": name, "name": name, "SUID": suid, "selected": False},
            "position": {"x": x, "y": y},
            "selected": False,
        })
        suid += 1
    edges = []
    for source, target, interaction in YEAST_EDGES:
        name = "%s (%s) %s" % (YEAST_NODES[source][0], interaction, YEAST_NODES[target][0])
        edges.append({
            "data": {"id": str(suid), "source": str(100 + source), "target": str(100 + target), "shared_name": name,
                     "shared_interaction": interaction, "name": name, "interaction": interaction, "SUID": suid,
                     "selected": False},
            "selected": False,
        })
        suid += 1
    document = {
        "format_version": "1.0",
        "generated_by": "cytoscape-3.10.1",
        "target_cytoscapejs_version": "~2.1",
        "data": {"shared_name": "yeast", "name": "yeast", "SUID": 52, "__Annotations": [], "selected": True},
        "elements": {"nodes": nodes, "edges": edges},
    }
    write("cytoscape-yeast.cyjs", jackson(document) + "\n")


# A small metabolic pathway: metabolites, the enzymes between them, their fluxes.
PATHWAY_NODES = [
    ("glc", "Glucose", "metabolite", 10, 60, 20), ("g6p", "Glucose-6-P", "metabolite", 180, 60, 45),
    ("f6p", "Fructose-6-P", "metabolite", 350, 60, 40), ("fbp", "Fructose-1,6-BP", "metabolite", 350, 220, 70),
    ("gap", "GAP", "metabolite", 180, 220, 90), ("pyr", "Pyruvate", "metabolite", 10, 220, 100),
    ("hk", "hexokinase", "enzyme", 95, 10, 0), ("pfk", "PFK", "enzyme", 420, 140, 0),
    ("pk", "pyruvate kinase", "enzyme", 95, 270, 0),
]
PATHWAY_EDGES = [
    ("glc", "g6p", 8.0), ("g6p", "f6p", 6.5), ("f6p", "fbp", 6.0), ("fbp", "gap", 11.0), ("gap", "pyr", 12.0),
    ("hk", "g6p", 1.0), ("pfk", "fbp", 1.0), ("pk", "pyr", 1.0),
]


def cytoscapejs_pathway():
    nodes = []
    for key, name, kind, x, y, level in PATHWAY_NODES:
        node = {"data": {"id": key, "name": name, "kind": kind}, "position": {"x": x, "y": y}, "group": "nodes",
                "removed": False, "selected": False, "selectable": True, "locked": False, "grabbable": True,
                "pannable": False, "classes": kind}
        if kind == "metabolite":
            node["data"]["level"] = level
        nodes.append(node)
    nodes[0]["classes"] = "metabolite source"
    edges = []
    for source, target, flux in PATHWAY_EDGES:
        edges.append({"data": {"id": source + "-" + target, "source": source, "target": target, "flux": flux},
                      "group": "edges", "removed": False, "selected": False,
                      "selectable": True, "locked": False, "grabbable": True, "pannable": True,
                      "classes": "catalysis" if flux == 1.0 else "reaction"})
    style = [
        {"selector": "node", "style": {"label": "data(name)", "background-color": "#888", "width": 36, "height": 36}},
        {"selector": ".metabolite",
         "style": {"background-color": "mapData(level, 0, 100, #d0e4f5, #08306b)", "shape": "ellipse"}},
        {"selector": ".enzyme",
         "style": {"shape": "round-rectangle", "background-color": "rgb(255, 204, 0)", "width": 70, "height": 26,
                   "border-width": 2, "border-color": "#996600"}},
        {"selector": "#glc", "style": {"border-width": 3, "border-color": "hsl(120, 60%, 35%)"}},
        {"selector": "edge", "style": {"width": "mapData(flux, 0, 12, 1, 8)", "line-color": "#9dbaea"}},
        {"selector": "edge.catalysis", "style": {"line-color": "rgba(153, 102, 0, 0.6)"}},
    ]
    document = {"elements": {"nodes": nodes, "edges": edges}, "style": style, "data": {}, "zoomingEnabled": True,
                "userZoomingEnabled": True, "zoom": 1, "minZoom": 1e-50, "maxZoom": 1e+50, "panningEnabled": True,
                "userPanningEnabled": True, "pan": {"x": 0, "y": 0}, "boxSelectionEnabled": True,
                "renderer": {"name": "canvas"}}
    write("cytoscapejs-pathway.json", json.dumps(document, separators=(",", ":")))


def graphology_sigma():
    graph = nx.les_miserables_graph()
    core = graph.subgraph([n for n in graph if graph.degree(n) >= 6]).copy()
    position = nx.spring_layout(core, seed=SEED, scale=100)
    communities = nx.community.louvain_communities(core, seed=SEED)
    palette = ["#e6194b", "#3cb44b", "#4363d8", "#f58231", "#911eb4", "#42d4f4"]
    community_of = {n: i for i, members in enumerate(communities) for n in members}
    nodes = []
    for name in sorted(core):
        nodes.append({"key": name, "attributes": {
            "x": rounded(position[name][0], 2), "y": rounded(position[name][1], 2),
            "size": rounded(2 + 1.5 * math.sqrt(core.degree(name)), 2),
            "color": palette[community_of[name] % len(palette)], "label": name}})
    edges = []
    for i, (source, target) in enumerate(sorted(core.edges())):
        edge = {"key": "geid_%d" % i, "source": source, "target": target,
                "attributes": {"size": 1, "color": "#ccc"}, "undirected": True}
        edges.append(edge)
    document = {"options": {"type": "undirected", "multi": False, "allowSelfLoops": True},
                "attributes": {"name": "Les Miserables, the characters of six scenes or more"},
                "nodes": nodes, "edges": edges}
    write("graphology-sigma.json", json.dumps(document, separators=(",", ":"), ensure_ascii=False))


def main():
    networkx_karate()
    networkx_florentine()
    cytoscape_yeast()
    cytoscapejs_pathway()
    graphology_sigma()


if __name__ == "__main__":
    main()
