"""The module's document of a networkx or igraph graph is the program's
document of the same graph written by the tool's write_graphml."""

import random

import igraph
import networkx
import numpy
import pytest

import velmora_export

COLOURS = ["#FF6347", "#2ca02c80", "#ADD8E6", "tomato", "LightBlue", "#1f77b4", "#2ca02c80", "black", "#FFD700"]
MARKERS = ["o", "s", "^", "v", "D", "d", "h", "p", "8", "*", "+", "x", "2D - Hexagone", "circle"]
IGRAPH_SHAPES = ["circle", "rectangle", "square", "triangle-up", "triangle-down", "diamond", "rect", "box"]


def rounded(value):
    return round(value, 3)


def networkx_graph(colour_key, size_keys, kind=networkx.MultiGraph):
    """Every attribute networkx users store that the module reads, and some it only keeps."""
    rnd = random.Random(11)
    graph = kind()
    for i in range(40):
        node = "n%d" % i if i % 3 else i
        data = {"x": rounded(rnd.uniform(-1, 1)), "y": rounded(rnd.uniform(-1, 1)),
                "label": "node <%d> & é" % i, "shape": MARKERS[i % len(MARKERS)],
                "weight": i, "visited": i % 2 == 0, "group": "g%d" % (i % 4), "fill": COLOURS[(i + 1) % 3]}
        if colour_key == "rgb":
            data.update(r=rnd.randrange(256), g=rnd.randrange(256), b=rnd.randrange(256))
        else:
            data[colour_key] = COLOURS[i % len(COLOURS)]
        if size_keys == ("size",):
            data["size"] = rounded(rnd.uniform(0.01, 0.1))
        elif size_keys:
            data.update(width=rounded(rnd.uniform(0.01, 0.1)), height=rounded(rnd.uniform(0.01, 0.1)))
        graph.add_node(node, **data)
    nodes = list(graph.nodes)
    for i in range(70):
        a, b = rnd.sample(nodes, 2) if i % 9 else (nodes[i % 5], nodes[i % 5])
        graph.add_edge(a, b, color=COLOURS[i % len(COLOURS)], width=float(1 + i % 3))
    graph.add_edge(nodes[0], nodes[1], width=2.0)
    return graph


def igraph_graph():
    rnd = random.Random(12)
    graph = igraph.Graph.Erdos_Renyi(n=40, m=70)
    graph.vs["x"] = [rounded(rnd.uniform(0, 100)) for _ in graph.vs]
    graph.vs["y"] = [rounded(rnd.uniform(0, 100)) for _ in graph.vs]
    graph.vs["color"] = [COLOURS[v.index % len(COLOURS)] for v in graph.vs]
    graph.vs["size"] = [float(10 + v.index % 20) for v in graph.vs]
    graph.vs["label"] = ["v%d" % v.index for v in graph.vs]
    graph.vs["shape"] = [IGRAPH_SHAPES[v.index % len(IGRAPH_SHAPES)] for v in graph.vs]
    graph.vs["name"] = ["vertex %d" % v.index for v in graph.vs]
    graph.es["color"] = [COLOURS[e.index % len(COLOURS)] for e in graph.es]
    graph.es["width"] = [float(1 + e.index % 3) for e in graph.es]
    return graph


@pytest.mark.parametrize("colour_key,size_keys,kind", [
    ("color", ("size",), networkx.MultiGraph), ("fillcolor", (), networkx.Graph),
    ("colour", ("width", "height"), networkx.DiGraph), ("rgb", ("size",), networkx.MultiDiGraph)])
def test_networkx_graph_is_exported_as_its_graphml(tmp_path, run_program, colour_key, size_keys, kind):
    graph = networkx_graph(colour_key, size_keys, kind)
    networkx.write_graphml(graph, tmp_path / "g.graphml")
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"))
    velmora_export.write_svg(graph, tmp_path / "module.svg")
    assert (tmp_path / "module.svg").read_bytes() == (tmp_path / "program.svg").read_bytes()


def numbered_nodes(order, ends=int, shared_data=False):
    """300 nodes named by ints, beyond the ints Python keeps one object of;
    the edges name their ends by other objects of equal value."""
    rnd = random.Random(13)
    graph = networkx.Graph()
    for i in order(range(300)):
        graph.add_node(i, x=rounded(rnd.uniform(0, 9)), y=rounded(rnd.uniform(0, 9)), label="n%d" % i,
                       color=COLOURS[i % len(COLOURS)])
    for i in range(450):
        a, b = rnd.randrange(300), rnd.randrange(300)
        graph.add_edge(ends(str(a)), ends(str(b)), color=COLOURS[i % len(COLOURS)])
    graph.add_edge(True, numpy.int64(299), color="gold")
    graph.add_edge(7, 7)
    if shared_data:
        graph._node[5] = graph._node[4]
    return graph


NUMBERED = {
    "ints 0 to N-1 in order": lambda: numbered_nodes(list),
    "ints in another order": lambda: numbered_nodes(lambda nodes: sorted(nodes, key=lambda i: (i * 7) % 300)),
    "ints missing one": lambda: numbered_nodes(lambda nodes: [i for i in nodes if i != 150] + [150]),
    "two nodes of one attribute dict": lambda: numbered_nodes(list, shared_data=True),
}


