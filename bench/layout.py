"""The layout section of bench/compare: graphs without positions (the
benchmark graph's edges, nothing else) laid out and exported by
velmora-export's default choice, by Graphviz's sfdp -Tsvg and by igraph's
layout_fruchterman_reingold + write_svg, in turns; time, peak memory and the
legibility of each document: the share of node pairs closer than one node
diameter (as each document draws its nodes) and the median edge length over
the median distance from a node to its nearest neighbour.

Needs Debian's graphviz, python3-igraph and python3-scipy (for the
legibility); run by bench/compare --sections layout.
"""

import os
import re
import shutil
import statistics
import subprocess
import xml.parsers.expat

NAME = "layout"
SIZES = (1000, 10000, 100000)
OURS, SFDP, IGRAPH = "velmora-export", "sfdp -Tsvg", "igraph FR + write_svg"
TOOLS = [OURS, SFDP, IGRAPH]
HERE = os.path.dirname(os.path.abspath(__file__))
EDGE = re.compile(r'<edge source="n(\d+)" target="n(\d+)"')
NOTICE = re.compile(r"laid out by (.+?) \(--layout (\w+)")


def edges_of(igraph_twin):
    """The edges of graphgen's igraph twin, in its order."""
    edges = []
    with open(igraph_twin) as f:
        for line in f:
            m = EDGE.search(line)
            if m:
                edges.append((int(m.group(1)), int(m.group(2))))
    return edges


def write_unplaced(prefix, n, edges):
    """The graph without positions as GraphML (ours, igraph) and DOT (sfdp)."""
    graphml, dot = prefix + ".unplaced.graphml", prefix + ".unplaced.dot"
    with open(graphml, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n'
                '<graph id="G" edgedefault="undirected">\n')
        f.writelines('<node id="n%d"/>\n' % i for i in range(n))
        f.writelines('<edge source="n%d" target="n%d"/>\n' % e for e in edges)
        f.write("</graph>\n</graphml>\n")
    with open(dot, "w") as f:
        f.write("graph G {\n")
        f.writelines("n%d;\n" % i for i in range(n))
        f.writelines("n%d -- n%d;\n" % e for e in edges)
        f.write("}\n")
    return graphml, dot


class SvgNodes:
    """Node centres and diameters of a document, as each program writes them:
    ours the ellipse of each node in the group "nodes", in node order;
    sfdp an ellipse in each group of class "node", named by its title;
    igraph a circle in each group g<i>, moved there by its transform."""

    def __init__(self, path, tool):
        self.tool, self.at, self.diameters = tool, {}, []
        self._depth, self._nodes_depth, self._title, self._in_title = 0, None, None, False
        self._group_id, self._class, self._translate, self._count, self._first = None, None, None, 0, False
        parser = xml.parsers.expat.ParserCreate()
        parser.StartElementHandler, parser.EndElementHandler = self._start, self._end
        parser.CharacterDataHandler = self._chars
        with open(path, "rb") as f:
            parser.ParseFile(f)

    def _start(self, name, a):
        self._depth += 1
        if name == "g":
            if a.get("id") == "nodes":
                self._nodes_depth = self._depth
            self._group_id, self._class = a.get("id"), a.get("class")
            self._first = self._nodes_depth is not None and self._depth == self._nodes_depth + 1
            m = re.match(r"translate\(([-\d.e+]+),([-\d.e+]+)\)", a.get("transform", ""))
            self._translate = (float(m.group(1)), float(m.group(2))) if m else None
        elif name == "title":
            self._in_title, self._title = True, ""
        elif name == "ellipse" and self.tool == OURS and self._nodes_depth and (
                self._depth == self._nodes_depth + 1 or (self._depth == self._nodes_depth + 2 and self._first)):
            # A node is its figure, or a group of its figure and its label.
            self._add(self._count, float(a["cx"]), float(a["cy"]), float(a["rx"]) + float(a["ry"]))
            self._count += 1
            self._first = False
        elif name == "ellipse" and self.tool == SFDP and self._class == "node" and self._title:
            self._add(int(self._title[1:]), float(a["cx"]), float(a["cy"]), float(a["rx"]) + float(a["ry"]))
        elif name == "circle" and self.tool == IGRAPH and self._translate and (self._group_id or "").startswith("g"):
            x, y = self._translate
            self._add(int(self._group_id[1:]), x + float(a["cx"]), y + float(a["cy"]), 2 * float(a["r"]))

    def _end(self, name):
        if name == "title":
            self._in_title = False
        if name == "g" and self._depth == self._nodes_depth:
            self._nodes_depth = None
        self._depth -= 1

    def _chars(self, text):
        if self._in_title:
            self._title += text

    def _add(self, node, x, y, diameter):
        if node not in self.at:
            self.at[node] = (x, y)
            self.diameters.append(diameter)


