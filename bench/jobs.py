"""What -j does to the time of converting a folder of drawings with one
command line: the examples, and twenty generated drawings of 50,000 nodes
(labelled, 23 MB each), at -j 1, 2, 4, 8 and 15, in turns (1 2 4 8 15 1 2
...), each run into a fresh folder; the medians, the peak memory of the
largest process, and whether every -j gave the same bytes.
"""

import hashlib
import os
import shutil
import subprocess

NAME = "jobs"
JOBS = [1, 2, 4, 8, 15]
LARGE_COUNT = 20
LARGE_NODES = 50000
# Rounds of every -j; the examples take a tenth of a second, so more of them.
ROUNDS = {"examples": 15, "large": 5}
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _examples():
    folder = os.path.join(ROOT, "examples")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if not f.endswith(".png"))


def _large(ctx):
    folder = os.path.join(ctx.work, "jobs-drawings")
    os.makedirs(folder, exist_ok=True)
    paths = []
    for seed in range(1, LARGE_COUNT + 1):
        prefix = os.path.join(folder, "d%02d" % seed)
        if not os.path.exists(prefix + ".graphml"):
            ctx.log("generating jobs drawing %d of %d" % (seed, LARGE_COUNT))
            subprocess.run([ctx.graphgen, "--nodes", str(LARGE_NODES), "--drawing", "labelled", "--seed", str(seed),
                            "--out", prefix], check=True, stdout=subprocess.DEVNULL)
            for twin in (".dot", ".igraph.graphml"):
                os.unlink(prefix + twin)
        paths.append(prefix + ".graphml")
    return paths


def _digest(folder):
    h = hashlib.sha256()
    for name in sorted(os.listdir(folder)):
        h.update(name.encode())
        with open(os.path.join(folder, name), "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def _measure_folder(ctx, name, inputs):
    out = os.path.join(ctx.work, "jobs-out")
    times = {j: [] for j in JOBS}
    peaks = {j: [] for j in JOBS}
    digests = set()
    for r in range(ROUNDS[name]):
        for j in JOBS:
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            wall, rss, status, err = ctx.timed([ctx.exe, "-q", "-j", str(j), "-o", out + "/"] + inputs, 3600)
            if status != 0:
                raise SystemExit("bench/jobs: -j %d failed on %s (%s): %s" % (j, name, status, err))
            times[j].append(wall)
            peaks[j].append(rss)
            digests.add(_digest(out))
        ctx.log("jobs %s round %d: %s" % (name, r + 1, ", ".join("-j %d %.2f s" % (j, times[j][-1]) for j in JOBS)))
    shutil.rmtree(out, ignore_errors=True)
    return {"files": len(inputs), "bytes": sum(os.path.getsize(p) for p in inputs), "same_bytes": len(digests) == 1,
            "jobs": {str(j): {"median_s": ctx.median(times[j]), "runs_s": times[j],
                              "peak_MB": (max(p for p in peaks[j] if p) / 1024.0) if any(peaks[j]) else None}
                     for j in JOBS}}


def measure(ctx):
    return {"cpus": os.cpu_count(), "examples": _measure_folder(ctx, "examples", _examples()),
            "large": _measure_folder(ctx, "large", _large(ctx))}


def write(L, figures):
    L.append("## Several inputs at once (-j)")
    L.append("")
    ex, lg = figures["examples"], figures["large"]
    L.append("One command line converts a folder into another (`velmora-export -q -j N -o OUT/ FILES...`), each "
             "input in a process of its own: the %d examples (%.1f MB), and %d generated drawings of %s nodes "
             "(labelled, %.0f MB in all). Medians of %d and %d rounds taken in turns over N, on %s processors "
             "(measured %s); the peak is the largest process's."
             % (ex["files"], ex["bytes"] / 1e6, lg["files"], "{:,}".format(LARGE_NODES), lg["bytes"] / 1e6,
                ROUNDS["examples"], ROUNDS["large"], figures["cpus"], figures.get("date", "")))
    L.append("")
    L.append("| -j | examples | speed-up | %d drawings | speed-up | peak memory |" % lg["files"])
    L.append("|---:|---:|---:|---:|---:|---:|")
    ex1, lg1 = ex["jobs"]["1"]["median_s"], lg["jobs"]["1"]["median_s"]
    for j in JOBS:
        e, g = ex["jobs"][str(j)], lg["jobs"][str(j)]
        L.append("| %d | %.3f s | %.2f | %.2f s | %.2f | %s |"
                 % (j, e["median_s"], ex1 / e["median_s"], g["median_s"], lg1 / g["median_s"],
                    "%.0f MB" % g["peak_MB"] if g["peak_MB"] else "-"))
    L.append("")
    L.append("Every N gave the same bytes: %s." % ("yes" if ex["same_bytes"] and lg["same_bytes"] else "NO"))
    L.append("")


def targets(figures):
    same = figures["examples"]["same_bytes"] and figures["large"]["same_bytes"]
    return [("the documents are the same bytes whatever -j is", "same" if same else "differ", same)]
