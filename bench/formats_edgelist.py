"""The edge list section of bench/compare: the edge list reader alone on a
graph of 1,000,000 edges, and a graph of 100,000 nodes kept as an edge list,
laid out and exported, against Graphviz's sfdp -Tsvg and igraph.

The graphs are the benchmark graph's edges (seed 7; N nodes, 1.5 N random
edges), written as SNAP writes a graph: a comment that says it is
undirected, its counts, then FromNodeId TAB ToNodeId lines. bench/read_bench
reads the file into a host graph, the fit included (medians of its runs),
then measures the peak memory. For the row of the comparison,
velmora-export reads the file, lays it out with its default choice and
exports it; sfdp lays out and draws the same graph as DOT; igraph reads the
same edges (Read_Edgelist), lays them out (layout_fruchterman_reingold) and
writes them (write_svg); in turns, medians, peak memory from
/usr/bin/time -v. Needs Debian's graphviz and python3-igraph.
"""

import os
import shutil
import statistics
import subprocess

from reader import run_json

import layout

NAME = "formats_edgelist"
# 1.5 N edges: a million of them.
READ_NODES = 666667
LAYOUT_NODES = 100000
RUNS = 5
OURS, SFDP, IGRAPH = "velmora-export", "sfdp -Tsvg", "igraph FR + write_svg"
TOOLS = [OURS, SFDP, IGRAPH]
HERE = os.path.dirname(os.path.abspath(__file__))


def write_twins(prefix, n, edges):
    """The graph as SNAP's edge list (ours), as lines of two numbers alone
    (igraph's edge list) and as DOT (sfdp)."""
    snap, plain, dot = prefix + ".edgelist", prefix + ".plain.edges", prefix + ".edgelist.dot"
    with open(snap, "w") as f:
        f.write("# Undirected graph (each unordered pair of nodes is saved once): %s\n" % os.path.basename(snap))
        f.write("# Nodes: %d Edges: %d\n# FromNodeId\tToNodeId\n" % (n, len(edges)))
        f.writelines("%d\t%d\n" % e for e in edges)
    with open(plain, "w") as f:
        f.writelines("%d %d\n" % e for e in edges)
    with open(dot, "w") as f:
        f.write("graph G {\n")
        f.writelines('"%d";\n' % i for i in range(n))
        f.writelines('"%d" -- "%d";\n' % e for e in edges)
        f.write("}\n")
    return snap, plain, dot



def read_speed(ctx):
    prefix = ctx.generate(ctx.graphgen, ctx.work, READ_NODES)
    edges = layout.edges_of(prefix + ".igraph.graphml")
    snap, plain, dot = write_twins(prefix, READ_NODES, edges)
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    times = []
    for run in range(RUNS):
        ctx.log("edge list reader alone, %d edges, run %d" % (len(edges), run + 1))
        times.append(run_json([read_bench, snap, "1"], ctx.args.timeout)["read_s"])
    memory = run_json([read_bench, "--memory", snap], ctx.args.timeout)
    seconds = statistics.median(times)
    for path in (plain, dot):
        os.unlink(path)
    figures = {"nodes": READ_NODES, "edges": len(edges), "bytes": memory["bytes"], "read_s": seconds,
               "runs_s": times, "read_MBps": memory["bytes"] / 1e6 / seconds, "graph_MB": memory["graph_MB"],
               "peak_MB": memory["peak_MB"], "peak_over_graph": memory["peak_over_graph"]}
    os.unlink(snap)
    return figures


def laid_out(ctx):
    prefix = ctx.generate(ctx.graphgen, ctx.work, LAYOUT_NODES)
    edges = layout.edges_of(prefix + ".igraph.graphml")
    snap, plain, dot = write_twins(prefix, LAYOUT_NODES, edges)
    outs = {t: os.path.join(ctx.work, "edgelist-%d.svg" % i) for i, t in enumerate(TOOLS)}
    commands = {
        OURS: [ctx.exe, snap, "-o", outs[OURS], "-q"],
        SFDP: ["sfdp", "-Tsvg", dot, "-o", outs[SFDP]],
        IGRAPH: ["/usr/bin/python3", os.path.join(HERE, "igraph_edgelist_svg.py"), plain, outs[IGRAPH]],
    }
    runs = {t: [] for t in TOOLS}
    chosen = None
    for r in range(ctx.args.runs):
        for tool in TOOLS:
            wall, rss, status, err = ctx.timed(commands[tool], ctx.args.timeout)
            runs[tool].append({"wall_s": wall, "rss_kb": rss, "status": status})
            if tool == OURS and layout.NOTICE.search(err or ""):
                chosen = layout.NOTICE.search(err).group(2)
            ctx.log("edge list N=%-7d run %d %-22s %8.2f s  %6s MB  %s" % (
                LAYOUT_NODES, r + 1, tool, wall, "%.0f" % (rss / 1024) if rss else "?",
                "ok" if status == 0 else "FAILED (%s) %s" % (status, (err or "").strip()[-300:])))
    row = {"n": LAYOUT_NODES, "edges": len(edges), "bytes": os.path.getsize(snap), "layout": chosen,
           "tools": {tool: ctx.tool_figures(runs[tool]) for tool in TOOLS}}
    for path in list(outs.values()) + [snap, plain, dot]:
        if os.path.exists(path):
            os.unlink(path)
    return row


