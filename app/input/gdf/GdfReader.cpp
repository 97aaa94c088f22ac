/*
 * Builds a graph from the lines of a GDF file, in one pass. read() hands each line from GdfLines
 * to readLine(), which either opens a section, whose header line fills _columns, or reads a node
 * or an edge by the columns of the open section. The current line stays in _line, where the
 * methods look up values by column, and _error points at the caller's error, which fail() fills
 * before its false travels back up to read(). Once the text ends, finish() checks the graph and
 * gives the warnings.
 */
#include "GdfReader.h"

#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueCursor.h"
#include "input/drawing/ValueSyntax.h"
#include "input/text/TextInput.h"
#include "strings/AsciiText.h"

using ValueSyntax::ValueError;

namespace {

// readLine() passes the length of this keyword for both sections, which holds because each is 8
// bytes long.
constexpr std::string_view node_keyword = "nodedef>";
constexpr std::string_view edge_keyword = "edgedef>";

// Gephi's node size is a radius, as in its GEXF: the box is twice as large,
// within the bound of a drawing's sizes.
constexpr ValueSyntax::NumberBound size_bound{ValueSyntax::largest_radius, "sizes are within 0 to 5e+35"};

bool startsSection(std::string_view text) {
  return ascii_text::startsIgnoringCase(text, node_keyword) || ascii_text::startsIgnoringCase(text, edge_keyword);
}

// How many characters of UTF-8 the first bytes of a text hold.
int64_t charactersIn(std::string_view text, size_t bytes) {
  int64_t characters = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: the first 3 bytes of
  // "é12" hold 2 characters.
  for (size_t i = 0; i < bytes && i < text.size(); ++i) characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return characters;
}

}  // namespace

GdfReader::GdfReader(GraphBuilder& builder)
    : _builder(builder), _table(builder, {"Gephi's columns give", false, true}), _columns(_table) {
  // Gephi's y points up, as in its GEXF.
  _table.chooseStandInsForEach(ToolConventions());
}

// Defined here, where TextInput is complete, as the unique_ptr to it needs the full type to delete
// it.
GdfReader::~GdfReader() = default;

bool GdfReader::startsFile(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  while (!head.empty() && ascii_text::isLineBlankOrBreak(head.front())) head.remove_prefix(1);
  return startsSection(head);
}

bool GdfReader::read(ByteSource& text, InputError& error) {
  _error = &error;
  _input = std::make_unique<TextInput>(text);
  GdfLines lines(*_input);
  while (lines.next(_line, error))
    if (!readLine()) return false;
  if (!error.message.empty()) return false;
  return finish();
}

bool GdfReader::readLine() {
  // A line from next() has at least one value, so the first one exists. In quotes, a section's
  // keyword is an ordinary value.
  const TextField& first = _line[0];
  if (!first.quoted && startsSection(first.text()))
    return startSection(ascii_text::startsIgnoringCase(first.text(), node_keyword), node_keyword.size());
  switch (_section) {
    case Section::Nodes: return readNode();
    case Section::Edges: return readEdge();
    case Section::None: break;
  }
  return fail(first.at, "a line before nodedef>: a GDF file starts with nodedef> or edgedef>");
}

bool GdfReader::startSection(bool of_nodes, size_t keyword) {
  // A file may have edgedef> alone, but then no nodedef> can follow.
  if (of_nodes && _edges_declared) return fail(_line.at, "nodedef> after edgedef>: the nodes come first");
  if (of_nodes ? _nodes_declared : _edges_declared)
    return fail(_line.at, of_nodes ? "a second nodedef>" : "a second edgedef>");
  (of_nodes ? _nodes_declared : _edges_declared) = true;
  _section = of_nodes ? Section::Nodes : Section::Edges;
  return _columns.declare(_line, keyword, of_nodes, *_error);
}

bool GdfReader::readNode() {
  // Must come first: setValues() indexes the columns by the line's values and relies on there
  // being no more values than columns.
  if (!withinColumns(true)) return false;
  const TextField* name = valueOf(true, GdfUse::Id);
  if (!name || name->text().empty()) return fail(name ? name->at : _line.at, "a node without a name");
  bool visible = true;
  if (!isVisible(true, visible)) return false;
  if (!visible) {
    // The id is remembered so that readEdge() drops the node's edges; otherwise endOf() would make
    // the node anew.
    _left_out.emplace(name->text());
    _hidden_nodes.add([&] { return quoted(name->text()) + " at " + placeText(name->at); });
    return true;
  }
  vlm::node n;
  std::string problem;
  if (!_builder.addNode(name->text(), n, problem)) return fail(name->at, problem);
  return setValues(n);
}

bool GdfReader::readEdge() {
  if (!withinColumns(false)) return false;
  const TextField* source = valueOf(false, GdfUse::Source);
  const TextField* target = valueOf(false, GdfUse::Target);
  if (!source || source->text().empty()) return fail(source ? source->at : _line.at, "an edge without node1");
  if (!target || target->text().empty()) return fail(target ? target->at : _line.at, "an edge without node2");
  bool visible = true;
  if (!isVisible(false, visible)) return false;
  // Decided before endOf() is called, so a dropped edge makes no nodes.
  if (!visible || isLeftOut(source->text()) || isLeftOut(target->text())) {
    _hidden_edges.add([&] { return "at " + placeText(_line.at); });
    return true;
  }
  vlm::node from, to;
  if (!endOf(source, from) || !endOf(target, to)) return false;
  return setValues(_builder.addEdge(from, to));
}

