#ifndef DOTGRAPHHANDLER_H
#define DOTGRAPHHANDLER_H

#include <cstdint>
#include <string>
#include <string_view>

#include "DotAttributes.h"
#include "DotText.h"
#include "input/drawing/InputError.h"

/// What the grammar of DOT makes of a file, told as it reads: the graph,
/// its nodes in the order they are made (at their first mention, in a node
/// or an edge statement), its edges, its subgraphs, and for each element
/// the attributes it takes, defaults first. Each call may refuse the file:
/// it returns false, and fault() says what is wrong and where.
class DotGraphHandler {
public:
  virtual ~DotGraphHandler() = default;

  /// Whether the handler reads attributes of that kind and name: the
  /// defaults of those it does not are not handed on.
  virtual bool reads(DotKind, std::string_view) const { return true; }
  /// The graph's kind and its name (empty without one); before anything else.
  virtual bool beginGraph(bool strict, bool directed, const DotText& name) = 0;
  /// The number of the node of that name, made when there is none yet
  /// (then made is set). Numbers grow in the order nodes are made.
  virtual uint32_t node(const DotText& name, bool& made) = 0;
  /// A statement that gives a node attributes; for a node just made also
  /// the defaults it takes. name is the node's name as the statement gives it.
  virtual bool nodeStatement(uint32_t node, const DotText& name, DotAttributes defaults,
                             DotAttributes attributes) = 0;
  /// An edge statement, its first edge operator at that place, is about to
  /// make an edge of each of that many pairs of nodes of its sides (fewer
  /// where a strict graph or a key makes one edge of several), having
  /// found that many nodes of the subgraphs among its sides.
  virtual bool edgePairs(uint64_t /*pairs*/, uint64_t /*found*/, InputPosition) { return true; }
  /// A new edge; key is the edge's key attribute, empty without one.
  virtual uint32_t edge(uint32_t tail, uint32_t head, const DotText& key) = 0;
  /// What an edge statement gives an edge: the defaults of a new edge, the
  /// ports its node IDs name (tailport, headport), the statement's attributes.
  virtual bool edgeStatement(uint32_t edge, DotAttributes defaults, DotAttributes ports,
                             DotAttributes attributes) = 0;
  /// A subgraph is entered: its number (from 1, the graph itself is 0), its
  /// name (empty for an anonymous one), and for a new one the graph
  /// attributes it takes from the graph around it.
  virtual bool beginSubgraph(uint32_t subgraph, const DotText& name, bool made, DotAttributes inherited) = 0;
  /// Graph attributes given to the graph (0) or to a subgraph.
  virtual bool graphStatement(uint32_t subgraph, DotAttributes attributes) = 0;
  virtual bool endSubgraph(uint32_t subgraph) = 0;
  /// The graph's closing brace.
  virtual bool endGraph() = 0;

  const InputError& fault() const { return _fault; }

protected:
  /// Refuses the file; false.
  bool fail(InputPosition at, std::string message) {
    _fault = {at, std::move(message)};
    return false;
  }

private:
  InputError _fault;
};

#endif
