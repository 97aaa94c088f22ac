"""The Python module's section of bench/compare: on the benchmark drawing,
from a graph already in memory, velmora_export.write_svg of a networkx
graph against nx.draw and matplotlib's savefig to SVG of the same
positions, colours, sizes and labels, and against igraph's write_svg; of
an igraph graph against igraph's own write_svg; of a graph-tool graph
against graph_draw's SVG output; of plain numpy arrays against
velmora-export end to end on the drawing's GraphML. Each run is a process
of its own, in turns; the time is the export's alone, the memory the
process's peak and what it held before the export (the graph). Run as a
script, it is the worker of one run.
"""

import json
import os
import resource
import subprocess
import sys
import time
import xml.parsers.expat

NAME = "python"
HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"

NX_OURS, MATPLOTLIB = "networkx: velmora_export.write_svg", "networkx: nx.draw + savefig"
IG_OURS, IGRAPH = "igraph: velmora_export.write_svg", "igraph: Graph.write_svg"
NUMPY_OURS, PROGRAM = "numpy arrays: velmora_export.write_svg", "velmora-export end to end"
GT_OURS, GRAPH_DRAW = "graph-tool: velmora_export.write_svg", "graph-tool: graph_draw(output=…svg)"
PAIRS = [(NX_OURS, MATPLOTLIB, 20.0, "≥"), (NX_OURS, IGRAPH, 2.0, "≥"), (IG_OURS, IGRAPH, 2.0, "≥"),
         (GT_OURS, GRAPH_DRAW, 8.0, "≥"), (NUMPY_OURS, PROGRAM, 1.2, "≤")]
WORKERS = {NX_OURS: "networkx", MATPLOTLIB: "matplotlib", IG_OURS: "igraph", IGRAPH: "igraph-own",
           NUMPY_OURS: "numpy", GT_OURS: "graph-tool", GRAPH_DRAW: "graph-draw"}
# matplotlib takes minutes at 100,000 nodes, graph_draw most of one at a
# million; beyond these sizes they are not run, nor graph-tool's peer.
LARGEST = {MATPLOTLIB: 100000, GRAPH_DRAW: 100000, GT_OURS: 100000}


# --- the worker: one run in a process of its own ---------------------------

def read_drawing(path):
    """The benchmark drawing's GraphML (our view keys) as numpy arrays."""
    import numpy
    nodes, edges, state = [], [], {"element": None, "key": None, "text": []}

    def start(name, attrs):
        if name == "node":
            state["element"] = {}
            nodes.append(state["element"])
        elif name == "edge":
            state["element"] = {"source": int(attrs["source"][1:]), "target": int(attrs["target"][1:])}
            edges.append(state["element"])
        elif name == "data":
            state["key"], state["text"] = attrs["key"], []

    def text(data):
        if state["key"]:
            state["text"].append(data)

    def end(name):
        if name == "data":
            state["element"][state["key"]] = "".join(state["text"])
            state["key"] = None

    parser = xml.parsers.expat.ParserCreate()
    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, end, text
    with open(path, "rb") as f:
        parser.ParseFile(f)

    def colours(elements, key):
        return numpy.array([[int(e[key][i:i + 2], 16) for i in (1, 3, 5, 7)] for e in elements], dtype=numpy.uint8)

    return {
        "positions": numpy.array([[float(v) for v in n["l"].split(",")] for n in nodes]),
        "sizes": numpy.array([[float(v) for v in n["z"].split(",")] for n in nodes]),
        "colors": colours(nodes, "c"), "label_colors": colours(nodes, "tc"), "border_colors": colours(nodes, "bc"),
        "shapes": numpy.array([int(n["s"]) for n in nodes]),
        "labels": [n.get("t", "") for n in nodes],
        "border_widths": numpy.array([float(n["bw"]) for n in nodes]),
        "rotations": numpy.array([float(n.get("r", 0)) for n in nodes]),
        "edges": numpy.array([[e["source"], e["target"]] for e in edges]),
        "edge_colors": colours(edges, "ec"), "edge_shapes": numpy.array([int(e["es"]) for e in edges]),
        "bends": [[tuple(float(v) for v in b.split(",")) for b in e["el"].split()] if "el" in e else []
                  for e in edges],
    }