bool GdfReader::withinColumns(bool of_nodes) {
  const size_t columns = _columns.of(of_nodes).size();
  if (_line.count <= columns) return true;
  return fail(_line[columns].at, "the line holds more values than the " + std::to_string(columns) + " columns of " +
                                     (of_nodes ? "nodedef>" : "edgedef>"));
}

const TextField* GdfReader::valueOf(bool of_nodes, GdfUse use) const {
  const size_t column = _columns.find(of_nodes, use);
  // npos exceeds the count of a line, so one comparison covers both a missing column and a line
  // that ends early: with name, x and visible declared, the line "a,1" has 2 values and visible is
  // column 2, which gives nullptr.
  return column < _line.count ? &_line[column] : nullptr;
}

// Gephi draws what its visible column leaves out as it is.
bool GdfReader::isVisible(bool of_nodes, bool& visible) {
  const TextField* value = valueOf(of_nodes, GdfUse::Visible);
  // When the line gives no value, visible keeps what the caller put in it, which is true.
  if (!value || (value->text().empty() && !value->quoted)) return true;
  ValueError error;
  int flag = 0;
  if (!ValueSyntax::parseBoolean(value->text(), flag, error))
    return failInValue(*value, error.offset, valueFault(value->text(), "visible", error.message));
  visible = flag != 0;
  return true;
}

// The node an edge's end names; one that no node line names is made, as Gephi makes it.
bool GdfReader::endOf(const TextField* value, vlm::node& n) {
  n = _builder.findNode(value->text());
  if (n.isValid()) return true;
  std::string problem;
  if (!_builder.addNode(value->text(), n, problem)) return fail(value->at, problem);
  _made_nodes.add([&] { return quoted(value->text()) + " at " + placeText(value->at); });
  return true;
}

bool GdfReader::setValues(ValueTarget target) {
  const std::vector<GdfColumn>& columns = _columns.of(target.ofNodes());
  for (size_t i = 0; i < _line.count; ++i) {
    const TextField& value = _line[i];
    const std::string_view text = value.text();
    // Nothing between two commas means no value, and the target keeps what it had; an empty text
    // in quotes is a value and goes on to its column.
    if (text.empty() && !value.quoted) continue;
    const GdfColumn& column = columns[i];
    switch (column.use) {
      case GdfUse::Property:
      case GdfUse::StandIn: {
        ValueError error;
        if (!_table.set(*column.attribute, column.role, target, text, error,
                        [&value](size_t) { return placeText(value.at); }))
          return failInValue(value, error.offset, error.message);
        break;
      }
      case GdfUse::Size:
        if (!setSize(target.node(), value)) return false;
        break;
      // Parsed for its fault alone: a text that is no boolean stops the reading, and a good one
      // changes nothing.
      case GdfUse::Directed: {
        ValueError error;
        int directed = 0;
        if (!ValueSyntax::parseBoolean(text, directed, error))
          return failInValue(value, error.offset, valueFault(text, column.name, error.message));
        break;
      }
      // readNode() and readEdge() have already used the ids, ends and visibility.
      default:
        break;
    }
  }
  return true;
}

bool GdfReader::setSize(vlm::node n, const TextField& value) {
  ValueError error;
  ValueCursor cursor(value.text(), error);
  float radius = 0;
  if (!cursor.number(radius, size_bound) || !cursor.expectEnd())
    return failInValue(value, error.offset, valueFault(value.text(), "width", error.message));
  if (radius < 0) return failInValue(value, 0, valueFault(value.text(), "width", "sizes are not negative"));
  // A width of 5 gives a box of 10 by 10, with a depth of 1.
  _builder.views().setNode<vlm::View::Size>(n, vlm::Size(2 * radius, 2 * radius, 1));
  return true;
}

bool GdfReader::finish() {
  std::string problem;
  // Checked before the warnings, as the file can still be refused here.
  if (!_builder.requirementsMet(problem)) return fail(_input->here(), problem);
  _table.finish();
  _columns.finish(_builder);
  _hidden_nodes.warn(_builder, ", as Gephi hides them");
  _hidden_edges.warn(_builder);
  _made_nodes.warn(_builder, ", as Gephi makes them");
  _builder.warnIfAny(_input->encodingWarning());
  return true;
}

bool GdfReader::fail(InputPosition at, const std::string& message) {
  *_error = {at, message};
  return false;
}

// A fault within an unquoted value has its column; a quoted one's is at its quote.
bool GdfReader::failInValue(const TextField& value, size_t offset, const std::string& message) {
  InputPosition at = value.at;
  // For an unquoted value at column 7, a fault 3 bytes into "é12" is reported at column 9.
  if (!value.quoted) at.column += charactersIn(value.text(), offset);
  return fail(at, message);
}
