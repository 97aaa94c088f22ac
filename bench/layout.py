"""The layout section of bench/compare: graphs without positions laid out by
velmora-export's default choice (end to end: read, laid out, exported), by
Graphviz's sfdp -Tsvg and neato -Tsvg (up to 10,000 nodes), by igraph's
Fruchterman-Reingold and DrL and by graph-tool's sfdp_layout, in turns; the
time and peak memory of each, and the quality of the positions each
produced (bench/layout_quality.py: stress, neighbourhood preservation,
crossings per edge, area per node, the spread of edge lengths, stacked and
overlapping nodes).

The graphs: networkx's karate club and Les Miserables, a balanced tree of
364 nodes, a 30 x 30 grid, Barabasi-Albert graphs with m = 1 and m = 2 of
1,000, 10,000 and 100,000 nodes, a random geometric graph and a
Watts-Strogatz graph of 5,000, 2,000 small random trees, the benchmark
graph (N nodes, 1.5 N random edges) of 1,000 to 1,000,000 nodes, and for
the time alone a Barabasi-Albert graph of 1,000,000 nodes and 3,000,000
edges. Graphs of up to 10,000 nodes are run three times in turns (neato once at
10,000), larger ones once (ours twice); a peer that would take far too
long is left out where the table says so.

Needs Debian's graphviz, python3-igraph, python3-networkx, python3-scipy,
python3-graph-tool and librsvg2-bin (for the pictures); run by
bench/compare --sections layout. With VLM_LAYOUT_GRAPHS=key,key only those
graphs are measured, their figures merged into the last run's. The
pictures in docs/ are ours beside sfdp's positions drawn by velmora-export
in the same way.
"""

import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import layout_quality  # noqa: E402

NAME = "layout"
OURS, SFDP, NEATO, FR, DRL, GT = "velmora-export", "sfdp", "neato", "igraph fr", "igraph drl", "graph-tool sfdp"
PEERS = [SFDP, NEATO, FR, DRL, GT]
TOOLS = [OURS] + PEERS
PYTHON_PEERS = {FR: "fr", DRL: "drl", GT: "gt-sfdp"}
# The largest graph each peer is given: beyond, it takes far longer than
# the run can wait (sfdp 314 s at 100,000 nodes, neato 450 s at 10,000,
# graph-tool 36 s at 10,000 and minutes at 100,000, DrL minutes there too).
MOST_NODES = {SFDP: 100000, NEATO: 10000, FR: 100000, DRL: 20000, GT: 20000}
# Ours beside sfdp's, in docs/.
PICTURES = ("grid30", "ba1000m1", "trees2000")
PICTURE_PIXELS = 800


def _nx():
    import networkx
    return networkx


def _trees(count, seed):
    import random
    rng = random.Random(seed)
    edges, n = [], 0
    for _ in range(count):
        size = rng.randint(2, 12)
        edges += [(n + rng.randrange(i), n + i) for i in range(1, size)]
        n += size
    return n, edges


def _from_nx(graph):
    graph = _nx().convert_node_labels_to_integers(graph)
    return graph.number_of_nodes(), [(int(a), int(b)) for a, b in graph.edges() if a != b]


def _igraph_ba(n, m):
    # igraph's generator: networkx would need gigabytes for 3,000,000 edges.
    import igraph
    import random
    random.seed(1)
    graph = igraph.Graph.Barabasi(n, m)
    return n, [tuple(e) for e in graph.get_edgelist()]


def _benchmark(ctx, n):
    prefix = ctx.generate(ctx.graphgen, ctx.work, n)
    return n, edges_of(prefix + ".igraph.graphml")


