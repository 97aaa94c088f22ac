"""The readers of graph-tool's .gt and of Graphviz's plain and JSON outputs,
a section of bench/compare: the benchmark drawing of short labels at
100,000 nodes drawn by `neato -n2` from its DOT into -Tplain, -Tjson0 and
-Tjson, and saved by graph-tool (python3-graph-tool) as .gt from its
igraph GraphML twin; each read by bench/read_bench from the file into a
host graph (the fit included) against its floor, medians of turns, and
its peak memory against the graph it builds. The node-link JSON twin of
the same drawing is read beside them, as the JSON forms are read today.
Standard library only."""

import os
import subprocess

from reader import run_json

NAME = "formats_graphviz_gt"
SEED = 7
N = 100000
RUNS = 5
TARGET_MBPS = 100
# format, extension, description
FORMATS = [
    ("gt", ".gt", "graph-tool .gt (graph-tool's save)"),
    ("plain", ".plain", "Graphviz -Tplain (neato -n2)"),
    ("json0", ".json0", "Graphviz -Tjson0 (neato -n2)"),
    ("json", ".json", "Graphviz -Tjson, with xdot's drawing (neato -n2)"),
    ("node-link", ".node-link.json", "networkx node-link JSON (graphgen --node-link), for comparison"),
    ("dot", ".n2.dot", "Graphviz -Tdot (neato -n2), the drawing plain and JSON are drawn by, for comparison"),
]
GT_TWIN = """
import sys
import graph_tool.all as gt
g = gt.load_graph(sys.argv[1])
x, y = g.vp["x"], g.vp["y"]
g.vp.pos = g.new_vp("vector<double>")
for v in g.vertices():
    g.vp.pos[v] = [x[v], y[v]]
g.save(sys.argv[2])
"""



def _twins(ctx):
    prefix = os.path.join(ctx.work, "graphviz-gt%d" % N)
    ctx.log("generating the drawing of N=%d and its twins in .gt, plain and JSON" % N)
    subprocess.run([ctx.graphgen, "--nodes", str(N), "--seed", str(SEED), "--node-link", "--out", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["neato", "-n2", "-Tdot", "-o", prefix + ".n2.dot", "-Tplain", "-o", prefix + ".plain", "-Tjson0", "-o",
                    prefix + ".json0", "-Tjson", "-o", prefix + ".json", prefix + ".dot"], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=ctx.args.timeout)
    subprocess.run(["/usr/bin/python3", "-c", GT_TWIN, prefix + ".igraph.graphml", prefix + ".gt"], check=True,
                   timeout=ctx.args.timeout)
    return prefix


def measure(ctx):
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    prefix = _twins(ctx)
    figures = {"runs": RUNS, "n": N, "reader": {}}
    for name, ext, _ in FORMATS:
        path = prefix + ext
        ctx.log("reader alone on the %s twin at N=%d" % (name, N))
        row = run_json([read_bench, path, str(RUNS)], ctx.args.timeout)
        row.update(run_json([read_bench, "--memory", path], ctx.args.timeout))
        figures["reader"][name] = row
    for ext in (".graphml", ".dot", ".igraph.graphml") + tuple(ext for _, ext, _ in FORMATS):
        if os.path.exists(prefix + ext):
            os.unlink(prefix + ext)
    return figures


def write(L, figures):
    L += [
        "## The graph-tool and Graphviz plain and JSON readers",
        "",
        "Measured on %s. The benchmark drawing of short labels at N=%s (`graphgen`), drawn by `neato -n2` from its "
        "DOT into `-Tplain`, `-Tjson0` and `-Tjson`, and saved by graph-tool as `.gt` from its igraph GraphML twin "
        "(x and y made the vector `pos`); `build/bench/bin/read_bench FILE %d`: the reader from the file into a host "
        "graph (the fit included) against its floor (the file's bytes read alone, or RapidJSON's SAX reader with "
        "handlers that do nothing), in turns, medians of %d each; then `read_bench --memory FILE`. The same drawing's "
        "node-link JSON beside them, as the JSON forms are read, and the -Tdot of the same neato run: plain and JSON "
        "are drawn by the DOT reader's drawing (as neato -n2 draws the graph's -Tdot), which takes its share of every "
        "one of them (plain hands it its positions as the numbers it read; JSON its texts), and each holds the whole "
        "graph before drawing it, since -Tdot's order of the nodes follows from the edges, which come last." % (
            figures["date"], format(figures["n"], ","), figures["runs"], figures["runs"]),
        "",
        "| file | MB | floor | floor (ms) | reader (ms) | reader MB/s | graph (MB) | peak (MB) | peak / graph |",
        "|---|---:|---|---:|---:|---:|---:|---:|---:|",
    ]
    for name, _, text in FORMATS:
        r = figures["reader"].get(name)
        if not r:
            continue
        L.append("| %s | %.1f | %s | %.0f | %.0f | %.1f | %.1f | %.1f | %.2f |" % (
            text, r["bytes"] / 1e6, r["floor"], r["floor_s"] * 1e3, r["read_s"] * 1e3, r["read_MBps"], r["graph_MB"],
            r["peak_MB"], r["peak_over_graph"]))
    L.append("")


def targets(figures):
    rows = []
    reader = figures.get("reader", {})
    for name in ("gt", "plain"):
        if name in reader:
            rows.append(("%s reader >= %d MB/s with the graph built, at %s" % (name, TARGET_MBPS, format(figures["n"], ",")),
                         "%.1f MB/s" % reader[name]["read_MBps"], reader[name]["read_MBps"] >= TARGET_MBPS))
    if "node-link" in reader:
        for name in ("json0", "json"):
            if name in reader:
                rows.append(("Graphviz %s reader as fast as the JSON forms (node-link) in MB/s, at %s"
                             % (name, format(figures["n"], ",")),
                             "%.1f vs %.1f MB/s" % (reader[name]["read_MBps"], reader["node-link"]["read_MBps"]),
                             reader[name]["read_MBps"] >= reader["node-link"]["read_MBps"]))
    return rows
