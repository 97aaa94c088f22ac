/*
 * Reads a LEDA graph as a state machine over its lines: _part tells what the next line that is
 * neither blank nor a comment must hold, and readLine moves it on from the banner through the
 * types, the direction, the node count and nodes to the edge count and edges. _read counts the
 * nodes or edges taken since the last count line, and reaching the count ends that section. Edges
 * name nodes by position, which works because the nodes come first. finish then checks that the
 * last section was complete.
 */
#include "LedaReader.h"

#include <charconv>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

using ValueSyntax::ValueError;

namespace {

constexpr std::string_view banner = "LEDA.GRAPH";

// The kinds of LEDA's types; any other type's information is text.
struct LedaType {
  const char* name;
  ValueKind kind;
};
constexpr LedaType number_types[] = {{"int", ValueKind::Integer}, {"long", ValueKind::Integer},
                                     {"double", ValueKind::Double}, {"float", ValueKind::Double},
                                     {"bool", ValueKind::Boolean}};

bool isComment(std::string_view line) { return !line.empty() && line.front() == '#'; }

std::string number(uint64_t value) { return std::to_string(value); }

}  // namespace

LedaReader::LedaReader(GraphBuilder& builder) : LineFormatReader(builder), _table(builder) {}

LedaReader::~LedaReader() = default;

bool LedaReader::startsFile(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  for (;;) {
    const size_t first = head.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    head.remove_prefix(first);
    // Only the start is compared here, while readLine wants the whole trimmed line to be the
    // banner. A head that ends inside a comment gives false.
    if (head.front() != '#') return head.substr(0, banner.size()) == banner;
    const size_t end = head.find_first_of("\r\n");
    if (end == std::string_view::npos) return false;
    head.remove_prefix(end);
  }
}

bool LedaReader::readLine(InputError& error) {
  const std::string_view line = ValueSyntax::trimmed(lines().text());
  if (line.empty() || isComment(line)) return true;
  switch (_part) {
    case Part::Banner:
      if (line != banner) return fail(error, line, "a LEDA graph starts with \"LEDA.GRAPH\"");
      _part = Part::NodeType;
      return true;
    case Part::NodeType:
      // The type is not kept: readNode takes the information of any type as the label's text.
      _part = Part::EdgeType;
      return true;
    case Part::EdgeType:
      _part = Part::Direction;
      readEdgeType(line);
      return true;
    case Part::Direction:
      if (line != "-1" && line != "-2")
        return fail(error, line, "expected -1 for a directed graph or -2 for an undirected one, not " + quoted(line));
      _builder.views().hints().edges_directed = line == "-1";
      _part = Part::NodeCount;
      return true;
    case Part::NodeCount:
      _part = Part::Nodes;
      if (!readCount(line, "nodes", _nodes, error)) return false;
      // readNode leaves its section only after a node, so a count of 0 has to skip the section
      // here. The edge count does the same.
      if (_nodes == 0) _part = Part::EdgeCount;
      return true;
    case Part::Nodes: return readNode(line, error);
    case Part::EdgeCount:
      _part = Part::Edges;
      if (!readCount(line, "edges", _edges, error)) return false;
      if (_edges == 0) _part = Part::Done;
      return true;
    case Part::Edges: return readEdge(line, error);
    case Part::Done: return fail(error, line, "a line after the graph's " + number(_edges) + " edges");
  }
  return true;
}

void LedaReader::readEdgeType(std::string_view type) {
  // _edge_information stays unset for void; readEdge then still checks the information's brackets
  // but stores no value.
  if (type == "void") return;
  ValueKind kind = ValueKind::String;
  // "double" gives a Double "weight"; a type that is not in the table, such as "string", gives a
  // text "label".
  for (const LedaType& known : number_types)
    if (type == known.name) kind = known.kind;
  std::string problem;
  const char* name = kind == ValueKind::String ? "label" : "weight";
  _edge_information = _table.declare(name, false, true, kind, problem);
  if (!_edge_information) _builder.warn("the edge attribute \"" + std::string(name) + "\" is passed over: it " + problem);
  _table.chooseStandIns(ToolConventions());
}