# key, what the table calls it, and how it is made.
GRAPHS = [
    ("karate", "karate club (34)", lambda ctx: _from_nx(_nx().karate_club_graph())),
    ("lesmis", "Les Misérables (77)", lambda ctx: _from_nx(_nx().les_miserables_graph())),
    ("tree364", "balanced tree, 364", lambda ctx: _from_nx(_nx().balanced_tree(3, 5))),
    ("grid30", "30 × 30 grid", lambda ctx: _from_nx(_nx().grid_2d_graph(30, 30))),
    ("ba1000m1", "Barabási–Albert 1,000, m = 1", lambda ctx: _from_nx(_nx().barabasi_albert_graph(1000, 1, seed=1))),
    ("ba1000m2", "Barabási–Albert 1,000, m = 2", lambda ctx: _from_nx(_nx().barabasi_albert_graph(1000, 2, seed=1))),
    ("ba10000m1", "Barabási–Albert 10,000, m = 1", lambda ctx: _from_nx(_nx().barabasi_albert_graph(10000, 1, seed=1))),
    ("ba10000m2", "Barabási–Albert 10,000, m = 2", lambda ctx: _from_nx(_nx().barabasi_albert_graph(10000, 2, seed=1))),
    ("geo5000", "random geometric 5,000", lambda ctx: _from_nx(_nx().random_geometric_graph(5000, 0.03, seed=1))),
    ("ws5000", "Watts–Strogatz 5,000", lambda ctx: _from_nx(_nx().watts_strogatz_graph(5000, 4, 0.1, seed=1))),
    ("trees2000", "2,000 small trees", lambda ctx: _trees(2000, 3)),
    ("bench1000", "benchmark graph 1,000", lambda ctx: _benchmark(ctx, 1000)),
    ("bench10000", "benchmark graph 10,000", lambda ctx: _benchmark(ctx, 10000)),
    ("ba100000m1", "Barabási–Albert 100,000, m = 1",
     lambda ctx: _from_nx(_nx().barabasi_albert_graph(100000, 1, seed=1))),
    ("ba100000m2", "Barabási–Albert 100,000, m = 2",
     lambda ctx: _from_nx(_nx().barabasi_albert_graph(100000, 2, seed=1))),
    ("bench100000", "benchmark graph 100,000", lambda ctx: _benchmark(ctx, 100000)),
    ("bench1000000", "benchmark graph 1,000,000", lambda ctx: _benchmark(ctx, 1000000)),
    ("ba1000000m3", "Barabási–Albert 1,000,000, m = 3 (3,000,000 edges)", lambda ctx: _igraph_ba(1000000, 3)),
]
# Measured for the time alone: its quality would take longer to measure than to lay out.
TIME_ONLY = {"ba1000000m3"}


def edges_of(igraph_twin):
    """The edges of graphgen's igraph twin, in its order."""
    import re
    edge = re.compile(r'<edge source="n(\d+)" target="n(\d+)"')
    edges = []
    with open(igraph_twin) as f:
        for line in f:
            m = edge.search(line)
            if m:
                edges.append((int(m.group(1)), int(m.group(2))))
    return edges


def write_inputs(prefix, n, edges):
    """The graph without positions as GraphML (ours), DOT (Graphviz) and an edge list (the Python peers)."""
    paths = {"graphml": prefix + ".graphml", "dot": prefix + ".dot", "edges": prefix + ".edges"}
    with open(paths["graphml"], "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n'
                '<graph id="G" edgedefault="undirected">\n')
        f.writelines('<node id="n%d"/>\n' % i for i in range(n))
        f.writelines('<edge source="n%d" target="n%d"/>\n' % e for e in edges)
        f.write("</graph>\n</graphml>\n")
    with open(paths["dot"], "w") as f:
        f.write("graph G {\n")
        f.writelines("n%d;\n" % i for i in range(n))
        f.writelines("n%d -- n%d;\n" % e for e in edges)
        f.write("}\n")
    with open(paths["edges"], "w") as f:
        f.write("%d\n" % n)
        f.writelines("%d %d\n" % e for e in edges)
    return paths


