"""Bad values are ValueErrors naming the node or edge and the attribute;
what cannot be written is an OSError with its errno and path; memory that
runs out is a MemoryError with the program's message."""

import errno
import gzip
import io
import os
import subprocess
import sys
import textwrap
import warnings

import igraph
import networkx
import pytest

import velmora_export


def two_nodes(**attributes):
    graph = networkx.Graph()
    graph.add_node("a", x=0.0, y=0.0)
    graph.add_node("b", **dict({"x": 1.0, "y": 2.0}, **attributes))
    graph.add_edge("a", "b")
    return graph


def igraph_with_edge_colour(colour):
    graph = igraph.Graph([(0, 1)])
    graph.vs["x"], graph.vs["y"] = [0, 1], [0, 1]
    graph.es["color"] = [colour]
    return graph


def plain(**views):
    return dict({"positions": [(0, 0), (1, 1), (2, 0)], "edges": [(0, 1), (1, 2)]}, **views)


BAD_VALUES = {
    "NaN position": (lambda: two_nodes(x=float("nan")), {}, "node 'b': the value \"nan\" of \"x\""),
    "position no pair": (lambda: two_nodes(), {"pos": {"a": (0, 0), "b": "far"}},
                         "node 'b': the position 'far' is no pair of numbers"),
    "channel beyond 255": (lambda: plain(colors=[(0, 0, 0), (300, 0, 0), (0, 0, 0)]), {},
                           "node 1: the value \"(300, 0, 0)\" of \"color\": the components of a colour of integers"),
    "fraction beyond 1": (lambda: plain(label_colors=[(0.5, 0.5, 0.5), (0.5, 1.5, 0.5), (0, 0, 0)]), {},
                          "node 1: the value \"(0.5, 1.5, 0.5)\" of \"viewLabelColor\""),
    "bend no pair": (lambda: plain(bends=[[(1, 2)], [(1, 2, 3)]]), {}, "edge 1: the value"),
    "edge beyond the nodes": (lambda: plain(edges=[(0, 3)]), {}, "edge 0: the node 3 is none of the 3 nodes"),
    "count of values": (lambda: plain(sizes=[1, 2]), {}, "sizes: 2 values for 3 nodes"),
    "unknown key": (lambda: plain(colours=["red"] * 3), {}, "the plain data have no key colours"),
    "no positions": (lambda: {"edges": []}, {}, "plain data need positions"),
    "scale": (lambda: two_nodes(), {"scale": -2}, "scale takes a positive number or \"auto\""),
    "parameter": (lambda: two_nodes(), {"params": {"Element's smell property": "x"}},
                  "has no parameter \"Element's smell property\""),
    "parameter's class": (lambda: two_nodes(color="red"), {"params": {"Element's size property": "color"}},
                          "node 'b': the value \"red\" of \"color\": expected a number"),
}


@pytest.mark.parametrize("case", BAD_VALUES, ids=list(BAD_VALUES))
def test_a_bad_value_names_what_is_wrong(tmp_path, case):
    make, options, message = BAD_VALUES[case]
    with pytest.raises(ValueError, match=None) as raised:
        velmora_export.write_svg(make(), tmp_path / "g.svg", **options)
    assert message in str(raised.value)
    assert os.listdir(tmp_path) == []


# Another tool's attribute of a view's name is a guess at the view: one
# that holds something else stays an attribute, with one warning.
STAND_INS = {
    "colour name": (lambda: two_nodes(color="blau"),
                    "the first \"blau\" of \"color\" at node 'b', which stands in for a view: expected a colour"),
    "not a number": (lambda: two_nodes(width="wide", height=1.0),
                     "the first \"wide\" of \"width\" at node 'b', which stands in for a view: expected a number"),
    "colour of two": (lambda: two_nodes(color=(0.5, 0.5)), "a colour has 3 or 4 components"),
    "igraph edge colour": (lambda: igraph_with_edge_colour("nope"), "the first \"nope\" of \"color\" at edge 0"),
}


@pytest.mark.parametrize("case", STAND_INS, ids=list(STAND_INS))
def test_a_stand_in_of_another_kind_is_passed_over_with_a_warning(tmp_path, case):
    make, message = STAND_INS[case]
    with pytest.warns(UserWarning, match="1 value passed over in the drawing") as warned:
        velmora_export.write_svg(make(), tmp_path / "g.svg")
    assert any(message in str(warning.message) for warning in warned)
    assert os.listdir(tmp_path) == ["g.svg"]


def with_adjacency(change):
    graph = networkx.path_graph(400)
    change(graph._adj)
    return graph


