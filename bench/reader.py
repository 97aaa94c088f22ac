"""The reader's part of bench/compare: bench/read_bench on every drawing at
each size, the reader alone (file to host graph) against expat parsing
the same file with empty handlers, in turns, and its peak memory against
the graph it builds. Standard library only."""

import json
import os
import subprocess


def run_json(cmd, timeout):
    """The figures a bench program prints as JSON on its last line."""
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def twins(ctx, n, seed, formats):
    """graphgen's benchmark drawing of N nodes in each of the formats (name, extension, graphgen's flag),
    at a prefix of their own, and a function that removes the twins and graphgen's other outputs."""
    names = [name for name, _, _ in formats]
    prefix = os.path.join(ctx.work, "twin-%s-%d" % ("-".join(name.lower() for name in names), n))
    ctx.log("generating the %s twins at N=%d" % (" and ".join(names), n))
    subprocess.run([ctx.graphgen, "--nodes", str(n), "--seed", str(seed)] + [flag for _, _, flag in formats] +
                   ["--out", prefix], check=True, stdout=subprocess.DEVNULL)

    def remove():
        for ext in [".graphml", ".dot", ".igraph.graphml"] + [ext for _, ext, _ in formats]:
            if os.path.exists(prefix + ext):
                os.unlink(prefix + ext)
    return prefix, remove


def measure(read_bench, path, runs, timeout):
    """Medians of RUNS alternating runs of floor and reader, and the memory of one read."""
    speed = run_json([read_bench, path, str(runs)], timeout)
    memory = run_json([read_bench, "--memory", path], timeout)
    speed.update(memory)
    return speed


def by_drawing(reads):
    """The GraphML figures by drawing and size; figures of runs that measured the short drawing alone, by size only,
    are the short drawing's."""
    graphml = reads.get("graphml") or {}
    if all(key.isdigit() for key in graphml):
        return {"short": graphml} if graphml else {}
    return graphml


def targets(reads, drawings):
    """(what, measured, met) rows for the reader's targets at 100k and 1M, for every drawing."""
    rows = []
    for drawing in drawings:
        for n in (100000, 1000000):
            r = reads.get(drawing, {}).get(str(n))
            if not r:
                continue
            at = "%s at %s" % (drawing, f"{n:,}")
            rows.append(("reader alone >= 60 MB/s, %s" % at, "%.1f MB/s" % r["read_MBps"], r["read_MBps"] >= 60))
            rows.append(("reader within 1.3x of expat with empty handlers, %s" % at,
                         "%.2fx (%.0f vs %.0f ms)" % (r["read_over_floor"], r["read_s"] * 1e3, r["floor_s"] * 1e3),
                         r["read_over_floor"] <= 1.3))
            rows.append(("reader's peak memory <= 1.5x the graph it builds, %s" % at,
                         "%.2fx (%.0f MB for a graph of %.0f MB)" % (r["peak_over_graph"], r["peak_MB"],
                                                                     r["graph_MB"]),
                         r["peak_over_graph"] <= 1.5))
    return rows


def write_section(lines, reads, drawings, runs, date=None):
    """The reader's table of BENCHMARKS.md; date when it comes from another run than the rest."""
    lines += [
        "## The reader alone",
        "",
        *(["Measured again on %s, the rest of the run's figures kept." % date, ""] if date else []),
        "`build/bench/bin/read_bench FILE %d`: the command-line host's reader from the file into a host graph "
        "(GraphML on expat, the graph built, the fit of other tools' drawings included), against expat parsing "
        "the same file in pieces of the same size with handlers that do nothing, in turns, medians of %d each; "
        "then `read_bench --memory FILE`: the reader's peak resident memory above what the process held "
        "before, against what the graph holds once the reader's own memory is given back." % (runs, runs),
        "",
        "| drawing | N | file (MB) | expat, empty handlers (ms) | reader (ms) | reader MB/s | reader / expat | graph (MB) | peak (MB) | peak / graph |",
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for drawing in drawings:
        for n in sorted(reads.get(drawing, {}), key=int):
            r = reads[drawing][n]
            lines.append("| %s | %s | %.1f | %.0f | %.0f | %.1f | %.2f | %.1f | %.1f | %.2f |" % (
                drawing, f"{int(n):,}", r["bytes"] / 1e6, r["floor_s"] * 1e3, r["read_s"] * 1e3, r["read_MBps"],
                r["read_over_floor"], r["graph_MB"], r["peak_MB"], r["peak_over_graph"]))
    lines.append("")
