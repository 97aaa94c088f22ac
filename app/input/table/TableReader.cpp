#include "TableReader.h"

#include <algorithm>
#include <tuple>

#include "TableText.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "strings/AsciiText.h"

namespace {

// The rows of a table without a header that tell its form.
constexpr size_t rows_that_tell = 64;

constexpr size_t no_column = size_t(-1);

std::string number(size_t value) { return std::to_string(value); }

std::string cells(size_t count) { return number(count) + (count == 1 ? " cell" : " cells"); }

bool isNumber(std::string_view text) {
  double value = 0;
  ValueSyntax::ValueError ignored;
  return ValueSyntax::parseDouble(text, value, ignored);
}

// Rows that all have two cells, or three with a number last, are an edge
// list with a weight; any others an adjacency list.
bool areEdgeList(const std::vector<TextFieldLine>& rows) {
  const size_t width = rows.front().count;
  if (width != 2 && width != 3) return false;
  for (const TextFieldLine& row : rows)
    if (row.count != width || (width == 3 && !isNumber(row[2].text()))) return false;
  return true;
}

// The column that a table without a header gives its weights in.
TableColumn weightColumn(InputPosition at) {
  TableColumn column;
  column.property = "weight";
  column.kind = ValueKind::Double;
  column.at = at;
  return column;
}

}  // namespace

TableReader::TableReader(GraphBuilder& builder) : _builder(builder), _table(builder), _values(_table) {}

TableReader::~TableReader() = default;

bool TableReader::startsFile(std::string_view head) {
  const char delimiter = TableRows::delimiterOf(head);
  // Markup is none of a table's, whatever words its first line holds.
  const size_t text_at = head.find_first_not_of(" \t\r\n");
  if (delimiter == '\0' || (text_at != std::string_view::npos && head[text_at] == '<')) return false;
  MemorySource source(head);
  TableText text(source);
  TextFieldLine first;
  InputError ignored;
  if (!text.next(first, ignored)) return false;
  const bool matrix = delimiter != '\t' && first.count > 1 && first[0].text().empty() && !first[0].quoted;
  return matrix || TableColumns::namesEnds(first);
}

bool TableReader::takeNodeTable(ByteSource& nodes, const std::string& name) {
  _nodes = &nodes;
  _nodes_name = name;
  return true;
}

bool TableReader::read(ByteSource& text, InputError& error) {
  _error = &error;
  TableText edges(text);
  if (_nodes) _node_text = std::make_unique<TableText>(*_nodes);
  // The node table's bytes count with the edges' for what the values may take.
  const TableText* nodes = _node_text.get();
  _builder.trackInput(edges.sizeHint() + (nodes ? nodes->sizeHint() : 0), [&edges, nodes] {
    return edges.bytesRead() + (nodes ? nodes->bytesRead() : 0);
  });
  const bool read = (!nodes || readNodeTable()) && readEdges(edges) && finish(edges);
  _builder.trackInput(0, nullptr);
  if (!read && _in_node_table) error.file = _nodes_name;
  return read;
}

bool TableReader::readNodeTable() {
  _in_node_table = true;
  if (!_node_text->next(_row, *_error))
    return _error->message.empty() && fail(_node_text->here(), "the node table holds no row");
  if (!TableColumns::namesNodes(_row))
    return fail(_row.at, "the node table's header names no Id column, or names a Source and a Target");
  if (!readNodes(*_node_text)) return false;
  _in_node_table = false;
  return true;
}

// The rows of a table of nodes, whose header is read.
bool TableReader::readNodes(TableText& text) {
  TableColumns columns;
  std::vector<size_t> numbers;
  if (!columns.read(_row, false, *_error) || !addColumns(columns, true, numbers)) return false;
  const size_t id = columns.find(ColumnRole::Id);
  while (text.next(_row, *_error)) {
    if (!hasWidth(_row, columns.size(), true)) return false;
    const TextField& cell = _row[id];
    if (cell.text().empty()) return fail(cell.at, "a node without an id");
    vlm::node n;
    if (!addNode(cell, n)) return false;
    for (size_t i = 0; i < columns.size(); ++i)
      if (numbers[i] != no_column && !_values.take(numbers[i], n.id, _row[i], *_error)) return false;
  }
  return _error->message.empty();
}

bool TableReader::readEdges(TableText& text) {
  if (!text.next(_row, *_error)) return _error->message.empty() ? fail(text.here(), "the table holds no row") : false;
  if (TableColumns::namesEnds(_row)) return readEdgeTable(text);
  if (_row.count > 1 && _row[0].text().empty() && !_row[0].quoted) return readMatrix(text);
  if (TableColumns::namesNodes(_row)) {
    if (_nodes) return fail(_row.at, "this is a table of nodes, an Id and no Source or Target, and so is the node table");
    return readNodes(text);
  }
  return readWithoutHeader(text);
}

