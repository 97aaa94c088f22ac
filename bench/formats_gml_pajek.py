"""The GML and Pajek readers alone, a section of bench/compare: the
benchmark drawing's twins in yEd's GML and in Pajek's .net (graphgen --gml
--pajek) at 100,000 and 1,000,000 nodes, each read by bench/read_bench from
the file into a host graph, the fit included; the two formats in turns
(A B A B ...), medians, and each reader's peak memory against the graph it
builds. Standard library only."""

import os
import statistics

from reader import run_json, twins

NAME = "formats_gml_pajek"
# bench/compare's seed, so that the twins are of its drawings.
SEED = 7
SIZES = (100000, 1000000)
RUNS = 5
FORMATS = [("GML", ".gml", "--gml"), ("Pajek", ".net", "--pajek")]


def measure(ctx):
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    timeout = ctx.args.timeout
    figures = {"runs": RUNS, "sizes": {}}
    for n in SIZES:
        if ctx.args.sizes and n not in ctx.args.sizes:
            continue
        prefix, remove = twins(ctx, n, SEED, FORMATS)
        times = {name: [] for name, _, _ in FORMATS}
        for run in range(RUNS):
            for name, ext, _ in FORMATS:
                ctx.log("%s reader alone at N=%d, run %d" % (name, n, run + 1))
                times[name].append(run_json([read_bench, prefix + ext, "1"], timeout)["read_s"])
        size = {}
        for name, ext, _ in FORMATS:
            memory = run_json([read_bench, "--memory", prefix + ext], timeout)
            seconds = statistics.median(times[name])
            size[name] = {"bytes": memory["bytes"], "read_s": seconds, "runs_s": times[name],
                          "read_MBps": memory["bytes"] / 1e6 / seconds, "graph_MB": memory["graph_MB"],
                          "peak_MB": memory["peak_MB"], "peak_over_graph": memory["peak_over_graph"]}
        figures["sizes"][str(n)] = size
        remove()
    return figures


def write(L, figures):
    L += [
        "## The GML and Pajek readers alone",
        "",
        "Measured %s. The benchmark drawing (short labels) written by `graphgen --gml --pajek`: in yEd's GML "
        "(graphics with centre, box, type, fill, outline and its width, LabelGraphics, edges with colours and "
        "bends as Line points) and in Pajek's .net (label, position in the unit square, shape, ic, bc, bw, "
        "x_fact, y_fact; edges with their colour). `build/bench/bin/read_bench FILE 1`, the two formats in "
        "turns, medians of %d each; then `read_bench --memory FILE`: the peak resident memory above what the "
        "process held before, against what the graph holds once the reader's own memory is given back."
        % (figures.get("date", "?"), figures.get("runs", RUNS)),
        "",
        "| N | format | file (MB) | reader (ms) | MB/s | graph (MB) | peak (MB) | peak / graph |",
        "|---:|---|---:|---:|---:|---:|---:|---:|",
    ]
    for n in sorted(figures.get("sizes", {}), key=int):
        for name, r in figures["sizes"][n].items():
            L.append("| %s | %s | %.1f | %.0f | %.1f | %.1f | %.1f | %.2f |" % (
                f"{int(n):,}", name, r["bytes"] / 1e6, r["read_s"] * 1e3, r["read_MBps"], r["graph_MB"],
                r["peak_MB"], r["peak_over_graph"]))
    L.append("")


def targets(figures):
    rows = []
    for n in sorted(figures.get("sizes", {}), key=int):
        for name, r in figures["sizes"][n].items():
            rows.append(("%s reader alone >= 60 MB/s at %s" % (name, f"{int(n):,}"), "%.1f MB/s" % r["read_MBps"],
                         r["read_MBps"] >= 60))
            rows.append(("%s reader's peak memory <= 1.5x the graph it builds at %s" % (name, f"{int(n):,}"),
                         "%.2fx (%.0f MB for a graph of %.0f MB)" % (r["peak_over_graph"], r["peak_MB"], r["graph_MB"]),
                         r["peak_over_graph"] <= 1.5))
    return rows