def hex_colours(rows, alpha=True):
    return ["#%02X%02X%02X%02X" % tuple(r) if alpha else "#%02X%02X%02X" % tuple(r[:3]) for r in rows.tolist()]


def networkx_graph(d):
    import networkx
    graph = networkx.Graph()
    colours, positions, sizes = hex_colours(d["colors"]), d["positions"].tolist(), d["sizes"].tolist()
    graph.add_nodes_from((i, {"x": p[0], "y": p[1], "color": colours[i], "size": sizes[i][0], "label": d["labels"][i]})
                         for i, p in enumerate(positions))
    edge_colours = hex_colours(d["edge_colors"])
    graph.add_edges_from((a, b, {"color": edge_colours[i]}) for i, (a, b) in enumerate(d["edges"].tolist()))
    return graph


def igraph_graph(d):
    import igraph
    graph = igraph.Graph(n=len(d["positions"]), edges=d["edges"].tolist())
    graph.vs["x"], graph.vs["y"] = d["positions"][:, 0].tolist(), d["positions"][:, 1].tolist()
    graph.vs["color"] = hex_colours(d["colors"], alpha=False)
    graph.vs["label"] = d["labels"]
    round_glyphs = {0, 6, 12, 16, 17, 18, 19, 20}
    graph.vs["shape"] = [1 if s in round_glyphs else 2 for s in d["shapes"].tolist()]
    graph.vs["size"] = (d["sizes"][:, 0] * 2).tolist()
    graph.es["color"] = hex_colours(d["edge_colors"], alpha=False)
    graph.es["width"] = 0.5
    return graph


def graph_tool_graph(d):
    """The drawing as graph_draw's vertex and edge properties: pos, fill_color
    and edge color (RGBA fractions), size, text."""
    import graph_tool.all as gt
    graph = gt.Graph(directed=False)
    graph.add_vertex(len(d["positions"]))
    graph.add_edge_list(d["edges"])
    graph.vp.pos = graph.new_vp("vector<double>")
    graph.vp.pos.set_2d_array(d["positions"].T.copy())
    graph.vp.fill_color = graph.new_vp("vector<double>")
    graph.vp.fill_color.set_2d_array((d["colors"] / 255.0).T.copy())
    graph.vp.size = graph.new_vp("double")
    graph.vp.size.a = d["sizes"][:, 0] * 2
    graph.vp.text = graph.new_vp("string", vals=d["labels"])
    graph.ep.color = graph.new_ep("vector<double>")
    graph.ep.color.set_2d_array((d["edge_colors"] / 255.0).T.copy())
    return graph


def export_graph_draw(graph, out):
    import graph_tool.all as gt
    gt.graph_draw(graph, pos=graph.vp.pos, vertex_fill_color=graph.vp.fill_color, vertex_size=graph.vp.size,
                  vertex_text=graph.vp.text, vertex_font_size=2, edge_color=graph.ep.color, edge_pen_width=0.5,
                  output_size=(1000, 1000), output=out)


