#!/usr/bin/python3
"""Draws the boxes of a yEd or yFiles for HTML GraphML file as those tools
show them, y pointing down, for a side-by-side look at what the export
makes of the file:

  scripts/examples/draw_yfiles.py OUT_DIR FILE...   writes OUT_DIR/NAME.tool.png

Each node is its box in its shape, fill and border, its first label in the
middle (a group's at its top); each edge a line from centre to centre
through its bends. Needs Debian's python3-matplotlib.
"""

import os
import sys
import xml.etree.ElementTree as ET

import matplotlib

matplotlib.use("Agg")
import matplotlib.patches as patches  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402

GRAPHML = "{http://graphml.graphdrawing.org/xmlns}"
YED = "{http://www.yworks.com/xml/graphml}"
REALIZERS = ("ShapeNode", "GenericNode", "GenericGroupNode", "ImageNode", "SVGNode", "TableNode", "GroupNode")
EDGES = ("PolyLineEdge", "BezierEdge", "SplineEdge", "ArcEdge", "QuadCurveEdge", "GenericEdge")


def rgba(text, alpha_first=False):
    """#RRGGBB, #RRGGBBAA (yEd) or #AARRGGBB (yFiles for HTML) as matplotlib's (r, g, b, a)."""
    digits = text.lstrip("#")
    channels = [int(digits[i:i + 2], 16) / 255 for i in range(0, len(digits), 2)]
    if len(channels) == 4 and alpha_first:
        channels = channels[1:] + channels[:1]
    return tuple(channels + [1.0] * (4 - len(channels)))


def polygon(shape, x, y, w, h):
    """The outline of a shape in its box, or None for an ellipse or a rectangle."""
    cx, cy = x + w / 2, y + h / 2
    if shape == "diamond":
        return [(cx, y), (x + w, cy), (cx, y + h), (x, cy)]
    if shape == "hexagon":
        return [(x + w / 4, y), (x + 3 * w / 4, y), (x + w, cy), (x + 3 * w / 4, y + h), (x + w / 4, y + h), (x, cy)]
    if shape == "octagon":
        dx, dy = w * 0.29, h * 0.29
        return [(x + dx, y), (x + w - dx, y), (x + w, y + dy), (x + w, y + h - dy), (x + w - dx, y + h),
                (x + dx, y + h), (x, y + h - dy), (x, y + dy)]
    if shape == "triangle":
        return [(cx, y), (x + w, y + h), (x, y + h)]
    return None


def box_patch(node):
    x, y, w, h = node["box"]
    style = dict(facecolor=node["fill"], edgecolor=node["border"], linewidth=node["width"],
                 linestyle="--" if node["dashed"] else "-")
    shape = node["shape"]
    outline = polygon(shape, x, y, w, h)
    if outline:
        return patches.Polygon(outline, closed=True, **style)
    if shape in ("ellipse", "start1", "start2"):
        return patches.Ellipse((x + w / 2, y + h / 2), w, h, **style)
    if shape in ("roundrectangle", "terminator"):
        return patches.FancyBboxPatch((x, y), w, h, boxstyle="round,pad=0,rounding_size=%g" % (min(w, h) / 5), **style)
    return patches.Rectangle((x, y), w, h, **style)


def yed_node(graphics):
    """A node of a yEd file from its realizer, the active one of a group."""
    realizer = None
    for element in graphics:
        if element.tag == YED + "ProxyAutoBoundsNode":
            realizers = element.find(YED + "Realizers")
            realizer = list(realizers)[int(realizers.get("active", "0"))]
        elif element.tag[len(YED):] in REALIZERS:
            realizer = element
    if realizer is None:
        return None
    g = realizer.find(YED + "Geometry")
    fill = realizer.find(YED + "Fill")
    border = realizer.find(YED + "BorderStyle")
    shape = realizer.find(YED + "Shape")
    labels = [l for l in realizer.findall(YED + "NodeLabel") if l.get("visible") != "false" and (l.text or "").strip()]
    configuration = realizer.get("configuration", "")
    return {
        "box": [float(g.get(k)) for k in ("x", "y", "width", "height")],
        "fill": (0, 0, 0, 0) if fill is None or fill.get("transparent") == "true" or fill.get("hasColor") == "false"
        else rgba(fill.get("color", "#FFFFFF")),
        "border": (0, 0, 0, 0) if border is not None and border.get("hasColor") == "false"
        else rgba(border.get("color", "#000000") if border is not None else "#000000"),
        "width": float(border.get("width", "1")) if border is not None else 1.0,
        "dashed": border is not None and border.get("type", "line") != "line",
        "shape": shape.get("type") if shape is not None else configuration.rsplit(".", 1)[-1],
        "label": labels[0].text.strip() if labels else "",
        "label_color": rgba(labels[0].get("textColor", "#000000")) if labels else "black",
        "group": realizer.tag == YED + "GroupNode",
    }


def yed_edge(graphics):
    for element in graphics:
        if element.tag[len(YED):] in EDGES:
            style = element.find(YED + "LineStyle")
            points = [(float(p.get("x")), float(p.get("y"))) for p in element.iter(YED + "Point")]
            return {"bends": points, "color": rgba(style.get("color", "#000000")) if style is not None else "black",
                    "width": float(style.get("width", "1")) if style is not None else 1.0,
                    "curved": element.tag != YED + "PolyLineEdge"}
    return None


def local(tag):
    return tag.rsplit("}", 1)[-1]


