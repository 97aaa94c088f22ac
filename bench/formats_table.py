"""The delimited-table reader alone, a section of bench/compare: a table of
1,000,000 edges among 250,000 nodes as Gephi's spreadsheet names its
columns (Source, Target, Weight), the ids numbers after a letter ("n4711")
in no order, read by bench/read_bench from the file into a host graph;
with the rows in the order they were drawn and sorted by their source, as
edge lists often come, in turns (A B A B ...), medians, and the reader's
peak memory against the graph it builds. Standard library only."""

import os
import random
import statistics

from reader import run_json

NAME = "formats_table"
SEED = 7
EDGES = 1000000
NODES = 250000
RUNS = 7
FORMS = [("drawn", False), ("sorted by source", True)]



def _write_table(path, by_source):
    rnd = random.Random(SEED)
    rows = [(rnd.randrange(NODES), rnd.randrange(NODES), rnd.randrange(1000)) for _ in range(EDGES)]
    if by_source:
        rows.sort(key=lambda row: row[0])
    with open(path, "w", encoding="ascii", newline="") as table:
        table.write("Source,Target,Weight\n")
        table.writelines("n%d,n%d,%d.%d\n" % (s, t, w // 10, w % 10) for s, t, w in rows)


def measure(ctx):
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    timeout = ctx.args.timeout
    paths = {}
    for name, by_source in FORMS:
        paths[name] = os.path.join(ctx.work, "table-%s.csv" % name.replace(" ", "-"))
        ctx.log("writing the table of %d edges, %s" % (EDGES, name))
        _write_table(paths[name], by_source)
    times = {name: [] for name, _ in FORMS}
    for run in range(RUNS):
        for name, _ in FORMS:
            ctx.log("table reader alone, %s, run %d" % (name, run + 1))
            times[name].append(run_json([read_bench, paths[name], "1"], timeout)["read_s"])
    figures = {"runs": RUNS, "edges": EDGES, "nodes": NODES, "forms": {}}
    for name, _ in FORMS:
        memory = run_json([read_bench, "--memory", paths[name]], timeout)
        seconds = statistics.median(times[name])
        figures["forms"][name] = {"bytes": memory["bytes"], "read_s": seconds, "runs_s": times[name],
                                  "read_MBps": memory["bytes"] / 1e6 / seconds, "graph_MB": memory["graph_MB"],
                                  "peak_MB": memory["peak_MB"], "peak_over_graph": memory["peak_over_graph"]}
        os.unlink(paths[name])
    return figures


def write(L, figures):
    L += [
        "## The table reader alone",
        "",
        "Measured %s. A table of %s edges among %s nodes, `Source,Target,Weight` with ids such as `n4711` and "
        "weights of one decimal, its rows as they were drawn at random and sorted by their source: "
        "`build/bench/bin/read_bench FILE 1`, the two in turns, medians of %d each, the graph built (nodes by "
        "id, edges, the weight property); then `read_bench --memory FILE`."
        % (figures.get("date", "?"), f"{figures.get('edges', EDGES):,}", f"{figures.get('nodes', NODES):,}",
           figures.get("runs", RUNS)),
        "",
        "| rows | file (MB) | reader (ms) | MB/s | graph (MB) | peak (MB) | peak / graph |",
        "|---|---:|---:|---:|---:|---:|---:|",
    ]
    for name, r in figures.get("forms", {}).items():
        L.append("| %s | %.1f | %.0f | %.1f | %.1f | %.1f | %.2f |" % (
            name, r["bytes"] / 1e6, r["read_s"] * 1e3, r["read_MBps"], r["graph_MB"], r["peak_MB"],
            r["peak_over_graph"]))
    L.append("")


def targets(figures):
    return [("table reader >= 200 MB/s with the graph built, 1,000,000 edges %s" % name, "%.1f MB/s" % r["read_MBps"],
             r["read_MBps"] >= 200) for name, r in figures.get("forms", {}).items()]
