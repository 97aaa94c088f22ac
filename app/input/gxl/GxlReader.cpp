/*
 * Turns the XML events of a GXL file into nodes and edges of the GraphBuilder and values in the
 * AttributeTable. _walk holds the place in the element tree and decides what a start or end tag
 * means. The attributes of an open node or edge gather in _given and are applied only at its end
 * tag, when all of them are known. Edges whose ends are not both read yet keep a copy of theirs in
 * _waiting, which endGraph() applies. Faults go to the XmlEventReader; things passed over are
 * counted and become warnings in endGxl().
 */
#include "GxlReader.h"

#include <utility>

#include <vlm/Vec3f.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/XmlEdgeEnds.h"
#include "input/xml/XmlEventReader.h"

using ValueSyntax::ValueError;

namespace {

// The atomic types of GXL's values and their kinds; enums and locators are texts.
struct GxlType {
  const char* name;
  ValueKind kind;
};
constexpr GxlType atomic_types[] = {{"bool", ValueKind::Boolean}, {"int", ValueKind::Integer},
                                    {"float", ValueKind::Double}, {"string", ValueKind::String},
                                    {"enum", ValueKind::String},  {"locator", ValueKind::String}};
constexpr const char* compound_types[] = {"seq", "set", "bag", "tup"};

// Graphviz's inch, in its points, and what it draws without being told.
constexpr float points_per_inch = 72;
constexpr float graphviz_font_size = 14;
constexpr float graphviz_pen_width = 1;

bool isCompound(std::string_view name) {
  for (const char* type : compound_types)
    if (name == type) return true;
  return false;
}

}  // namespace

GxlReader::GxlReader(XmlEventReader& xml, GraphBuilder& builder) : _xml(xml), _builder(builder), _table(builder, {nullptr, true}) {}

GxlReader::~GxlReader() = default;

// Compares the local name alone, so a namespace or prefix on the root makes no difference.
bool GxlReader::isRoot(const XmlName& name) { return name.local() == "gxl"; }

void GxlReader::startElement(const XmlName& name, const XmlAttributes& attributes) {
  if (_walk.startSkipped()) return;
  const std::string_view local = name.local();
  switch (_walk.state()) {
    // The root is entered whatever its name; the test of it is isRoot()'s.
    case State::Document: return _walk.enter(State::Gxl);
    case State::Gxl:
      if (local != "graph") return _walk.skip();
      if (_graph_seen) {
        ++_other_graphs;
        return _walk.skip();
      }
      _graph_seen = true;
      // GXL's edges are directed unless the graph says otherwise.
      if (const char* mode = attributes.find("edgemode"))
        _builder.views().hints().edges_directed =
            std::string_view(mode) == "directed" || std::string_view(mode) == "defaultdirected";
      else
        _builder.views().hints().edges_directed = true;
      return _walk.enter(State::Graph);
    case State::Graph: return startInGraph(local, attributes);
    case State::Node:
    case State::Edge:
      if (local == "attr") return startAttr(attributes);
      // A nested graph is counted for the warning in endGxl() and then skipped with all it holds.
      if (local == "graph") ++_nested_graphs;
      return _walk.skip();
    case State::Attr:
    case State::Value: return startValue(local, attributes);
    case State::Done: return _walk.skip();
  }
}

void GxlReader::startInGraph(std::string_view name, const XmlAttributes& attributes) {
  if (name == "node") return startNode(attributes);
  if (name == "edge") return startEdge(attributes);
  if (name == "rel") ++_relations;
  _walk.skip();
}

// The node is made at its start tag and labelled by its id at once; endNode() may replace that
// label when the attributes are known. Setting _given_count to 0 forgets the former element's
// attributes but keeps their entries for reuse.
void GxlReader::startNode(const XmlAttributes& attributes) {
  const std::string_view id = attributes.value("id");
  if (id.empty()) return _xml.fail("a <node> without an id");
  std::string problem;
  if (!_builder.addNode(id, _node, problem)) return _xml.fail(problem);
  _node_id = std::string(id);
  _builder.views().setNode<vlm::View::Label>(_node, _node_id);
  _given_count = 0;
  _walk.enter(State::Node);
}

