#ifndef GRAPHHIERARCHY_H
#define GRAPHHIERARCHY_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "LayoutGraph.h"

/// A graph's neighbours node by node: those of node i are
/// neighbours[offsets[i]] to neighbours[offsets[i + 1]], each once, none the
/// node itself.
struct Adjacency {
  std::vector<uint32_t> offsets{0};
  std::vector<uint32_t> neighbours;

  uint32_t nodes() const { return uint32_t(offsets.size() - 1); }
  uint32_t degree(uint32_t node) const { return offsets[node + 1] - offsets[node]; }

  /// The simple graph of graph: loops and repeated edges left out.
  static Adjacency of(const LayoutGraph& graph);
};

/// A graph coarsened level by level, as a multilevel layout needs it:
/// each level merges pairs of nodes of the one below, neighbours first,
/// then two neighbours of one node (so that the many leaves of a hub merge
/// too), until few nodes are left or merging no longer pays. The merging
/// visits nodes in an order drawn from the seed.
class GraphHierarchy {
public:
  GraphHierarchy(const LayoutGraph& graph, uint64_t seed);

  /// Level 0 is the graph itself; the last the coarsest.
  size_t levels() const { return _levels.size(); }
  const Adjacency& level(size_t index) const { return _levels[index]; }
  /// For each node of level index, the node of level index + 1 it merged into.
  const std::vector<uint32_t>& parents(size_t index) const { return _parents[index]; }

private:
  bool coarsen(uint64_t seed);

  std::vector<Adjacency> _levels;
  std::vector<std::vector<uint32_t>> _parents;
  // How many nodes of the graph each node of the coarsest level stands for.
  std::vector<uint32_t> _weights;
};

#endif
