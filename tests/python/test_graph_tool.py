"""A graph-tool graph is exported as the program exports the GraphML that
graph-tool's save() writes of it: every type of property map, vectors and
objects among them, directed or not, its positions drawn as graph_draw
draws them; a filtered graph as the graph of the vertices it shows."""

import random
import warnings

import numpy
import pytest

import velmora_export

gt = pytest.importorskip("graph_tool.all", reason="graph-tool graphs need Debian's python3-graph-tool")
# graph-tool's "none" draws no vertex, which no glyph is: passed over with a warning.
pytestmark = pytest.mark.filterwarnings("ignore:.*node shapes? that names? no glyph passed over")

VALUES = {
    "bool": lambda i: i % 2 == 0,
    "int16_t": lambda i: -i,
    "int32_t": lambda i: 70000 * i,
    "int64_t": lambda i: 2 ** 31 - 1 - i,
    "double": lambda i: 0.1 * i - 0.3,
    "long double": lambda i: 1.5 + i / 3,
    "string": lambda i: "v%d é, \"q\" <&>" % i if i % 4 else "",
    "vector<bool>": lambda i: [True, False][: i % 3],
    "vector<int16_t>": lambda i: [i, -i],
    "vector<int32_t>": lambda i: list(range(i % 5)),
    "vector<int64_t>": lambda i: [2 ** 40 + i],
    "vector<double>": lambda i: [0.1, i / 3, -1e300][: 1 + i % 3],
    "vector<long double>": lambda i: [0.25 * i],
    "vector<string>": lambda i: ["a, b", "c%d" % i][: i % 3],
    "python::object": lambda i: {"i": i, "t": (i, "x")},
}
SHAPES = ["circle", "triangle", "square", "pentagon", "hexagon", "double_octagon", "pie", "none", 3]


def drawn(directed, n=24):
    """graph_draw's properties and one map of every type, on vertices and edges."""
    rnd = random.Random(n)
    g = gt.Graph(directed=directed)
    g.add_vertex(n)
    g.add_edge_list([(rnd.randrange(n), rnd.randrange(n)) for _ in range(2 * n)] + [(1, 1), (2, 3), (2, 3)])
    g.vp.pos = g.new_vp("vector<double>", vals=[[rnd.uniform(0, 40), rnd.uniform(-5, 5)] for _ in range(n)])
    for number, (name, value) in enumerate(VALUES.items()):
        g.vp["t%d" % number] = g.new_vp(name, vals=[value(i) for i in range(n)])
        g.ep["t%d" % number] = g.new_ep(name, vals=[value(i) for i in range(g.num_edges())])
    g.vp.fill_color = g.new_vp("vector<double>", vals=[[i / n, 0.5, 1 - i / n, 0.8][: 3 + i % 2] for i in range(n)])
    g.vp.color = g.new_vp("string", vals=[["red", "#00ff00", "navy", "#12345680"][i % 4] for i in range(n)])
    g.vp.size = g.new_vp("double", vals=[5 + i % 20 for i in range(n)])
    g.vp.shape = g.new_vp("string", vals=[str(SHAPES[i % len(SHAPES)]) for i in range(n)])
    g.vp.text = g.new_vp("string", vals=["v%d" % i for i in range(n)])
    g.vp.pen_width = g.new_vp("double", vals=[0.5 + i % 4 for i in range(n)])
    g.ep.color = g.new_ep("vector<double>", vals=[[0, 0, i % 80 / 80, 1] for i in range(g.num_edges())])
    g.ep.pen_width = g.new_ep("float", vals=[1 + i % 3 for i in range(g.num_edges())])
    g.gp.title = g.new_gp("string", "kept by graph-tool, not drawn")
    return g


def filtered():
    """A view of some vertices, whose save() would write every vertex and the filter."""
    g = drawn(False, 40)
    g.set_vertex_filter(g.new_vp("bool", vals=[i % 3 != 1 for i in range(40)]))
    return g


GRAPHS = {
    "undirected, every type": lambda: drawn(False),
    "directed with loops and parallel edges": lambda: drawn(True),
    "filtered vertices": filtered,
    "many vertices": lambda: drawn(False, 3000),
}