// An edge that names a node read after it waits, with its attributes, until the graph is read.
void GxlReader::startEdge(const XmlAttributes& attributes) {
  EdgeEnd source, target;
  if (!readEdgeEnds(_xml, attributes, source, target, "from", "to")) return;
  // The number given to a waiting edge is not stored: _waiting must instead get one entry for each
  // such edge, in the order they are read, because endGraph() looks the attributes up by that
  // number.
  size_t waiting = 0;
  std::string problem;
  if (!_builder.addEdge(source, target, _edge, waiting, problem)) return _xml.fail(problem);
  _given_count = 0;
  _walk.enter(State::Edge);
}

void GxlReader::startAttr(const XmlAttributes& attributes) {
  const std::string_view name = attributes.value("name");
  if (name.empty()) return _xml.fail("an <attr> without a name");
  // Entries are reused from element to element, and the vector grows only when all are taken. Each
  // field must therefore be reset here, or it would carry a value over from an earlier element.
  if (_given.size() == _given_count) _given.emplace_back();
  Given& given = _given[_given_count++];
  given.name = std::string(name);
  given.kind = ValueKind::String;
  given.compound = false;
  given.text.clear();
  given.text.startAt(_xml.here());
  given.at = _xml.here();
  _value_seen = false;
  _walk.enter(State::Attr);
}

// The attr's one value; a compound's values are passed over with it.
void GxlReader::startValue(std::string_view name, const XmlAttributes& attributes) {
  Given& given = _given[_given_count - 1];
  // Skips elements within a value as well as a second value of the same attr, so the first value
  // stands.
  if (_walk.state() == State::Value || _value_seen) return _walk.skip();
  // Set for compounds too: otherwise endElement() would drop the attribute and it would be missing
  // from the count of values passed over.
  _value_seen = true;
  if (isCompound(name)) {
    given.compound = true;
    return _walk.skip();
  }
  for (const GxlType& type : atomic_types)
    if (name == type.name) {
      given.kind = type.kind;
      // The text now starts at the value's own place instead of the attr's, so that a fault points
      // into the value.
      given.text.startAt(_xml.here());
      if (name == "locator") {
        // A locator's text is its xlink:href, not its content. Without one the attribute stays,
        // with an empty text.
        const char* href = attributes.find("http://www.w3.org/1999/xlink", "href");
        if (href) given.text.append(href, _xml.here());
        return _walk.skip();
      }
      return _walk.enter(State::Value);
    }
  _xml.fail("an <attr>'s value is one of bool, int, float, string, enum, locator, seq, set, bag and tup, not <" +
            shown(name) + ">");
}

// The text of one value may come in several pieces, each appended with its place. Text outside a
// value element, such as the white space between tags, is ignored.
void GxlReader::characters(std::string_view text) {
  if (_walk.state() == State::Value && !_walk.skipping()) _given[_given_count - 1].text.append(text, _xml.here());
}

void GxlReader::endElement(const XmlName&) {
  State closed;
  if (!_walk.close(closed)) return;
  switch (closed) {
    case State::Attr:
      // An attr that closed without a value is taken back, and its entry is free for the next one.
      if (!_value_seen) --_given_count;
      return;
    case State::Node: return endNode();
    case State::Edge: return endEdge();
    case State::Graph: return endGraph();
    case State::Gxl:
      // From here on any further element is skipped.
      _walk.set(State::Done);
      return endGxl();
    default: return;
  }
}

// The first element of a kind names the attributes that stand in for views.
void GxlReader::chooseStandIns(bool of_nodes) {
  auto has = [this](const std::string& name) {
    for (size_t i = 0; i < _given_count; ++i)
      if (_given[i].name == name && !_given[i].compound) return true;
    return false;
  };
  if (of_nodes && has("pos")) {
    _graphviz = true;
    _table.viewGivenOtherwise(vlm::View::Layout, true);
    _table.viewGivenOtherwise(vlm::View::Size, true);
  }
  _table.chooseStandIns(of_nodes, has, ToolConventions());
}

