"""The side-by-side benchmark behind bench/compare.

On the same generated drawings, one with short labels and one labelled
throughout, it runs velmora-export end to end, neato -n2 -Tsvg on the DOT
twin and igraph's write_svg on the igraph twin, in turns (A B C A B C), the
in-process export benchmark with its floor, and the long run of the number
texts; then it writes BENCHMARKS.md, its picture and the raw figures. Standard library only:
run it with Debian's /usr/bin/python3.
"""

import argparse
import datetime
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import time
import xml.parsers.expat

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import plot  # noqa: E402
import profile_split  # noqa: E402
import reader  # noqa: E402

# Sections of the comparison kept in modules of their own (bench/<name>.py),
# each run after the figures above and written after them. A module has
# NAME, measure(ctx) -> figures (a JSON value), write(L, figures) adding its
# lines of BENCHMARKS.md, and may have targets(figures) -> [(text,
# measured, met)]. ctx is a Context.
SECTION_MODULES = [
    "formats_gml_pajek",
    "python",
    "formats_json",
    "formats_xgmml_gdf",
    "formats_table",
    "formats_graphviz_gt",
    "jobs",
    "dot",
    "layout",
    "formats_edgelist",
]

OURS, NEATO, IGRAPH = "velmora-export", "neato -n2", "igraph write_svg"
TOOLS = [OURS, NEATO, IGRAPH]
SEED = 7
# Runs of the reader and of its floor, each, in turns.
READER_RUNS = 5
# The drawings: graphgen's --drawing, the letter its files start with, the
# export benchmark's drawing argument (None: not measured in process), and what it holds.
DRAWINGS = [
    ("short", "g", 0, "Short labels: N nodes at random positions, 1.5 N edges, a fifth of them with 1 to 3 bends, "
                      "every glyph and edge shape, colours with alpha, short labels on most nodes, a fourth of the "
                      "nodes turned."),
    ("labelled", "l", 1, "Labelled, as yEd and Gephi drawings are: the same, but every node labelled with 10 to 30 "
                         "characters (a fourth of the labels with characters beyond ASCII), with a border and turned, "
                         "and a third of the edges with 1 to 3 bends."),
    ("numbered", "n", None, "Numbered, as networkx and igraph write drawings: ids 0 to N-1 in file order, glyphs by "
                            "name (\"2D - Square\"), a colour with alpha, a size, a short label and a border width "
                            "on every node, 1.5 N edges between random nodes with a colour each, no bends, nothing "
                            "turned; two blanks of indentation a level."),
]
DRAWING_KEYS = [d[0] for d in DRAWINGS]


def drawing_of(key):
    return next(d for d in DRAWINGS if d[0] == key)


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def run_text(cmd):
    try:
        return subprocess.run(cmd, capture_output=True, text=True, timeout=60).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return ""


