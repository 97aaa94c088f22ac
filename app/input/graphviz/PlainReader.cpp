#include "PlainReader.h"

#include <string>
#include <vector>

#include "GraphvizGraph.h"
#include "GraphvizWriteOrder.h"
#include "PlainTokens.h"
#include "input/bytes/ByteSource.h"
#include "input/dot/DotDrawing.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/NodeIds.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"

namespace {

constexpr double points_per_inch = 72;

bool isDigitStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

using Token = PlainTokens::Token;

// The lines of plain, read field by field; each line starts with its
// unquoted word, which DOT's quoting keeps any name or label from being.
class PlainLines {
public:
  PlainLines(PlainTokens& tokens, GraphvizGraph& graph) : _tokens(tokens), _graph(graph) {
    const char* const node_names[] = {"pos", "width", "height", "label", "style", "shape", "color", "fillcolor"};
    for (int i = pos; i <= fillcolor; ++i) _name_numbers[i] = graph.nameNumber(DotKind::Node, node_names[i]);
    _name_numbers[edge_pos] = graph.nameNumber(DotKind::Edge, "pos");
    _name_numbers[edge_style] = graph.nameNumber(DotKind::Edge, "style");
    _name_numbers[edge_color] = graph.nameNumber(DotKind::Edge, "color");
  }

  bool read();
  const InputError& error() const { return _error; }

private:
  bool graphLine();
  bool nodeLine();
  bool edgeLine();
  const Token& next() { return _tokens.next(); }
  void giveBack() { _tokens.giveBack(); }
  bool end(const char* what, uint32_t& node);
  static bool startsRecord(const Token& token, const char* word = nullptr) {
    if (token.kind != Token::Kind::Field || token.quoted || token.html || token.at.column != 1) return false;
    if (word) return token.text == word;
    return token.text == "node" || token.text == "edge" || token.text == "graph" || token.text == "stop";
  }
  bool fail(InputPosition at, std::string message) {
    if (_error.message.empty()) _error = {at, std::move(message)};
    return false;
  }
  bool tokensFailed() { return fail(_tokens.error().position, _tokens.error().message); }
  bool id(const char* what, GraphvizGraph::Text& text);
  bool number(const char* what, double& value, const Token** token = nullptr);
  // The numbers of the names of the attributes plain gives, looked up once.
  enum Name { pos, width, height, label, style, shape, color, fillcolor, edge_pos, edge_style, edge_color, names };
  void attribute(Name name, std::string_view value, InputPosition at) {
    _graph.addAttribute(_name_numbers[name], _graph.keep(value, at));
  }
  void attribute(Name name, const GraphvizGraph::Text& value) { _graph.addAttribute(_name_numbers[name], value); }
  bool findNode(std::string_view name, InputPosition at, uint32_t& node);
  // Graphviz's defaults of the fields plain writes whatever the graph gives.
  static bool isDefault(Name name, std::string_view value) {
    return ((name == style || name == edge_style) && value == "solid") || (name == shape && value == "ellipse") ||
           (name == edge_color && value == "black");
  }
  bool restOfLine(std::vector<GraphvizGraph::Text>& fields);
  bool splitColors(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t& split) const;
  GraphvizGraph::Text joined(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t to);

