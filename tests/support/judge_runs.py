"""The runs of a judge script: each tool on each file in a process of its
own, so that a tool that fails or hangs on one file costs only that file's
line. A judge script names its two readings and calls main()."""

import json
import subprocess
import sys


def main(script, networkx_reading, igraph_reading):
    """SCRIPT FORM FILE...: one line of JSON per file and tool; SCRIPT --one TOOL FORM FILE: that tool's reading."""
    if sys.argv[1] == "--one":
        tool, form, path = sys.argv[2:5]
        reading = networkx_reading if tool == "networkx" else igraph_reading
        print(json.dumps(reading(form, path)))
        return
    form = sys.argv[1]
    for path in sys.argv[2:]:
        for tool in ("networkx", "igraph"):
            run = subprocess.run([sys.executable, script, "--one", tool, form, path], capture_output=True,
                                 text=True, timeout=120)
            line = {"file": path, "tool": tool}
            if run.returncode == 0:
                line.update(json.loads(run.stdout.strip().splitlines()[-1]))
            else:
                line["refused"] = (run.stderr.strip().splitlines() or ["exit %d" % run.returncode])[-1]
            print(json.dumps(line), flush=True)