class SvgNodes:
    """Node centres of a document, as each program writes them: ours the
    figure of each node in the group "nodes", in node order (an ellipse, or
    the first ellipse of a group of figure and label); Graphviz an ellipse
    in each group of class "node", named by its title."""

    def __init__(self, path, ours):
        import re
        import xml.parsers.expat
        self._re = re
        self.ours, self.at = ours, {}
        self._depth, self._nodes_depth, self._title, self._in_title = 0, None, None, False
        self._class, self._count, self._first = None, 0, False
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
            self._class = a.get("class")
            self._first = self._nodes_depth is not None and self._depth == self._nodes_depth + 1
        elif name == "title":
            self._in_title, self._title = True, ""
        elif name == "ellipse" and self.ours and self._nodes_depth and (
                self._depth == self._nodes_depth + 1 or (self._depth == self._nodes_depth + 2 and self._first)):
            self._add(self._count, float(a["cx"]), float(a["cy"]))
            self._count += 1
            self._first = False
        elif name == "ellipse" and not self.ours and self._class == "node" and self._title:
            self._add(int(self._title[1:]), float(a["cx"]), float(a["cy"]))

    def _end(self, name):
        if name == "title":
            self._in_title = False
        if name == "g" and self._depth == self._nodes_depth:
            self._nodes_depth = None
        self._depth -= 1

    def _chars(self, text):
        if self._in_title:
            self._title += text

    def _add(self, node, x, y):
        if node not in self.at:
            self.at[node] = (x, -y)


def positions(tool, out, n):
    import numpy
    if tool in PYTHON_PEERS:
        xy = numpy.loadtxt(out, ndmin=2)
        return xy if len(xy) == n else None
    nodes = SvgNodes(out, tool == OURS)
    if len(nodes.at) != n:
        return None
    return numpy.array([nodes.at[i] for i in range(n)], dtype=float)


def command(ctx, tool, paths, out):
    if tool == OURS:
        return [ctx.exe, paths["graphml"], "-o", out, "-q"]
    if tool in (SFDP, NEATO):
        return [tool, "-Tsvg", paths["dot"], "-o", out]
    return ["/usr/bin/python3", os.path.join(HERE, "layout_peers.py"), PYTHON_PEERS[tool], paths["edges"], out]


def runs_for(n, tool):
    if n > 100000:
        return 2 if tool == OURS else 0
    # neato takes minutes from 10,000 nodes on: once.
    if tool == NEATO and n >= 10000:
        return 1
    return 3 if n <= 10000 else (2 if tool == OURS else 1)


def picture(svg, png):
    subprocess.run(["rsvg-convert", "-w", str(PICTURE_PIXELS), "-h", str(PICTURE_PIXELS), "--keep-aspect-ratio",
                    "-b", "white", svg, "-o", png], check=True)


def pictures(exe, key, prefix, ours_svg, sfdp_xy, edges):
    """docs/layout-KEY-ours.png and -sfdp.png: our document, and sfdp's
    positions drawn by velmora-export as a file with x and y, so that the
    two differ by their positions alone."""
    placed, placed_svg = prefix + ".sfdp-placed.graphml", prefix + ".sfdp-placed.svg"
    with open(placed, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n'
                '<key id="x" for="node" attr.name="x" attr.type="double"/>\n'
                '<key id="y" for="node" attr.name="y" attr.type="double"/>\n<graph edgedefault="undirected">\n')
        f.writelines('<node id="n%d"><data key="x">%r</data><data key="y">%r</data></node>\n' % (i, x, y)
                     for i, (x, y) in enumerate(sfdp_xy))
        f.writelines('<edge source="n%d" target="n%d"/>\n' % e for e in edges)
        f.write("</graph>\n</graphml>\n")
    subprocess.run([exe, placed, "-q", "-o", placed_svg], check=True)
    picture(ours_svg, os.path.join(ROOT, "docs", "layout-%s-ours.png" % key))
    picture(placed_svg, os.path.join(ROOT, "docs", "layout-%s-sfdp.png" % key))
    for path in (placed, placed_svg):
        os.unlink(path)


def remake_pictures(exe, work):
    """The pictures alone, without the rest of the run."""
    for key, _, make in GRAPHS:
        if key not in PICTURES:
            continue
        n, edges = make(None)
        prefix = os.path.join(work, "layout-" + key)
        paths = write_inputs(prefix, n, edges)
        ours, sfdp = prefix + ".ours.svg", prefix + ".sfdp.svg"
        subprocess.run([exe, paths["graphml"], "-q", "-o", ours], check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["sfdp", "-Tsvg", paths["dot"], "-o", sfdp], check=True)
        pictures(exe, key, prefix, ours, positions(SFDP, sfdp, n), edges)
        for path in [ours, sfdp] + list(paths.values()):
            os.unlink(path)


