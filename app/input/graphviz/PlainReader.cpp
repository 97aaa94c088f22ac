#include "PlainReader.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "GraphvizGraph.h"
#include "GraphvizWriteOrder.h"
#include "PlainTokens.h"
#include "input/dot/DotDrawing.h"
#include "input/drawing/GraphBuilder.h"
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
  PlainLines(PlainTokens& tokens, GraphvizGraph& graph) : _tokens(tokens), _graph(graph) {}

  bool read();
  const InputError& error() const { return _error; }

private:
  bool graphLine();
  bool nodeLine();
  bool edgeLine();
  // The next field, or the one given back.
  const Token& next() {
    if (!_given_back) _current = _tokens.next();
    _given_back = false;
    return _current;
  }
  void giveBack() { _given_back = true; }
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
  std::string points(double inches) const;
  void attribute(DotKind kind, std::string_view name, std::string_view value, InputPosition at, bool html = false) {
    _graph.addAttribute(kind, name, _graph.keep(value, at, html));
  }
  void attribute(DotKind kind, std::string_view name, const GraphvizGraph::Text& value) {
    _graph.addAttribute(kind, name, value);
  }
  bool findNode(const GraphvizGraph::Text& name, uint32_t& node);
  bool restOfLine(std::vector<GraphvizGraph::Text>& fields);
  bool splitColors(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t& split) const;
  GraphvizGraph::Text joined(const std::vector<GraphvizGraph::Text>& fields, size_t from, size_t to);

  PlainTokens& _tokens;
  Token _current;
  GraphvizGraph& _graph;
  InputError _error;
  std::unordered_map<std::string, uint32_t> _nodes;
  bool _given_back = false;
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

// A length in inches as a DOT position gives it, in points.
std::string PlainLines::points(double inches) const {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, inches * points_per_inch);
  return std::string(digits, written.ptr);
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
  attribute(DotKind::Node, "pos", points(x) + "," + points(y), pos_at);
  for (const char* name : {"width", "height"}) {
    if (!number(name[0] == 'w' ? "the node's width" : "the node's height", size, &at)) return false;
    attribute(DotKind::Node, name, at->text, at->at);
  }
  const char* const fields[] = {"label", "style", "shape"};
  const char* const described[] = {"the node's label", "the node's style", "the node's shape"};
  for (size_t i = 0; i < 3; ++i) {
    GraphvizGraph::Text value;
    if (!id(described[i], value)) return false;
    attribute(DotKind::Node, fields[i], value);
  }
  std::vector<GraphvizGraph::Text> colors;
  if (!restOfLine(colors)) return false;
  size_t split = 0;
  if (!splitColors(colors, 0, split))
    return fail(colors.empty() ? _current.at : colors.front().at, "expected the node's color and fill color");
  const GraphvizGraph::Text color = joined(colors, 0, split), fill = joined(colors, split, colors.size());
  // Plain writes black for a node without colour, and as its fill the
  // fill colour, else the colour, else light grey: the colours given are
  // told back from those, a point without either filled black as Graphviz fills it.
  const std::string_view color_text = _graph.text(color), fill_text = _graph.text(fill);
  if (fill_text == color_text) {
    attribute(DotKind::Node, "color", color);
  } else {
    if (color_text != "black") attribute(DotKind::Node, "color", color);
    if (fill_text != "lightgrey" || color_text != "black") attribute(DotKind::Node, "fillcolor", fill);
  }
  const std::string name(_graph.text(node.name));
  if (_nodes.count(name)) return fail(node.name.at, "a second line of the node " + quoted(name));
  _nodes.emplace(name, uint32_t(_graph.nodes.size()));
  node.attributes = _graph.takeAttributes();
  _graph.nodes.push_back(node);
  return true;
}

// The fields up to the next line.
bool PlainLines::restOfLine(std::vector<GraphvizGraph::Text>& fields) {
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

bool PlainLines::findNode(const GraphvizGraph::Text& name, uint32_t& node) {
  const auto found = _nodes.find(std::string(_graph.text(name)));
  if (found == _nodes.end()) return fail(name.at, "the edge names the node " + quoted(_graph.text(name)) +
                                                      ", which no line before it gives");
  node = found->second;
  return true;
}

// An edge's end: a node's name, and on plain-ext its port.
bool PlainLines::end(const char* what, uint32_t& node) {
  const Token& token = next();
  if (token.kind == Token::Kind::Fault) return tokensFailed();
  if (token.kind != Token::Kind::Field || startsRecord(token)) return fail(token.at, std::string("expected ") + what);
  return findNode(_graph.keep(token.text, token.at), node);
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
  std::string route;
  for (uint64_t i = 0; i < uint64_t(count); ++i) {
    double x, y;
    if (!number("the x of a point", x) || !number("the y of a point", y)) return false;
    if (!route.empty()) route += ' ';
    route += points(x) + "," + points(y);
  }
  attribute(DotKind::Edge, "pos", route, route_at);
  // The label and its place, when the edge has one, before its style and colour.
  std::vector<GraphvizGraph::Text> rest;
  if (!restOfLine(rest)) return false;
  const size_t label_fields = rest.size() >= 5 ? 3 : 0;
  size_t split = 0;
  if (rest.size() < label_fields + 2 || !splitColors(rest, label_fields, split) || split != label_fields + 1)
    return fail(rest.empty() ? _current.at : rest.front().at,
                "expected the edge's style and color, after its label and its place if it has one");
  attribute(DotKind::Edge, "style", rest[label_fields]);
  attribute(DotKind::Edge, "color", joined(rest, split, rest.size()));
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
