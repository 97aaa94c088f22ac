"""The JSON reader's section of bench/compare: bench/read_bench on the
benchmark drawing's twins in networkx's node-link JSON and as a Cytoscape
.cyjs (graphgen --node-link, --cytoscape) at 100,000 and 1,000,000 nodes,
the reader alone (file to host graph) against RapidJSON's SAX reader with
empty handlers, in turns, and its peak memory against the graph it builds;
and, where bench/json_libraries is built, the three JSON libraries of
Debian it was chosen from, on the same files. Standard library only."""

import os
import subprocess

from reader import run_json

NAME = "formats_json"
SIZES = (100000, 1000000)
SEED = 7
RUNS = 5
FORMS = [("node-link", ".node-link.json", "networkx node-link JSON"), ("cyjs", ".cyjs", "Cytoscape .cyjs")]
LIBRARIES = ["simdjson-ondemand", "simdjson-dom", "rapidjson-sax", "yajl"]
TARGET_MBPS = 100
TARGET_PEAK = 1.5



def _twins(ctx, n):
    """The JSON twins of the short drawing of n nodes, made again only when graphgen or n changed."""
    prefix = os.path.join(ctx.work, "json%d" % n)
    stamp = prefix + ".json-stamp"
    want = "%s %d %d" % (os.path.getmtime(ctx.graphgen), n, SEED)
    files = [prefix + ext for _, ext, _ in FORMS]
    if not (os.path.exists(stamp) and open(stamp).read() == want and all(map(os.path.exists, files))):
        ctx.log("generating the JSON twins at N=%d" % n)
        subprocess.run([ctx.graphgen, "--nodes", str(n), "--seed", str(SEED), "--node-link", "--cytoscape",
                        "--out", prefix], check=True, stdout=subprocess.DEVNULL)
        for ext in (".graphml", ".dot", ".igraph.graphml"):
            os.unlink(prefix + ext)
        with open(stamp, "w") as f:
            f.write(want)
    return prefix


def measure(ctx):
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    libraries = os.path.join(ctx.bin_dir, "json_libraries")
    figures = {"runs": RUNS, "reader": {}, "libraries": {}}
    for n in SIZES:
        prefix = _twins(ctx, n)
        for form, ext, _ in FORMS:
            path = prefix + ext
            key = "%s %d" % (form, n)
            ctx.log("JSON reader alone on the %s twin at N=%d" % (form, n))
            row = run_json([read_bench, path, str(RUNS)], ctx.args.timeout)
            row.update(run_json([read_bench, "--memory", path], ctx.args.timeout))
            figures["reader"][key] = row
            if os.access(libraries, os.X_OK):
                ctx.log("the JSON libraries on the %s twin at N=%d" % (form, n))
                lib = run_json([libraries, path, str(RUNS)], ctx.args.timeout)
                for name in LIBRARIES:
                    lib[name].update(run_json([libraries, "--memory", name, path], ctx.args.timeout))
                figures["libraries"][key] = lib
    if os.access(libraries, os.X_OK):
        figures["faults"] = subprocess.run([libraries, "--faults"], capture_output=True, text=True,
                                           timeout=ctx.args.timeout, check=True).stdout
    return figures


def _label(key):
    form, n = key.split()
    return next(text for name, _, text in FORMS if name == form), f"{int(n):,}"


def write(L, figures):
    L += [
        "## The JSON reader",
        "",
        "Measured on %s. `build/bench/bin/read_bench FILE %d` on the benchmark drawing of short labels written by "
        "`graphgen --node-link` (networkx's node-link data as `json.dump` writes it, on one line: x, y, size, colour "
        "and label per node, a colour per link) and `graphgen --cytoscape` (a Cytoscape .cyjs, indented as Cytoscape "
        "writes it: id, name and position per node, no style): the reader from the file into a host graph (the fit "
        "included), against RapidJSON's SAX reader with handlers that do nothing, in turns, medians of %d each; then "
        "`read_bench --memory FILE`: the reader's peak resident memory above what the process held before, against "
        "what the graph holds once the reader's own memory is given back." % (figures["date"], figures["runs"],
                                                                            figures["runs"]),
        "",
        "| drawing | N | file (MB) | RapidJSON, empty handlers (ms) | reader (ms) | reader MB/s | reader / RapidJSON "
        "| graph (MB) | peak (MB) | peak / graph |",
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for key, r in figures["reader"].items():
        form, n = _label(key)
        L.append("| %s | %s | %.1f | %.0f | %.0f | %.1f | %.2f | %.1f | %.1f | %.2f |" % (
            form, n, r["bytes"] / 1e6, r["floor_s"] * 1e3, r["read_s"] * 1e3, r["read_MBps"], r["read_over_floor"],
            r["graph_MB"], r["peak_MB"], r["peak_over_graph"]))
    L.append("")
    if figures.get("libraries"):
        L += [
            "The libraries it was chosen from, `build/bench/bin/json_libraries FILE %d` (each visiting every value, "
            "in turns, medians; simdjson loads the whole file first, as it must) and `json_libraries --memory LIB "
            "FILE` (one process each):" % figures["runs"],
            "",
            "| drawing | N | " + " | ".join("%s MB/s | peak (MB)" % name for name in LIBRARIES) + " |",
            "|---|---:|" + "---:|---:|" * len(LIBRARIES),
        ]
        for key, lib in figures["libraries"].items():
            form, n = _label(key)
            L.append("| %s | %s | " % (form, n) +
                     " | ".join("%.0f | %.1f" % (lib[name]["MBps"], lib[name]["peak_MB"]) for name in LIBRARIES) + " |")
        L.append("")
    if figures.get("faults"):
        L += ["The places each library gives for broken documents (`json_libraries --faults`):", "", "```",
              figures["faults"].rstrip(), "```", ""]


def targets(figures):
    rows = []
    for key, r in figures.get("reader", {}).items():
        form, n = _label(key)
        rows.append(("JSON reader >= %d MB/s with the graph built, %s at %s" % (TARGET_MBPS, form, n),
                     "%.1f MB/s" % r["read_MBps"], r["read_MBps"] >= TARGET_MBPS))
        rows.append(("JSON reader's peak <= %.1fx the graph it builds, %s at %s" % (TARGET_PEAK, form, n),
                     "%.2fx (%.0f MB for a graph of %.0f MB)" % (r["peak_over_graph"], r["peak_MB"], r["graph_MB"]),
                     r["peak_over_graph"] <= TARGET_PEAK))
    return rows
