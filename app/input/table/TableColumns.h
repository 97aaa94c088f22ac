#ifndef TABLECOLUMNS_H
#define TABLECOLUMNS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TableRows.h"
#include "input/drawing/PropertyColumn.h"

/// What a column of a table holds, by the name its header gives it.
enum class ColumnRole {
  /// An edge's ends.
  Source,
  Target,
  /// Whether an edge has a direction: Gephi's Type, "Directed" or "Undirected".
  Direction,
  /// A node's id in a table of nodes; in a table of edges, a value.
  Id,
  /// Any other column: a property of the nodes or of the edges.
  Value,
};

/// One column of a table as its header names it.
struct TableColumn {
  ColumnRole role = ColumnRole::Value;
  /// The property a value column fills: a name the tools share in lower
  /// case ("label", "weight"), any other as the header gives it.
  std::string property;
  /// The kind of a shared name's values; unset: told from the values.
  std::optional<ValueKind> kind;
  InputPosition at;
};

/// The columns of a table of edges or of nodes, as its header names them:
/// Gephi's spreadsheet names (Source, Target, Type, Id, Label, Weight) and
/// Cytoscape's (source, target, interaction) in any letter case, and any
/// other.
class TableColumns {
public:
  /// Whether a header names a source and a target, as a table of edges has them.
  static bool namesEnds(const TextFieldLine& header);
  /// Whether a header names an Id and no ends, as a table of nodes has it.
  static bool namesNodes(const TextFieldLine& header);

  /// Reads the header of a table of edges or of nodes; false with the
  /// fault of a column without a name or one named twice.
  bool read(const TextFieldLine& header, bool of_edges, InputError& error);

  size_t size() const { return _columns.size(); }
  const TableColumn& operator[](size_t i) const { return _columns[i]; }
  /// The column of the role; size() when there is none.
  size_t find(ColumnRole role) const;

private:
  std::vector<TableColumn> _columns;
};

#endif