def program_document(graph, folder, run_program, *arguments):
    # save() writes a view's hidden vertices too: the graph it shows is its pruned copy.
    shown = gt.Graph(graph, prune=True) if graph.get_vertex_filter()[0] is not None else graph
    shown.save(str(folder / "g.graphml"))
    run_program(str(folder / "g.graphml"), "-o", str(folder / "program.svg"), *arguments)
    return (folder / "program.svg").read_bytes()


@pytest.mark.parametrize("case", GRAPHS, ids=list(GRAPHS))
def test_a_graph_tool_graph_is_exported_as_its_graphml(tmp_path, run_program, case):
    graph = GRAPHS[case]()
    expected = program_document(graph, tmp_path, run_program)
    assert velmora_export.to_svg(graph) == expected


@pytest.mark.parametrize("number,value_type", list(enumerate(VALUES)), ids=list(VALUES))
def test_every_type_of_map_holds_the_texts_of_its_graphml(tmp_path, run_program, number, value_type):
    # Drawn as the labels, a map's values show in the document as the program reads them from the file.
    graph = drawn(False)
    label = {"Element's label property": "t%d" % number}
    expected = program_document(graph, tmp_path, run_program, "-p", "Element's label property=t%d" % number)
    assert velmora_export.to_svg(graph, params=label) == expected


def test_pos_given_as_a_map_or_an_array_is_the_graphs_own():
    graph = drawn(False)
    expected = velmora_export.to_svg(graph)
    pos = graph.vp.pos
    del graph.vp["pos"]
    assert velmora_export.to_svg(graph, pos=pos) == expected
    assert velmora_export.to_svg(graph, pos=numpy.array([list(pos[v]) for v in graph.vertices()])) == expected
    graph.vp.pos = graph.new_vp("vector<double>", vals=[[0, 0]] * graph.num_vertices())
    assert velmora_export.to_svg(graph, pos=pos) == expected


def test_the_graph_is_left_as_it_was():
    graph = drawn(False)
    before = {name: [list(v) if hasattr(v, "__len__") and not isinstance(v, str) else v for v in graph.vp[name]]
              for name in graph.vp.keys()}
    velmora_export.to_svg(graph)
    after = {name: [list(v) if hasattr(v, "__len__") and not isinstance(v, str) else v for v in graph.vp[name]]
             for name in graph.vp.keys()}
    assert after == before


def test_a_notebook_drawing_of_a_graph_tool_graph():
    graph = drawn(True)
    assert velmora_export.svg(graph).data == velmora_export.to_svg(graph)


FAULTS = {
    "pos of too few rows": (lambda g: velmora_export.to_svg(g, pos=numpy.zeros((3, 2))), ValueError,
                            "pos: expected a vertex property map or 24 pairs of numbers, one for each vertex"),
    "pos of no pairs": (lambda g: velmora_export.to_svg(g, pos=numpy.zeros((24, 3))), ValueError,
                        "pos: expected a vertex property map or 24 pairs"),
    "a position beyond the drawing": (lambda g: velmora_export.to_svg(far_first(g)), ValueError,
                                      "node 0: the value \"1.0000000000000001e+300, 0\" of \"pos\""),
    "an unknown parameter": (lambda g: velmora_export.to_svg(g, params={"Element's smell property": "text"}),
                             ValueError, "has no parameter \"Element's smell property\""),
    "a closed file": (lambda g: velmora_export.write_svg(g, closed_file()), OSError, "Bad file descriptor"),
}


def far_first(graph):
    graph.vp.pos[graph.vertex(0)] = [1e300, 0]
    return graph


def closed_file():
    import io
    file = io.BytesIO()
    file.close()
    return file


@pytest.mark.parametrize("case", FAULTS, ids=list(FAULTS))
def test_faults_are_raised_as_for_other_graphs(case):
    run, kind, message = FAULTS[case]
    with pytest.raises(kind, match=None) as raised:
        run(drawn(False))
    assert message in str(raised.value)


def test_values_the_property_does_not_read_are_passed_over_with_a_warning(tmp_path, run_program):
    graph = drawn(False)
    graph.vp.t1 = graph.new_vp("double", vals=[float("inf")] + [1.0] * 23)
    with warnings.catch_warnings(record=True) as warned:
        warnings.simplefilter("always")
        document = velmora_export.to_svg(graph)
    assert document == program_document(graph, tmp_path, run_program)
    assert any("inf" in str(warning.message) for warning in warned), [str(w.message) for w in warned]