def measure(ctx):
    for need in ("sfdp", "/usr/bin/time"):
        if not shutil.which(need):
            raise SystemExit("bench/compare: %s is missing (Debian packages graphviz, time)" % need)
    if subprocess.run(["/usr/bin/python3", "-c", "import igraph"], capture_output=True).returncode:
        raise SystemExit("bench/compare: /usr/bin/python3 cannot import igraph (python3-igraph)")
    return {"runs": ctx.args.runs, "read": read_speed(ctx), "row": laid_out(ctx)}


def fmt(v, digits=2):
    if v is None:
        return "–"
    return "%.0f" % v if abs(v) >= 100 else "%.*f" % (digits, v)


def write(L, figures):
    r = figures["read"]
    L += [
        "## Edge lists",
        "",
        "Measured %s. The benchmark graph's edges (seed 7; N nodes, 1.5 N random edges) written as SNAP writes "
        "a graph: a comment that says it is undirected, its counts, then `FromNodeId TAB ToNodeId` lines, node "
        "numbers from 0. `build/bench/bin/read_bench FILE 1`, medians of %d runs, the host graph built and fitted; "
        "then `read_bench --memory FILE`." % (figures.get("date", "?"), RUNS),
        "",
        "| N | edges | file (MB) | reader (ms) | MB/s | graph (MB) | peak (MB) | peak / graph |",
        "|---:|---:|---:|---:|---:|---:|---:|---:|",
        "| %s | %s | %.1f | %.0f | %.1f | %.1f | %.1f | %.2f |" % (
            f"{r['nodes']:,}", f"{r['edges']:,}", r["bytes"] / 1e6, r["read_s"] * 1e3, r["read_MBps"], r["graph_MB"],
            r["peak_MB"], r["peak_over_graph"]),
        "",
    ]
    row = figures["row"]
    L += [
        "The same at %s nodes, laid out and exported: `velmora-export IN.edgelist -o OUT.svg -q` (its default "
        "layout, the nodes labelled by their numbers); `sfdp -Tsvg` on the graph as DOT (labelled by its node "
        "names); igraph's `Read_Edgelist`, `layout_fruchterman_reingold()` and `write_svg` (1000 × 1000, no "
        "labels). Median of %d runs each, in turns; peak resident memory from `/usr/bin/time -v`."
        % (f"{row['n']:,}", figures["runs"]),
        "",
        "| N | program | layout | wall time (s) | each run (s) | peak memory (MB) | time / ours |",
        "|---:|---|---|---:|---|---:|---:|",
    ]
    ours = row["tools"][OURS]["wall_s"]
    for tool in TOOLS:
        t = row["tools"][tool]
        each = " ".join(fmt(x["wall_s"]) for x in t["runs"] if x["status"] == 0)
        shown = row["layout"] if tool == OURS else ("sfdp" if tool == SFDP else "fr")
        fail = " (%d of %d runs failed)" % (t["failed"], len(t["runs"])) if t["failed"] else ""
        L.append("| %s | %s%s | %s | %s | %s | %s | %s |" % (
            f"{row['n']:,}", tool, fail, shown or "–", fmt(t["wall_s"]), each, fmt(t["rss_mb"], 0),
            "1" if tool == OURS else fmt(t["wall_s"] / ours if t["wall_s"] and ours else None)))
    L.append("")


def targets(figures):
    r = figures["read"]
    rows = [("edge list reader >= 200 MB/s with the graph built, %s edges" % f"{r['edges']:,}",
             "%.1f MB/s" % r["read_MBps"], r["read_MBps"] >= 200)]
    t = figures["row"]["tools"]
    ours = t[OURS]["wall_s"]
    for peer in (SFDP, IGRAPH):
        if ours is not None and t[peer]["wall_s"] is not None:
            rows.append(("edge list of %s nodes laid out and exported faster than %s" % (
                f"{figures['row']['n']:,}", peer), "%s s vs %s s" % (fmt(ours), fmt(t[peer]["wall_s"])),
                ours <= t[peer]["wall_s"]))
    return rows
