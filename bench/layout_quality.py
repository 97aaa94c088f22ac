"""How good a layout is, measured on its positions alone, for bench/layout.py:
the positions are scaled to a median edge length of 1, and a node's
diameter is a third of the median distance from a node to its nearest
neighbour, as velmora-export draws the layouts it makes.

  stress        normalised stress over the pairs of up to 300 sampled
                sources (fewer beyond 100,000 nodes) and every node of their component: the mean of
                (s |xi - xj| / dij - 1)², s the best scale (lower is better)
  neighbourhood the mean Jaccard similarity of each node's graph
                neighbours and as many nearest nodes of the layout
                (up to 3,000 sampled nodes; higher is better)
  crossings     crossings per edge: every pair of edges up to 5,000
                edges, else 400 sampled edges against all (lower is better)
  area          the bounding box's area per node, in diameters squared
  spread        the edge lengths' standard deviation over their mean
  stacked       the share of nodes with another closer than 1 % of the median edge
  overlapping   the share of nodes with another closer than a diameter
  edge_over_nn  the median edge length over the median nearest-neighbour distance

Needs numpy and scipy (Debian's python3-numpy, python3-scipy).
"""

import numpy
from scipy.sparse import csr_matrix
from scipy.sparse.csgraph import shortest_path
from scipy.spatial import cKDTree

SAMPLE_SEED = 11


def measures(xy, edges, n):
    xy = numpy.asarray(xy, dtype=float)
    ends = numpy.asarray(edges, dtype=numpy.int64).reshape(-1, 2)
    ends = ends[ends[:, 0] != ends[:, 1]]
    lengths = numpy.hypot(*(xy[ends[:, 0]] - xy[ends[:, 1]]).T)
    median_edge = float(numpy.median(lengths)) if len(lengths) else 1.0
    if median_edge <= 0:
        median_edge = float(numpy.mean(lengths)) or 1.0
    xy = xy / median_edge
    lengths = lengths / median_edge
    tree = cKDTree(xy)
    nearest = tree.query(xy, k=2)[0][:, 1]
    median_nn = float(numpy.median(nearest))
    diameter = median_nn / 3 if median_nn > 0 else 1.0
    box = xy.max(axis=0) - xy.min(axis=0)
    rng = numpy.random.default_rng(SAMPLE_SEED)
    adjacency = csr_matrix((numpy.ones(2 * len(ends)), (numpy.r_[ends[:, 0], ends[:, 1]], numpy.r_[ends[:, 1], ends[:, 0]])),
                           shape=(n, n))
    adjacency.data[:] = 1
    return {
        "stress": stress(xy, adjacency, n, rng),
        "neighbourhood": neighbourhood(tree, adjacency, n, rng),
        "crossings": crossings(xy, ends, rng),
        "area": float(max(box[0], 1e-9) * max(box[1], 1e-9) / n / diameter ** 2),
        "spread": float(numpy.std(lengths) / numpy.mean(lengths)) if len(lengths) else 0.0,
        "stacked": float(numpy.mean(nearest < 0.01)),
        "overlapping": float(numpy.mean(nearest < diameter * (1 - 1e-9))),
        "edge_over_nn": float(1 / median_nn) if median_nn > 0 else None,
    }


def stress(xy, adjacency, n, rng):
    # Up to 300 sources, fewer where their distances would not fit in memory.
    count = max(20, min(300, 30000000 // n))
    sources = numpy.arange(n) if n <= count else rng.choice(n, count, replace=False)
    d = shortest_path(adjacency, unweighted=True, indices=sources)
    total, count = 0.0, 0
    ratios = []
    for row, s in enumerate(sources):
        reach = numpy.isfinite(d[row]) & (d[row] > 0)
        e = numpy.hypot(*(xy[reach] - xy[s]).T)
        ratios.append(e / d[row][reach])
    r = numpy.concatenate(ratios) if ratios else numpy.zeros(0)
    if not len(r) or not numpy.any(r):
        return None
    scale = r.sum() / (r * r).sum()
    return float(numpy.mean((scale * r - 1) ** 2))


def neighbourhood(tree, adjacency, n, rng):
    nodes = numpy.arange(n) if n <= 3000 else rng.choice(n, 3000, replace=False)
    degrees = numpy.diff(adjacency.indptr)
    scores = []
    for i in nodes:
        k = int(degrees[i])
        if k == 0:
            continue
        graph = set(adjacency.indices[adjacency.indptr[i]:adjacency.indptr[i + 1]].tolist())
        near = tree.query(tree.data[i], k=min(k + 1, n))[1]
        near = set(int(j) for j in numpy.atleast_1d(near) if j != i and j < n)
        scores.append(len(graph & near) / len(graph | near))
    return float(numpy.mean(scores)) if scores else None


def _cross(p1, p2, q1, q2):
    """Whether segment p1p2 crosses each segment q1q2 properly."""
    def orient(a, b, c):
        return (b[..., 0] - a[..., 0]) * (c[..., 1] - a[..., 1]) - (b[..., 1] - a[..., 1]) * (c[..., 0] - a[..., 0])
    d1, d2 = orient(q1, q2, p1), orient(q1, q2, p2)
    d3, d4 = orient(p1, p2, q1), orient(p1, p2, q2)
    return (d1 * d2 < 0) & (d3 * d4 < 0)


def crossings(xy, ends, rng):
    m = len(ends)
    if m < 2:
        return 0.0
    a, b = xy[ends[:, 0]], xy[ends[:, 1]]
    lo, hi = numpy.minimum(a, b), numpy.maximum(a, b)
    sample = numpy.arange(m) if m <= 5000 else rng.choice(m, 400, replace=False)
    counts = []
    for e in sample:
        near = ((lo[:, 0] <= hi[e, 0]) & (hi[:, 0] >= lo[e, 0]) & (lo[:, 1] <= hi[e, 1]) & (hi[:, 1] >= lo[e, 1]))
        near &= (ends[:, 0] != ends[e, 0]) & (ends[:, 0] != ends[e, 1]) & (ends[:, 1] != ends[e, 0]) & (ends[:, 1] != ends[e, 1])
        idx = numpy.nonzero(near)[0]
        counts.append(int(numpy.count_nonzero(_cross(a[e], b[e], a[idx], b[idx]))) if len(idx) else 0)
    # Each crossing is counted at both of its edges.
    return float(numpy.mean(counts) / 2)