  PlainTokens& _tokens;
  GraphvizGraph& _graph;
  InputError _error;
  // The nodes by name, numbered in the order of their lines.
  NodeIds _nodes;
  // The last fields of the line being read, kept for their room.
  std::vector<GraphvizGraph::Text> _fields;
  uint32_t _name_numbers[names];
};

bool PlainLines::id(const char* what, GraphvizGraph::Text& text) {
  const Token& token = next();
  if (token.kind == Token::Kind::Fault) return tokensFailed();
  if (token.kind != Token::Kind::Field || startsRecord(token) || token.has_port)
    return fail(token.at, std::string("expected ") + what);
  text = _graph.keep(token.text, token.at, token.html);
  return true;
}

bool PlainLines::number(const char* what, double& value, const Token** at) {
  const Token& token = next();
  if (token.kind == Token::Kind::Fault) return tokensFailed();
  if (at) *at = &token;
  ValueSyntax::ValueError error;
  if (token.kind != Token::Kind::Field || token.html || token.has_port || startsRecord(token) ||
      !ValueSyntax::parseDouble(token.text, value, error))
    return fail(token.at, std::string("expected ") + what + ", a number");
  return true;
}

bool PlainLines::read() {
  const Token& first = next();
  if (first.kind == Token::Kind::Fault) return tokensFailed();
  if (!startsRecord(first, "graph")) return fail(first.at, "expected \"graph\", the first line of plain");
  if (!graphLine()) return false;
  for (;;) {
    const Token& token = next();
    if (token.kind == Token::Kind::Fault) return tokensFailed();
    if (startsRecord(token, "node")) {
      if (!nodeLine()) return false;
    } else if (startsRecord(token, "edge")) {
      if (!edgeLine()) return false;
    } else if (startsRecord(token, "stop")) {
      const Token& after = next();
      if (after.kind == Token::Kind::Fault) return tokensFailed();
      if (after.kind != Token::Kind::End) return fail(after.at, "text after \"stop\", the last line of plain");
      return true;
    } else if (token.kind == Token::Kind::End) {
      return fail(token.at, "the file ends before \"stop\", the last line of plain");
    } else {
      return fail(token.at, "expected a line of plain: \"node\", \"edge\" or \"stop\"");
    }
  }
}

// graph SCALE WIDTH HEIGHT: nothing of it is drawn.
bool PlainLines::graphLine() {
  double value;
  return number("the scale", value) && number("the width", value) && number("the height", value);
}

// node NAME X Y WIDTH HEIGHT LABEL STYLE SHAPE COLOR FILLCOLOR
bool PlainLines::nodeLine() {
  GraphvizGraph::Node node;
  if (!id("the node's name", node.name)) return false;
  double x, y, size;
  const Token* at = nullptr;
  if (!number("the node's x", x, &at)) return false;
  const InputPosition pos_at = at->at;
  if (!number("the node's y", y)) return false;
  _graph.addPoint(x * points_per_inch, y * points_per_inch);
  _graph.addPoints(_name_numbers[pos], pos_at);
  for (const Name name : {width, height}) {
    if (!number(name == width ? "the node's width" : "the node's height", size, &at)) return false;
    attribute(name, at->text, at->at);
  }
  const char* const described[] = {"the node's label", "the node's style", "the node's shape"};
  for (const Name name : {label, style, shape}) {
    GraphvizGraph::Text value;
    if (!id(described[name - label], value)) return false;
    // Plain writes the defaults that -Tdot leaves out: they are passed on as left out.
    if (!isDefault(name, _graph.text(value))) attribute(name, value);
  }
  std::vector<GraphvizGraph::Text>& colors = _fields;
  if (!restOfLine(colors)) return false;
  size_t split = 0;
  if (!splitColors(colors, 0, split))
    return fail(colors.empty() ? _tokens.next().at : colors.front().at, "expected the node's color and fill color");
  const GraphvizGraph::Text color = joined(colors, 0, split), fill = joined(colors, split, colors.size());
  // Plain writes black for a node without colour, and as its fill the
  // fill colour, else the colour, else light grey: the colours given are
  // told back from those, a point without either filled black as Graphviz fills it.
  const std::string_view color_text = _graph.text(color), fill_text = _graph.text(fill);
  if (fill_text == color_text) {
    attribute(Name::color, color);
  } else {
    if (color_text != "black") attribute(Name::color, color);
    if (fill_text != "lightgrey" || color_text != "black") attribute(fillcolor, fill);
  }
  if (!_nodes.add(_graph.text(node.name), vlm::node(uint32_t(_graph.nodes.size()))))
    return fail(node.name.at, "a second line of the node " + quoted(_graph.text(node.name)));
  node.attributes = _graph.takeAttributes();
  _graph.nodes.push_back(node);
  return true;
}

// The fields up to the next line.
bool PlainLines::restOfLine(std::vector<GraphvizGraph::Text>& fields) {
  fields.clear();
  for (;;) {
    const Token& token = next();
    if (token.kind == Token::Kind::Fault) return tokensFailed();
    if (startsRecord(token) || token.kind == Token::Kind::End) {
      giveBack();
      return true;
    }
    if (fields.size() == 16) return fail(token.at, "expected the end of the line");
    fields.push_back(_graph.keep(token.text, token.at, token.html));
  }
}

// Plain writes colours as they are given: a colour of H S V takes three
// fields. Where the last fields from `from` on split into two colours,
// each one field or three numbers, the second starts at split; the first
// is one field where both ways would do.
bool PlainLines::splitColors(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t& split) const {
  auto numbers = [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      double value;
      ValueSyntax::ValueError error;
      if (!ValueSyntax::parseDouble(_graph.text(fields[i]), value, error)) return false;
    }
    return true;
  };
  auto colour = [&](size_t begin, size_t end) { return end == begin + 1 || (end == begin + 3 && numbers(begin, end)); };
  // The first of the two is the style of an edge: one field.
  for (size_t at : {from + 1, from + 3})
    if (at < fields.size() && colour(from, at) && colour(at, fields.size())) {
      split = at;
      return true;
    }
  return false;
}