bool LedaReader::readCount(std::string_view line, const char* what, uint64_t& count, InputError& error) {
  const auto read = std::from_chars(line.data(), line.data() + line.size(), count);
  // The number must fill the line: "12 3" stops after 12 and fails, and so does "-3", as an
  // unsigned count takes no sign.
  if (read.ec != std::errc() || read.ptr != line.data() + line.size())
    return fail(error, line, std::string("expected the number of ") + what + ", not " + quoted(line));
  _read = 0;
  _count_at = lines().placeOf(line);
  return true;
}

// The text between "|{" and the last "}|".
bool LedaReader::information(std::string_view text, std::string_view& inside, InputError& error) {
  // Searching from the end lets the text hold the closing mark itself: "|{a}|b}|" gives "a}|b",
  // and "|{}|" gives an empty text.
  const size_t close = text.rfind("}|");
  if (text.substr(0, 2) != "|{" || close == std::string_view::npos || close < 2)
    return fail(error, text, "expected information in \"|{\" and \"}|\", not " + quoted(text));
  if (close + 2 != text.size()) return fail(error, text.substr(close + 2), "unexpected text after the information");
  inside = text.substr(2, close - 2);
  return true;
}

bool LedaReader::readNode(std::string_view line, InputError& error) {
  std::string_view label;
  if (!information(line, label, error)) return false;
  const vlm::node n = _builder.addNode();
  // An empty label becomes the node's number counted from 1, so _read must not be raised before
  // this line.
  _builder.views().setNode<vlm::View::Label>(n, label.empty() ? number(_read + 1) : std::string(label));
  if (++_read == _nodes) _part = Part::EdgeCount;
  return true;
}

bool LedaReader::readEdge(std::string_view line, InputError& error) {
  splitFields(line, FieldSeparator::Blanks, _fields);
  if (_fields.size() < 4)
    return fail(error, line.substr(line.size()), "an edge's line is \"SOURCE TARGET REVERSAL |{INFO}|\"");
  vlm::node source, target;
  if (!nodeOf(_fields[0], source, error) || !nodeOf(_fields[1], target, error)) return false;
  // The information is the rest of the line, blanks and all.
  std::string_view text;
  // The fields are views into line, so the fourth one's address tells where the information
  // starts: in "1 2 0 |{a b}|" that is offset 6, and "a b" comes out whole.
  if (!information(line.substr(size_t(_fields[3].data() - line.data())), text, error)) return false;
  const vlm::edge e = _builder.addEdge(source, target);
  if (++_read == _edges) _part = Part::Done;
  if (!_edge_information) return true;
  ValueError value_error;
  // text is still a view into the current line's buffer, so this difference turns an offset in the
  // value into one in the line.
  const size_t from = size_t(text.data() - lines().text().data());
  if (_table.set(*_edge_information, e, text, value_error,
                 [&](size_t offset) { return placeText(lines().placeAt(from + offset)); }))
    return true;
  error = {lines().placeAt(from + value_error.offset), value_error.message};
  return false;
}

bool LedaReader::nodeOf(std::string_view field, vlm::node& n, InputError& error) {
  uint64_t index = 0;
  const auto read = std::from_chars(field.data(), field.data() + field.size(), index);
  if (read.ec != std::errc() || read.ptr != field.data() + field.size() || index == 0 || index > _nodes)
    return fail(error, field, "expected the number of a node, from 1 to " + number(_nodes) + ", not " + quoted(field));
  // The file numbers nodes from 1 and the graph from 0: field "3" is node 2.
  n = vlm::node(uint32_t(index - 1));
  return true;
}

bool LedaReader::finish(InputError& error) {
  _table.finish();
  if (_part == Part::Done) return true;
  if (_part == Part::Nodes || _part == Part::Edges) {
    // Placed at the count line, which promised more than came: a count of 5 followed by 3 nodes
    // reports 5 nodes and an end after 3.
    error = {_count_at, "the graph has " + number(_part == Part::Nodes ? _nodes : _edges) +
                            (_part == Part::Nodes ? " nodes" : " edges") + ", but the file ends after " + number(_read)};
    return false;
  }
  return failAtEnd(error, "the file ends before the graph's edges");
}
