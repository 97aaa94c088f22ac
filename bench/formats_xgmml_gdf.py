"""The XGMML and GDF readers alone, a section of bench/compare: the
benchmark drawing's twins in Cytoscape 3's XGMML and in Gephi's GDF
(graphgen --xgmml --gdf) at 100,000 and 1,000,000 nodes, each read by
bench/read_bench from the file into a host graph, the fit included; the two
formats in turns (A B A B ...), medians, each reader's peak memory against
the graph it builds, and for XGMML expat's parse of the same file with
handlers that do nothing, run beside each read. Standard library only."""

import os
import statistics

from reader import run_json, twins

NAME = "formats_xgmml_gdf"
# bench/compare's seed, so that the twins are of its drawings.
SEED = 7
SIZES = (100000, 1000000)
RUNS = 5
FORMATS = [("XGMML", ".xgmml", "--xgmml"), ("GDF", ".gdf", "--gdf")]
# What each reader is held to: XGMML against expat's bare parse, GDF in MB/s.
XGMML_OVER_EXPAT = 1.5
GDF_MBPS = 100


def measure(ctx):
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    timeout = ctx.args.timeout
    figures = {"runs": RUNS, "sizes": {}}
    for n in SIZES:
        if ctx.args.sizes and n not in ctx.args.sizes:
            continue
        prefix, remove = twins(ctx, n, SEED, FORMATS)
        times = {name: [] for name, _, _ in FORMATS}
        floors = {name: [] for name, _, _ in FORMATS}
        for run in range(RUNS):
            for name, ext, _ in FORMATS:
                ctx.log("%s reader alone at N=%d, run %d" % (name, n, run + 1))
                figures_of_run = run_json([read_bench, prefix + ext, "1"], timeout)
                times[name].append(figures_of_run["read_s"])
                floors[name].append(figures_of_run["floor_s"])
        size = {}
        for name, ext, _ in FORMATS:
            memory = run_json([read_bench, "--memory", prefix + ext], timeout)
            seconds = statistics.median(times[name])
            floor = statistics.median(floors[name])
            size[name] = {"bytes": memory["bytes"], "read_s": seconds, "runs_s": times[name],
                          "floor_s": floor, "floor_runs_s": floors[name], "read_over_floor": seconds / floor,
                          "read_MBps": memory["bytes"] / 1e6 / seconds, "graph_MB": memory["graph_MB"],
                          "peak_MB": memory["peak_MB"], "peak_over_graph": memory["peak_over_graph"]}
        figures["sizes"][str(n)] = size
        remove()
    return figures


def write(L, figures):
    L += [
        "## The XGMML and GDF readers alone",
        "",
        "Measured %s. The benchmark drawing (short labels) written by `graphgen --xgmml --gdf`: in Cytoscape 3's "
        "XGMML (each node's `<att>` values before its graphics: centre, box, type, fill, outline and its width, "
        "with `NODE_LABEL`, `NODE_LABEL_COLOR`, `NODE_LABEL_FONT_SIZE` and `NODE_TRANSPARENCY` within; edges "
        "with two values, a width and a fill) and in Gephi's GDF (label, size, position and colour of each "
        "node; each edge's ends, direction, weight and colour). `build/bench/bin/read_bench FILE 1`, the two "
        "formats in turns, medians of %d each; beside each read of the XGMML, its floor: expat parsing the "
        "same file with handlers that do nothing. Then `read_bench --memory FILE`: the peak "
        "resident memory above what the process held before, against what the graph holds once the reader's "
        "own memory is given back." % (figures.get("date", "?"), figures.get("runs", RUNS)),
        "",
        "| N | format | file (MB) | floor (ms) | reader (ms) | MB/s | reader / floor | graph (MB) | peak (MB) | "
        "peak / graph |",
        "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for n in sorted(figures.get("sizes", {}), key=int):
        for name, r in figures["sizes"][n].items():
            # GDF's floor, its bytes read alone, is no parser's: it is left out of the table.
            floor = ("%.0f" % (r["floor_s"] * 1e3), "%.2f" % r["read_over_floor"]) if name == "XGMML" else ("", "")
            L.append("| %s | %s | %.1f | %s | %.0f | %.1f | %s | %.1f | %.1f | %.2f |" % (
                f"{int(n):,}", name, r["bytes"] / 1e6, floor[0], r["read_s"] * 1e3, r["read_MBps"], floor[1],
                r["graph_MB"], r["peak_MB"], r["peak_over_graph"]))
    L.append("")


def targets(figures):
    rows = []
    for n in sorted(figures.get("sizes", {}), key=int):
        at = f"{int(n):,}"
        for name, r in figures["sizes"][n].items():
            if name == "XGMML":
                rows.append(("XGMML reader within %gx of expat with empty handlers at %s" % (XGMML_OVER_EXPAT, at),
                             "%.2fx (%.0f vs %.0f ms)" % (r["read_over_floor"], r["read_s"] * 1e3, r["floor_s"] * 1e3),
                             r["read_over_floor"] <= XGMML_OVER_EXPAT))
            else:
                rows.append(("GDF reader alone >= %d MB/s at %s" % (GDF_MBPS, at), "%.1f MB/s" % r["read_MBps"],
                             r["read_MBps"] >= GDF_MBPS))
            rows.append(("%s reader's peak memory <= 1.5x the graph it builds at %s" % (name, at),
                         "%.2fx (%.0f MB for a graph of %.0f MB)" % (r["peak_over_graph"], r["peak_MB"], r["graph_MB"]),
                         r["peak_over_graph"] <= 1.5))
    return rows
