"""A folder of drawings converted through Dask's distributed scheduler on
a local cluster of worker processes, each exporting with the module: the
documents are the program's, and a bad drawing fails alone, for its file."""

import os
import random

import igraph
import networkx
import pytest

import velmora_export

try:
    import distributed
except ImportError as missing:
    distributed = None
    SKIP_REASON = "no Dask cluster to run on (Debian python3-distributed): %s" % missing

WORKERS = 3
# Debian's tornado under Debian's distributed says so as the cluster starts.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def convert(source, target):
    """One drawing, in a worker: the process that exported it."""
    velmora_export.export_file(source, target)
    return os.getpid()


def drawings(folder):
    """Drawings of several formats and tools, and one cut short."""
    rnd = random.Random(5)
    paths = []
    for i in range(8):
        graph = networkx.gnm_random_graph(20 + i, 30 + 2 * i, seed=i)
        for node in graph:
            graph.nodes[node].update(x=rnd.uniform(0, 50), y=rnd.uniform(0, 50), label="v%d" % node,
                                     color=rnd.choice(["tomato", "#1f77b4", "gold"]))
        path = folder / ("drawing-%d.%s" % (i, ["graphml", "gexf", "gml"][i % 3]))
        {"graphml": networkx.write_graphml, "gexf": networkx.write_gexf, "gml": networkx.write_gml}[
            path.suffix[1:]](graph, path)
        paths.append(path)
    graph = igraph.Graph.Ring(12)
    graph.vs["x"], graph.vs["y"] = [float(i % 4) for i in range(12)], [float(i // 4) for i in range(12)]
    graph.write_graphml(str(folder / "igraph.graphml"))
    paths.append(folder / "igraph.graphml")
    text = paths[0].read_text()
    (folder / "cut-short.graphml").write_text(text[:len(text) // 2])
    paths.insert(4, folder / "cut-short.graphml")
    return paths


@pytest.fixture
def client(tmp_path):
    if distributed is None:
        pytest.skip(SKIP_REASON)
    (tmp_path / "dask").mkdir()
    with distributed.LocalCluster(n_workers=WORKERS, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, local_directory=str(tmp_path / "dask")) as cluster:
        with distributed.Client(cluster) as connected:
            yield connected


def test_a_folder_of_drawings_is_converted_on_a_local_cluster(tmp_path, client, run_program):
    (tmp_path / "in").mkdir()
    (tmp_path / "out").mkdir()
    (tmp_path / "program").mkdir()
    sources = drawings(tmp_path / "in")
    targets = [tmp_path / "out" / (source.stem + ".svg") for source in sources]
    futures = client.map(convert, sources, targets, pure=False)
    distributed.wait(futures)

    workers = set(client.run(os.getpid).values())
    assert len(workers) == WORKERS and os.getpid() not in workers
    for source, target, future in zip(sources, targets, futures):
        if source.name == "cut-short.graphml":
            assert future.status == "error"
            fault = future.exception()
            assert isinstance(fault, ValueError) and str(fault).startswith(str(source) + ":"), fault
            assert not target.exists()
            continue
        assert future.status == "finished", (source, future.exception())
        assert future.result() in workers
        expected = tmp_path / "program" / target.name
        run_program(str(source), "-o", str(expected))
        assert target.read_bytes() == expected.read_bytes(), source.name