// Fields that make one value, with the blanks plain wrote between them.
GraphvizGraph::Text PlainLines::joined(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t to) {
  if (to == from + 1) return fields[from];
  std::string text;
  for (size_t i = from; i < to; ++i) text += (i == from ? "" : " ") + std::string(_graph.text(fields[i]));
  return _graph.keep(text, fields[from].at);
}

bool PlainLines::findNode(std::string_view name, InputPosition at, uint32_t& node) {
  const vlm::node found = _nodes.find(name);
  if (!found.isValid()) return fail(at, "the edge names the node " + quoted(name) + ", which no line before it gives");
  node = found.id;
  return true;
}

// An edge's end: a node's name, and on plain-ext its port.
bool PlainLines::end(const char* what, uint32_t& node) {
  const Token& token = next();
  if (token.kind == Token::Kind::Fault) return tokensFailed();
  if (token.kind != Token::Kind::Field || startsRecord(token)) return fail(token.at, std::string("expected ") + what);
  return findNode(token.text, token.at, node);
}

// edge TAIL HEAD N X1 Y1 ... XN YN [LABEL XL YL] STYLE COLOR
bool PlainLines::edgeLine() {
  GraphvizGraph::Edge edge{};
  if (!end("the edge's tail", edge.tail) || !end("the edge's head", edge.head)) return false;
  double count = 0;
  const Token* count_token = nullptr;
  if (!number("the number of points", count, &count_token)) return false;
  if (count < 1 || count != double(uint64_t(count)) || count > 1e9)
    return fail(count_token->at, "expected the number of points, a count");
  const InputPosition route_at = count_token->at;
  for (uint64_t i = 0; i < uint64_t(count); ++i) {
    double x, y;
    if (!number("the x of a point", x) || !number("the y of a point", y)) return false;
    _graph.addPoint(x * points_per_inch, y * points_per_inch);
  }
  _graph.addPoints(_name_numbers[edge_pos], route_at);
  // The label and its place, when the edge has one, before its style and colour.
  std::vector<GraphvizGraph::Text>& rest = _fields;
  if (!restOfLine(rest)) return false;
  const size_t label_fields = rest.size() >= 5 ? 3 : 0;
  size_t split = 0;
  if (rest.size() < label_fields + 2 || !splitColors(rest, label_fields, split) || split != label_fields + 1)
    return fail(rest.empty() ? _tokens.next().at : rest.front().at,
                "expected the edge's style and color, after its label and its place if it has one");
  if (!isDefault(edge_style, _graph.text(rest[label_fields]))) attribute(edge_style, rest[label_fields]);
  const GraphvizGraph::Text color = joined(rest, split, rest.size());
  if (!isDefault(edge_color, _graph.text(color))) attribute(edge_color, color);
  edge.attributes = _graph.takeAttributes();
  _graph.edges.push_back(edge);
  return true;
}

}  // namespace

bool PlainReader::startsFile(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  if (head.substr(0, 6) != "graph ") return false;
  head.remove_prefix(6);
  // Three numbers, then the line's end.
  for (int i = 0; i < 3; ++i) {
    if (head.empty() || !isDigitStart(head[0])) return false;
    size_t end = 0;
    while (end < head.size() && (isDigitStart(head[end]) || head[end] == 'e' || head[end] == '+')) ++end;
    head.remove_prefix(end);
    if (i < 2) {
      if (head.substr(0, 1) != " ") return false;
      head.remove_prefix(1);
    }
  }
  return head.substr(0, 1) == "\n" || head.substr(0, 2) == "\r\n";
}

bool PlainReader::read(ByteSource& text, InputError& error) {
  PlainTokens tokens(text);
  GraphvizGraph graph;
  // A field and its blank take a few bytes, a point two numbers of some
  // digits, a line some fifty bytes at least.
  graph.reserveFor(text.sizeHint(), {2, 16, 8, 64});
  PlainLines lines(tokens, graph);
  if (!lines.read()) {
    error = lines.error();
    return false;
  }
  DotDrawing drawing(_builder);
  if (GraphvizWriteOrder(graph, drawing).tell()) return true;
  error = static_cast<const DotGraphHandler&>(drawing).fault();
  return false;
}