BROKEN_GRAPHS = {
    "an end beyond the numbered nodes": (lambda: with_adjacency(lambda adj: adj[3].update({400: {}})),
                                         ValueError, "the networkx graph's edges name a node it does not have: 400"),
    "an end of no node": (lambda: with_adjacency(lambda adj: adj[3].update({"far": {}})),
                          ValueError, "the networkx graph's edges name a node it does not have: 'far'"),
    "neighbours in no dict": (lambda: with_adjacency(lambda adj: adj.update({3: [2, 4]})),
                              TypeError, "the networkx graph keeps its neighbours in no dict"),
}


@pytest.mark.parametrize("case", BROKEN_GRAPHS, ids=list(BROKEN_GRAPHS))
def test_a_graph_whose_dicts_do_not_hold_together_is_refused(case):
    make, kind, message = BROKEN_GRAPHS[case]
    with pytest.raises(kind, match=message):
        velmora_export.to_svg(make())


def test_what_is_no_graph_is_a_type_error():
    with pytest.raises(TypeError, match="expected a networkx graph, an igraph Graph, a graph-tool Graph or a dict "
                                        "of plain data, not list"):
        velmora_export.to_svg([(0, 0), (1, 1)])


def test_a_shape_of_no_glyph_is_passed_over_with_a_warning():
    with pytest.warns(UserWarning, match="1 node shape that names no glyph passed over"):
        document = velmora_export.to_svg(two_nodes(shape="blob"))
    assert document == velmora_export.to_svg(two_nodes())


def test_a_file_object_and_compression(tmp_path):
    graph = two_nodes(color="red", label="b")
    document = velmora_export.to_svg(graph)
    memory = io.BytesIO()
    velmora_export.write_svg(graph, memory)
    assert memory.getvalue() == document
    velmora_export.write_svg(graph, memory, compress=True)
    assert gzip.decompress(memory.getvalue()[len(document):]) == document
    with open(tmp_path / "after-header.svg", "wb") as file:
        file.write(b"<!-- -->")
        velmora_export.write_svg(graph, file)
    assert (tmp_path / "after-header.svg").read_bytes() == b"<!-- -->" + document
    velmora_export.write_svg(graph, tmp_path / "g.svgz")
    velmora_export.write_svg(graph, str(tmp_path / "g.svg"), compress=True)
    velmora_export.write_svg(graph, os.fsencode(tmp_path / "plain.SVGZ"), compress=False)
    assert gzip.decompress((tmp_path / "g.svgz").read_bytes()) == document
    assert gzip.decompress((tmp_path / "g.svg").read_bytes()) == document
    assert (tmp_path / "plain.SVGZ").read_bytes() == document
    assert gzip.decompress(velmora_export.to_svg(graph, compress=True)) == document


def test_a_closed_file_object_is_refused_before_the_export(tmp_path):
    file = open(tmp_path / "closed.svg", "wb")
    file.close()
    with pytest.raises(OSError) as raised:
        velmora_export.write_svg(two_nodes(), file)
    assert raised.value.errno == errno.EBADF and raised.value.filename == str(tmp_path / "closed.svg")


@pytest.mark.parametrize("place,error", [("folder", errno.EISDIR), ("missing/g.svg", errno.ENOENT)])
def test_a_place_that_takes_no_file(tmp_path, place, error):
    (tmp_path / "folder").mkdir()
    with pytest.raises(OSError) as raised:
        velmora_export.write_svg(two_nodes(), tmp_path / place)
    assert raised.value.errno == error and raised.value.filename == tmp_path / place
    assert str(tmp_path) in raised.value.__notes__[0]


FULL_DISK = textwrap.dedent("""
    import ctypes, errno, os, sys
    import networkx, velmora_export
    libc = ctypes.CDLL(None, use_errno=True)
    folder = sys.argv[1]
    if libc.unshare(0x00020000) != 0:
        sys.exit("skip: no private mount namespace: " + os.strerror(ctypes.get_errno()))
    if libc.mount(b"none", b"/", None, 0x4000 | 0x40000, None) != 0:
        sys.exit("skip: mounts cannot be made private: " + os.strerror(ctypes.get_errno()))
    if libc.mount(b"tmpfs", folder.encode(), b"tmpfs", 0, b"size=64k") != 0:
        sys.exit("skip: a tmpfs cannot be mounted: " + os.strerror(ctypes.get_errno()))
    path = os.path.join(folder, "g.svg")
    with open(path, "w") as old:
        old.write("old")
    graph = networkx.path_graph(3000)
    for node, data in graph.nodes(data=True):
        data.update(x=float(node), y=float(node % 7), label="node %d" % node)
    try:
        velmora_export.write_svg(graph, path)
    except OSError as e:
        print(e.errno, e.filename, open(path).read(), sorted(os.listdir(folder)))
""")


