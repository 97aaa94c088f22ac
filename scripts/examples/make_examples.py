#!/usr/bin/env python3
"""Writes the example drawings into examples/:

  gallery.graphml  every glyph name the SVG writer knows, labelled with its
                   name, one it does not know, and every edge shape with 0
                   to 3 bends, with rotation, borders and alpha;
  network.graphml  a few hundred nodes in six communities, laid out by a
                   simple force layout.

Only the standard library; the same files come out on every run.
"""

import math
import os
import random
from xml.sax.saxutils import escape, quoteattr

# The drawings go to examples/, two folders up from this script.
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")

GLYPHS = [
    "2D - Circle", "2D - Billboard", "2D - Cross", "2D - Diamond", "2D - Hexagone",
    "2D - Pentagone", "2D - Ring", "2D - Rounded Box", "2D - Square", "2D - Triangle",
    "2D - Window", "3D - ChristmasTree", "3D - Cone", "3D - Cube", "3D - Cube OutLined",
    "3D - Cube OutLined Transparent", "3D - Cylinder", "3D - Half Cylinder", "3D - Sphere",
    # The host knows this one, the writer does not: it gets the fallback circle.
    "2D - Star",
]
EDGE_SHAPES = ["Polyline", "Bezier Curve", "Catmull-Rom Spline", "Cubic B-Spline"]

# The view properties, each with the value that elements without one get.
KEYS = [
    ("viewLayout", "node", None),
    ("viewLayout", "edge", ""),
    ("viewColor", "all", "#5B8DB8FF"),
    ("viewShape", "node", "2D - Circle"),
    ("viewShape", "edge", "Polyline"),
    ("viewSize", "node", "4,4"),
    ("viewLabel", "node", ""),
    ("viewLabelColor", "node", "#202020"),
    ("viewBorderColor", "node", "#303030"),
    ("viewBorderWidth", "node", "0.2"),
    ("viewRotation", "node", "0"),
]


def number(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def point(x, y):
    return number(x) + "," + number(y)


def hex_colour(r, g, b, a=255):
    return "#%02X%02X%02X%02X" % (r, g, b, a)


class GraphmlWriter:
    def __init__(self, comment):
        self.lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- %s -->" % comment,
            '<graphml xmlns="http://graphml.graphdrawing.org/xmlns">',
        ]
        self.key_ids = {}
        for name, domain, default in KEYS:
            key_id = "%s_%s" % (name, domain)
            for kind in ("node", "edge"):
                if domain in (kind, "all"):
                    self.key_ids[(name, kind)] = key_id
            head = '  <key id=%s for="%s" attr.name=%s attr.type="string"' % (quoteattr(key_id), domain, quoteattr(name))
            if default is None:
                self.lines.append(head + "/>")
            else:
                self.lines.append(head + "><default>%s</default></key>" % escape(default))
        self.lines.append('  <graph id="G" edgedefault="directed">')
        self.nodes = 0
        self.edges = 0

    def _data(self, kind, values):
        return "".join('<data key=%s>%s</data>' % (quoteattr(self.key_ids[(name, kind)]), escape(str(value)))
                       for name, value in values.items())

    def node(self, **values):
        node_id = "n%d" % self.nodes
        self.nodes += 1
        self.lines.append('    <node id="%s">%s</node>' % (node_id, self._data("node", values)))
        return node_id

    def edge(self, source, target, **values):
        edge_id = "e%d" % self.edges
        self.edges += 1
        self.lines.append('    <edge id="%s" source="%s" target="%s">%s</edge>'
                          % (edge_id, source, target, self._data("edge", values)))

    def save(self, name):
        self.lines += ["  </graph>", "</graphml>", ""]
        with open(os.path.join(EXAMPLES, name), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(self.lines))


