"""The DOT section of bench/compare: the same file into both programs.

On the DOT twin of each drawing (graphgen writes it as neato -n2 -Tdot
writes a drawing: every node's pos, width and height, every edge's route,
the graph's bb), velmora-export g.dot against neato -n2 -Tsvg g.dot, in
turns; and bench/read_bench on the twin of the short drawing: the DOT
reader alone, with the graph built, against a bare pass over its bytes.
First it checks that the twin is a drawing neato -n2 keeps as it stands.
Standard library only.
"""

import os
import re
import subprocess

import reader

NAME = "dot"
OURS, NEATO = "velmora-export", "neato -n2"
READER_RUNS = 5
DRAWINGS = ("short", "labelled")
CHECK_NODES = 500


def _positions(text):
    return {m.group(1): (float(m.group(2)), float(m.group(3)))
            for m in re.finditer(r'(?<!-- )\b(n\d+)\s*\[[^\]]*?pos="([-\d.e]+),([-\d.e]+)', text, re.S)}


def check_twin(ctx):
    """neato -n2 -Tdot of a small twin keeps every node where the twin has it, but
    for one shift of the whole drawing (neato puts the box of the drawing, its
    labels included, at the origin), and routes every edge as the twin does."""
    prefix = os.path.join(ctx.work, "dotcheck")
    subprocess.run([ctx.graphgen, "--nodes", str(CHECK_NODES), "--out", prefix], check=True, stdout=subprocess.DEVNULL)
    with open(prefix + ".dot") as f:
        twin = f.read()
    drawn = subprocess.run(["neato", "-q", "-n2", "-Tdot", prefix + ".dot"], capture_output=True, text=True,
                           check=True).stdout
    before, after = _positions(twin), _positions(drawn)
    shifts = [(after[n][0] - x, after[n][1] - y) for n, (x, y) in before.items() if n in after]
    dx = sorted(s[0] for s in shifts)[len(shifts) // 2]
    dy = sorted(s[1] for s in shifts)[len(shifts) // 2]
    off = max(max(abs(sx - dx), abs(sy - dy)) for sx, sy in shifts)
    routes = len(re.findall(r"\bn\d+ -- n\d+\s*\[[^\]]*\bpos=", drawn, re.S))
    edges = len(re.findall(r"\bn\d+ -- n\d+", twin))
    out = subprocess.run([ctx.exe, prefix + ".dot", "-q", "-o", prefix + ".svg"], capture_output=True, text=True)
    for ext in (".graphml", ".dot", ".igraph.graphml", ".svg"):
        if os.path.exists(prefix + ext):
            os.unlink(prefix + ext)
    result = {"nodes": len(before), "kept": len(shifts), "shift": [dx, dy], "largest_other_move": off,
              "edges": edges, "routed_as_given": routes, "ours_exit": out.returncode, "ours_stderr": out.stderr}
    ctx.log("DOT twin: %d of %d nodes kept by neato -n2 but for a shift of (%.2f, %.2f), others within %.3f; "
            "%d of %d edges routed as given; velmora-export exit %d"
            % (len(shifts), len(before), dx, dy, off, routes, edges, out.returncode))
    return result


def measure(ctx):
    figures = {"check": check_twin(ctx), "rows": [], "reads": {}}
    read_bench = os.path.join(ctx.bin_dir, "read_bench")
    out = os.path.join(ctx.work, "dot-out.svg")
    for n in ctx.args.sizes:
        for drawing in DRAWINGS:
            dot = ctx.generate(ctx.graphgen, ctx.work, n, drawing) + ".dot"
            if drawing == "short" and os.access(read_bench, os.X_OK):
                ctx.log("DOT reader alone at N=%d" % n)
                figures["reads"][str(n)] = reader.measure(read_bench, dot, READER_RUNS, ctx.args.timeout)
            commands = {OURS: [ctx.exe, dot, "-o", out, "-q"], NEATO: ["neato", "-q", "-n2", "-Tsvg", dot, "-o", out]}
            runs = {tool: [] for tool in commands}
            for r in range(ctx.args.runs):
                for tool, cmd in commands.items():
                    if os.path.exists(out):
                        os.unlink(out)
                    wall, rss, status, err = ctx.timed(cmd, ctx.args.timeout)
                    size = os.path.getsize(out) if status == 0 and os.path.exists(out) else None
                    runs[tool].append({"wall_s": wall, "rss_kb": rss, "status": status, "bytes": size})
                    ctx.log("DOT N=%-8d %-8s run %d %-15s %8.2f s  %8s MB  %s" % (
                        n, drawing, r + 1, tool, wall, "%.0f" % (rss / 1024) if rss else "?",
                        "ok" if status == 0 else "FAILED (%s) %s" % (status, err.strip()[-300:])))
            row = {"n": n, "drawing": drawing, "bytes": os.path.getsize(dot), "tools": {}}
            for tool in commands:
                row["tools"][tool] = ctx.tool_figures(runs[tool])
            figures["rows"].append(row)
    if os.path.exists(out):
        os.unlink(out)
    return figures


def _fmt(v, digits=2):
    if v is None:
        return "–"
    return "%.0f" % v if abs(v) >= 100 else "%.*f" % (digits, v)


def _ratio(a, b):
    return a / b if a is not None and b else None


def write(L, figures):
    L.append("## DOT: the same file into both programs\n")
    check = figures.get("check", {})
    L.append("The DOT twin of each drawing is written as `neato -n2 -Tdot` writes a drawing: every node's `pos`, "
             "`width` and `height`, every edge's route in `pos` (straight cubic pieces through the bends, from centre "
             "to centre), the graph's `bb`, the drawing's box starting at the origin. Checked on %d nodes: "
             "`neato -n2 -Tdot` keeps %d of them where the twin has them but for one shift of the whole drawing of "
             "(%.2f, %.2f) points (neato puts the drawing's box, its labels included, at the origin), the others within "
             "%.3f points of that shift, and keeps "
             "%d of the %d routes. `velmora-export g.dot -o OUT.svg -q` against `neato -q -n2 -Tsvg g.dot -o OUT.svg`, "
             "in turns, medians; peak resident memory from `/usr/bin/time -v`.\n"
             % (check.get("nodes", 0), check.get("kept", 0), *(check.get("shift") or [0, 0]),
                check.get("largest_other_move", 0), check.get("routed_as_given", 0), check.get("edges", 0)))
    L.append("| drawing | N | DOT file (MB) | ours (s) | neato (s) | neato / ours | our peak (MB) | neato's (MB) | "
             "our output (MB) | neato's (MB) |")
    L.append("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for row in figures.get("rows", []):
        o, g = row["tools"][OURS], row["tools"][NEATO]
        L.append("| %s | %s | %.1f | %s | %s | %s | %s | %s | %s | %s |" % (
            row["drawing"], format(row["n"], ","), row["bytes"] / 1e6, _fmt(o["wall_s"]), _fmt(g["wall_s"]),
            _fmt(_ratio(g["wall_s"], o["wall_s"])), _fmt(o["rss_mb"], 0), _fmt(g["rss_mb"], 0), _fmt(o["out_mb"], 1),
            _fmt(g["out_mb"], 1)))
    L.append("")
    reads = figures.get("reads", {})
    if reads:
        L.append("The DOT reader alone, `build/bench/bin/read_bench g.dot %d` on the short drawing's twin: the file "
                 "into a host graph (the graph built, the fit included), against a bare pass over the same bytes in "
                 "the same pieces; then its peak memory above the process's, against the graph it leaves.\n" % READER_RUNS)
        L.append("| N | DOT file (MB) | bare pass (ms) | reader (ms) | reader MB/s | graph (MB) | peak (MB) |")
        L.append("|---:|---:|---:|---:|---:|---:|---:|")
        for n in sorted(reads, key=int):
            r = reads[n]
            L.append("| %s | %.1f | %.0f | %.0f | %.1f | %.1f | %.1f |" % (
                format(int(n), ","), r["bytes"] / 1e6, r["floor_s"] * 1e3, r["read_s"] * 1e3, r["read_MBps"],
                r["graph_MB"], r["peak_MB"]))
        L.append("")


def targets(figures):
    rows = []
    for n, r in sorted(figures.get("reads", {}).items(), key=lambda item: int(item[0])):
        if int(n) in (100000, 1000000):
            rows.append(("DOT reader alone ≥ 60 MB/s at %s, the graph built" % format(int(n), ","),
                         "%.1f MB/s" % r["read_MBps"], r["read_MBps"] >= 60))
    for row in figures.get("rows", []):
        if row["n"] not in (100000, 1000000):
            continue
        o, g = row["tools"][OURS], row["tools"][NEATO]
        r = _ratio(g["wall_s"], o["wall_s"])
        rows.append(("%s: velmora-export g.dot ≥ 4.5 × faster than neato -n2 -Tsvg g.dot at N=%s"
                     % (row["drawing"], format(row["n"], ",")), "%s ×" % _fmt(r), r is not None and r >= 4.5))
        rows.append(("%s: peak memory on g.dot below neato's at N=%s" % (row["drawing"], format(row["n"], ",")),
                     "%s MB vs %s MB" % (_fmt(o["rss_mb"], 0), _fmt(g["rss_mb"], 0)),
                     o["rss_mb"] is not None and g["rss_mb"] is not None and o["rss_mb"] < g["rss_mb"]))
    return rows
