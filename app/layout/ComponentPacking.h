#ifndef COMPONENTPACKING_H
#define COMPONENTPACKING_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LayoutGraph.h"

class IgraphSession;

/// Lays a graph out one connected component at a time and places the
/// components side by side, so that none overlaps another: each component
/// is laid out by itself, brought to one node spacing, so that nodes stand
/// equally far apart in every component, and the boxes of all are packed
/// on shelves into a near-square canvas, the tallest first.
class ComponentPacking {
public:
  /// Lays out one connected component (nodes and edges renumbered from 0).
  using LayOut = std::function<bool(const LayoutGraph& component, LayoutPlacement& placement, std::string& problem)>;

  explicit ComponentPacking(IgraphSession& igraph) : _igraph(igraph) {}

  /// The components of graph, each with its nodes and edges in the graph's order.
  bool split(const LayoutGraph& graph, std::string& problem);
  const std::vector<LayoutGraph>& components() const { return _components; }

  /// Lays out every component of more than one node with lay_out and
  /// places them; the placement of the whole graph in placement, bends for
  /// every edge when some component has them.
  bool layOut(const LayOut& lay_out, LayoutPlacement& placement, std::string& problem);

private:
  void place(std::vector<LayoutPlacement>& parts) const;
  void gather(const std::vector<LayoutPlacement>& parts, LayoutPlacement& placement) const;

  IgraphSession& _igraph;
  uint32_t _nodes = 0;
  size_t _edges = 0;
  std::vector<LayoutGraph> _components;
  // For each node and edge of the graph: its component and its index there.
  std::vector<uint32_t> _node_component, _node_index;
  std::vector<uint32_t> _edge_component, _edge_index;
};

#endif
