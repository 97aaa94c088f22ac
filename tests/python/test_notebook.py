"""A notebook shows the drawing that velmora_export.svg returns: a real
kernel runs the cells, and their outputs hold the document, inline as SVG
or, beyond the inline limit, as one picture of it."""

import base64
import json
import os
import re
import sys

import pytest

import velmora_export

try:
    import nbclient
    import nbformat
    import ipykernel  # noqa: F401 (the kernel the notebook runs in)
except ImportError as missing:
    nbclient = None
    SKIP_REASON = "no notebook kernel to run (Debian python3-nbclient and python3-ipykernel): %s" % missing

# Built alike in the kernel and here: nodes on a spiral, every one labelled.
GRAPH = """
import math, networkx
def spiral(n):
    graph = networkx.cycle_graph(n)
    for i in graph:
        graph.nodes[i].update(x=i * math.cos(i / 7), y=i * math.sin(i / 7), label="node %d" % i,
                              color=["tomato", "#1f77b4", "gold"][i % 3])
    return graph
"""
# The smallest graph whose document is beyond the inline limit.
LARGE = 6000


def spiral(n):
    scope = {}
    exec(GRAPH, scope)
    return scope["spiral"](n)


@pytest.fixture
def notebook_run(tmp_path, monkeypatch):
    """Runs code cells in a kernel of this interpreter; the executed notebook."""
    if nbclient is None:
        pytest.skip(SKIP_REASON)
    # Jupyter's and IPython's files, and the kernel's spec, in the test's own folder.
    for variable, folder in [("JUPYTER_RUNTIME_DIR", "runtime"), ("JUPYTER_DATA_DIR", "data"),
                             ("JUPYTER_CONFIG_DIR", "config"), ("IPYTHONDIR", "ipython"), ("JUPYTER_PATH", "path")]:
        (tmp_path / folder).mkdir()
        monkeypatch.setenv(variable, str(tmp_path / folder))
    spec = tmp_path / "path" / "kernels" / "velmora-test"
    spec.mkdir(parents=True)
    spec.joinpath("kernel.json").write_text(json.dumps(
        {"argv": [sys.executable, "-m", "ipykernel_launcher", "-f", "{connection_file}"],
         "display_name": "the tests' Python", "language": "python",
         # The module under test, whatever folder the kernel starts in.
         "env": {"PYTHONPATH": os.path.dirname(os.path.abspath(velmora_export.__file__)),
                 "PYDEVD_DISABLE_FILE_VALIDATION": "1"}}))

    def run(*sources):
        notebook = nbformat.v4.new_notebook(cells=[nbformat.v4.new_code_cell(source) for source in sources])
        nbclient.NotebookClient(notebook, kernel_name="velmora-test", timeout=300,
                                resources={"metadata": {"path": str(tmp_path)}}).execute()
        return notebook

    return run


def shown(cell):
    """The data of the cell's one result."""
    results = [output for output in cell.outputs if output.output_type == "execute_result"]
    assert len(results) == 1, cell.outputs
    return results[0].data


def test_a_notebook_shows_the_document_inline_and_a_large_one_as_a_picture(notebook_run):
    notebook = notebook_run("import velmora_export\n" + GRAPH,
                            "velmora_export.svg(spiral(30))",
                            "velmora_export.svg(spiral(%d), scale=2)" % LARGE)
    small = shown(notebook.cells[1])
    assert "text/html" not in small
    assert small["image/svg+xml"].encode() == velmora_export.to_svg(spiral(30))

    large = shown(notebook.cells[2])
    assert "image/svg+xml" not in large
    picture = re.fullmatch(r'<img style="max-width:100%" alt="a graph drawing" src="data:image/svg\+xml;base64,'
                           r'([A-Za-z0-9+/=]+)"/>', large["text/html"])
    assert picture, large["text/html"][:200]
    document = velmora_export.to_svg(spiral(LARGE), scale=2)
    assert len(document) > velmora_export.SvgDrawing.inline_limit
    assert base64.b64decode(picture.group(1)) == document


def test_a_drawing_holds_the_document_of_to_svg():
    drawing = velmora_export.svg(spiral(12), scale=3, params={"Element's label property": "color"})
    document = velmora_export.to_svg(spiral(12), scale=3, params={"Element's label property": "color"})
    assert drawing.data == bytes(drawing) == document and len(drawing) == len(document)
    assert drawing._repr_svg_() == document.decode() and drawing._repr_html_() is None
    assert repr(drawing) == "<velmora_export.SvgDrawing: an SVG document of %d bytes>" % len(document)


def test_a_drawing_raises_what_to_svg_raises():
    with pytest.raises(ValueError, match="scale takes a positive number"):
        velmora_export.svg(spiral(3), scale=0)
    with pytest.raises(TypeError, match="expected a networkx graph"):
        velmora_export.svg([1, 2, 3])