// Gephi's and Cytoscape's table of edges: a header that names the ends.
bool TableReader::readEdgeTable(TableText& text) {
  TableColumns columns;
  std::vector<size_t> numbers;
  if (!columns.read(_row, true, *_error) || !addColumns(columns, false, numbers)) return false;
  const size_t source = columns.find(ColumnRole::Source), target = columns.find(ColumnRole::Target);
  const size_t direction = columns.find(ColumnRole::Direction);
  while (text.next(_row, *_error)) {
    vlm::node from, to;
    if (!hasWidth(_row, columns.size(), true) || !nodeOf(_row[source], from) ||
        !nodeOf(_row[target], to))
      return false;
    const vlm::edge e = _builder.addEdge(from, to);
    if (direction < columns.size() && !readDirection(_row[direction])) return false;
    for (size_t i = 0; i < columns.size(); ++i)
      if (numbers[i] != no_column && !_values.take(numbers[i], e.id, _row[i], *_error)) return false;
  }
  return _error->message.empty();
}

// Gephi's matrix: a header of the nodes after an empty cell, then a row of
// each, its name first, a weight for each column, 0 or empty for no edge.
// A matrix that is its own transpose holds each edge twice, and its edges
// have no direction.
bool TableReader::readMatrix(TableText& text) {
  const size_t width = _row.count;
  std::vector<vlm::node> nodes;
  std::vector<size_t> column_of;  // by node id
  for (size_t i = 1; i < width; ++i) {
    vlm::node n;
    if (!nodeOf(_row[i], n)) return false;
    if (column_of.size() <= n.id) column_of.resize(size_t(n.id) + 1, no_column);
    if (column_of[n.id] != no_column) return fail(_row[i].at, "a second column of the node " + quoted(_row[i].text()));
    column_of[n.id] = nodes.size();
    nodes.push_back(n);
  }
  const std::optional<size_t> weights = _values.add(weightColumn(_row.at), false, std::string(), *_error);
  if (!weights) return false;
  struct Cell {
    size_t row, column;
    double weight;
    TextField cell;
  };
  std::vector<Cell> edges;
  std::vector<bool> row_seen(nodes.size(), false);
  while (text.next(_row, *_error)) {
    vlm::node n;
    if (!hasWidth(_row, width, true) || !nodeOf(_row[0], n)) return false;
    const size_t row = n.id < column_of.size() ? column_of[n.id] : no_column;
    if (row == no_column) return fail(_row[0].at, "the row's node " + quoted(_row[0].text()) + " has no column");
    if (row_seen[row]) return fail(_row[0].at, "a second row of the node " + quoted(_row[0].text()));
    row_seen[row] = true;
    for (size_t i = 1; i < width; ++i) {
      const TextField& cell = _row[i];
      double weight = 0;
      ValueSyntax::ValueError value_error;
      if (!cell.text().empty() && !ValueSyntax::parseDouble(cell.text(), weight, value_error))
        return fail(cell.at, "the cell " + quoted(cell.text()) + ": " + value_error.message);
      if (weight != 0) {
        edges.push_back(Cell{row, i - 1, weight, cell});
        edges.back().cell.keep();
      }
    }
  }
  if (!_error->message.empty()) return false;
  std::vector<std::tuple<size_t, size_t, double>> sorted;
  for (const Cell& edge : edges) sorted.emplace_back(edge.row, edge.column, edge.weight);
  std::sort(sorted.begin(), sorted.end());
  const bool symmetric = std::all_of(sorted.begin(), sorted.end(), [&sorted](const auto& entry) {
    const auto transposed = std::make_tuple(std::get<1>(entry), std::get<0>(entry), std::get<2>(entry));
    return std::binary_search(sorted.begin(), sorted.end(), transposed);
  });
  if (!edges.empty()) (symmetric ? _any_undirected : _any_directed) = true;
  for (const Cell& edge : edges) {
    if (symmetric && edge.column < edge.row) continue;
    const vlm::edge e = _builder.addEdge(nodes[edge.row], nodes[edge.column]);
    if (!_values.take(*weights, e.id, edge.cell, *_error)) return false;
  }
  return true;
}