def check_peers():
    for need in ("sfdp", "neato", "/usr/bin/time", "rsvg-convert"):
        if not shutil.which(need):
            raise SystemExit("bench/compare: %s is missing (Debian packages graphviz, time, librsvg2-bin)" % need)
    probe = "import igraph, networkx, scipy, graph_tool"
    if subprocess.run(["/usr/bin/python3", "-c", probe], capture_output=True).returncode:
        raise SystemExit("bench/compare: /usr/bin/python3 cannot import igraph, networkx, scipy and graph_tool "
                         "(python3-igraph, python3-networkx, python3-scipy, python3-graph-tool)")


def measure_graph(ctx, key, title, make):
    n, edges = make(ctx)
    prefix = os.path.join(ctx.work, "layout-" + key)
    paths = write_inputs(prefix, n, edges)
    tools = [t for t in TOOLS if t == OURS or n <= MOST_NODES[t]]
    outs = {t: "%s.%s.%s" % (prefix, t.replace(" ", "-"), "xy" if t in PYTHON_PEERS else "svg") for t in tools}
    runs = {t: [] for t in tools}
    chosen = None
    for r in range(max(runs_for(n, t) for t in tools)):
        for tool in tools:
            if r >= runs_for(n, tool):
                continue
            wall, rss, status, err = ctx.timed(command(ctx, tool, paths, outs[tool]), ctx.args.timeout)
            runs[tool].append({"wall_s": wall, "rss_kb": rss, "status": status})
            if tool == OURS and status == 0:
                # -q keeps the notice of the layout chosen: it names it.
                import re
                m = re.search(r"laid out by .+? \(--layout (\w+)", err or "")
                chosen = m.group(1) if m else chosen
            ctx.log("layout %-12s run %d %-16s %8.2f s  %6s MB  %s" % (
                key, r + 1, tool, wall, "%.0f" % (rss / 1024) if rss else "?",
                "ok" if status == 0 else "FAILED (%s) %s" % (status, (err or "").strip()[-300:])))
    import datetime
    row = {"key": key, "title": title, "n": n, "edges": len(edges), "layout": chosen, "tools": {},
           "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")}
    for tool in tools:
        figures = ctx.tool_figures(runs[tool])
        figures["quality"] = None
        if figures["failed"] < len(runs[tool]) and os.path.exists(outs[tool]) and key not in TIME_ONLY:
            xy = positions(tool, outs[tool], n)
            figures["quality"] = layout_quality.measures(xy, edges, n) if xy is not None else None
        row["tools"][tool] = figures
    if key in PICTURES and os.path.exists(outs.get(SFDP, "")):
        pictures(ctx.exe, key, prefix, outs[OURS], positions(SFDP, outs[SFDP], n), edges)
    for path in list(outs.values()) + list(paths.values()):
        if os.path.exists(path):
            os.unlink(path)
    return row


def measure(ctx):
    check_peers()
    only = [k for k in os.environ.get("VLM_LAYOUT_GRAPHS", "").split(",") if k]
    old = {}
    results = os.path.join(HERE, "results.json")
    if only and os.path.exists(results):
        with open(results) as f:
            last = (json.load(f).get("sections") or {}).get(NAME) or {}
        old = {row["key"]: row for row in last.get("rows", []) if "key" in row}
    # Each graph's row is kept as it is measured, so that a run stopped
    # part of the way goes on from there with VLM_LAYOUT_RESUME=1.
    partial = os.path.join(ctx.work, "layout-rows.json")
    done = {}
    if os.environ.get("VLM_LAYOUT_RESUME") and os.path.exists(partial):
        with open(partial) as f:
            done = json.load(f)
    rows = []
    for key, title, make in GRAPHS:
        if only and key not in only:
            if key in old:
                rows.append(old[key])
            continue
        if key not in done:
            done[key] = measure_graph(ctx, key, title, make)
            with open(partial, "w") as f:
                json.dump(done, f)
        rows.append(done[key])
    return {"rows": rows}


