/*
 * Builds a stack of ever smaller graphs by merging nodes in pairs, and the compact neighbour lists
 * they are stored in. The constructor turns the input into level 0 and calls coarsen until the
 * graph is small or a step shrinks it too little. Each step matches nodes, numbers the merged
 * ones, and derives their neighbours from the level below. The weights carry over from step to
 * step, so that light nodes are merged first and the merged nodes stay of similar size.
 */
#include "GraphHierarchy.h"

#include <algorithm>
#include <numeric>

#include "LayoutRandom.h"

namespace {

constexpr uint32_t unmatched = UINT32_MAX;
// A coarsest graph this small is laid out from random positions at once.
constexpr uint32_t fewest_nodes = 10;
// A level that keeps more of the nodes below it than this does not pay for itself.
constexpr double most_kept = 0.9;

// A Fisher-Yates shuffle, so one seed gives one order.
std::vector<uint32_t> shuffled(uint32_t count, uint64_t seed) {
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  LayoutRandom random(seed);
  for (uint32_t i = count; i > 1; --i) std::swap(order[i - 1], order[random.below(i)]);
  return order;
}

// Pairs each node with the lightest of its free neighbours (of fewest
// nodes merged into it, then of the lowest degree), then pairs the free
// neighbours of each node among themselves: the leaves of a star cannot
// merge with their hub, which only one of them gets, but merge two by two.
std::vector<uint32_t> matching(const Adjacency& graph, const std::vector<uint32_t>& weights, uint64_t seed) {
  const uint32_t n = graph.nodes();
  std::vector<uint32_t> match(n, unmatched);
  const std::vector<uint32_t> order = shuffled(n, seed);
  for (const uint32_t u : order) {
    if (match[u] != unmatched) continue;
    uint32_t best = unmatched;
    for (uint32_t k = graph.offsets[u]; k < graph.offsets[u + 1]; ++k) {
      const uint32_t v = graph.neighbours[k];
      if (match[v] != unmatched) continue;
      // Full ties go to the lowest index, as neighbour lists are sorted.
      if (best == unmatched || weights[v] < weights[best] ||
          (weights[v] == weights[best] && graph.degree(v) < graph.degree(best)))
        best = v;
    }
    if (best != unmatched) match[u] = best, match[best] = u;
  }
  // For a hub 0 with leaves 1 to 4, visited hub first, the pass above pairs 0 with 1 and this one
  // pairs 2 with 3. Leaf 4 stays alone, which leaves 3 nodes instead of 4.
  for (const uint32_t hub : order) {
    uint32_t waiting = unmatched;
    for (uint32_t k = graph.offsets[hub]; k < graph.offsets[hub + 1]; ++k) {
      const uint32_t v = graph.neighbours[k];
      if (match[v] != unmatched) continue;
      if (waiting == unmatched) {
        waiting = v;
      } else {
        match[v] = waiting, match[waiting] = v;
        waiting = unmatched;
      }
    }
  }
  return match;
}

}  // namespace

Adjacency Adjacency::of(const LayoutGraph& graph) {
  Adjacency adjacency;
  std::vector<uint32_t> start(size_t(graph.nodes) + 1, 0);
  // Counts are stored one place ahead, so that the running sum turns them into the start of each
  // node's stretch.
  for (const auto& [source, target] : graph.edges)
    if (source != target) ++start[source + 1], ++start[target + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<uint32_t> all(start.back());
  // A moving write position for each node; start itself must stay intact for the loop below.
  std::vector<uint32_t> fill(start.begin(), start.end() - 1);
  for (const auto& [source, target] : graph.edges)
    if (source != target) all[fill[source]++] = target, all[fill[target]++] = source;
  adjacency.offsets.assign(size_t(graph.nodes) + 1, 0);
  adjacency.neighbours.reserve(all.size());
  for (uint32_t i = 0; i < graph.nodes; ++i) {
    const auto begin = all.begin() + start[i], end = all.begin() + start[i + 1];
    std::sort(begin, end);
    // Repeated edges go here, so the final offsets can fall behind start: edges 0-1 and 1-0 give
    // start 0, 2, 4 but offsets 0, 1, 2.
    adjacency.neighbours.insert(adjacency.neighbours.end(), begin, std::unique(begin, end));
    adjacency.offsets[i + 1] = uint32_t(adjacency.neighbours.size());
  }
  return adjacency;
}

GraphHierarchy::GraphHierarchy(const LayoutGraph& graph, uint64_t seed) {
  _levels.push_back(Adjacency::of(graph));
  // Adding the level count gives each level its own order. The loop ends because every accepted
  // step drops at least a tenth of the nodes.
  while (_levels.back().nodes() > fewest_nodes && coarsen(seed + _levels.size())) {
  }
}

bool GraphHierarchy::coarsen(uint64_t seed) {
  // This reference points into _levels and must not be used after the push_back at the end, which
  // may move the elements.
  const Adjacency& fine = _levels.back();
  const uint32_t n = fine.nodes();
  if (_weights.empty()) _weights.assign(n, 1);
  const std::vector<uint32_t> match = matching(fine, _weights, seed);
  std::vector<uint32_t> parent(n, unmatched);
  std::vector<uint32_t> first_child;
  // Merged nodes are numbered by their lower member, which is also the one kept in first_child.
  for (uint32_t u = 0; u < n; ++u) {
    if (parent[u] != unmatched) continue;
    parent[u] = uint32_t(first_child.size());
    if (match[u] != unmatched) parent[match[u]] = parent[u];
    first_child.push_back(u);
  }
  const uint32_t coarse_nodes = uint32_t(first_child.size());
  // Nothing of the object's levels, parents or weights has been replaced yet, so a refused step
  // leaves the hierarchy consistent. Of 20 nodes, 18 left is accepted and 19 is not.
  if (coarse_nodes > most_kept * n) return false;
  Adjacency coarse;
  coarse.offsets.assign(size_t(coarse_nodes) + 1, 0);
  coarse.neighbours.reserve(fine.neighbours.size() / 2);
  std::vector<uint32_t> weights(coarse_nodes, 0);
  std::vector<uint32_t> around;
  for (uint32_t c = 0; c < coarse_nodes; ++c) {
    around.clear();
    const uint32_t u = first_child[c];
    for (const uint32_t child : {u, match[u]}) {
      if (child == unmatched) continue;
      weights[c] += _weights[child];
      // Edges inside the pair vanish, as a node may not neighbour itself; parallel ones are
      // dropped after the sort.
      for (uint32_t k = fine.offsets[child]; k < fine.offsets[child + 1]; ++k)
        if (parent[fine.neighbours[k]] != c) around.push_back(parent[fine.neighbours[k]]);
    }
    std::sort(around.begin(), around.end());
    coarse.neighbours.insert(coarse.neighbours.end(), around.begin(), std::unique(around.begin(), around.end()));
    coarse.offsets[c + 1] = uint32_t(coarse.neighbours.size());
  }
  _weights = std::move(weights);
  // Parents and levels grow together, so entry i leads from level i to level i + 1 and the
  // coarsest level has none.
  _parents.push_back(std::move(parent));
  _levels.push_back(std::move(coarse));
  return true;
}