// A node is labelled by its "label", else by its "name" (gv2gxl's, for a
// name that is no XML id), else by its id.
void GxlReader::endNode() {
  if (!_nodes_chosen) {
    _nodes_chosen = true;
    chooseStandIns(true);
  }
  const Given* name = nullptr;
  bool labelled = false;
  // The last plain "name" is taken if there are several. Any "label", even a compound one, keeps
  // the name from being used.
  for (size_t i = 0; i < _given_count; ++i) {
    if (_given[i].name == "name" && !_given[i].compound) name = &_given[i];
    labelled = labelled || _given[i].name == "label";
  }
  if (name && !labelled) _builder.views().setNode<vlm::View::Label>(_node, std::string(name->text.text()));
  // One entry is added for each node, the default included, so that the sizes stay in step with
  // the nodes in file order. They are gathered even when no Graphviz drawing is recognised, and
  // then go unused.
  _font_sizes.push_back(givenNumber("fontsize", graphviz_font_size));
  apply(_node, _given, _given_count);
}

// A number the element gives Graphviz, or its default.
float GxlReader::givenNumber(const char* name, float otherwise) const {
  for (size_t i = 0; i < _given_count; ++i)
    if (_given[i].name == name) {
      float value = 0;
      ValueError ignored;
      return ValueSyntax::parseDrawingNumber(ValueSyntax::trimmed(_given[i].text.text()), value, ignored) && value > 0
                 ? value
                 : otherwise;
    }
  return otherwise;
}

void GxlReader::endEdge() {
  if (!_edges_chosen) {
    _edges_chosen = true;
    chooseStandIns(false);
  }
  _pen_widths.push_back(givenNumber("penwidth", graphviz_pen_width));
  // An edge that is not valid yet waits for a node further on in the file, so there is nothing to
  // set values on.
  if (_edge.isValid()) {
    apply(_edge, _given, _given_count);
    return;
  }
  // Estimates the memory this edge's attributes take and lets the builder refuse it before they
  // are copied. An attribute "w" with the text "12" counts as sizeof(Given) + 3.
  uint64_t kept = 0;
  for (size_t i = 0; i < _given_count; ++i) kept += sizeof(Given) + _given[i].name.size() + _given[i].text.text().size();
  std::string problem;
  if (!_builder.keepWithWaitingEdge(kept, problem)) return _xml.fail(problem);
  // Copies only the entries in use; those behind them are left over from earlier elements.
  _waiting.emplace_back(_given.begin(), _given.begin() + ptrdiff_t(_given_count));
}

// Sets the values on a node or an edge, in the order given, and stops at the first fault, which is
// reported by the time false is returned. It serves elements just read as well as edges that
// waited, hence the list and count as parameters.
bool GxlReader::apply(ValueTarget target, const std::vector<Given>& given, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Given& one = given[i];
    if (one.compound) {
      // The counter is still zero only at the first compound value, whose name and place go into
      // the warning.
      if (_compound_values++ == 0) _first_compound = "\"" + shown(one.name) + "\" at " + placeText(one.at);
      continue;
    }
    ValueError error;
    // Checked before the table meets the attribute, so that a malformed value does not introduce
    // one.
    if (!ofItsType(one, error)) return fault(one, error);
    const AttributeTable::Attribute& attribute = _table.meet(one.name, target.ofNodes(), one.kind);
    if (!_table.set(attribute, target, one.text.text(), error,
                    [&](size_t offset) { return placeText(one.text.placeOf(offset)); }))
      return fault(one, error);
    // Comes on top of the table's value: "pos", "width" and "height" also stay readable as
    // attributes.
    if (_graphviz && target.ofNodes() && !applyGraphviz(target.node(), one)) return false;
  }
  return true;
}

