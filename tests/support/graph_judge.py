#!/usr/bin/python3
"""What networkx and igraph read of GML, Pajek or delimited-table files,
for the readers' tests to compare with: one line of JSON per file and tool,
each tool run on each file in a process of its own (igraph's Pajek reader
can crash).

  graph_judge.py gml|pajek|csv FILE...

A line is {"file", "tool", "nodes": [label or null, ...] in the tool's
order, "edges": [[source index, target index], ...], "directed"}, with
"weights" [number, ...] beside the edges where the file gives them, or
{"file", "tool", "refused": why} when the tool does not read the file.

A table is read by networkx through pandas: NAME.csv with a header that
names a source and a target, and the node table NAME.nodes.csv beside it
when there is one; NAME.edgelist.csv by read_edgelist, NAME.adjlist.csv by
read_adjlist, NAME.matrix.csv by from_pandas_adjacency (a graph without
directions when the matrix is its own transpose).
"""

import judge_runs


def text(label):
    """A label that is text; None for none, an empty one or another value."""
    return label if isinstance(label, str) and label else None


def in_networkx_form(path):
    """networkx reads the N lines after *Vertices N as the vertices, whatever
    they are: it reads other files as something else than they hold."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    starts = [i for i, line in enumerate(lines) if line.lower().startswith("*vertices")]
    if len(starts) != 1:
        return False
    count = int(lines[starts[0]].split()[1])
    listed = lines[starts[0] + 1:starts[0] + 1 + count]
    return len(listed) == count and all(line.split()[:1] == [str(i + 1)] for i, line in enumerate(listed))


def delimiter_of(path):
    """The delimiter of the table's first line, as csv's sniffer tells it."""
    import csv
    with open(path, encoding="utf-8-sig") as f:
        return csv.Sniffer().sniff(f.readline(), delimiters=",;\t").delimiter


def networkx_table(path):
    """The graph of a table, as networkx reads it; weights where it has them."""
    import os
    import networkx
    import pandas
    delimiter = delimiter_of(path)
    if path.endswith(".edgelist.csv"):
        with open(path, encoding="utf-8") as f:
            weighted = len(f.readline().split(delimiter)) == 3
        graph = networkx.read_edgelist(path, delimiter=delimiter, nodetype=str, create_using=networkx.MultiDiGraph,
                                       data=[("weight", float)] if weighted else False)
        return graph, "weight" if weighted else None
    if path.endswith(".adjlist.csv"):
        return networkx.read_adjlist(path, delimiter=delimiter, nodetype=str, create_using=networkx.MultiDiGraph), None
    if path.endswith(".matrix.csv"):
        matrix = pandas.read_csv(path, sep=delimiter, index_col=0)
        matrix.index = matrix.index.astype(str)
        symmetric = (matrix.values == matrix.values.T).all()
        kind = networkx.Graph if symmetric else networkx.DiGraph
        return networkx.from_pandas_adjacency(matrix, create_using=kind), "weight"
    table = pandas.read_csv(path, sep=delimiter, dtype=str, keep_default_na=False, skipinitialspace=True,
                            encoding="utf-8-sig")
    names = {column.lower(): column for column in table.columns}
    graph = networkx.MultiDiGraph()
    nodes = path[:-len(".csv")] + ".nodes.csv"
    if os.path.exists(nodes):
        node_table = pandas.read_csv(nodes, sep=delimiter_of(nodes), dtype=str, keep_default_na=False,
                                     encoding="utf-8-sig")
        graph.add_nodes_from(node_table[{c.lower(): c for c in node_table.columns}["id"]])
    weight = names.get("weight")
    for _, row in table.iterrows():
        graph.add_edge(row[names["source"]], row[names["target"]],
                       **({"weight": float(row[weight])} if weight else {}))
    return graph, "weight" if weight else None


def networkx_reading(form, path):
    import networkx
    if form == "csv":
        graph, weight = networkx_table(path)
        order = list(graph.nodes)
        index = {n: i for i, n in enumerate(order)}
        reading = {"nodes": order, "edges": [[index[s], index[t]] for s, t in graph.edges()],
                   "directed": graph.is_directed()}
        if weight:
            reading["weights"] = [data[weight] for _, _, data in graph.edges(data=True)]
        return reading
    if form == "gml":
        graph = networkx.read_gml(path, label=None)
        order = list(graph.nodes)
        # The label a tool shows is LabelGraphics' text where there is one.
        labels = [text(graph.nodes[n].get("LabelGraphics", {}).get("text", graph.nodes[n].get("label")))
                  for n in order]
    else:
        if not in_networkx_form(path):
            raise SystemExit("not in the form networkx's reader takes: one *Vertices, followed by a line for "
                             "every vertex in order")
        graph = networkx.read_pajek(path)
        order = list(graph.nodes)
        labels = [text(n) for n in order]
    index = {n: i for i, n in enumerate(order)}
    edges = [[index[s], index[t]] for s, t in [e[:2] for e in graph.edges]]
    return {"nodes": labels, "edges": edges, "directed": graph.is_directed()}


def igraph_reading(form, path):
    import igraph
    if form == "csv":
        raise SystemExit("igraph reads no delimited tables")
    graph = igraph.Graph.Read_GML(path) if form == "gml" else igraph.Graph.Read_Pajek(path)
    key = "label" if form == "gml" else "id"
    names = graph.vs[key] if key in graph.vs.attributes() else [None] * graph.vcount()
    labels = [text(n) for n in names]
    if form == "gml":
        # igraph passes LabelGraphics over and decodes no character entity
        # but &amp;: its labels are not what the file shows there.
        with open(path, "rb") as f:
            shown_elsewhere = b"LabelGraphics" in f.read()
        labels = [None if shown_elsewhere or (label and "&" in label) else label for label in labels]
    return {"nodes": labels, "edges": [list(e.tuple) for e in graph.es], "directed": graph.is_directed()}


if __name__ == "__main__":
    judge_runs.main(__file__, networkx_reading, igraph_reading)
