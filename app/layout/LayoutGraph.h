#ifndef LAYOUTGRAPH_H
#define LAYOUTGRAPH_H

#include <cstdint>
#include <utility>
#include <vector>

/// A graph as the layouts take it: nodes 0 to nodes - 1, and edges from a
/// source to a target in the order of the drawing's edges.
struct LayoutGraph {
  uint32_t nodes = 0;
  std::vector<std::pair<uint32_t, uint32_t>> edges;
};

struct LayoutPoint {
  double x = 0;
  double y = 0;
};

/// Where a layout puts each node of a LayoutGraph, and for a layout that
/// routes edges the bends of each edge.
struct LayoutPlacement {
  std::vector<LayoutPoint> nodes;
  /// Empty, or one list of bends for every edge.
  std::vector<std::vector<LayoutPoint>> bends;
};

#endif
