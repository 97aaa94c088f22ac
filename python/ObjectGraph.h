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
#include "input/drawing/AttributeTable.h"

/// A graph held by Python objects, as a GraphML file of its tool would
/// hold it: nodes and edges in order, each attribute a key.
struct ObjectGraph {
  size_t nodes = 0;
  /// Source and target of each edge, by node number.
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  std::vector<std::unique_ptr<AttributeColumn>> columns;
  /// Positions given as pairs, which stand where our own view key would.
  std::unique_ptr<PositionColumn> positions;
  /// How the tool draws its attributes (igraph and graph-tool: larger y
  /// lower, sizes in pixels of their pictures), as its files are read.
  ToolConventions conventions;
  /// How its attributes are taken: plain data name the views themselves,
  /// so that a value that is none of its view is refused, not passed over.
  AttributeRules rules;
  /// Colours of any property read as other tools' colour texts (names,
  /// tuples), as plain data give them.
  bool colour_texts = false;
  /// How a message names node or edge i: "node 'a'", "edge 3".
  std::function<std::string(bool of_nodes, size_t i)> described;

  /// Element i named by its number, as in "node 3", where the tool's
  /// elements have no names of their own.
  static std::string numbered(bool of_nodes, size_t i) { return (of_nodes ? "node " : "edge ") + std::to_string(i); }
};

#endif
