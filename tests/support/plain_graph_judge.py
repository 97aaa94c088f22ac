#!/usr/bin/python3
"""What networkx and igraph read of the files of graphs without a drawing
(edge lists, adjacency lists, Matrix Market, UCINET DL, LEDA), for the
readers' tests to compare with: one line of JSON per file and tool, each
tool run on each file in a process of its own.

  plain_graph_judge.py FORM FILE...

FORM is the name --from takes. A line is {"file", "tool", "nodes": [label,
...] in the tool's order, "ordered": whether that order is the file's,
"edges": [[source label, target label, weight or null], ...], "directed"},
or {"file", "tool", "refused": why} when the tool does not read the file,
or reads it otherwise than its form says (igraph's edge list reads every
number of a line as a vertex).
"""

import judge_runs


def weight_of(data):
    value = data.get("weight", data.get("label")) if isinstance(data, dict) else None
    try:
        return float(value) if value not in (None, "") else None
    except (TypeError, ValueError):
        return None


def of_networkx(graph, labels=None):
    order = list(graph.nodes)
    name = labels or (lambda n: str(n))
    edges = [[name(u), name(v), weight_of(d)] for u, v, d in graph.edges(data=True)]
    return {"nodes": [name(n) for n in order], "ordered": True, "edges": edges, "directed": graph.is_directed()}


def of_igraph(graph, ordered=True):
    names = graph.vs["name"] if "name" in graph.vs.attributes() else [str(i + 1) for i in range(graph.vcount())]
    weights = graph.es["weight"] if "weight" in graph.es.attributes() else [None] * graph.ecount()
    edges = [[names[e.source], names[e.target], weights[e.index]] for e in graph.es]
    return {"nodes": names, "ordered": ordered, "edges": edges, "directed": graph.is_directed()}


def lines_of(path):
    with open(path, encoding="utf-8-sig") as f:
        return f.read().splitlines()


def networkx_reading(form, path):
    import networkx
    if form in ("edgelist", "ncol"):
        if lines_of(path)[:1] and lines_of(path)[0].startswith("% bip"):
            raise SystemExit("networkx reads KONECT's two sets of nodes as one")
        lines = [l for l in lines_of(path) if l.strip() and not l.lstrip().startswith(("#", "%"))]
        if any(len(l.split()) < 2 for l in lines):
            raise SystemExit("networkx passes over a line of one name")
        if any(len(l.split()) > 2 and not l.split()[2].startswith("{") for l in lines):
            graph = networkx.parse_edgelist(lines, create_using=networkx.MultiDiGraph, data=(("weight", float),))
        else:
            graph = networkx.parse_edgelist(lines, create_using=networkx.MultiDiGraph)
        return of_networkx(graph)
    if form == "adjlist":
        return of_networkx(networkx.read_adjlist(path, create_using=networkx.MultiDiGraph))
    if form == "multiline-adjlist":
        return of_networkx(networkx.read_multiline_adjlist(path, create_using=networkx.MultiDiGraph))
    if form == "leda":
        return of_networkx(networkx.read_leda(path))
    if form == "matrixmarket":
        import scipy.io
        with open(path, encoding="utf-8") as f:
            symmetry = f.readline().split()[-1].lower()
        matrix = scipy.io.mmread(path)
        if matrix.shape[0] != matrix.shape[1]:
            raise SystemExit("networkx reads a square matrix only")
        graph = networkx.from_scipy_sparse_array(
            matrix, create_using=networkx.DiGraph if symmetry == "general" else networkx.Graph)
        reading = of_networkx(graph, lambda n: str(n + 1))
        with open(path, encoding="utf-8") as f:
            if "pattern" in f.readline().lower():
                # A pattern's entries have no number; networkx gives each 1.
                for edge in reading["edges"]:
                    edge[2] = None
        return reading
    raise SystemExit("networkx has no reader of " + form)


def igraph_reading(form, path):
    import igraph
    with open(path, "rb") as f:
        if f.read(3) == b"\xef\xbb\xbf":
            raise SystemExit("igraph reads a byte order mark as a part of the first name")
    if form == "edgelist":
        lines = [l for l in lines_of(path) if l.strip()]
        if not all(len(l.split()) == 2 and all(w.isdigit() for w in l.split()) for l in lines):
            raise SystemExit("igraph's edge list is lines of two numbers from 0 alone")
        graph = igraph.Graph.Read_Edgelist(path, directed=True)
        # igraph makes every vertex up to the highest number; a file names the nodes it has.
        named = {int(w) for l in lines for w in l.split()}
        reading = of_igraph(graph, ordered=False)
        reading["nodes"] = [str(i) for i in range(graph.vcount()) if i in named]
        reading["edges"] = [[str(e.source), str(e.target), None] for e in graph.es]
        return reading
    if form == "ncol":
        return of_igraph(igraph.Graph.Read_Ncol(path, names=True, weights="if_present", directed=True))
    if form == "lgl":
        return of_igraph(igraph.Graph.Read_Lgl(path, names=True, weights="if_present", directed=True))
    if form == "dl":
        if any('"' in l or "'" in l for l in lines_of(path)):
            raise SystemExit("igraph's DL reader takes no labels in quotes")
        reading = of_igraph(igraph.Graph.Read_DL(path, directed=True))
        if any(w != w for _, _, w in reading["edges"] if w is not None) or \
                any(not n.isprintable() for n in reading["nodes"]):
            raise SystemExit("igraph reads this file into memory it never wrote (NaN weights, names of control "
                             "characters): of a DL whose N is more than the labels its data name")
        # igraph keeps the blank after a label that another follows on its line.
        reading["nodes"] = [n.strip() for n in reading["nodes"]]
        for edge in reading["edges"]:
            edge[0], edge[1] = edge[0].strip(), edge[1].strip()
        return reading
    raise SystemExit("igraph has no reader of " + form)


if __name__ == "__main__":
    judge_runs.main(__file__, networkx_reading, igraph_reading)
