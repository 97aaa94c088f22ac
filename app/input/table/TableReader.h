#ifndef TABLEREADER_H
#define TABLEREADER_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "TableColumns.h"
#include "TableRows.h"
#include "ValueColumns.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/TextFormatReader.h"

class GraphBuilder;
class TableText;

/// Reads a delimited table of edges (comma, semicolon or tab) into a host
/// graph, with a table of its nodes beside it when one is given. The form
/// is told by the first row: a header that names a source and a target
/// (Gephi's spreadsheet, Cytoscape's table import), its other columns the
/// edges' properties; a first cell left empty, Gephi's matrix, whose
/// header names the nodes; a header that names an Id and no ends, a table
/// of nodes alone; else no header, as an edge list (the first two columns
/// the ends, a third the weight) when the first rows all have two cells,
/// or three with a number last, and otherwise as Gephi's adjacency list
/// (a node, then those it has edges to).
class TableReader : public TextFormatReader {
public:
  explicit TableReader(GraphBuilder& builder);
  ~TableReader() override;

  /// Whether a text is a table by its first line: a header that names a
  /// source and a target, or a first cell left empty before a comma or a
  /// semicolon (";A;B;C").
  static bool startsFile(std::string_view head);

  bool takeNodeTable(ByteSource& nodes, const std::string& name) override;
  bool read(ByteSource& text, InputError& error) override;

private:
  enum class Form { EdgeList, AdjacencyList };

  bool readNodeTable();
  bool readNodes(TableText& text);
  bool readEdges(TableText& text);
  bool readEdgeTable(TableText& text);
  bool readMatrix(TableText& text);
  bool readWithoutHeader(TableText& text);
  bool readEdgeListRow(const TextFieldLine& row, size_t width);
  bool readAdjacencyRow(const TextFieldLine& row);
  bool addColumns(const TableColumns& columns, bool of_nodes, std::vector<size_t>& numbers);
  bool nodeOf(const TextField& cell, vlm::node& n);
  bool addNode(const TextField& id, vlm::node& n);
  bool readDirection(const TextField& cell);
  bool hasWidth(const TextFieldLine& row, size_t width, bool header);
  bool finish(const TableText& text);
  void warnOfEncoding(const TableText& text, const std::string& which);
  bool fail(InputPosition at, const std::string& message);

  GraphBuilder& _builder;
  AttributeTable _table;
  ValueColumns _values;
  ByteSource* _nodes = nullptr;
  std::string _nodes_name;
  std::unique_ptr<TableText> _node_text;
  InputError* _error = nullptr;
  // Whether the node table is being read, so that a fault is its.
  bool _in_node_table = false;
  TextFieldLine _row;
  bool _any_directed = false;
  bool _any_undirected = false;
};

#endif