@pytest.mark.parametrize("case", NUMBERED, ids=list(NUMBERED))
def test_networkx_nodes_numbered_by_ints_are_exported_as_their_graphml(tmp_path, run_program, case):
    graph = NUMBERED[case]()
    networkx.write_graphml(graph, tmp_path / "g.graphml")
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"))
    assert velmora_export.to_svg(graph) == (tmp_path / "program.svg").read_bytes()


def test_igraph_graph_is_exported_as_its_graphml(tmp_path, run_program):
    graph = igraph_graph()
    graph.write_graphml(str(tmp_path / "g.graphml"))
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"))
    assert velmora_export.to_svg(graph) == (tmp_path / "program.svg").read_bytes()


@pytest.mark.parametrize("options,arguments", [
    ({"scale": 1}, ["--scale", "1"]),
    ({"scale": 2.5}, ["--scale", "2.5"]),
    ({"params": {"Element's label property": "group"}}, ["-p", "Element's label property=group"]),
    ({"params": [("Element's color property", "fill")]}, ["-p", "Element's color property=fill"]),
])
def test_options_are_the_programs(tmp_path, run_program, options, arguments):
    graph = networkx_graph("color", ("size",))
    networkx.write_graphml(graph, tmp_path / "g.graphml")
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"), *arguments)
    assert velmora_export.to_svg(graph, **options) == (tmp_path / "program.svg").read_bytes()


def test_export_file_is_the_programs_job(tmp_path, run_program):
    networkx.write_graphml(networkx_graph("color", ("size",)), tmp_path / "g.graphml")
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svgz"), "--scale", "3")
    velmora_export.export_file(tmp_path / "g.graphml", tmp_path / "module.svgz", scale=3)
    assert (tmp_path / "module.svgz").read_bytes() == (tmp_path / "program.svgz").read_bytes()
    velmora_export.export_file(str(tmp_path / "g.graphml"))
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"))
    assert (tmp_path / "g.svg").read_bytes() == (tmp_path / "program.svg").read_bytes()


def test_export_file_takes_the_format_as_from_(tmp_path, run_program):
    networkx.write_graphml(networkx_graph("color", ("size",)), tmp_path / "g.txt")
    run_program("--from", "graphml", str(tmp_path / "g.txt"), "-o", str(tmp_path / "program.svg"))
    velmora_export.export_file(tmp_path / "g.txt", tmp_path / "module.svg", from_="graphml")
    assert (tmp_path / "module.svg").read_bytes() == (tmp_path / "program.svg").read_bytes()
    with pytest.raises(ValueError, match=r"--from takes graphml, gexf.*; not \"GraphML\""):
        velmora_export.export_file(tmp_path / "g.txt", tmp_path / "module.svg", from_="GraphML")


def test_export_file_takes_a_node_table_as_nodes(tmp_path, run_program):
    (tmp_path / "edges.csv").write_text("Source,Target\na,b\n")
    (tmp_path / "nodes.csv").write_text("Id,Label,x,y\na,Alpha,0,0\nb,Beta,3,4\n")
    run_program(str(tmp_path / "edges.csv"), "--nodes", str(tmp_path / "nodes.csv"), "-o", str(tmp_path / "program.svg"))
    velmora_export.export_file(tmp_path / "edges.csv", tmp_path / "module.svg", nodes=tmp_path / "nodes.csv")
    assert (tmp_path / "module.svg").read_bytes() == (tmp_path / "program.svg").read_bytes()
    (tmp_path / "nodes.csv").write_text("Id,Label\na\n")
    with pytest.raises(ValueError, match=r"nodes.csv:2:1: a row of 1 cell, but the header names 2 columns"):
        velmora_export.export_file(tmp_path / "edges.csv", tmp_path / "module.svg", nodes=tmp_path / "nodes.csv")
    with pytest.raises(FileNotFoundError) as raised:
        velmora_export.export_file(tmp_path / "edges.csv", tmp_path / "module.svg", nodes=tmp_path / "none.csv")
    assert raised.value.filename == str(tmp_path / "none.csv")


def test_positions_as_pairs_are_x_and_y():
    graph = networkx_graph("color", ("size",))
    expected = velmora_export.to_svg(graph)
    pos = {node: (data.pop("x"), data.pop("y")) for node, data in graph.nodes(data=True)}
    assert velmora_export.to_svg(graph, pos=pos) == expected
    networkx.set_node_attributes(graph, pos, "pos")
    assert velmora_export.to_svg(graph) == expected


def test_a_layout_is_x_and_y_of_igraph():
    graph = igraph_graph()
    expected = velmora_export.to_svg(graph)
    layout = igraph.Layout(list(zip(graph.vs["x"], graph.vs["y"])))
    del graph.vs["x"], graph.vs["y"]
    assert velmora_export.to_svg(graph, pos=layout) == expected
    assert velmora_export.to_svg(graph, pos=layout.coords) == expected


@pytest.mark.parametrize("tuple_colour,text", [
    ((1.0, 0.388, 0.278), "#FF6347"), ((0.0, 0.5, 1.0, 0.5), "#0080FF80"), ((255, 99, 71), "#FF6347"),
    ([31, 119, 180, 128], "#1F77B480"), ((1, 0.0, 0), "#FF0000")])
def test_colour_tuples_are_the_colours_they_name(tuple_colour, text):
    graph = networkx.Graph()
    graph.add_node(0, x=0.0, y=0.0, color=text)
    graph.add_node(1, x=1.0, y=0.0, color="red")
    expected = velmora_export.to_svg(graph)
    graph.nodes[0]["color"] = tuple_colour
    assert velmora_export.to_svg(graph) == expected