def gallery():
    g = GraphmlWriter("Every glyph and edge shape; made by make_examples.py")
    palette = [(230, 85, 13), (49, 130, 189), (49, 163, 84), (117, 107, 177), (222, 45, 38)]
    columns, dx, dy = 5, 30, 14
    for i, name in enumerate(GLYPHS):
        r, gr, b = palette[i % len(palette)]
        values = {
            "viewLayout": point((i % columns) * dx, 80 - (i // columns) * dy),
            "viewShape": name,
            "viewLabel": name,
            "viewColor": hex_colour(r, gr, b, 255 if i % 2 == 0 else 150),
            "viewSize": "6,6" if i % 4 else "8,5",
        }
        if i % 3 == 1:
            values["viewRotation"] = "20"
        if i % 3 == 2:
            values["viewBorderWidth"] = "0.8"
            values["viewBorderColor"] = hex_colour(20, 20, 20, 200)
        g.node(**values)

    # Transparent nodes that only hold a label, or widen the drawing's box so
    # that the labels at its edges stay on the canvas.
    hidden = "#00000000"

    def text_node(x, y, label=""):
        g.node(viewLayout=point(x, y), viewSize="1,1", viewColor=hidden, viewBorderColor=hidden,
               viewLabel=label, viewLabelColor="#000000")

    text_node(-10, 86)
    text_node(142, -36)
    # One row per edge shape, one edge per number of bends, between two small anchors.
    for row, shape in enumerate(EDGE_SHAPES):
        y = 22 - row * 14
        text_node(-8, y, shape)
        for bends in range(4):
            x0 = 16 + bends * 34
            x1 = x0 + 24
            text_node(x0 + 7, y + 6.5, "%d bend%s" % (bends, "" if bends == 1 else "s"))
            source = g.node(viewLayout=point(x0, y), viewSize="1.5,1.5", viewColor="#808080")
            target = g.node(viewLayout=point(x1, y), viewSize="1.5,1.5", viewColor="#808080")
            points = [point(x0 + (x1 - x0) * (k + 1) / (bends + 1), y + (4 if k % 2 == 0 else -4))
                      for k in range(bends)]
            r, gr, b = palette[row]
            g.edge(source, target, viewShape=shape, viewLayout=" ".join(points),
                   viewColor=hex_colour(r, gr, b, 200))
    g.save("gallery.graphml")


def network(seed=7, communities=6, per_community=50):
    rng = random.Random(seed)
    shapes = ["2D - Circle", "2D - Square", "2D - Hexagone", "2D - Triangle", "2D - Diamond", "2D - Rounded Box"]
    colours = [(31, 119, 180), (255, 127, 14), (44, 160, 44), (214, 39, 40), (148, 103, 189), (140, 86, 75)]
    group, pos = [], []
    for c in range(communities):
        angle = 2 * math.pi * c / communities
        cx, cy = 60 * math.cos(angle), 60 * math.sin(angle)
        for _ in range(per_community):
            group.append(c)
            pos.append([cx + rng.gauss(0, 15), cy + rng.gauss(0, 15)])
    n = len(pos)

    edges = set()
    for i in range(n):
        # Mostly within the community, nearest first; now and then across.
        mates = sorted((j for j in range(n) if j != i and group[j] == group[i]),
                       key=lambda j: (pos[i][0] - pos[j][0]) ** 2 + (pos[i][1] - pos[j][1]) ** 2)
        for j in mates[:2]:
            edges.add((min(i, j), max(i, j)))
        if rng.random() < 0.08:
            j = rng.randrange(n)
            if group[j] != group[i]:
                edges.add((min(i, j), max(i, j)))
    edges = sorted(edges)

    # Fruchterman-Reingold, a few rounds with a cooling step.
    k, step = 9.0, 6.0
    for _ in range(40):
        shift = [[0.0, 0.0] for _ in range(n)]
        for i in range(n):
            xi, yi = pos[i]
            for j in range(i + 1, n):
                dx, dy = xi - pos[j][0], yi - pos[j][1]
                d2 = dx * dx + dy * dy + 0.01
                f = k * k / d2
                shift[i][0] += dx * f
                shift[i][1] += dy * f
                shift[j][0] -= dx * f
                shift[j][1] -= dy * f
        for i, j in edges:
            dx, dy = pos[i][0] - pos[j][0], pos[i][1] - pos[j][1]
            d = math.sqrt(dx * dx + dy * dy) + 0.01
            f = d / k
            shift[i][0] -= dx * f
            shift[i][1] -= dy * f
            shift[j][0] += dx * f
            shift[j][1] += dy * f
        for i in range(n):
            length = math.hypot(*shift[i]) + 1e-9
            move = min(length, step)
            pos[i][0] += shift[i][0] / length * move
            pos[i][1] += shift[i][1] / length * move
        step *= 0.93

    degree = [0] * n
    for i, j in edges:
        degree[i] += 1
        degree[j] += 1
    g = GraphmlWriter("Six communities laid out by a force layout; made by make_examples.py")
    for i in range(n):
        r, gr, b = colours[group[i]]
        size = 2 + 0.5 * degree[i]
        g.node(viewLayout=point(*pos[i]), viewShape=shapes[group[i]], viewColor=hex_colour(r, gr, b, 220),
               viewSize=point(size, size), viewLabel="%s%d" % ("ABCDEF"[group[i]], i % per_community),
               viewBorderWidth="0.3")
    for i, j in edges:
        if group[i] == group[j]:
            g.edge("n%d" % i, "n%d" % j, viewColor="#60606090")
        else:
            # Across communities: a curve through a point beside the midpoint.
            mx, my = (pos[i][0] + pos[j][0]) / 2, (pos[i][1] + pos[j][1]) / 2
            dx, dy = pos[j][0] - pos[i][0], pos[j][1] - pos[i][1]
            g.edge("n%d" % i, "n%d" % j, viewShape="Bezier Curve", viewColor="#C0392BB0",
                   viewLayout=point(mx - dy * 0.2, my + dx * 0.2))
    g.save("network.graphml")


if __name__ == "__main__":
    gallery()
    network()
