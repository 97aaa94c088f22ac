"""Saves one graph as graph-tool's binary .gt and as its GraphML, for the
test that the program draws both alike.

    graph_tool_graphs.py CASE FOLDER   writes FOLDER/g.gt and FOLDER/g.graphml

CASE is one of the graphs made here, or collection/NAME for a graph of the
collection that Debian's python3-graph-tool ships."""
import sys

import graph_tool.all as gt


def every_type():
    # Each value type, on vertices and edges, with graph_draw's drawing properties.
    g = gt.Graph(directed=False)
    g.add_vertex(6)
    for s, t in [(0, 1), (1, 2), (2, 0), (3, 4), (4, 5), (5, 3), (0, 3), (2, 2)]:
        g.add_edge(s, t)
    gt.seed_rng(7)
    g.vp.pos = gt.sfdp_layout(g)
    values = {
        "bool": lambda i: i % 2 == 0,
        "short": lambda i: -i,
        "int": lambda i: 70000 * i,
        "long": lambda i: 2 ** 31 - 1 - i,
        "double": lambda i: 0.1 * i,
        "long double": lambda i: 1.5 + i,
        "string": lambda i: "v%d é, \"q\"" % i,
        "vector<bool>": lambda i: [True, False][: i % 3],
        "vector<short>": lambda i: [i, -i],
        "vector<int>": lambda i: list(range(i)),
        "vector<long>": lambda i: [2 ** 40 + i],
        "vector<double>": lambda i: [0.1, i / 3],
        "vector<long double>": lambda i: [0.25 * i],
        "vector<string>": lambda i: ["a, b", "c%d" % i][: i % 3],
        "object": lambda i: {"i": i},
    }
    for n, (name, value) in enumerate(values.items()):
        key = "t%d" % n
        g.vp[key] = g.new_vp(name, vals=[value(i) for i in range(g.num_vertices())])
        g.ep[key] = g.new_ep(name, vals=[value(i) for i in range(g.num_edges())])
    g.vp.fill_color = g.new_vp("vector<double>", vals=[[i / 6, 0.5, 1 - i / 6, 0.9] for i in range(6)])
    g.vp.color = g.new_vp("string", vals=["red", "#00ff00", "blue", "#123456", "black", "navy"])
    g.vp.size = g.new_vp("double", vals=[10, 20, 15, 5, 30, 12])
    g.vp.shape = g.new_vp("string", vals=["circle", "triangle", "square", "hexagon", "double_octagon", "pie"])
    g.vp.text = g.new_vp("string", vals=["A", "B", "C", "D", "E", "F"])
    g.vp.pen_width = g.new_vp("double", vals=[0.5, 1, 2, 3, 4, 5])
    g.ep.color = g.new_ep("vector<double>", vals=[[0, 0, i / 8, 1] for i in range(g.num_edges())])
    g.gp.title = g.new_gp("string", "every type")
    return g


def directed_multigraph():
    # Parallel edges, loops, shapes by their numbers, positions of a random layout.
    g = gt.Graph(directed=True)
    g.add_vertex(40)
    gt.seed_rng(3)
    for i in range(40):
        g.add_edge(i, (i * 7 + 3) % 40)
        g.add_edge(i, (i * 7 + 3) % 40)
        if i % 5 == 0:
            g.add_edge(i, i)
    g.vp.pos = gt.random_layout(g, dim=2)
    g.vp.shape = g.new_vp("int", vals=[i % 15 for i in range(40)])
    g.vp.fill_color = g.new_vp("string", vals=["#%02x%02x%02x" % (6 * i, 255 - 6 * i, 128) for i in range(40)])
    return g


def without_positions():
    g = gt.lattice([5, 4])
    g.vp.label = g.new_vp("string", vals=["n%d" % i for i in range(g.num_vertices())])
    return g


def large():
    # More than 255 and 65535 vertices: neighbours two and four bytes wide.
    g = gt.lattice([300, 220])
    g.vp.pos = g.new_vp("vector<double>", vals=[[i % 300, i // 300] for i in range(g.num_vertices())])
    return g


made = {"every_type": every_type, "directed_multigraph": directed_multigraph,
        "without_positions": without_positions, "large": large}

case, folder = sys.argv[1], sys.argv[2]
if case.startswith("collection/"):
    g = gt.collection.data[case[len("collection/"):]]
else:
    g = made[case]()
g.save(folder + "/g.gt")
g.save(folder + "/g.graphml")