def test_a_full_file_system_leaves_the_old_file(tmp_path):
    if os.geteuid() != 0:
        pytest.skip("mounting a tmpfs needs root")
    (tmp_path / "mnt").mkdir()
    done = subprocess.run([sys.executable, "-c", FULL_DISK, str(tmp_path / "mnt")], capture_output=True, text=True)
    if done.returncode and done.stderr.startswith("skip: "):
        pytest.skip(done.stderr.strip()[6:])
    assert done.returncode == 0, done.stderr
    assert done.stdout.split() == [str(errno.ENOSPC), str(tmp_path / "mnt" / "g.svg"), "old", "['g.svg']"]


def test_the_interpreter_keeps_its_interrupt_handler(tmp_path):
    script = ("import os, signal, networkx, velmora_export\n"
              "velmora_export.write_svg(networkx.path_graph(3), %r)\n"
              "try:\n    os.kill(os.getpid(), signal.SIGINT)\n    signal.pause()\n"
              "except KeyboardInterrupt:\n    print('interrupted')\n" % str(tmp_path / "g.svg"))
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60)
    assert done.stdout == "interrupted\n", done.stderr


def test_export_file_faults_are_exceptions(tmp_path):
    with pytest.raises(FileNotFoundError) as raised:
        velmora_export.export_file(tmp_path / "none.graphml")
    assert raised.value.filename == tmp_path / "none.graphml"
    (tmp_path / "bad.graphml").write_text('<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph><node/>')
    with pytest.raises(ValueError, match=r"bad.graphml:1:\d+: a <node> without an id"):
        velmora_export.export_file(tmp_path / "bad.graphml", tmp_path / "bad.svg")
    with pytest.raises(TypeError, match="unexpected keyword argument 'colour'"):
        velmora_export.export_file(tmp_path / "bad.graphml", colour="red")
    (tmp_path / "good.graphml").write_text('<graphml xmlns="http://graphml.graphdrawing.org/xmlns"><graph>'
                                           '<node id="a"/></graph></graphml>')
    with pytest.warns(UserWarning, match="holds no node positions"):
        velmora_export.export_file(tmp_path / "good.graphml", tmp_path / "good.svg")
    with pytest.raises(RuntimeError, match="no export module is named"):
        velmora_export.export_file(tmp_path / "good.graphml", module="Export PDF")


EXPORT_FILE_OS_ERRORS = {
    # A name that reads like a warning is still the name of a file that is not there.
    "input named like a warning": (lambda tmp: (tmp / "a: warning: b.graphml", None), errno.ENOENT, "input"),
    "input a folder": (lambda tmp: (tmp / "folder", tmp / "out.svg"), errno.EISDIR, "input"),
    "output in a missing folder": (lambda tmp: (tmp / "good.graphml", tmp / "none" / "good.svg"), errno.ENOENT,
                                   "output"),
}


@pytest.mark.parametrize("case", EXPORT_FILE_OS_ERRORS, ids=list(EXPORT_FILE_OS_ERRORS))
def test_export_file_os_errors_name_the_file_they_failed_on(tmp_path, case):
    paths, error, which = EXPORT_FILE_OS_ERRORS[case]
    (tmp_path / "folder").mkdir()
    (tmp_path / "good.graphml").write_text(
        '<graphml xmlns="http://graphml.graphdrawing.org/xmlns">'
        '<key id="x" for="node" attr.name="x" attr.type="double"/>'
        '<key id="y" for="node" attr.name="y" attr.type="double"/>'
        '<graph><node id="a"><data key="x">0</data><data key="y">0</data></node></graph></graphml>')
    input, output = paths(tmp_path)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        with pytest.raises(OSError) as raised:
            velmora_export.export_file(input, output)
    assert raised.value.errno == error
    assert raised.value.filename == (input if which == "input" else output)
    assert raised.value.__notes__[0].startswith("velmora-export: ")
    assert [str(w.message) for w in caught] == []


GRAPHML = '<graphml xmlns="http://graphml.graphdrawing.org/xmlns">\n%s\n<graph>\n%s</graph>\n</graphml>\n'