def fmt(v, digits=2):
    if v is None:
        return "–"
    if v == 0:
        return "0"
    if abs(v) >= 100:
        return "%.0f" % v
    return "%.*f" % (digits, v) if abs(v) >= 0.01 else "%.1g" % v


def percent(v):
    return "–" if v is None else ("0" if v == 0 else "%.2g %%" % (100 * v))


def first_date(figures):
    """When most of the graphs were measured: the earliest date of a row, or the run's."""
    dates = sorted(row["date"] for row in figures["rows"] if row.get("date"))
    return dates[0] if dates else figures.get("date", "")


KEYS = ("stress", "neighbourhood", "crossings", "area", "spread", "stacked", "overlapping", "edge_over_nn")
BETTER_HIGH = {"neighbourhood"}


def write(L, figures):
    L.append("## Layout of graphs without positions\n")
    L.append("Each graph without positions, laid out by `velmora-export IN.graphml -o OUT.svg -q` (its default "
             "choice, read, laid out and exported), `sfdp -Tsvg` and `neato -Tsvg` on the DOT twin, igraph's "
             "`layout_fruchterman_reingold()` and `layout_drl()` and graph-tool's `sfdp_layout()` "
             "(bench/layout_peers.py: the whole process, reading an edge list and writing the positions). Graphs "
             "of up to 10,000 nodes are run three times in turns (neato once at 10,000), larger ones once (ours "
             "twice); the median "
             "time and peak resident memory (`/usr/bin/time -v`). The quality of the positions each produced, "
             "scaled to a median edge length of 1, with a node's diameter a third of the median distance to a "
             "nearest neighbour as velmora-export draws them (bench/layout_quality.py): normalised stress "
             "(sampled sources), neighbourhood preservation (the Jaccard share of a node's neighbours among as "
             "many nearest nodes), crossings per edge (sampled beyond 5,000 edges), the bounding box's area per "
             "node in diameters squared, the spread of edge lengths (standard deviation over mean), the share of "
             "nodes with another closer than 1 %% of the median edge (stacked) and than a diameter "
             "(overlapping), and the median edge over the median nearest-neighbour distance. Run %s; a graph "
             "measured again later says when.\n" % first_date(figures))
    L.append("| graph | program | layout | time (s) | peak memory (MB) | stress | neighbourhood | crossings / edge "
             "| area / node | edge spread | stacked | overlapping | edge / nearest |")
    L.append("|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for row in figures["rows"]:
        for tool in TOOLS:
            t = row["tools"].get(tool)
            if t is None:
                continue
            q = t.get("quality") or {}
            fail = " (%d of %d runs failed)" % (t["failed"], len(t["runs"])) if t["failed"] else ""
            when = " (%s)" % row["date"] if row.get("date", first_date(figures)) != first_date(figures) else ""
            L.append("| %s | %s%s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
                row["title"] + when, tool, fail, row["layout"] or "–" if tool == OURS else "–", fmt(t["wall_s"]),
                fmt(t["rss_mb"], 0), fmt(q.get("stress"), 3), fmt(q.get("neighbourhood")), fmt(q.get("crossings")),
                fmt(q.get("area"), 0), fmt(q.get("spread")), percent(q.get("stacked")),
                percent(q.get("overlapping")), fmt(q.get("edge_over_nn"))))
    left_out = ", ".join("%s beyond %s nodes" % (t, format(MOST_NODES[t], ",")) for t in PEERS)
    L.append("\nLeft out: %s. Pictures of ours beside sfdp's: docs/layout-GRAPH-ours.png and "
             "docs/layout-GRAPH-sfdp.png for %s.\n" % (left_out, ", ".join(PICTURES)))


def best_peer(row, key):
    values = [(t["quality"][key], tool) for tool, t in row["tools"].items()
              if tool != OURS and t.get("quality") and t["quality"].get(key) is not None]
    if not values:
        return None
    return max(values) if key in BETTER_HIGH else min(values)