// A value is of the type its element names; one of another type than its
// attribute's first is passed over.
bool GxlReader::ofItsType(const Given& given, ValueError& error) {
  const std::string_view text = given.text.text();
  // The parsed numbers are thrown away: only whether the text can be read matters here, as the
  // table gets the text itself.
  int integer = 0;
  double number = 0;
  switch (given.kind) {
    case ValueKind::Integer: return ValueSyntax::parseInteger(text, integer, error);
    case ValueKind::Boolean: return ValueSyntax::parseBoolean(text, integer, error);
    case ValueKind::Double: return ValueSyntax::parseDouble(text, number, error);
    default: return true;
  }
}

// pos "x,y" (and "!" where neato keeps it) in points; width and height in inches.
bool GxlReader::applyGraphviz(vlm::node n, const Given& given) {
  std::string_view text = ValueSyntax::trimmed(given.text.text());
  ValueError error;
  DrawingViews& views = _builder.views();
  if (given.name == "pos") {
    if (!text.empty() && text.back() == '!') text.remove_suffix(1);
    vlm::Coord position;
    if (!ValueSyntax::parseCoord(text, position, error)) return fault(given, error);
    views.setNode<vlm::View::Layout>(n, position);
  } else if (given.name == "width" || given.name == "height") {
    float inches = 0;
    if (!ValueSyntax::parseDrawingNumber(text, inches, error)) return fault(given, error);
    // Width and height come as separate attributes in either order, so each changes its own side
    // and keeps the other. Where no size is given yet, it starts from Graphviz's default node of
    // 0.75 by 0.5 inches, 54 by 36 points. A width of "1" gives 72 by 36, and a height of "2"
    // after it 72 by 144.
    vlm::Size size = views.sizeGiven(n) ? views.nodeValue<vlm::View::Size>(n) : vlm::Size(54, 36, 0);
    (given.name == "width" ? size[0] : size[1]) = inches * points_per_inch;
    views.setNode<vlm::View::Size>(n, size);
  }
  return true;
}

// Always returns false, so that callers can report and leave in one statement. A message that
// already begins with "the value " is complete and is passed on as it is; others are wrapped with
// the value and the attribute's name.
bool GxlReader::fault(const Given& given, const ValueError& error) {
  _xml.failAt(given.text.placeOf(error.offset),
              error.message.rfind("the value ", 0) == 0 ? error.message
                                                        : valueFault(given.text.text(), given.name, error.message));
  return false;
}

// Graphviz's fonts and pens, for the scale of its drawing.
void GxlReader::endGraph() {
  if (_graphviz) {
    DrawingHints& hints = _builder.views().hints();
    hints.label_font_sizes = std::move(_font_sizes);
    hints.edge_widths = std::move(_pen_widths);
  }
  std::string problem;
  if (!_builder.requirementsMet(problem)) return _xml.fail(problem);
  InputError error;
  // Every node is known by now, so the edges that waited can be made and get their attributes.
  // apply() reports its faults to _xml directly and leaves the callback's InputError untouched.
  const bool made = _builder.makeWaitingEdges(
      [this](size_t waiting, vlm::edge e, InputError&) {
        const std::vector<Given>& kept = _waiting[waiting];
        return apply(e, kept, kept.size());
      },
      error);
  _waiting.clear();
  // Reports the builder's own error only when apply() has not already reported one, which has the
  // more exact place.
  if (!made && !_xml.failed()) _xml.failAt(error.position, error.message);
}

void GxlReader::endGxl() {
  if (!_graph_seen) return _xml.fail("the file holds no <graph>");
  // Comes after endGraph() has applied the attributes of the waiting edges, so the table has met
  // every value.
  _table.finish();
  if (_compound_values > 0)
    _builder.warn(std::to_string(_compound_values) + (_compound_values == 1 ? " value" : " values") +
                  " of seq, set, bag or tup passed over, the first of " + _first_compound);
  if (_nested_graphs > 0)
    _builder.warn(std::to_string(_nested_graphs) + " graphs within nodes passed over: only the top graph is read");
  if (_relations > 0)
    _builder.warn(std::to_string(_relations) + " relations (<rel>) passed over: only nodes and edges are read");
  if (_other_graphs > 0) _builder.warn("the file holds more than one graph; only the first is read");
}
