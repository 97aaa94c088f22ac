"""Where velmora-export's time goes: records one run with perf (DWARF call
stacks) and sorts every sample into one share, by the first rule below that
its stack meets. Qt's writer and expat are counted apart from our own code.

usage: /usr/bin/python3 bench/profile_split.py [--build build/bench] [--nodes 100000] [--drawing labelled|numbered]
                                              [--keep perf.data]
Needs perf (Debian linux-perf) and the drawing that bench/compare generates.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The reader's own code, which expat calls back.
OUR_READER = ("GraphmlReader", "GraphmlKeys", "GraphBuilder", "PropertyColumn", "NodeIds", "ValueText",
              "OtherToolKeys", "DrawingViews", "DrawingFit", "XmlEventReader::Callbacks", "(anonymous namespace)::Column")

# The export's own code above Qt's string functions it calls, inlined or not.
OUR_WRITER = ("SvgDocument", "SvgFigures::", "SvgWords::", "ExportSvg::")


def qt_string_work_under(stack, callers):
    """Whether the stack, leaf first, is in Qt's string code before it reaches one of callers."""
    for f in stack:
        if f.startswith(callers):
            return False
        if f.startswith(("QString::", "qt_from_latin1", "QArrayData::")):
            return True
    return False


# (share, test on the stack's function names, leaf first); the first that matches takes the sample.
# getData hands the text to SvgText::writeUtf8 by a tail call, so either frame marks it.
GET_DATA = ("ExportSvg::getData", "SvgText::writeUtf8")

RULES = [
    ("export: Qt's QXmlStreamWriter (escaping, indentation, appends to the QString)",
     lambda s: any(f.startswith("QXmlStreamWriter") for f in s)),
    ("read: value parsing (ValueSyntax)", lambda s: any(f.startswith("ValueSyntax") for f in s)),
    ("read: the reader's own (events, keys, ids, columns, property stores)",
     lambda s: any(f.startswith(OUR_READER) for f in s)),
    ("read: expat (XML parsing, decoding, positions)", lambda s: any(f.startswith("XML_") for f in s)),
    ("export: getData, writing the bytes to the file",
     lambda s: any(f.startswith(GET_DATA) for f in s) and any(f.startswith("std::") for f in s)),
    ("export: getData, the document's UTF-8 encoding", lambda s: any(f.startswith(GET_DATA) for f in s)),
    ("export: number texts (NumberText, QString::number)",
     lambda s: any(f.startswith(("NumberText::", "QString::number")) for f in s)),
    ("export: glyph name tests, case-insensitive QString::contains",
     lambda s: any(f.startswith(("QtPrivate::findString", "QString::contains")) for f in s)),
    ("export: label conversion, QString::fromUtf8 in the walk",
     lambda s: any(f.startswith("QString::fromUtf8") for f in s) and any(f.startswith("ReadGraph") for f in s)),
    ("export: bounding box", lambda s: any("computeBoundingBox" in f for f in s)),
    ("export: attribute texts built in reused buffers (SvgText, SvgStreamWriter, Qt's appends to them)",
     lambda s: any(f.startswith(("SvgText::", "SvgStreamWriter::")) for f in s)
     or qt_string_work_under(s, OUR_WRITER)),
    ("export: the document's figures and the writer's own (SvgDocument, SvgFigures, ExportSvg)",
     lambda s: any(f.startswith(OUR_WRITER) for f in s)),
    ("export: the walk (ReadGraph, property reads, progress)", lambda s: any(f.startswith("ReadGraph") for f in s)),
    ("output: the file's commit (sync, rename)",
     lambda s: any(f.startswith(("Output::", "ReplacedFile", "TemporaryFile", "DescriptorOutput")) for f in s)),
    ("graph destruction at exit", lambda s: any("~Graph" in f or "~AbstractProperty" in f for f in s)),
]
OTHER = "start-up, plug-in loading, exit, kernel outside the above"


def samples(perf_data):
    """Yields the function names of each sample's stack, leaf first."""
    proc = subprocess.Popen(["perf", "script", "-i", perf_data, "-F", "ip,sym", "--no-demangle"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    demangle = subprocess.Popen(["c++filt"], stdin=proc.stdout, stdout=subprocess.PIPE, text=True)
    stack = []
    frame = re.compile(r"^\s*[0-9a-f]+\s+(.*)$")
    for line in demangle.stdout:
        line = line.rstrip("\n")
        if not line.strip():
            if stack:
                yield stack
            stack = []
            continue
        m = frame.match(line)
        if m:
            stack.append(re.sub(r"\+0x[0-9a-f]+$", "", m.group(1)).strip())
    if stack:
        yield stack


def classify(perf_data):
    shares = collections.Counter()
    leaves = collections.Counter()
    total = 0
    for stack in samples(perf_data):
        total += 1
        for name, test in RULES:
            if test(stack):
                shares[name] += 1
                break
        else:
            shares[OTHER] += 1
        leaves[stack[0]] += 1
    return total, shares, leaves


def record(exe, graph, freq=1999, data=None, keep=None):
    """Records one run of velmora-export on graph (or sorts an earlier recording)
    and returns the shares and the functions with most own time."""
    with tempfile.TemporaryDirectory() as tmp:
        path = data or keep or os.path.join(tmp, "perf.data")
        if not data:
            subprocess.run(["perf", "record", "-q", "-F", str(freq), "--call-graph", "dwarf,32768", "-o", path,
                            exe, graph, "-o", os.path.join(tmp, "out.svg"), "-q"], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        total, shares, leaves = classify(path)
    return {
        "samples": total,
        "shares": [(name, 100.0 * shares[name] / total) for name, _ in RULES + [(OTHER, None)] if shares[name]],
        "self": [(name, 100.0 * count / total) for name, count in leaves.most_common(25)],
    }


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    p.add_argument("--nodes", type=int, default=100000)
    p.add_argument("--drawing", choices=("short", "labelled", "numbered"), default="short")
    p.add_argument("--freq", type=int, default=1999, help="samples per second")
    p.add_argument("--keep", help="keep perf.data here")
    p.add_argument("--data", help="only sort the samples of an earlier recording")
    args = p.parse_args()
    exe = os.path.join(args.build, "bin", "velmora-export")
    letter = {"short": "g", "labelled": "l", "numbered": "n"}[args.drawing]
    graph = os.path.join(args.build, "compare", "%s%d.graphml" % (letter, args.nodes))
    if not os.path.exists(graph) and not args.data:
        subprocess.run([os.path.join(args.build, "bin", "graphgen"), "--nodes", str(args.nodes), "--drawing",
                        args.drawing, "--seed", "7", "--out", graph[:-len(".graphml")]], check=True)
    result = record(exe, graph, args.freq, args.data, args.keep)
    print("velmora-export at N=%d, %s drawing: %d samples\n" % (args.nodes, args.drawing, result["samples"]))
    print("| share | where |\n|---:|---|")
    for name, share in result["shares"]:
        print("| %5.1f %% | %s |" % (share, name))
    print("\nTop functions by own time (self):\n\n| self | function |\n|---:|---|")
    for name, share in result["self"]:
        print("| %5.1f %% | %s |" % (share, name))


if __name__ == "__main__":
    sys.exit(main())