def targets(figures):
    rows = []
    for row in figures["rows"]:
        title, t = row["title"], row["tools"]
        ours = t[OURS]
        q = ours.get("quality") or {}
        if q:
            rows.append(("layout: %s, at most 0.1 %% of the nodes overlapping, none stacked" % title,
                         "%s overlapping, %s stacked" % (percent(q["overlapping"]), percent(q["stacked"])),
                         q["overlapping"] <= 0.001 and q["stacked"] == 0))
            for key, what, bound, met in (
                    ("stress", "stress within 10 % of the best peer's", 1.1, lambda a, b: a <= 1.1 * b),
                    ("neighbourhood", "neighbourhood preservation at least 90 % of the best peer's", 0.9,
                     lambda a, b: a >= 0.9 * b),
                    ("crossings", "crossings per edge at most 1.5 times the best peer's", 1.5,
                     lambda a, b: a <= 1.5 * b),
                    ("area", "area per node at most 1.5 times the best peer's", 1.5, lambda a, b: a <= 1.5 * b)):
                best = best_peer(row, key)
                if best and q.get(key) is not None:
                    rows.append(("layout: %s, %s" % (title, what), "%s vs %s (%s)" % (
                        fmt(q[key], 3), fmt(best[0], 3), best[1]), met(q[key], best[0])))
            sfdp = (t.get(SFDP) or {}).get("quality") or {}
            if sfdp.get("spread") is not None:
                rows.append(("layout: %s, edge lengths spread no more than sfdp's" % title,
                             "%s vs %s" % (fmt(q["spread"]), fmt(sfdp["spread"])), q["spread"] <= sfdp["spread"]))
        sfdp_time = (t.get(SFDP) or {}).get("wall_s")
        if ours["wall_s"] is not None and sfdp_time is not None:
            factor = 5 if row["n"] >= 100000 else 1
            rows.append(("layout: %s, %s sfdp" % (title, "at least 5 times as fast as" if factor > 1 else
                                                   "no slower than"),
                         "%s s vs %s s" % (fmt(ours["wall_s"]), fmt(sfdp_time)), ours["wall_s"] * factor <= sfdp_time))
        if row["n"] >= 1000000 and ours["wall_s"] is not None:
            rows.append(("layout: %s in at most 60 s and 3 GB" % title,
                         "%s s, %s MB" % (fmt(ours["wall_s"]), fmt(ours["rss_mb"], 0)),
                         ours["wall_s"] <= 60 and (ours["rss_mb"] or 0) <= 3000))
    return rows


def summary(figures):
    """The lines of docs/layouts.md's table: ours against the best peer of each measure."""
    lines = ["| graph | time, ours / sfdp (s) | stress | neighbourhood | crossings / edge | area / node | overlapping, "
             "stacked |", "|---|---:|---:|---:|---:|---:|---:|"]
    for row in figures["rows"]:
        ours = row["tools"][OURS]
        q = ours.get("quality") or {}
        sfdp = (row["tools"].get(SFDP) or {}).get("wall_s")
        cells = []
        for key in ("stress", "neighbourhood", "crossings", "area"):
            best = best_peer(row, key)
            cells.append("%s / %s" % (fmt(q.get(key), 3), fmt(best[0], 3) if best else "–"))
        lines.append("| %s | %s / %s | %s | %s, %s |" % (
            row["title"], fmt(ours["wall_s"]), fmt(sfdp), " | ".join(cells), percent(q.get("overlapping")),
            percent(q.get("stacked"))))
    return "\n".join(lines)


if __name__ == "__main__":
    # bench/layout.py: the summary of the last run; bench/layout.py --pictures BUILD: the pictures again.
    if len(sys.argv) == 3 and sys.argv[1] == "--pictures":
        remake_pictures(os.path.join(sys.argv[2], "bin", "velmora-export"), os.path.join(sys.argv[2], "compare"))
    else:
        with open(os.path.join(HERE, "results.json")) as f:
            print(summary(json.load(f)["sections"][NAME]))