def legibility(path, tool, n, edges):
    import numpy
    from scipy.spatial import cKDTree
    nodes = SvgNodes(path, tool)
    if len(nodes.at) != n:
        return {"problem": "%d of %d nodes found in the document" % (len(nodes.at), n)}
    xy = numpy.array([nodes.at[i] for i in range(n)], dtype=float)
    diameter = statistics.median(nodes.diameters)
    tree = cKDTree(xy)
    # Pairs at a distance below the diameter, each counted once, none with itself.
    close = (tree.count_neighbors(tree, diameter * (1 - 1e-9)) - n) // 2
    nearest = tree.query(xy, k=2)[0][:, 1]
    ends = numpy.array(edges)
    lengths = numpy.hypot(*(xy[ends[:, 0]] - xy[ends[:, 1]]).T)
    return {"diameter": diameter, "close_pairs": int(close), "close_share": close / (n * (n - 1) / 2),
            "nodes_touching": float(numpy.mean(nearest < diameter)),
            "edge_over_nearest": float(numpy.median(lengths) / numpy.median(nearest))}


def measure(ctx):
    for need in ("sfdp", "/usr/bin/time"):
        if not shutil.which(need):
            raise SystemExit("bench/compare: %s is missing (Debian packages graphviz, time)" % need)
    if subprocess.run(["/usr/bin/python3", "-c", "import igraph, scipy"], capture_output=True).returncode:
        raise SystemExit("bench/compare: /usr/bin/python3 cannot import igraph and scipy (python3-igraph, python3-scipy)")
    rows = []
    for n in SIZES:
        prefix = ctx.generate(ctx.graphgen, ctx.work, n)
        edges = edges_of(prefix + ".igraph.graphml")
        graphml, dot = write_unplaced(prefix, n, edges)
        outs = {t: os.path.join(ctx.work, "layout-%d-%d.svg" % (n, i)) for i, t in enumerate(TOOLS)}
        commands = {
            OURS: [ctx.exe, graphml, "-o", outs[OURS], "-q"],
            SFDP: ["sfdp", "-Tsvg", dot, "-o", outs[SFDP]],
            IGRAPH: ["/usr/bin/python3", os.path.join(HERE, "igraph_layout_svg.py"), graphml, outs[IGRAPH]],
        }
        runs = {t: [] for t in TOOLS}
        chosen = None
        for r in range(ctx.args.runs):
            for tool in TOOLS:
                wall, rss, status, err = ctx.timed(commands[tool], ctx.args.timeout)
                runs[tool].append({"wall_s": wall, "rss_kb": rss, "status": status})
                if tool == OURS and NOTICE.search(err or ""):
                    chosen = NOTICE.search(err).group(2)
                ctx.log("layout N=%-7d run %d %-22s %8.2f s  %6s MB  %s" % (
                    n, r + 1, tool, wall, "%.0f" % (rss / 1024) if rss else "?",
                    "ok" if status == 0 else "FAILED (%s) %s" % (status, (err or "").strip()[-300:])))
        row = {"n": n, "edges": len(edges), "layout": chosen, "tools": {}}
        for tool in TOOLS:
            figures = ctx.tool_figures(runs[tool])
            done = figures["failed"] < len(runs[tool])
            figures["legibility"] = legibility(outs[tool], tool, n, edges) if done and os.path.exists(outs[tool]) else None
            row["tools"][tool] = figures
        for path in list(outs.values()) + [graphml, dot]:
            if os.path.exists(path):
                os.unlink(path)
        rows.append(row)
    return {"runs": ctx.args.runs, "rows": rows}