def export_matplotlib(d, graph, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import networkx
    plt.figure(figsize=(20, 20))
    pos = {i: p for i, p in enumerate(d["positions"].tolist())}
    labels = {i: label for i, label in enumerate(d["labels"]) if label}
    networkx.draw(graph, pos, node_color=d["colors"] / 255.0, node_size=d["sizes"][:, 0] * 4,
                  edge_color=d["edge_colors"] / 255.0, width=0.5, labels=labels, with_labels=True, font_size=2)
    plt.savefig(out, format="svg")


def rss_mb(usage):
    return usage.ru_maxrss / 1024


def work(tool, arrays, out):
    import pickle
    with open(arrays, "rb") as f:
        d = pickle.load(f)
    import velmora_export
    graph = {"networkx": networkx_graph, "matplotlib": networkx_graph, "igraph": igraph_graph,
             "igraph-own": igraph_graph, "numpy": lambda data: data, "graph-tool": graph_tool_graph,
             "graph-draw": graph_tool_graph}[tool](d)
    before = rss_mb(resource.getrusage(resource.RUSAGE_SELF))
    start = time.perf_counter()
    if tool == "matplotlib":
        export_matplotlib(d, graph, out)
    elif tool == "graph-draw":
        export_graph_draw(graph, out)
    elif tool == "igraph-own":
        import igraph
        graph.write_svg(out, layout=igraph.Layout(d["positions"].tolist()), width=1000, height=1000)
    else:
        velmora_export.write_svg(graph, out, scale=1 if tool == "numpy" else "auto")
    seconds = time.perf_counter() - start
    print(json.dumps({"wall_s": seconds, "before_mb": before,
                      "rss_mb": rss_mb(resource.getrusage(resource.RUSAGE_SELF))}))


# --- the section of bench/compare ------------------------------------------

def module_dir(ctx):
    found = [os.path.join(root, name) for root, _, names in os.walk(os.path.join(ctx.args.build, "lib"))
             for name in names if name.startswith("velmora_export.") and name.endswith(".so")]
    return os.path.dirname(found[0]) if found else None


def arrays_of(ctx, prefix):
    """The drawing as arrays, made once for each generated file."""
    import pickle
    path = prefix + ".arrays.pickle"
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(prefix + ".graphml"):
        ctx.log("reading %s.graphml into arrays" % prefix)
        subprocess.run([PYTHON, "-c", "import sys, pickle; sys.path.insert(0, %r); import python as p; "
                        "pickle.dump(p.read_drawing(sys.argv[1]), open(sys.argv[2], 'wb'), protocol=4)" % HERE,
                        prefix + ".graphml", path], check=True)
    return path


def run_worker(ctx, tool, arrays, out, env):
    timeout = ctx.args.timeout
    start = time.perf_counter()
    try:
        done = subprocess.run([PYTHON, os.path.abspath(__file__), WORKERS[tool], arrays, out], capture_output=True,
                              text=True, env=env, timeout=timeout)
    except subprocess.TimeoutExpired:
        return {"status": "timeout", "process_s": time.perf_counter() - start}
    if done.returncode != 0:
        ctx.log("%s failed: %s" % (tool, done.stderr.strip()[-500:]))
        return {"status": done.returncode}
    figures = json.loads(done.stdout.strip().splitlines()[-1])
    figures.update(status=0, process_s=time.perf_counter() - start, bytes=os.path.getsize(out))
    return figures


def graph_tool_found():
    return subprocess.run([PYTHON, "-c", "import graph_tool.all"], capture_output=True).returncode == 0


def measure(ctx):
    where = module_dir(ctx)
    if not where:
        ctx.log("no Python figures: velmora_export is not built in %s (it needs pybind11-dev, python3-dev)"
                % ctx.args.build)
        return {"sizes": []}
    env = dict(os.environ, PYTHONPATH=where)
    out = os.path.join(ctx.work, "python-out.svg")
    sizes = []
    for n in ctx.args.sizes:
        prefix = ctx.generate(ctx.graphgen, ctx.work, n, "short")
        arrays = arrays_of(ctx, prefix)
        tools = [NX_OURS, MATPLOTLIB, IG_OURS, IGRAPH, GT_OURS, GRAPH_DRAW, NUMPY_OURS, PROGRAM]
        tools = [tool for tool in tools if n <= LARGEST.get(tool, n)]
        if not graph_tool_found():
            tools = [tool for tool in tools if tool not in (GT_OURS, GRAPH_DRAW)]
        runs = {tool: [] for tool in tools}
        same = None
        for r in range(ctx.args.runs):
            for tool in tools:
                if os.path.exists(out):
                    os.unlink(out)
                if tool == PROGRAM:
                    wall, rss, status, err = ctx.timed([ctx.exe, prefix + ".graphml", "-o", out, "-q"],
                                                       ctx.args.timeout)
                    run = {"wall_s": wall, "rss_mb": rss / 1024 if rss else None, "status": status}
                else:
                    run = run_worker(ctx, tool, arrays, out, env)
                runs[tool].append(run)
                ctx.log("N=%-8d run %d %-42s %s" % (n, r + 1, tool, "%.2f s, %.0f MB" % (run["wall_s"], run["rss_mb"])
                                                    if run.get("status") == 0 else "FAILED %s" % run.get("status")))
                if r == 0 and tool in (NUMPY_OURS, PROGRAM) and run.get("status") == 0:
                    with open(out, "rb") as f:
                        same = f.read() if same is None else same == f.read()
        row = {"n": n, "same_document": same is True, "tools": {}}
        for tool in tools:
            ok = [x for x in runs[tool] if x.get("status") == 0]
            row["tools"][tool] = {"runs": runs[tool], "failed": len(runs[tool]) - len(ok),
                                  "wall_s": ctx.median([x["wall_s"] for x in ok]),
                                  "rss_mb": ctx.median([x["rss_mb"] for x in ok]),
                                  "before_mb": ctx.median([x.get("before_mb") for x in ok])}
        sizes.append(row)
    if os.path.exists(out):
        os.unlink(out)
    return {"sizes": sizes, "runs": ctx.args.runs}


def fmt(v, digits=2):
    return "–" if v is None else ("%.0f" % v if abs(v) >= 100 else "%.*f" % (digits, v))


def ratio(pair, tools):
    ours, peer = tools.get(pair[0]), tools.get(pair[1])
    if not ours or not peer or not ours["wall_s"] or not peer["wall_s"]:
        return None
    return peer["wall_s"] / ours["wall_s"] if pair[3] == "≥" else ours["wall_s"] / peer["wall_s"]


def write(L, figures):
    if not figures.get("sizes"):
        return
    L.append("## The Python module\n")
    L.append("Measured on %s. `bench/python.py` on the short-label drawing (seed 7): each run a process of its own, "
             "in turns, the graph built in memory first; the time is the export's call alone (for the program, "
             "its whole run on the GraphML, reading included), the memory the process's peak (`ru_maxrss`) and, "
             "beside it, its peak before the export: loading the drawing's arrays and building the graph. networkx: `write_svg` of a "
             "`networkx.Graph` with x, y, color, size and label against `nx.draw` (same positions, colours, sizes "
             "and labels) with `savefig(format=\"svg\")`, at up to %s nodes (matplotlib takes minutes there); "
             "igraph: `write_svg` of one `igraph.Graph` against its own `Graph.write_svg` (the networkx graph's "
             "time is set against it too); graph-tool: `write_svg` of a `graph_tool.Graph` with pos, fill_color, "
             "size, text and edge color against `graph_draw(..., output=\"….svg\")` of the same properties, at up "
             "to %s nodes; numpy: `write_svg` of "
             "the drawing's arrays (every view, `scale=1`) against `velmora-export` on its GraphML. Median of %d "
             "runs.\n" % (figures.get("date", "?"), format(LARGEST[MATPLOTLIB], ","), format(LARGEST[GRAPH_DRAW], ","),
                          figures.get("runs", 3)))
    L.append("| N | export | time (s) | each run (s) | peak memory (MB) | peak before the export (MB) |")
    L.append("|---:|---|---:|---|---:|---:|")
    for row in figures["sizes"]:
        for tool, t in row["tools"].items():
            each = " ".join(fmt(x["wall_s"]) for x in t["runs"] if x.get("status") == 0)
            fail = " (%d failed)" % t["failed"] if t["failed"] else ""
            L.append("| %s | %s%s | %s | %s | %s | %s |" % (format(row["n"], ","), tool, fail, fmt(t["wall_s"]), each,
                                                          fmt(t["rss_mb"], 0), fmt(t["before_mb"], 0)))
    L.append("")
    for row in figures["sizes"]:
        L.append("N=%s: the numpy arrays' document is %s the program's of the GraphML.%s" % (
            format(row["n"], ","), "byte for byte" if row["same_document"] else "**not**",
            "".join(" %s not run at this size." % name for tool, name in ((MATPLOTLIB, "matplotlib"),
                                                                          (GRAPH_DRAW, "graph_draw"))
                    if tool not in row["tools"])))
    L.append("")


def targets(figures):
    rows = []
    for row in figures.get("sizes", []):
        for pair in PAIRS:
            if pair[0] not in row["tools"] or pair[1] not in row["tools"]:
                continue
            r = ratio(pair, row["tools"])
            text = ("Python at N=%s: %s %s %g × %s" % (format(row["n"], ","), pair[0],
                                                        "faster than" if pair[3] == "≥" else "within",
                                                        pair[2], pair[1]))
            met = r is not None and (r >= pair[2] if pair[3] == "≥" else r <= pair[2])
            rows.append((text, "%s ×" % fmt(r), met))
    return rows


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: python.py networkx|matplotlib|igraph|igraph-own|graph-tool|graph-draw|numpy ARRAYS OUT")
    work(*sys.argv[1:])
