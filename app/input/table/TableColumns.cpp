/*
 * Turns the header line of a table into columns, each with a property name, a role and perhaps a
 * kind of value. namesEnds() and namesNodes() tell a table of edges from one of nodes by the
 * header alone; read() is told which it is and looks up each name in shared_names accordingly.
 * Columns keep the order of the header's cells, so an index from find() is also the index of the
 * cell.
 */
#include "TableColumns.h"

#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

namespace {

// The names that Gephi's and Cytoscape's tables give their columns, in
// any letter case: what they hold in a table of edges and in one of nodes,
// and the kinds of their values there. A value's property is the name in
// lower case.
struct SharedName {
  const char* name;
  ColumnRole of_edges;
  std::optional<ValueKind> edge_kind;
  ColumnRole of_nodes;
  std::optional<ValueKind> node_kind;
};

// Stands for no fixed kind: read() then leaves the column's kind empty.
constexpr std::optional<ValueKind> told = std::nullopt;

// A header "Weight" becomes the property "weight" with kind Double in a table of edges, but has no
// fixed kind in one of nodes.
const SharedName shared_names[] = {
    {"source", ColumnRole::Source, told, ColumnRole::Value, told},
    {"target", ColumnRole::Target, told, ColumnRole::Value, told},
    {"type", ColumnRole::Direction, told, ColumnRole::Value, told},
    {"id", ColumnRole::Value, ValueKind::String, ColumnRole::Id, told},
    {"label", ColumnRole::Value, ValueKind::String, ColumnRole::Value, ValueKind::String},
    {"weight", ColumnRole::Value, ValueKind::Double, ColumnRole::Value, told},
    {"interaction", ColumnRole::Value, ValueKind::String, ColumnRole::Value, told},
};

const SharedName* sharedName(std::string_view name) {
  for (const SharedName& shared : shared_names)
    if (ascii_text::sameIgnoringCase(name, shared.name)) return &shared;
  return nullptr;
}

bool names(const TextFieldLine& header, const char* name) {
  for (size_t i = 0; i < header.count; ++i)
    if (ascii_text::sameIgnoringCase(header[i].text(), name)) return true;
  return false;
}

}  // namespace

bool TableColumns::namesEnds(const TextFieldLine& header) { return names(header, "source") && names(header, "target"); }

// A header with "id" and just one of "source" and "target" is neither kind of table.
bool TableColumns::namesNodes(const TextFieldLine& header) {
  return names(header, "id") && !names(header, "source") && !names(header, "target");
}

bool TableColumns::read(const TextFieldLine& header, bool of_edges, InputError& error) {
  _columns.clear();
  for (size_t i = 0; i < header.count; ++i) {
    const TextField& cell = header[i];
    if (cell.text().empty()) {
      error = {cell.at, "a column without a name in the header"};
      return false;
    }
    TableColumn column;
    column.at = cell.at;
    column.property = std::string(cell.text());
    if (const SharedName* shared = sharedName(cell.text())) {
      column.role = of_edges ? shared->of_edges : shared->of_nodes;
      // Known names take the table's spelling, so "Label" and "LABEL" clash as duplicates below.
      // Other names keep their own letters, so "Size" and "size" are two columns.
      column.property = shared->name;
      column.kind = of_edges ? shared->edge_kind : shared->node_kind;
    }
    for (const TableColumn& earlier : _columns)
      if (earlier.property == column.property) {
        error = {cell.at, "a second column named " + quoted(cell.text()) + " in the header"};
        return false;
      }
    _columns.push_back(std::move(column));
  }
  return true;
}

// The first column of that role. The number of columns means that there is none, so compare the
// result with it before using it as an index.
size_t TableColumns::find(ColumnRole role) const {
  for (size_t i = 0; i < _columns.size(); ++i)
    if (_columns[i].role == role) return i;
  return _columns.size();
}
