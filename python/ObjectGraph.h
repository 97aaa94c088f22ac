#ifndef OBJECTGRAPH_H
#define OBJECTGRAPH_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttributeColumn.h"

/// A graph held by Python objects, as a GraphML file of its tool would
/// hold it: nodes and edges in order, each attribute a key.
struct ObjectGraph {
  size_t nodes = 0;
  /// Source and target of each edge, by node number.
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  std::vector<std::unique_ptr<AttributeColumn>> columns;
  /// Positions given as pairs, which stand where our own view key would.
  std::unique_ptr<PositionColumn> positions;
  /// igraph draws larger y lower and sizes in pixels of its plot.
  bool drawn_by_igraph = false;
  /// Colours of any property read as other tools' colour texts (names,
  /// tuples), as plain data give them.
  bool colour_texts = false;
  /// Other tools' names are the views' own, as plain data name them: a
  /// value that is none of its view is refused, not passed over.
  bool stand_ins_given = false;
  /// How a message names node or edge i: "node 'a'", "edge 3".
  std::function<std::string(bool of_nodes, size_t i)> described;

  /// Element i named by its number, as in "node 3", where the tool's
  /// elements have no names of their own.
  static std::string numbered(bool of_nodes, size_t i) { return (of_nodes ? "node " : "edge ") + std::to_string(i); }
};

#endif