def labelled_throughout():
    """A small file whose document is not: 10,000 nodes that each show a
    label of 64 KiB, given once as the key's default."""
    keys = ('<key id="l" for="node" attr.name="viewLabel"><default>%s</default></key>\n'
            '<key id="p" for="node" attr.name="viewLayout"><default>0,0</default></key>' % ("x" * 65536))
    return GRAPHML % (keys, "".join('<node id="n%d"/>\n' % i for i in range(10000)))


def spread_thinly():
    """600 keys, each with a value on the last of 10,000 nodes only: the
    property-slot bound."""
    keys = "".join('<key id="k%d" for="node" attr.name="k%d"/>' % (i, i) for i in range(600))
    values = "".join('<data key="k%d">x</data>' % i for i in range(600))
    nodes = "".join('<node id="n%d"/>\n' % i for i in range(9999)) + '<node id="n9999">%s</node>\n' % values
    return GRAPHML % (keys, nodes)


def test_a_module_that_runs_out_of_memory_is_a_memory_error(tmp_path):
    (tmp_path / "g.graphml").write_text(GRAPHML % ("", '<node id="a"/>\n'))
    (tmp_path / "g.fail").write_text("before")
    plugins = os.path.join(os.environ.get("VLM_BUILD_DIR", ""), "test-plugins")
    if not os.path.isfile(os.path.join(plugins, "libfailing_export.so")):
        pytest.skip("VLM_BUILD_DIR names no build with the test plug-ins (CTest sets it)")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        with pytest.raises(MemoryError) as raised:
            velmora_export.export_file(tmp_path / "g.graphml", tmp_path / "g.fail", module="Export Failing",
                                       plugin_dir=plugins, params={"Throws": "bad_alloc"})
    assert str(raised.value) == "velmora-export: out of memory while exporting (1 node and 0 edges)"
    assert sorted(os.listdir(tmp_path)) == ["g.fail", "g.graphml"]
    assert (tmp_path / "g.fail").read_text() == "before"


# Run in an interpreter of its own whose address space is limited to what
# it holds once the module is loaded, and 512 MiB more; prints the
# exception's class and message.
UNDER_A_LIMIT = textwrap.dedent("""
    import resource, sys, warnings
    import velmora_export
    size = next(int(line.split()[1]) for line in open("/proc/self/status") if line.startswith("VmSize:"))
    limit = size * 1024 + (512 << 20)
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    warnings.simplefilter("ignore")
    try:
        %s
    except Exception as e:
        print(type(e).__name__ + ": " + str(e))
""")


def under_a_limit(call, *arguments):
    if "libasan" in os.environ.get("LD_PRELOAD", ""):
        pytest.skip("AddressSanitizer reserves terabytes of address space for its shadow memory, so an "
                    "interpreter that loads it cannot run under an address-space limit; this runs in a plain build")
    done = subprocess.run([sys.executable, "-c", UNDER_A_LIMIT % call, *arguments], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return done.stdout


def test_memory_that_runs_out_while_a_graph_is_built_is_a_memory_error(tmp_path):
    # 10,000 labels of 64 KiB that Python holds once.
    raised = under_a_limit('velmora_export.write_svg({"positions": [(0, 0)] * 10000, "labels": ["x" * 65536] * 10000},'
                           ' sys.argv[1])', str(tmp_path / "g.svg"))
    assert raised.startswith("MemoryError: out of memory while reading ("), raised
    assert os.listdir(tmp_path) == []


def test_memory_that_runs_out_in_export_file_is_a_memory_error(tmp_path):
    (tmp_path / "labelled.graphml").write_text(labelled_throughout())
    (tmp_path / "labelled.svg").write_text("before")
    raised = under_a_limit("velmora_export.export_file(sys.argv[1], sys.argv[2])", str(tmp_path / "labelled.graphml"),
                           str(tmp_path / "labelled.svg"))
    assert raised == "MemoryError: velmora-export: out of memory while exporting (10000 nodes and 0 edges)\n"
    assert sorted(os.listdir(tmp_path)) == ["labelled.graphml", "labelled.svg"]
    assert (tmp_path / "labelled.svg").read_text() == "before"


def test_a_bound_reached_under_a_limit_gives_its_own_message(tmp_path):
    (tmp_path / "thin.graphml").write_text(spread_thinly())
    raised = under_a_limit("velmora_export.export_file(sys.argv[1], sys.argv[2])", str(tmp_path / "thin.graphml"),
                           str(tmp_path / "thin.svg"))
    assert raised == ("ValueError: %s:10003:12675: the values are spread too thinly: their properties would take more "
                      "memory than a file of this size may ask for\n" % (tmp_path / "thin.graphml"))
    assert os.listdir(tmp_path) == ["thin.graphml"]
