// Graphs of the shapes that layouts get wrong, built the same on every run,
// and the measures of a layout's quality that the layout tests compare:
// stress, neighbourhood preservation, crossings, and nodes too close.
#ifndef LAYOUTSHAPES_H
#define LAYOUTSHAPES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <set>
#include <vector>

#include "layout/LayoutGraph.h"

namespace testing_support {

// A small generator of our own, so that the shapes never change.
class ShapeRandom {
public:
  // Seed 0 is fine too: the added constant still gives a state that is not zero.
  explicit ShapeRandom(uint64_t seed) : _state(seed * 2862933555777941757ull + 3037000493ull) {}
  uint32_t below(uint32_t bound) {
    // Unsigned arithmetic wraps at 2^64 by definition, so the same seed gives the same shapes on
    // every platform.
    _state = _state * 6364136223846793005ull + 1442695040888963407ull;
    // The shift keeps the top 31 bits, as the low bits of such a generator repeat after few steps.
    // The bound must not be 0.
    return uint32_t((_state >> 33) % bound);
  }
  // In [0, 1), in steps of 2^-30.
  double uniform() { return below(1u << 30) / double(1u << 30); }

private:
  uint64_t _state;
};

inline LayoutGraph pathGraph(uint32_t nodes) {
  LayoutGraph g{nodes, {}};
  for (uint32_t i = 1; i < nodes; ++i) g.edges.emplace_back(i - 1, i);
  return g;
}

// Nodes are numbered row by row, each joined to the next in its row and in its column: side 3
// gives 9 nodes and 12 edges.
inline LayoutGraph gridGraph(uint32_t side) {
  LayoutGraph g{side * side, {}};
  for (uint32_t r = 0; r < side; ++r)
    for (uint32_t c = 0; c < side; ++c) {
      if (c + 1 < side) g.edges.emplace_back(r * side + c, r * side + c + 1);
      if (r + 1 < side) g.edges.emplace_back(r * side + c, (r + 1) * side + c);
    }
  return g;
}

// Each new node joins `links` earlier ones, chosen by their degree.
inline LayoutGraph preferentialGraph(uint32_t nodes, uint32_t links, uint64_t seed) {
  ShapeRandom random(seed);
  LayoutGraph g{nodes, {}};
  // A node stands here once for each edge end it has, so an even draw favours high degrees. Node 0
  // stands once more, to give the first draw something to find.
  std::vector<uint32_t> ends{0};
  for (uint32_t i = 1; i < nodes; ++i) {
    // The set makes the links distinct and puts them in order of id. Node i has only i earlier
    // nodes to choose from, hence the smaller of links and i: with 3 links, nodes 1, 2 and 3 get
    // 1, 2 and 3 edges.
    std::set<uint32_t> chosen;
    while (chosen.size() < std::min(links, i)) chosen.insert(ends[random.below(uint32_t(ends.size()))]);
    for (const uint32_t j : chosen) {
      g.edges.emplace_back(j, i);
      ends.push_back(j);
      ends.push_back(i);
    }
  }
  return g;
}

// Many leaves on a few hubs in a chain.
inline LayoutGraph hubsGraph(uint32_t hubs, uint32_t leaves) {
  // The hubs come first, then the leaves in one block per hub: with 2 hubs of 3 leaves, hub 1 has
  // the leaves 5 to 7.
  LayoutGraph g{hubs * (leaves + 1), {}};
  for (uint32_t h = 0; h < hubs; ++h) {
    if (h > 0) g.edges.emplace_back(h - 1, h);
    for (uint32_t l = 0; l < leaves; ++l) g.edges.emplace_back(h, hubs + h * leaves + l);
  }
  return g;
}

// Small random trees of 2 to 12 nodes side by side.
inline LayoutGraph forestGraph(uint32_t trees, uint64_t seed) {
  ShapeRandom random(seed);
  LayoutGraph g;
  for (uint32_t t = 0; t < trees; ++t) {
    const uint32_t size = 2 + random.below(11), first = g.nodes;
    // Joining each node to an earlier one of its own tree keeps the tree connected and without
    // cycles.
    for (uint32_t i = 1; i < size; ++i) g.edges.emplace_back(first + random.below(i), first + i);
    g.nodes += size;
  }
  return g;
}

// Nodes at random in a unit square, joined when closer than radius.
inline LayoutGraph geometricGraph(uint32_t nodes, double radius, uint64_t seed) {
  ShapeRandom random(seed);
  std::vector<LayoutPoint> at(nodes);
  // Braces fix the order of evaluation, so x is drawn before y with every compiler.
  for (LayoutPoint& p : at) p = {random.uniform(), random.uniform()};
  LayoutGraph g{nodes, {}};
  for (uint32_t i = 0; i < nodes; ++i)
    for (uint32_t j = i + 1; j < nodes; ++j)
      if (std::hypot(at[i].x - at[j].x, at[i].y - at[j].y) < radius) g.edges.emplace_back(i, j);
  return g;
}

// The lists ignore direction, self-loops and repeated edges. They are sorted, which the binary
// search in neighbourhoodOf needs.
inline std::vector<std::vector<uint32_t>> neighboursOf(const LayoutGraph& g) {
  std::vector<std::vector<uint32_t>> around(g.nodes);
  for (const auto& [a, b] : g.edges)
    if (a != b) around[a].push_back(b), around[b].push_back(a);
  for (auto& list : around) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  return around;
}

inline double distance(const LayoutPoint& a, const LayoutPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Normalised stress over every pair of a component, at the best scale.
inline double stressOf(const LayoutGraph& g, const std::vector<LayoutPoint>& at) {
  const auto around = neighboursOf(g);
  std::vector<double> ratios;
  for (uint32_t s = 0; s < g.nodes; ++s) {
    // Steps from s by breadth-first search; -1 marks a node not reached, which leaves pairs across
    // components out below.
    std::vector<int> d(g.nodes, -1);
    std::queue<uint32_t> queue;
    d[s] = 0, queue.push(s);
    while (!queue.empty()) {
      const uint32_t u = queue.front();
      queue.pop();
      for (const uint32_t v : around[u])
        if (d[v] < 0) d[v] = d[u] + 1, queue.push(v);
    }
    for (uint32_t t = s + 1; t < g.nodes; ++t)
      if (d[t] > 0) ratios.push_back(distance(at[s], at[t]) / d[t]);
  }
  double sum = 0, squares = 0;
  for (const double r : ratios) sum += r, squares += r * r;
  // The scale where the sum of (scale * r - 1)^2 is least. Ratios 1 and 3 give 4 / 10 = 0.4,
  // errors of -0.6 and 0.2, and a stress of 0.2. At least one connected pair must lie apart.
  const double scale = sum / squares;
  double stress = 0;
  for (const double r : ratios) stress += (scale * r - 1) * (scale * r - 1);
  return stress / double(ratios.size());
}

// The mean share that a node's neighbours and as many nearest nodes have in common.
inline double neighbourhoodOf(const LayoutGraph& g, const std::vector<LayoutPoint>& at) {
  const auto around = neighboursOf(g);
  double total = 0;
  uint32_t counted = 0;
  for (uint32_t i = 0; i < g.nodes; ++i) {
    if (around[i].empty()) continue;
    std::vector<std::pair<double, uint32_t>> by_distance;
    for (uint32_t j = 0; j < g.nodes; ++j)
      if (j != i) by_distance.emplace_back(distance(at[i], at[j]), j);
    // At most g.nodes - 1, as the lists hold neither the node itself nor duplicates, so the
    // partial sort stays in range.
    const size_t k = around[i].size();
    std::partial_sort(by_distance.begin(), by_distance.begin() + long(k), by_distance.end());
    size_t common = 0;
    for (size_t q = 0; q < k; ++q) common += std::binary_search(around[i].begin(), around[i].end(), by_distance[q].second);
    // Shared nodes over the union of both sets: 3 in common of 4 gives 3 / 5.
    total += double(common) / double(2 * k - common);
    ++counted;
  }
  return counted ? total / counted : 1;
}

inline uint64_t crossingsOf(const LayoutGraph& g, const std::vector<LayoutPoint>& at) {
  // Twice the signed area of the triangle o, p, q: its sign tells on which side of the line o-p q
  // lies.
  auto turn = [](const LayoutPoint& o, const LayoutPoint& p, const LayoutPoint& q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  uint64_t crossings = 0;
  for (size_t e = 0; e < g.edges.size(); ++e)
    for (size_t f = e + 1; f < g.edges.size(); ++f) {
      const auto [a, b] = g.edges[e];
      const auto [c, d] = g.edges[f];
      // Edges that meet at a node do not count as crossing.
      if (a == c || a == d || b == c || b == d) continue;
      // Each edge must have its ends strictly on both sides of the other's line; a mere touch
      // gives 0 and is not counted.
      crossings += turn(at[c], at[d], at[a]) * turn(at[c], at[d], at[b]) < 0 &&
                   turn(at[a], at[b], at[c]) * turn(at[a], at[b], at[d]) < 0;
    }
  return crossings;
}

// Takes a copy, since nth_element reorders it. Of an even count it gives the upper middle value;
// the values must not be empty.
inline double medianOf(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Each node's distance to its nearest other node.
inline std::vector<double> nearestDistances(const std::vector<LayoutPoint>& at) {
  std::vector<size_t> order(at.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return at[a].x < at[b].x; });
  // A lone point keeps INFINITY.
  std::vector<double> nearest(at.size(), INFINITY);
  // The gap in x is never more than the distance, so the scan can stop once it reaches the nearest
  // found. With points at x 0, 1 and 10 on a line, the scan from 1 stops before 10, which gets its
  // distance of 9 only in the backward pass.
  for (size_t a = 0; a < order.size(); ++a)
    for (size_t b = a + 1; b < order.size() && at[order[b]].x - at[order[a]].x < nearest[order[a]]; ++b) {
      const double d = distance(at[order[a]], at[order[b]]);
      nearest[order[a]] = std::min(nearest[order[a]], d);
      nearest[order[b]] = std::min(nearest[order[b]], d);
    }
  // A node's nearest may lie before it in x: search backwards too.
  for (size_t a = order.size(); a-- > 0;)
    for (size_t b = a; b-- > 0 && at[order[a]].x - at[order[b]].x < nearest[order[a]];)
      nearest[order[a]] = std::min(nearest[order[a]], distance(at[order[a]], at[order[b]]));
  return nearest;
}

// Self-loops have no length to measure, so at least one other edge is needed.
inline double medianEdgeLength(const LayoutGraph& g, const std::vector<LayoutPoint>& at) {
  std::vector<double> lengths;
  for (const auto& [a, b] : g.edges)
    if (a != b) lengths.push_back(distance(at[a], at[b]));
  return medianOf(lengths);
}

}  // namespace testing_support

#endif