def html_colour(text, shared):
    if text is None:
        return None
    if text.startswith("{"):
        target = shared.get(text.strip("{}").split()[-1])
        return html_colour(target.get("color") or target.get("fill"), shared) if target is not None else None
    if text.startswith("#"):
        return rgba(text, alpha_first=True)
    return text.lower()


def html_node(data, shared):
    node = {"box": None, "fill": "white", "border": "black", "width": 1.0, "dashed": False, "shape": "rectangle",
            "label": "", "label_color": "black", "group": False}
    for role, element in data:
        if role == "NodeGeometry":
            r = next(element.iter(), None)
            r = [e for e in element.iter() if local(e.tag) == "RectD"][0]
            node["box"] = [float(r.get(k)) for k in ("X", "Y", "Width", "Height")]
        elif role == "NodeStyle" and len(element):
            style = element[0]
            if local(style.tag) == "GraphMLReference":
                style = shared[style.get("ResourceKey")]
            node["fill"] = html_colour(style.get("fill"), shared) or node["fill"]
            stroke = style.get("stroke")
            for child in style:
                if local(child.tag).endswith(".fill"):
                    node["fill"] = html_colour(child[0].get("color"), shared)
                if local(child.tag).endswith(".stroke"):
                    stroke, node["width"] = child[0].get("fill"), float(child[0].get("thickness", "1"))
            if stroke and stroke.startswith("{"):
                target = shared[stroke.strip("{}").split()[-1]]
                node["width"] = float(target.get("thickness", "1"))
            node["border"] = html_colour(stroke, shared) or node["border"]
            node["shape"] = style.get("shape", "rectangle").lower().replace("_", "")
        elif role == "NodeLabels":
            texts = [e for e in element.iter() if local(e.tag) == "Label.Text"]
            node["label"] = texts[0].text.strip() if texts else ""
            fills = [e.get("textFill") for e in element.iter() if e.get("textFill")]
            node["label_color"] = html_colour(fills[0], shared) if fills else "black"
    return node if node["box"] else None


def html_edge(data, shared):
    edge = {"bends": [], "color": "black", "width": 1.0, "curved": False}
    for role, element in data:
        if role == "EdgeGeometry":
            edge["bends"] = [tuple(float(v) for v in b.get("Location").split(","))
                             for b in element.iter() if local(b.tag) == "Bend"]
        elif role == "EdgeStyle" and len(element):
            style = element[0]
            stroke = style.get("stroke")
            for child in style:
                if local(child.tag).endswith(".stroke"):
                    stroke, edge["width"] = child[0].get("fill"), float(child[0].get("thickness", "1"))
            edge["color"] = html_colour(stroke, shared) or "black"
    return edge


def read(path):
    root = ET.parse(path).getroot()
    keys = {}
    for key in root.iter(GRAPHML + "key"):
        uri = next((v for k, v in key.attrib.items() if k.endswith("attr.uri")), "")
        keys[key.get("id")] = key.get("yfiles.type") or uri.rsplit("/", 1)[-1]
    shared = {}
    for element in root.iter():
        if local(element.tag) == "SharedData":
            for item in element:
                name = next((v for k, v in item.attrib.items() if k.endswith("}Key")), None)
                if name:
                    shared[name] = item
    nodes, edges = {}, []
    for element in root.iter(GRAPHML + "node"):
        data = [(keys.get(d.get("key")), d) for d in element.findall(GRAPHML + "data")]
        graphics = next((d for role, d in data if role == "nodegraphics"), None)
        made = yed_node(graphics) if graphics is not None else html_node(data, shared)
        if made:
            nodes[element.get("id")] = made
    for element in root.iter(GRAPHML + "edge"):
        data = [(keys.get(d.get("key")), d) for d in element.findall(GRAPHML + "data")]
        graphics = next((d for role, d in data if role == "edgegraphics"), None)
        made = yed_edge(graphics) if graphics is not None else html_edge(data, shared)
        if made:
            made["ends"] = (element.get("source"), element.get("target"))
            edges.append(made)
    return nodes, edges


def centre(node):
    x, y, w, h = node["box"]
    return x + w / 2, y + h / 2


def draw(path, out_dir):
    nodes, edges = read(path)
    figure, axes = plt.subplots(figsize=(8, 8))
    # Groups first, behind their members, as the tools draw them.
    for node in sorted(nodes.values(), key=lambda n: not n["group"]):
        axes.add_patch(box_patch(node))
        x, y, w, h = node["box"]
        place = (x + w / 2, y + 12) if node["group"] else centre(node)
        axes.text(*place, node["label"], ha="center", va="center", fontsize=9, color=node["label_color"], zorder=3)
    for edge in edges:
        points = [centre(nodes[edge["ends"][0]])] + edge["bends"] + [centre(nodes[edge["ends"][1]])]
        axes.plot([p[0] for p in points], [p[1] for p in points], color=edge["color"], linewidth=edge["width"],
                  linestyle=":" if edge["curved"] else "-", zorder=1)
    axes.set_aspect("equal")
    axes.autoscale_view()
    axes.invert_yaxis()
    axes.set_title(os.path.basename(path) + " as the tool shows it (dotted: a curve in the tool)", fontsize=9)
    name = os.path.basename(path).split(".")[0]
    figure.savefig(os.path.join(out_dir, name + ".tool.png"), dpi=100)
    print(os.path.join(out_dir, name + ".tool.png"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    for file in sys.argv[2:]:
        draw(file, sys.argv[1])
