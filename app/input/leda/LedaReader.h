#ifndef LEDAREADER_H
#define LEDAREADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"
#include "input/text/LineFormatReader.h"

/// Reads LEDA's native graph format (.gw), as LEDA, igraph (write_leda) and
/// networkx (read_leda) have it: "LEDA.GRAPH", the types of the nodes' and
/// the edges' information, -1 for a directed graph or -2, then the count
/// of nodes and a line "|{INFO}|" for each, and the count of edges and a
/// line "SOURCE TARGET REVERSAL |{INFO}|" for each. A node's information is
/// its label (its number when empty); an edge's its "weight" when its type
/// is a number's, its "label" otherwise. Lines that start with "#" are
/// comments.
class LedaReader : public LineFormatReader {
public:
  explicit LedaReader(GraphBuilder& builder);
  ~LedaReader() override;

  /// Whether a text starts with "LEDA.GRAPH", after blank lines and comments.
  static bool startsFile(std::string_view head);

private:
  enum class Part : uint8_t { Banner, NodeType, EdgeType, Direction, NodeCount, Nodes, EdgeCount, Edges, Done };

  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;
  void readEdgeType(std::string_view type);
  bool readCount(std::string_view line, const char* what, uint64_t& count, InputError& error);
  bool readNode(std::string_view line, InputError& error);
  bool readEdge(std::string_view line, InputError& error);
  bool nodeOf(std::string_view field, vlm::node& n, InputError& error);
  bool information(std::string_view text, std::string_view& inside, InputError& error);

  AttributeTable _table;
  AttributeTable::Attribute* _edge_information = nullptr;
  std::vector<std::string_view> _fields;
  Part _part = Part::Banner;
  uint64_t _nodes = 0, _edges = 0, _read = 0;
  InputPosition _count_at;
};

#endif