// A table whose first row is no header: its first rows tell an edge list
// from an adjacency list.
bool TableReader::readWithoutHeader(TableText& text) {
  // Kept whole while the rows after them are read.
  std::vector<TextFieldLine> first{_row};
  first.back().keep();
  while (first.size() < rows_that_tell && text.next(_row, *_error)) {
    first.push_back(_row);
    first.back().keep();
  }
  if (!_error->message.empty()) return false;
  const bool more = first.size() == rows_that_tell;
  const bool edge_list = areEdgeList(first);
  const size_t width = first.front().count;
  std::optional<size_t> weights;
  if (edge_list && width == 3) {
    weights = _values.add(weightColumn(first.front()[2].at), false, std::string(), *_error);
    if (!weights) return false;
  }
  auto readRow = [&](const TextFieldLine& row) {
    if (!edge_list) return readAdjacencyRow(row);
    vlm::node from, to;
    if (!hasWidth(row, width, false) || !nodeOf(row[0], from) || !nodeOf(row[1], to)) return false;
    const vlm::edge e = _builder.addEdge(from, to);
    return !weights || _values.take(*weights, e.id, row[2], *_error);
  };
  for (const TextFieldLine& row : first)
    if (!readRow(row)) return false;
  if (more)
    while (text.next(_row, *_error))
      if (!readRow(_row)) return false;
  return _error->message.empty();
}

// A node, then those it has edges to; empty cells name none.
bool TableReader::readAdjacencyRow(const TextFieldLine& row) {
  vlm::node from;
  if (!nodeOf(row[0], from)) return false;
  for (size_t i = 1; i < row.count; ++i) {
    if (row[i].text().empty()) continue;
    vlm::node to;
    if (!nodeOf(row[i], to)) return false;
    _builder.addEdge(from, to);
  }
  return true;
}

// The value column of each column of the header, no_column for the others.
bool TableReader::addColumns(const TableColumns& columns, bool of_nodes, std::vector<size_t>& numbers) {
  const std::string file = _in_node_table ? _nodes_name : std::string();
  numbers.assign(columns.size(), no_column);
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].role != ColumnRole::Value) continue;
    const std::optional<size_t> added = _values.add(columns[i], of_nodes, file, *_error);
    if (!added) return false;
    numbers[i] = *added;
  }
  return true;
}

// The node a cell names: one of the node table, when there is one, or else
// the node of that id, made when it is met first.
bool TableReader::nodeOf(const TextField& cell, vlm::node& n) {
  if (cell.text().empty()) return fail(cell.at, "an empty cell where a node is named");
  n = _builder.findNode(cell.text());
  if (n.isValid()) return true;
  if (_nodes) return fail(cell.at, quoted(cell.text()) + " is none of the nodes of the node table " + _nodes_name);
  return addNode(cell, n);
}

// A node is labelled with its id, as Gephi and Cytoscape show it, unless a
// label column gives it another label.
bool TableReader::addNode(const TextField& id, vlm::node& n) {
  std::string problem;
  if (!_builder.addNode(id.text(), n, problem)) return fail(id.at, problem);
  _builder.views().setNode<vlm::View::Label>(n, std::string(id.text()));
  return true;
}

bool TableReader::readDirection(const TextField& cell) {
  if (cell.text().empty()) return true;
  if (ascii_text::sameIgnoringCase(cell.text(), "directed"))
    _any_directed = true;
  else if (ascii_text::sameIgnoringCase(cell.text(), "undirected"))
    _any_undirected = true;
  else
    return fail(cell.at, "the Type " + quoted(cell.text()) + " is neither Directed nor Undirected");
  return true;
}

bool TableReader::hasWidth(const TextFieldLine& row, size_t width, bool header) {
  if (row.count == width) return true;
  return fail(row.count > width ? row[width].at : row.at,
              "a row of " + cells(row.count) + ", but " +
                  (header ? "the header names " + number(width) + (width == 1 ? " column" : " columns")
                          : "the first row has " + cells(width)));
}

bool TableReader::finish(const TableText& text) {
  if (!_values.finish(*_error)) return false;
  _table.finish();
  if (_any_directed || _any_undirected) _builder.views().hints().edges_directed = _any_directed;
  std::string problem;
  if (!_builder.requirementsMet(problem)) return fail(text.here(), problem);
  warnOfEncoding(text, "the text");
  if (_node_text) warnOfEncoding(*_node_text, "the node table " + _nodes_name);
  return true;
}

void TableReader::warnOfEncoding(const TableText& text, const std::string& which) {
  if (text.input().isLatin1())
    _builder.warn(which + " is not UTF-8 at " + placeText(text.input().latin1From()) +
                  "; from there on it is read as Latin-1");
}

bool TableReader::fail(InputPosition at, const std::string& message) {
  *_error = {at, message, std::string()};
  return false;
}
