"""Plain data: positions, edges and an array for each view, numpy's and
lists alike, read as a GraphML file with keys of those names."""

import numpy
import pytest

import velmora_export

KEYS = [("x", "node", "double"), ("y", "node", "double"), ("size", "node", "double"), ("color", "node", "string"),
        ("label", "node", "string"), ("viewShape", "node", "int"), ("viewLabelColor", "node", "string"),
        ("viewBorderColor", "node", "string"), ("viewBorderWidth", "node", "double"),
        ("viewRotation", "node", "double"), ("ec", "edge", "string", "color"), ("es", "edge", "int", "viewShape"),
        ("eb", "edge", "string", "viewLayout")]


def plain_data():
    rnd = numpy.random.default_rng(5)
    n, m = 30, 45
    return {
        "positions": numpy.round(rnd.uniform(0, 50, (n, 2)), 2),
        "edges": rnd.integers(0, n, (m, 2)),
        "sizes": numpy.round(rnd.uniform(1, 5, n), 1),
        "colors": rnd.integers(0, 256, (n, 4), dtype=numpy.uint8),
        "labels": numpy.array(["n%d" % i for i in range(n)]),
        "shapes": numpy.arange(n) % 19,
        "label_colors": numpy.round(rnd.uniform(0, 1, (n, 3)), 3),
        "border_colors": ["tomato" if i % 2 else "#336699" for i in range(n)],
        "border_widths": numpy.round(rnd.uniform(0, 1, n), 2),
        "rotations": (numpy.arange(n) % 4) * 15.0,
        "edge_colors": ["gray"] * m,
        "edge_shapes": numpy.arange(m) % 4,
        "bends": [[(1.5, 2.5), (3.0, 4.0)] if i % 5 == 0 else [] for i in range(m)],
    }


def as_lists(data):
    return {key: value.tolist() if isinstance(value, numpy.ndarray) else value for key, value in data.items()}


def hex_colour(components):
    channels = [round(c * 255) if isinstance(c, float) else int(c) for c in components]
    return "#" + "".join("%02X" % c for c in channels + [255] * (4 - len(channels)))


def graphml_of(data):
    """The same drawing as a GraphML file with keys of the table's names."""
    keys = "".join('<key id="%s" for="%s" attr.name="%s" attr.type="%s"/>' % (k[0], k[1], k[3] if len(k) > 3 else k[0], k[2])
                   for k in KEYS)
    lists = as_lists(data)
    nodes = []
    for i, (x, y) in enumerate(lists["positions"]):
        values = {"x": x, "y": y, "size": lists["sizes"][i], "color": hex_colour(lists["colors"][i]),
                  "label": lists["labels"][i], "viewShape": lists["shapes"][i],
                  "viewLabelColor": hex_colour(lists["label_colors"][i]),
                  "viewBorderColor": {"tomato": "#FF6347FF"}.get(lists["border_colors"][i], "#336699"),
                  "viewBorderWidth": lists["border_widths"][i], "viewRotation": lists["rotations"][i]}
        nodes.append('<node id="n%d">%s</node>' % (i, "".join('<data key="%s">%s</data>' % kv for kv in values.items())))
    edges = []
    for i, (a, b) in enumerate(lists["edges"]):
        bends = " ".join("%r,%r" % bend for bend in lists["bends"][i])
        edges.append('<edge source="n%d" target="n%d"><data key="ec">gray</data><data key="es">%d</data>'
                     '<data key="eb">%s</data></edge>' % (a, b, lists["edge_shapes"][i], bends))
    return ('<graphml xmlns="http://graphml.graphdrawing.org/xmlns">%s<graph edgedefault="directed">%s%s</graph>'
            '</graphml>' % (keys, "".join(nodes), "".join(edges)))


@pytest.mark.parametrize("scale", ["auto", 1])
def test_plain_data_are_read_as_their_graphml(tmp_path, run_program, scale):
    data = plain_data()
    (tmp_path / "g.graphml").write_text(graphml_of(data))
    run_program(str(tmp_path / "g.graphml"), "-o", str(tmp_path / "program.svg"), "--scale", str(scale))
    assert velmora_export.to_svg(data, scale=scale) == (tmp_path / "program.svg").read_bytes()


def test_numpy_arrays_and_lists_alike():
    data = plain_data()
    assert velmora_export.to_svg(as_lists(data)) == velmora_export.to_svg(data)
    floats = dict(data, positions=data["positions"].astype(numpy.float32).astype(numpy.float64))
    assert velmora_export.to_svg(dict(floats, positions=floats["positions"].astype(numpy.float32))) == \
        velmora_export.to_svg(floats)


def test_sizes_as_pairs_are_width_and_height():
    data = plain_data()
    square = velmora_export.to_svg(data)
    pairs = dict(data, sizes=numpy.stack([data["sizes"], data["sizes"]], axis=1))
    assert velmora_export.to_svg(pairs) == square
    wider = dict(data, sizes=numpy.stack([data["sizes"] * 2, data["sizes"]], axis=1))
    assert velmora_export.to_svg(wider) != square


def test_positions_alone_get_the_drawing_defaults():
    document = velmora_export.to_svg({"positions": [(0, 0), (10, 0), (0, 10)], "edges": [(0, 1), (1, 2)]})
    assert b'fill="rgb(102,153,204)"' in document and b'stroke="rgb(128,128,128)"' in document
    with pytest.warns(UserWarning, match="no node positions"):
        assert velmora_export.to_svg({"positions": numpy.zeros((0, 2))}).startswith(b"<?xml")