def machine():
    cpu = ""
    for line in run_text(["lscpu"]).splitlines():
        if line.startswith("Model name:"):
            cpu = line.split(":", 1)[1].strip()
    mem_kb = 0
    with open("/proc/meminfo") as f:
        for line in f:
            if line.startswith("MemTotal:"):
                mem_kb = int(line.split()[1])
    versions = {
        "g++": run_text(["g++", "-dumpfullversion"]),
        "Qt": run_text(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"]),
        "graphviz": run_text(["dpkg-query", "-W", "-f=${Version}", "graphviz"]),
        "python3-igraph": run_text(["dpkg-query", "-W", "-f=${Version}", "python3-igraph"]),
    }
    return {
        "cpu": cpu or platform.processor(),
        "cores": os.cpu_count(),
        "memory_gib": round(mem_kb / 1024 / 1024, 1),
        "kernel": platform.release(),
        "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
        "versions": versions,
    }


def timed(cmd, timeout):
    """Wall seconds, peak resident kB and exit status of one run under /usr/bin/time -v."""
    stats = os.path.join(os.environ.get("TMPDIR", "/tmp"), "vlm-bench-time.%d" % os.getpid())
    # What earlier runs and the drawings' generation left to write back is
    # written now, so that no run pays for another's output.
    os.sync()
    start = time.perf_counter()
    try:
        proc = subprocess.run(["/usr/bin/time", "-v", "-o", stats] + cmd, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)
        status = proc.returncode
        err = proc.stderr.decode(errors="replace")[-2000:]
    except subprocess.TimeoutExpired:
        status, err = "timeout", "no result within %d s" % timeout
    wall = time.perf_counter() - start
    rss = None
    try:
        with open(stats) as f:
            m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", f.read())
            rss = int(m.group(1)) if m else None
        os.unlink(stats)
    except OSError:
        pass
    return wall, rss, status, err


class ElementCounter:
    """Counts the elements of an SVG file as a stream, so that large outputs fit."""

    def __init__(self, path):
        self.counts = {}
        parser = xml.parsers.expat.ParserCreate()
        parser.StartElementHandler = self._start
        with open(path, "rb") as f:
            parser.ParseFile(f)

    def _start(self, name, _attrs):
        self.counts[name] = self.counts.get(name, 0) + 1


def check_ours(exe, graphgen, work, n, drawing):
    """Runs velmora-export once on a small drawing: the document must be the one
    the export makes of the same graph built in process, and well-formed."""
    prefix = os.path.join(work, "check%s%d" % (drawing, n))
    subprocess.run([graphgen, "--nodes", str(n), "--drawing", drawing, "--seed", str(SEED), "--out", prefix,
                    "--reference"], check=True, stdout=subprocess.DEVNULL)
    out = prefix + ".out.svg"
    proc = subprocess.run([exe, prefix + ".graphml", "-o", out, "-q"], capture_output=True, text=True, timeout=600)
    if proc.returncode != 0:
        sys.exit("bench/compare: %s failed on %s.graphml (exit %d):\n%s" % (exe, prefix, proc.returncode, proc.stderr))
    try:
        counts = ElementCounter(out).counts
    except xml.parsers.expat.ExpatError as e:
        sys.exit("bench/compare: %s wrote malformed XML for %s.graphml: %s" % (exe, prefix, e))
    edge_figures = sum(counts.get(k, 0) for k in ("line", "polyline", "path"))
    if counts.get("svg") != 1 or edge_figures != n + n // 2:
        sys.exit("bench/compare: %s wrote %d edge figures for %d edges (elements: %s)"
                 % (exe, edge_figures, n + n // 2, counts))
    with open(out, "rb") as a, open(prefix + ".reference.svg", "rb") as b:
        same = a.read() == b.read()
    if not same:
        sys.exit("bench/compare: %s made another document of %s.graphml than the export of the same graph in "
                 "process (%s.reference.svg): the GraphML twin is not read as the same graph" % (exe, prefix, prefix))
    for ext in (".graphml", ".dot", ".igraph.graphml", ".reference.svg", ".out.svg"):
        os.unlink(prefix + ext)
    return counts


def generate(graphgen, work, n, drawing="short"):
    prefix = os.path.join(work, "%s%d" % (drawing_of(drawing)[1], n))
    stamp = prefix + ".stamp"
    want = "%s %d %d %s" % (os.path.getmtime(graphgen), n, SEED, drawing)
    files = [prefix + ext for ext in (".graphml", ".dot", ".igraph.graphml")]
    if not (os.path.exists(stamp) and open(stamp).read() == want and all(map(os.path.exists, files))):
        log("generating N=%d, %s" % (n, drawing))
        subprocess.run([graphgen, "--nodes", str(n), "--drawing", drawing, "--seed", str(SEED), "--out", prefix],
                       check=True, stdout=subprocess.DEVNULL)
        with open(stamp, "w") as f:
            f.write(want)
    return prefix


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def tool_figures(runs):
    """One program's runs and the medians of those that succeeded: time,
    peak memory and, where the runs kept it, the output's size."""
    ok = [x for x in runs if x["status"] == 0]
    figures = {"runs": runs, "wall_s": median([x["wall_s"] for x in ok]),
               "rss_mb": median([x["rss_kb"] * 1024 / 1e6 for x in ok if x["rss_kb"]])}
    if any("bytes" in x for x in runs):
        figures["out_mb"] = median([x["bytes"] / 1e6 for x in ok if x.get("bytes")])
    figures["failed"] = len(runs) - len(ok)
    return figures


def end_to_end(args, exe, graphgen, work):
    results = []
    for n, drawing in [(n, d) for n in args.sizes for d in DRAWING_KEYS]:
        prefix = generate(graphgen, work, n, drawing)
        nodes, edges = n, n + n // 2
        out = os.path.join(work, "out.svg")
        commands = {
            OURS: [exe, prefix + ".graphml", "-o", out, "-q"],
            NEATO: ["neato", "-q", "-n2", "-Tsvg", prefix + ".dot", "-o", out],
            IGRAPH: ["/usr/bin/python3", os.path.join(HERE, "igraph_svg.py"), prefix + ".igraph.graphml", out],
        }
        runs = {t: [] for t in TOOLS}
        for r in range(args.runs):
            for tool in TOOLS:
                if os.path.exists(out):
                    os.unlink(out)
                wall, rss, status, err = timed(commands[tool], args.timeout)
                size = os.path.getsize(out) if status == 0 and os.path.exists(out) else None
                runs[tool].append({"wall_s": wall, "rss_kb": rss, "status": status, "bytes": size})
                log("N=%-8d %-8s run %d %-17s %8.2f s  %8s MB  %s" % (
                    n, drawing, r + 1, tool, wall, "%.0f" % (rss / 1024) if rss else "?",
                    "ok" if status == 0 else "FAILED (%s) %s" % (status, err.strip()[-300:])))
        if os.path.exists(out):
            os.unlink(out)
        row = {"n": n, "drawing": drawing, "nodes": nodes, "edges": edges, "tools": {}}
        for tool in TOOLS:
            row["tools"][tool] = tool_figures(runs[tool])
        results.append(row)
    return results


def number_check(args, exe):
    """The long run of the number texts against QString::number."""
    log("checking %d number texts against QString::number" % args.number_values)
    proc = subprocess.run([exe, "--values", str(args.number_values), "--seed", str(SEED)], capture_output=True,
                          text=True)
    if proc.stderr:
        log(proc.stderr.strip())
    return {"values": args.number_values, "passed": proc.returncode == 0, "text": proc.stdout.strip()}


def in_process(args, bench_exe, work):
    out = os.path.join(work, "export_bench.json")
    cmd = [bench_exe, "--benchmark_out=" + out, "--benchmark_out_format=json",
           "--benchmark_repetitions=%d" % args.repetitions, "--benchmark_enable_random_interleaving=true",
           "--benchmark_report_aggregates_only=true"]
    log("running", " ".join(cmd))
    subprocess.run(cmd, check=True, stdout=sys.stderr)
    with open(out) as f:
        data = json.load(f)
    medians = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    return {"context": data.get("context", {}), "medians": medians}


def fmt(v, digits=2):
    if v is None:
        return "–"
    if abs(v) >= 100:
        return "%.0f" % v
    return "%.*f" % (digits, v)


def ratio(a, b):
    return a / b if a is not None and b else None


def find_bench(medians, prefix):
    for name, b in medians.items():
        if name.startswith(prefix):
            return b
    return None


def by_size(e2e, drawing):
    return {r["n"]: r["tools"] for r in e2e if r.get("drawing", "short") == drawing}


def targets(e2e, inproc, reads=None):
    """Each target as (text, measured, met)."""
    rows = []
    if reads:
        rows += reader.targets(reader.by_drawing(reads), DRAWING_KEYS)
        rows += gexf_targets(reads)
    med = inproc["medians"] if inproc else {}
    for drawing, _, k, _ in DRAWINGS:
        over = k is not None and find_bench(med, "BM_ExportOverFloor/100000/%d/" % k)
        if over:
            rows.append(("%s: export alone ≤ 0.95 × QXmlStreamWriter floor at N=100,000" % drawing,
                         "%.2f ×" % over["ratio"], over["ratio"] <= 0.95))
    for drawing in DRAWING_KEYS:
        by_n = by_size(e2e, drawing)
        for n in (100000, 1000000):
            t = by_n.get(n)
            if not t:
                continue
            ours = t[OURS]["wall_s"]
            for peer, need in ((NEATO, 3.5), (NEATO, 4.5), (NEATO, 5.0), (IGRAPH, 1.5), (IGRAPH, 2.0)):
                r = ratio(t[peer]["wall_s"], ours)
                rows.append(("%s: end to end at N=%s ≥ %g × faster than %s" % (drawing, format(n, ","), need, peer),
                             "%s ×" % fmt(r), r is not None and r >= need))
        for n in (100000, 1000000):
            t = by_n.get(n)
            if not t:
                continue
            mem, size = t[OURS]["rss_mb"], t[OURS]["out_mb"]
            r = ratio(mem, size)
            rows.append(("%s: peak memory at N=%s ≤ 3.4 × output size" % (drawing, format(n, ",")),
                         "%s MB for %s MB of output: %s ×" % (fmt(mem, 0), fmt(size, 0), fmt(r)),
                         r is not None and r <= 3.4))
        t = by_n.get(1000000)
        if t:
            mem = t[OURS]["rss_mb"]
            g = t[NEATO]["rss_mb"]
            rows.append(("%s: peak memory at N=1,000,000 below Graphviz's" % drawing,
                         "%s MB vs %s MB" % (fmt(mem, 0), fmt(g, 0)),
                         mem is not None and g is not None and mem < g))
        if by_n.get(1000000) and by_n.get(100000):
            r = ratio(by_n[1000000][OURS]["wall_s"], by_n[100000][OURS]["wall_s"])
            rows.append(("%s: time at N=1,000,000 ≤ 10.5 × time at N=100,000" % drawing, "%s ×" % fmt(r),
                         r is not None and r <= 10.5))
    read = read_split(e2e, inproc)
    if read:
        rows.append(("reading GraphML costs less than the export at N=100,000",
                     "read %s ms vs export %s ms (%s)" % (fmt(read["read_ms"], 0), fmt(read["export_ms"], 0),
                                                          read["how"]),
                     read["read_ms"] < read["export_ms"]))
    lin = [find_bench(med, "BM_BendsLinearity/%d/" % s) for s in (0, 1)]
    for shape, b in zip(("polyline", "path"), lin):
        if b:
            rows.append(("one edge of 100,000 bends in linear time (%s)" % shape,
                         "%.2f × the time of 10,000 bends" % b["ratio"], b["ratio"] <= 12))
    return rows


def gexf_targets(reads):
    """The GEXF twin reads at the rate of the GraphML, per megabyte."""
    rows = []
    for n, g in sorted(reads.get("gexf", {}).items(), key=lambda item: int(item[0])):
        m = reader.by_drawing(reads).get("short", {}).get(n)
        if m:
            rows.append(("a GEXF of %s nodes reads at the rate per MB of its GraphML twin (within 10 %%)" % f"{int(n):,}",
                         "%.1f vs %.1f MB/s" % (g["read_MBps"], m["read_MBps"]), g["read_MBps"] >= 0.9 * m["read_MBps"]))
    return rows


def readers(args, bin_dir, graphgen, work):
    """The reader alone on every drawing's GraphML at every size, and on the short drawing's GEXF twin at 100,000."""
    read_bench = os.path.join(bin_dir, "read_bench")
    if not os.access(read_bench, os.X_OK):
        log("no reader figures: %s is missing" % read_bench)
        return None
    reads = {"graphml": {d: {} for d in DRAWING_KEYS}, "gexf": {}}
    for n in args.sizes:
        for drawing in DRAWING_KEYS:
            prefix = generate(graphgen, work, n, drawing)
            log("reader alone at N=%d, %s" % (n, drawing))
            reads["graphml"][drawing][str(n)] = reader.measure(read_bench, prefix + ".graphml", READER_RUNS,
                                                               args.timeout)
        if n == 100000:
            twin = prefix + "-twin"
            subprocess.run([graphgen, "--nodes", str(n), "--seed", str(SEED), "--gexf", "--out", twin], check=True,
                           stdout=subprocess.DEVNULL)
            log("reader alone on the GEXF twin at N=%d" % n)
            reads["gexf"][str(n)] = reader.measure(read_bench, twin + ".gexf", READER_RUNS, args.timeout)
            for ext in (".graphml", ".dot", ".igraph.graphml", ".gexf"):
                os.unlink(twin + ext)
    return reads


def read_split(e2e, inproc):
    """Reading against exporting at N=100,000: measured in process when the
    benchmark has the reader, otherwise the end-to-end time less the export alone
    (an upper bound for reading, as it also holds start-up and the file write)."""
    if not inproc:
        return None
    med = inproc["medians"]
    turns = find_bench(med, "BM_ReadOverExport/100000/")
    export = find_bench(med, "BM_Export/100000/0/")
    if turns:
        return {"read_ms": turns["read_ms"], "export_ms": turns["export_ms"], "ratio": turns["ratio"],
                "how": "in process, in turns: %.2f ×" % turns["ratio"]}
    by_n = by_size(e2e, "short")
    if export and 100000 in by_n and by_n[100000][OURS]["wall_s"]:
        total_ms = by_n[100000][OURS]["wall_s"] * 1e3
        return {"read_ms": total_ms - export["real_time"], "export_ms": export["real_time"],
                "how": "end to end less export alone, an upper bound"}
    return None


def write_end_to_end(L, e2e, args):
    L.append("## End to end\n")
    L.append("The same generated drawings (seed %d) for all three. `velmora-export IN.graphml -o OUT.svg -q` reads "
             "GraphML, exports and writes; `neato -q -n2 -Tsvg` reads the DOT twin with pinned positions (no layout "
             "runs); igraph reads its GraphML twin and calls `Graph.write_svg` with the given layout. Median of %d "
             "runs each, alternating A B C A B C; peak resident memory from `/usr/bin/time -v`.\n"
             % (SEED, args.runs))
    for drawing, _, _, what in DRAWINGS:
        rows = [r for r in e2e if r.get("drawing", "short") == drawing]
        if not rows:
            continue
        L.append("### %s drawing\n" % drawing.capitalize())
        L.append(what + "\n")
        L.append("| N | program | wall time (s) | each run (s) | peak memory (MB) | output (MB) | time / ours | memory / ours |")
        L.append("|---:|---|---:|---|---:|---:|---:|---:|")
        for row in rows:
            ours = row["tools"][OURS]
            for tool in TOOLS:
                t = row["tools"][tool]
                fail = " (%d of %d runs failed)" % (t["failed"], args.runs) if t["failed"] else ""
                each = " ".join(fmt(x["wall_s"]) for x in t["runs"] if x["status"] == 0)
                L.append("| %s | %s%s | %s | %s | %s | %s | %s | %s |" % (
                    format(row["n"], ","), tool, fail, fmt(t["wall_s"]), each, fmt(t["rss_mb"], 0), fmt(t["out_mb"], 1),
                    "1" if tool == OURS else fmt(ratio(t["wall_s"], ours["wall_s"])),
                    "1" if tool == OURS else fmt(ratio(t["rss_mb"], ours["rss_mb"]))))
        L.append("")


def write_in_process(L, inproc, numbers, args):
    med = inproc["medians"]
    L.append("## Export alone, in process\n")
    L.append("`build/bench/bin/export_bench` (Google Benchmark, %d repetitions interleaved at random, medians): "
             "the graph is already in memory and the export runs as the plug-in runs it "
             "(`ExportSvg`, `ReadGraph`, into a `std::ostringstream`). The floor is a bare `QXmlStreamWriter` "
             "with auto-formatting writing the same document from plain arrays into a `QString`, a new string for "
             "every number (`QString::number`) and every attribute value, then `toUtf8()`: no host graph, no walk. "
             "Floor against export document: %s.\n"
             % (args.repetitions, inproc["context"].get("floor_vs_export", "not checked")))
    L.append("| drawing | N | export (ms) | floor (ms) | export / floor, in turns | documents/s | output MB/s | floor MB/s |")
    L.append("|---|---:|---:|---:|---:|---:|---:|---:|")
    for drawing, _, k, _ in DRAWINGS:
        for n in (10000, 100000) if k is not None else ():
            e = find_bench(med, "BM_Export/%d/%d/" % (n, k))
            f = find_bench(med, "BM_Floor/%d/%d/" % (n, k))
            o = find_bench(med, "BM_ExportOverFloor/%d/%d/" % (n, k))
            if not (e and f and o):
                continue
            L.append("| %s | %s | %s | %s | %.2f | %s | %s | %s |" % (
                drawing, format(n, ","), fmt(o["export_ms"], 1), fmt(o["floor_ms"], 1), o["ratio"],
                fmt(e["docs_per_s"]), fmt(e["bytes_per_second"] / 1e6, 1), fmt(f["bytes_per_second"] / 1e6, 1)))
    L.append("")
    rows = [(d, n, find_bench(med, "BM_ExportOverFloor/%d/%d/" % (n, k)))
            for d, _, k, _ in DRAWINGS if k is not None for n in (10000, 100000)]
    rows = [(d, n, o) for d, n, o in rows if o and "direct_ms" in o]
    if rows:
        L.append("Two writers measured in the same turns, to show what lies below the floor: the floor's "
                 "`QXmlStreamWriter` on a `QByteArray`, which it fills with UTF-8 as it goes (no UTF-16 copy, "
                 "no `toUtf8()`; its declaration names the encoding), and a writer without Qt that appends the "
                 "same document to a `std::string` with the export's number texts (bench/DirectWriter.cpp, byte for "
                 "byte the export's document; a measurement, not a product).\n")
        L.append("| drawing | N | floor (ms) | floor on a QByteArray (ms) | / floor | without Qt (ms) | / floor | export / without Qt |")
        L.append("|---|---:|---:|---:|---:|---:|---:|---:|")
        for d, n, o in rows:
            L.append("| %s | %s | %s | %s | %.2f | %s | %.2f | %.2f |" % (
                d, format(n, ","), fmt(o["floor_ms"], 1), fmt(o["floor_utf8_ms"], 1), o["utf8_over_floor"],
                fmt(o["direct_ms"], 1), o["direct_over_floor"], o["export_ms"] / o["direct_ms"]))
        L.append("")
    texts = [find_bench(med, "BM_NumberTexts/%d/" % k) for k in (0, 1)]
    if all(texts):
        per = [1e9 / t["items_per_second"] for t in texts]
        L.append("Number texts of the coordinates and opacities of the drawing at N=100,000, one after another into "
                 "one reused string: `QString::number(v, 'g', 6)` %.0f ns each, the export's number function %.0f ns "
                 "(%.1f × faster).\n" % (per[0], per[1], per[0] / per[1]))
    if numbers:
        L.append("The export's number texts against `QString::number(v, 'g', 6)` (bench/number_check, the unit "
                 "test's seeded stream of hard and common doubles, run longer): %s.\n" % numbers["text"])
    turns = find_bench(med, "BM_ReadOverExport/100000/")
    read = find_bench(med, "BM_ReadGraphml/100000/")
    if turns and read:
        L.append("Reading the GraphML of the short-label drawing at N=100,000 (%.1f MB) with the command-line host's "
                 "reader from memory into a host graph, against the export, in turns: read %s ms, export %s ms, "
                 "read / export %.2f; the reader alone runs at %s MB/s.\n"
                 % (read["in_MB"], fmt(turns["read_ms"], 0), fmt(turns["export_ms"], 0), turns["ratio"],
                    fmt(read["bytes_per_second"] / 1e6, 1)))
    L.append("One edge with many bends (two nodes; edge shape Polyline gives a polyline, Bezier Curve a path):\n")
    L.append("| figure | 10,000 bends (ms) | 100,000 bends (ms) | ratio (linear: 10) |")
    L.append("|---|---:|---:|---:|")
    for shape, name in ((0, "polyline"), (1, "path")):
        b = find_bench(med, "BM_BendsLinearity/%d/" % shape)
        if b:
            L.append("| %s | %s | %s | %.2f |" % (name, fmt(b["ms_10k"]), fmt(b["ms_100k"]), b["ratio"]))
    L.append("")


def write_profiles(L, profiles):
    L.append("## Where the time goes\n")
    for prof in profiles:
        L.append("`perf record --call-graph dwarf` of one `velmora-export` run on the %s drawing at N=%s (%d samples, "
                 "%s), every sample sorted by `bench/profile_split.py` into the first share its call stack meets, so "
                 "that Qt's writer and expat stand apart from our own code:\n"
                 % (prof.get("drawing", "short"), format(prof["n"], ","), prof["samples"], prof["date"]))
        L.append("| share of the run | where |")
        L.append("|---:|---|")
        for name, share in prof["shares"]:
            L.append("| %.1f %% | %s |" % (share, name))
        L.append("")
        L.append("Functions with the most own time ([unknown] is Qt's and expat's code without symbols):\n")
        L.append("| self | function |")
        L.append("|---:|---|")
        for name, share in prof["self"][:15]:
            L.append("| %.1f %% | `%s` |" % (share, name.replace("|", "\\|")))
        L.append("")


def write_markdown(path, info, e2e, inproc, args, plot_rel, reads=None):
    L = []
    L.append("# Benchmarks\n")
    L.append("Written by `bench/compare` (see *How to reproduce*); do not edit by hand.\n")
    v = info["versions"]
    room = ", %s GiB free on the disk of the outputs" % info["disk_free_gib"] if "disk_free_gib" in info else ""
    L.append("Machine: %s, %s cores, %s GiB memory, Linux %s%s; run %s. "
             "g++ %s, Qt %s, Graphviz %s, python3-igraph %s.\n"
             % (info["cpu"], info["cores"], info["memory_gib"], info["kernel"], room, info["date"], v["g++"],
                v["Qt"], v["graphviz"], v["python3-igraph"]))
    dates = info.get("dates") or {}
    if dates.get("end_to_end") and dates.get("in_process") and dates["end_to_end"] != dates["in_process"]:
        L.append("End-to-end figures from the run of %s, in-process figures from the run of %s.\n"
                 % (dates["end_to_end"], dates["in_process"]))
    L.append("The machine is shared: every figure is a median, and every ratio compares figures of the same run, "
             "taken in turns.\n")
    if e2e:
        L.append("![Wall time and peak memory against N](%s)\n" % plot_rel)
        write_end_to_end(L, e2e, args)
    if inproc:
        write_in_process(L, inproc, info.get("number_check"), args)
    if reads and reads.get("graphml"):
        reader.write_section(L, reader.by_drawing(reads), DRAWING_KEYS, READER_RUNS, reads.get("date"))
        for n, g in sorted(reads.get("gexf", {}).items(), key=lambda item: int(item[0])):
            L.append("The same drawing of %s nodes as GEXF (`graphgen --gexf`, %.1f MB): expat %.0f ms, the reader "
                     "%.0f ms, %.1f MB/s, %.2f × expat; peak %.1f MB for a graph of %.1f MB.\n"
                     % (f"{int(n):,}", g["bytes"] / 1e6, g["floor_s"] * 1e3, g["read_s"] * 1e3, g["read_MBps"],
                        g["read_over_floor"], g["peak_MB"], g["graph_MB"]))
    write_sections(L, info.get("sections"))
    profiles = info.get("profiles") or ([info["profile"]] if info.get("profile") else [])
    if profiles:
        write_profiles(L, profiles)
    rows = targets(e2e, inproc, reads) + section_targets(info.get("sections"))
    if rows:
        L.append("## Targets\n")
        L.append("| target | measured | met |")
        L.append("|---|---|---|")
        for text, measured, met in rows:
            L.append("| %s | %s | %s |" % (text, measured, "yes" if met else "**no**"))
        L.append("")
    L.append("## How to reproduce\n")
    L.append("```\nbench/compare                      # builds build/bench (Release), installs the peers, runs all\n"
             "bench/compare --sizes 10000 --runs 3  # a quick look\n"
             "bench/compare --in-process-only    # the export benchmark alone\n"
             "build/bench/bin/graphgen --nodes N [--drawing labelled|numbered] --out PREFIX   # PREFIX.graphml, .dot, "
             ".igraph.graphml\n"
             "build/bench/bin/number_check --values 10000000000   # a longer run of the number texts\n```\n")
    L.append("The raw figures of this run are in `bench/results.json`; `bench/compare --replot` rewrites this page "
             "and the picture from them.\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(L))


def render(results, args):
    e2e, inproc = results["end_to_end"], results["in_process"]
    plot_path = args.plot
    if e2e:
        plot_rows = []
        for drawing in DRAWING_KEYS:
            rows = [r for r in e2e if r.get("drawing", "short") == drawing]
            if not rows:
                continue
            tools = [(t, [r["tools"][t]["wall_s"] for r in rows], [r["tools"][t]["rss_mb"] for r in rows])
                     for t in TOOLS]
            plot_rows.append(("%s drawing" % drawing, [r["n"] for r in rows], tools,
                              [r["tools"][OURS]["out_mb"] for r in rows]))
        info = results["machine"]
        plot.write_plot(plot_path, plot_rows,
                        "%s, %s cores, %s GiB; %s; medians of %d alternating runs"
                        % (info["cpu"], info["cores"], info["memory_gib"], info["date"], args.runs))
    rel = os.path.relpath(plot_path, os.path.dirname(os.path.abspath(args.markdown)))
    info = dict(results["machine"], dates=results.get("dates"), profile=results.get("profile"),
                profiles=results.get("profiles"), number_check=results.get("number_check"),
                sections=results.get("sections"))
    write_markdown(args.markdown, info, e2e, inproc, args, rel, results.get("readers"))
    log("wrote", args.markdown, "and", plot_path if e2e else "(no plot: no end-to-end figures)")
    for text, measured, met in targets(e2e, inproc, results.get("readers")) + section_targets(results.get("sections")):
        log("%-4s %s: %s" % ("ok" if met else "NO", text, measured))


def rewrite_results(args, measure):
    """Measures again what measure(results) replaces in the results file,
    writes it back and renders the page from it, the runs as they were."""
    with open(args.results) as f:
        results = json.load(f)
    measure(results)
    with open(args.results, "w") as f:
        json.dump(results, f, indent=1)
    args.runs = results.get("runs", args.runs)
    args.repetitions = results.get("repetitions", args.repetitions)
    render(results, args)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    p.add_argument("--sizes", default="10000,100000,1000000")
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--repetitions", type=int, default=5, help="of each in-process benchmark")
    p.add_argument("--timeout", type=int, default=1800, help="seconds for one run of one program")
    p.add_argument("--work", help="for the drawings and outputs (default BUILD/compare)")
    p.add_argument("--markdown", default=os.path.join(ROOT, "BENCHMARKS.md"))
    p.add_argument("--plot", default=os.path.join(HERE, "benchmarks.svg"))
    p.add_argument("--results", default=os.path.join(HERE, "results.json"))
    p.add_argument("--in-process-only", action="store_true")
    p.add_argument("--skip-in-process", action="store_true")
    p.add_argument("--replot", action="store_true", help="only rewrite the page and picture from --results")
    p.add_argument("--profile-nodes", type=int, default=100000, help="N of the perf profiles")
    p.add_argument("--number-values", type=int, default=1000000000,
                   help="how many number texts bench/number_check holds against QString::number")
    p.add_argument("--no-profile", action="store_true", help="leave out the perf profile")
    p.add_argument("--readers-only", action="store_true",
                   help="only measure the reader alone again, keep the other figures of --results")
    p.add_argument("--profile-only", action="store_true",
                   help="only record the profile, keep the other figures of --results")
    p.add_argument("--sections", help="only these sections (comma-separated NAMEs of SECTION_MODULES), keep the "
                                      "other figures of --results")
    p.add_argument("--no-sections", action="store_true", help="leave out the sections of SECTION_MODULES, keeping their last figures")
    args = p.parse_args()
    args.sizes = [int(s) for s in args.sizes.split(",") if s]

    if args.replot:
        with open(args.results) as f:
            results = json.load(f)
        args.runs = results.get("runs", args.runs)
        args.repetitions = results.get("repetitions", args.repetitions)
        render(results, args)
        return

    work = args.work or os.path.join(args.build, "compare")
    os.makedirs(work, exist_ok=True)
    # A nearly full disk slows the writing of the large outputs: the run says how much room it had.
    disk_free_gib = round(shutil.disk_usage(work).free / 2**30, 1)
    bin_dir = os.path.join(args.build, "bin")
    graphgen, bench_exe, exe, checker = (os.path.join(bin_dir, x)
                                         for x in ("graphgen", "export_bench", "velmora-export", "number_check"))
    for tool in (graphgen, bench_exe, checker):
        if not os.access(tool, os.X_OK):
            sys.exit("bench/compare: %s is missing; build with -DVLM_BUILD_BENCH=ON (bench/compare does)" % tool)

    if args.sections:
        def measure(results):
            results["sections"] = measure_sections(args, bin_dir, work, results.get("sections"))
        rewrite_results(args, measure)
        return

    if args.profile_only or args.readers_only:
        def measure(results):
            if args.readers_only:
                results["readers"] = readers(args, bin_dir, graphgen, work)
                results["readers"]["date"] = machine()["date"]
            else:
                results["profiles"] = run_profiles(args, exe, graphgen, work)
            results.pop("profile", None)
        rewrite_results(args, measure)
        return

    e2e = []
    if not args.in_process_only:
        if not os.access(exe, os.X_OK):
            sys.exit("bench/compare: the command-line host %s is missing: it is built from app/ when "
                     "app/CMakeLists.txt exists. Build it, or run bench/compare --in-process-only." % exe)
        for need in ("neato", "/usr/bin/time"):
            if not shutil.which(need):
                sys.exit("bench/compare: %s is missing (Debian packages graphviz, time)" % need)
        if subprocess.run(["/usr/bin/python3", "-c", "import igraph"], capture_output=True).returncode:
            sys.exit("bench/compare: /usr/bin/python3 cannot import igraph (Debian package python3-igraph)")
        for drawing in DRAWING_KEYS:
            counts = check_ours(exe, graphgen, work, 10000, drawing)
            log("velmora-export checked at N=10000, %s: the in-process document, byte for byte; elements %s"
                % (drawing, counts))

    inproc = None if args.skip_in_process else in_process(args, bench_exe, work)
    numbers = None if args.skip_in_process else number_check(args, checker)
    reads = None
    if not args.in_process_only:
        e2e = end_to_end(args, exe, graphgen, work)
        reads = readers(args, bin_dir, graphgen, work)

    info = machine()
    info["disk_free_gib"] = disk_free_gib
    results = {"machine": info, "runs": args.runs, "repetitions": args.repetitions, "seed": SEED,
               "end_to_end": e2e, "in_process": inproc, "number_check": numbers, "readers": reads,
               "dates": {"end_to_end": info["date"] if e2e else None, "in_process": info["date"] if inproc else None}}
    if os.path.exists(args.results) and (not e2e or not inproc):
        # A partial run keeps the other half of the last full one.
        with open(args.results) as f:
            old = json.load(f)
        if not e2e and old.get("end_to_end"):
            results["end_to_end"] = old["end_to_end"]
            results["readers"] = old.get("readers")
            results["runs"] = old.get("runs", args.runs)
            results["dates"]["end_to_end"] = old.get("dates", {}).get("end_to_end")
            args.runs = results["runs"]
        if not inproc and old.get("in_process"):
            results["in_process"] = old["in_process"]
            results["number_check"] = old.get("number_check")
            results["dates"]["in_process"] = old.get("dates", {}).get("in_process")
    if args.no_sections and os.path.exists(args.results):
        # Each section carries its own date; one left out keeps its last run.
        with open(args.results) as f:
            results["sections"] = json.load(f).get("sections")
    if not args.no_profile and not args.in_process_only:
        results["profiles"] = run_profiles(args, exe, graphgen, work)
    if not args.no_sections and not args.in_process_only:
        results["sections"] = measure_sections(args, bin_dir, work, None)
    with open(args.results, "w") as f:
        json.dump(results, f, indent=1)
    render(results, args)


class Context:
    """What a section of the comparison is given: the options, the build's
    programs and the helpers the main figures use."""

    def __init__(self, args, bin_dir, work):
        self.args, self.bin_dir, self.work = args, bin_dir, work
        self.graphgen = os.path.join(bin_dir, "graphgen")
        self.exe = os.path.join(bin_dir, "velmora-export")
        self.log, self.timed, self.median, self.generate = log, timed, median, generate
        self.tool_figures = tool_figures


def sections():
    import importlib
    return [importlib.import_module(name) for name in SECTION_MODULES]


def measure_sections(args, bin_dir, work, old):
    """The figures of every section asked for; the others kept from old."""
    chosen = set(args.sections.split(",")) if args.sections else None
    figures = dict(old or {})
    for module in sections():
        if chosen is None or module.NAME in chosen:
            log("section %s" % module.NAME)
            figures[module.NAME] = module.measure(Context(args, bin_dir, work))
            figures[module.NAME]["date"] = machine()["date"]
    return figures


def write_sections(L, figures):
    for module in sections():
        if (figures or {}).get(module.NAME):
            module.write(L, figures[module.NAME])


def section_targets(figures):
    rows = []
    for module in sections():
        if (figures or {}).get(module.NAME) and hasattr(module, "targets"):
            rows += module.targets(figures[module.NAME])
    return rows


def run_profiles(args, exe, graphgen, work):
    """One perf profile of velmora-export for each drawing."""
    if not shutil.which("perf") or not os.access(exe, os.X_OK):
        log("no profile: perf (Debian linux-perf) or velmora-export is missing")
        return None
    n = args.profile_nodes
    profiles = []
    for drawing in DRAWING_KEYS:
        prefix = generate(graphgen, work, n, drawing)
        log("profiling velmora-export at N=%d, %s" % (n, drawing))
        try:
            result = profile_split.record(exe, prefix + ".graphml")
        except (OSError, subprocess.CalledProcessError) as e:
            log("no profile: perf failed (%s)" % e)
            return None
        result.update(n=n, drawing=drawing,
                      date=datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"))
        profiles.append(result)
    return profiles


if __name__ == "__main__":
    main()
