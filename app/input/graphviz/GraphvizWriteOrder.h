#ifndef GRAPHVIZWRITEORDER_H
#define GRAPHVIZWRITEORDER_H

#include <cstdint>
#include <string_view>
#include <vector>

#include "GraphvizGraph.h"
#include "input/dot/DotAttributes.h"
#include "input/dot/DotText.h"

class DotGraphHandler;

/// Tells a DOT handler a graph that Graphviz's plain or JSON output gave,
/// statement by statement in the order Graphviz's -Tdot writes the same
/// graph: each subgraph it keeps (a named one, or an anonymous one whose
/// attributes differ from those around it) with its members first, then
/// every node in Graphviz's order, a node that has edges from earlier
/// nodes just before the edge from the first of them, each edge after its
/// tail. So the handler meets nodes and edges as the DOT reader meets
/// them in Graphviz's -Tdot of the same graph, and draws the same.
class GraphvizWriteOrder {
public:
  GraphvizWriteOrder(GraphvizGraph& graph, DotGraphHandler& handler) : _graph(graph), _handler(handler) {}

  /// False with the handler's fault.
  bool tell();

private:
  // The members of a graph or subgraph being written.
  struct Members {
    std::vector<uint32_t> nodes, edges, subgraphs;
    const GraphvizGraph::Attributes* attributes;
  };

  bool body(const Members& members);
  bool subgraphs(const std::vector<uint32_t>& subgraphs, const GraphvizGraph::Attributes& around);
  void keptWithin(const std::vector<uint32_t>& subgraphs, const GraphvizGraph::Attributes& around,
                  std::vector<uint32_t>& kept) const;
  bool kept(uint32_t subgraph, const GraphvizGraph::Attributes& around) const;
  bool node(uint32_t n);
  bool edge(uint32_t e);
  DotAttributes attributes(DotKind kind, const GraphvizGraph::Attributes& of);
  DotText text(const GraphvizGraph::Text& text, DotPiece& piece) const;

  GraphvizGraph& _graph;
  DotGraphHandler& _handler;
  // By node: its number in the handler once it was told; by edge, whether it was.
  std::vector<uint32_t> _handled;
  std::vector<bool> _told_nodes, _told_edges;
  uint32_t _next_subgraph = 1;
  std::vector<DotPiece> _pieces;
  std::vector<DotAttribute> _attributes;
  // The names of each kind's attributes, found once.
  std::vector<std::string_view> _names[dot_kinds];
};

#endif