def fmt(v, digits=2):
    if v is None:
        return "–"
    return "%.0f" % v if abs(v) >= 100 else "%.*f" % (digits, v)


def share(v):
    return "–" if v is None else "%.2g" % v


def write(L, figures):
    L.append("## Layout of graphs without positions\n")
    L.append("The benchmark graph's nodes and edges (seed 7; N nodes, 1.5 N random edges, so a giant component and "
             "many small ones), without positions or anything else: `velmora-export IN.graphml -o OUT.svg -q` lays "
             "it out with its default choice and exports it; `sfdp -Tsvg` lays out the DOT twin; igraph reads the "
             "GraphML, runs `layout_fruchterman_reingold()` and `write_svg` (1000 × 1000). Median of %d runs each, "
             "in turns; peak resident memory from `/usr/bin/time -v`. Legibility of each document as it draws its "
             "nodes: the share of node pairs closer than one node diameter, the share of nodes with another closer "
             "than that, and the median edge length over the median distance from a node to its nearest neighbour "
             "(lower is better for all three). Run %s.\n" % (figures["runs"], figures.get("date", "")))
    L.append("| N | program | layout | wall time (s) | each run (s) | peak memory (MB) | time / ours | pairs closer "
             "than a diameter | nodes touching another | median edge / nearest neighbour |")
    L.append("|---:|---|---|---:|---|---:|---:|---:|---:|---:|")
    for row in figures["rows"]:
        ours = row["tools"][OURS]["wall_s"]
        for tool in TOOLS:
            t = row["tools"][tool]
            leg = t["legibility"] or {}
            each = " ".join(fmt(x["wall_s"]) for x in t["runs"] if x["status"] == 0)
            layout = row["layout"] if tool == OURS else ("sfdp" if tool == SFDP else "fr")
            fail = " (%d of %d runs failed)" % (t["failed"], len(t["runs"])) if t["failed"] else ""
            L.append("| %s | %s%s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
                format(row["n"], ","), tool, fail, layout or "–", fmt(t["wall_s"]), each, fmt(t["rss_mb"], 0),
                "1" if tool == OURS else fmt(t["wall_s"] / ours if t["wall_s"] and ours else None),
                share(leg.get("close_share")), share(leg.get("nodes_touching")), fmt(leg.get("edge_over_nearest"))))
    L.append("")


def targets(figures):
    rows = []
    for row in figures["rows"]:
        n = format(row["n"], ",")
        t = row["tools"]
        ours = t[OURS]["wall_s"]
        peers = [(t[p]["wall_s"], p) for p in (SFDP, IGRAPH) if t[p]["wall_s"] is not None]
        if ours is not None and peers:
            fastest, who = min(peers)
            rows.append(("layout: N=%s without positions, laid out and exported at least as fast as the fastest peer"
                         % n, "%s s vs %s s (%s)" % (fmt(ours), fmt(fastest), who), ours <= fastest))
        mine, theirs = t[OURS]["legibility"] or {}, t[SFDP]["legibility"] or {}
        for key, what in (("close_share", "share of node pairs closer than a node diameter"),
                          ("edge_over_nearest", "median edge / median nearest-neighbour distance")):
            if key in mine and key in theirs:
                show = share if key == "close_share" else fmt
                rows.append(("layout: N=%s, %s no more than sfdp's" % (n, what),
                             "%s vs %s" % (show(mine[key]), show(theirs[key])), mine[key] <= theirs[key]))
    return rows
