#ifndef GDFCOLUMNS_H
#define GDFCOLUMNS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GdfLines.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"
#include "input/drawing/PassedOver.h"

/// What Gephi makes of a column of nodedef> or edgedef>.
enum class GdfUse : uint8_t {
  /// A property of its name and type.
  Property,
  /// The node's id (name), an edge's ends (node1, node2).
  Id,
  Source,
  Target,
  /// One of Gephi's columns of the views: label, x, y, color.
  StandIn,
  /// The node's size (width).
  Size,
  Visible,
  Directed,
  /// Read by Gephi and ignored (height).
  Ignored,
};

struct GdfColumn {
  std::string name;
  GdfUse use = GdfUse::Property;
  AttributeTable::Role role = AttributeTable::Role::None;
  /// The attribute of a Property or a StandIn; nullptr for a property passed over.
  const AttributeTable::Attribute* attribute = nullptr;
};

/// The columns of a GDF file's two sections, as their header lines
/// (nodedef>name VARCHAR,x DOUBLE,...) declare them: each a name, in any
/// letter case where Gephi knows it, and a type of SQL's, which its values
/// are read as.
class GdfColumns {
public:
  explicit GdfColumns(AttributeTable& table) : _table(table) {}

  /// Declares the columns of the header line, whose first value starts
  /// after its keyword ("nodedef>") of `keyword` bytes; false with the fault.
  bool declare(const TextFieldLine& header, size_t keyword, bool of_nodes, InputError& error);

  const std::vector<GdfColumn>& of(bool of_nodes) const { return of_nodes ? _node_columns : _edge_columns; }
  /// Where the column of that use stands among them; npos without one.
  size_t find(bool of_nodes, GdfUse use) const;
  static constexpr size_t npos = size_t(-1);

  /// Warns of what was passed over.
  void finish(GraphBuilder& builder);

private:
  bool declareColumn(const std::string& definition, InputPosition at, bool of_nodes, InputError& error);

  AttributeTable& _table;
  std::vector<GdfColumn> _node_columns;
  std::vector<GdfColumn> _edge_columns;
  PassedOver _unknown_types{"column type", "column types", "read as text"};
  PassedOver _after_types{"column's words after its type", "columns' words after their types", "passed over"};
};

#endif
