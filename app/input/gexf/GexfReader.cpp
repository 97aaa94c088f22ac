/*
 * Turns the XML events of a GEXF document into nodes, edges, property values and views on a graph
 * builder. _walk holds the current state: startElement() settles the element's namespace,
 * startIn() enters a state or skips the element, and endElement() does the work that needs a
 * closed element, such as declaring an attribute with its default. An edge whose end is not
 * declared yet keeps its values and colour in _waiting until endGraph() makes it. Attributes have
 * to be declared before the values that name them, since startAttValue() looks them up at once.
 */
#include "GexfReader.h"

#include <cmath>
#include <optional>
#include <utility>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "input/xml/AttributeValues.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/PropertyKinds.h"
#include "input/drawing/ShapeNames.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/XmlEdgeEnds.h"
#include "input/xml/XmlEventReader.h"

using ValueSyntax::ValueError;

namespace {

// Leaves the text as it is when the prefix is not there, so isGexfNamespace() can call it for
// optional parts and ignore the result.
bool consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// "http://www.gexf.net/1.2draft" and its variants, with or without "www."
// and "draft", of the versions 1.1 to 1.3, or GEXF 1.0's
// "http://www.gephi.org/gexf", followed by `rest`: "/viz" for the namespace
// of the viz elements. Gephi 0.7 wrote "http:///", with a third slash, in
// the viz namespace of its files.
bool isGexfNamespace(std::string_view uri, std::string_view rest) {
  if (!consume(uri, "http://")) return false;
  consume(uri, "/");
  consume(uri, "www.");
  if (consume(uri, "gephi.org/gexf")) return uri == rest;
  // The empty test guards uri[0]. For version 1.2 with "/viz", "2draft/viz" is left here; dropping
  // the digit and "draft" leaves "/viz", which must equal rest as a whole. A 1.10 would leave "0"
  // and be refused.
  if (!consume(uri, "gexf.net/1.") || uri.empty() || uri[0] < '1' || uri[0] > '3') return false;
  uri.remove_prefix(1);
  consume(uri, "draft");
  return uri == rest;
}

struct AttributeType {
  const char* type;
  ValueKind kind;
};

// The types of attribute values that are not kept as text.
constexpr AttributeType attribute_types[] = {
    {"integer", ValueKind::Integer}, {"long", ValueKind::Integer}, {"float", ValueKind::Double},
    {"double", ValueKind::Double},   {"boolean", ValueKind::Boolean},
};

// The comparison is exact, so "Integer", an unknown type and a missing one all become text.
ValueKind kindOfType(std::string_view type) {
  for (const AttributeType& entry : attribute_types)
    if (type == entry.type) return entry.kind;
  return ValueKind::String;
}

using ShapeNames::Glyph;

struct GexfShape {
  const char* name;
  // None: the node keeps the glyph it would have without a shape.
  std::optional<Glyph> glyph;
};

// The node shapes of viz:shape and the glyph that draws each.
constexpr GexfShape shape_table[] = {
    {"disc", Glyph::Circle},     {"square", Glyph::Square}, {"triangle", Glyph::Triangle},
    {"diamond", Glyph::Diamond}, {"image", std::nullopt},
};
constexpr ShapeNames::Dialect<GexfShape> gexf_shapes(shape_table, ShapeNames::Comparison::Exact);

std::string shapeNames() {
  std::vector<std::string> names;
  for (const GexfShape& shape : gexf_shapes) names.push_back(shape.name);
  return alternatives(names);
}

// The viz channels of a colour, 0 to 255; alpha comes from 0 to 1.
constexpr const char* color_channels[] = {"r", "g", "b"};


}  // namespace

GexfReader::GexfReader(XmlEventReader& xml, GraphBuilder& builder)
    : _xml(xml), _builder(builder), _table(builder, {"the viz elements give", false}) {}

bool GexfReader::isRoot(const XmlName& name) {
  return name.local() == "gexf" && (name.uri().empty() || isGexfNamespace(name.uri(), ""));
}

void GexfReader::startElement(const XmlName& name, const XmlAttributes& attributes) {
  if (_walk.startSkipped()) return;
  if (_walk.state() == State::Document) {
    // The root's own namespace, in whatever spelling it has, is the one the elements below it are
    // compared with.
    _gexf_namespace = std::string(name.uri());
    return _walk.enter(State::Gexf);
  }
  if (_walk.state() == State::Default)
    return _xml.fail("a default value is text, but this one holds an element <" + shown(name.local()) + ">");
  const char* gexf = name.localIn(_gexf_namespace, true);
  // An element of neither namespace arrives as "" and nullptr, which match no name in startIn(),
  // so it is skipped.
  startIn(gexf ? gexf : "", gexf ? nullptr : vizName(name), attributes);
}

// An element of the GEXF namespace (`gexf`, empty for another) or of the
// viz namespace (`viz`, nullptr for another) in the current state.
void GexfReader::startIn(const char* gexf, const char* viz, const XmlAttributes& attributes) {
  const std::string_view name = gexf;
  switch (_walk.state()) {
    case State::Gexf:
      if (name != "graph") return _walk.skip();
      if (_graph_seen) return _xml.fail("the file holds a second <graph>; only one is read");
      _graph_seen = true;
      // Without the attribute the hint stays as it was; a value other than "undirected", such as
      // "mutual", counts as directed.
      if (!attributes.value("defaultedgetype").empty())
        _builder.views().hints().edges_directed = attributes.value("defaultedgetype") != "undirected";
      return _walk.enter(State::Graph);
    case State::Graph:
      return startInGraph(name, attributes);
    case State::Attributes:
      return name == "attribute" ? startAttribute(attributes) : _walk.skip();
    case State::Attribute:
      return name == "default" ? _walk.enter(State::Default) : _walk.skip();
    case State::Nodes:
      return name == "node" ? startNode(attributes) : _walk.skip();
    case State::Node:
      if (viz) return startNodeViz(viz, attributes);
      // A node can hold nodes and edges of its own. _nodes is a stack for this: once an inner node
      // closes, the outer one is on top again and takes the values and viz elements that follow.
      if (name == "nodes") return _walk.enter(State::Nodes);
      if (name == "edges") return _walk.enter(State::Edges);
      return name == "attvalues" ? startAttValues(true) : _walk.skip();
    case State::Edges:
      return name == "edge" ? startEdge(attributes) : _walk.skip();
    case State::Edge:
      if (viz) return startEdgeViz(viz, attributes);
      return name == "attvalues" ? startAttValues(false) : _walk.skip();
    case State::AttValues:
      return name == "attvalue" ? startAttValue(attributes) : _walk.skip();
    case State::Document:
    case State::Default:
    case State::Done:
      return _walk.skip();
  }
}

void GexfReader::startInGraph(std::string_view name, const XmlAttributes& attributes) {
  if (name == "attributes") return startAttributes(attributes);
  if (name == "nodes") return _walk.enter(State::Nodes);
  if (name == "edges") return _walk.enter(State::Edges);
  _walk.skip();
}

// Attributes of the graph itself are none of the drawing's.
void GexfReader::startAttributes(const XmlAttributes& attributes) {
  const std::string_view of = attributes.value("class");
  if (of != "node" && of != "edge") return _walk.skip();
  _declaring_for_nodes = of == "node";
  _walk.enter(State::Attributes);
}

void GexfReader::startAttribute(const XmlAttributes& attributes) {
  const std::string_view id = attributes.value("id");
  if (id.empty()) return _xml.fail("an <attribute> without an id");
  // Ids are unique within a class only; nodes and edges may each have an attribute "0".
  for (const Attribute& earlier : attributesOf(_declaring_for_nodes))
    if (earlier.id == id)
      return _xml.fail("a second <attribute> with the id " + quoted(id) + " for " +
                       (_declaring_for_nodes ? "nodes" : "edges"));
  const std::string_view title = attributes.value("title");
  // Starts afresh, since endAttribute() moves the finished one away. Nothing is declared until the
  // element closes, because its default comes inside it.
  _attribute = Attribute();
  _attribute.id = std::string(id);
  // An attribute with the id "0" and no title becomes a property named "0".
  _attribute.name = std::string(title.empty() ? id : title);
  _attribute.kind = kindOfType(attributes.value("type"));
  _has_default = false;
  _default.clear();
  _walk.enter(State::Attribute);
}

void GexfReader::startNode(const XmlAttributes& attributes) {
  const std::string_view id = attributes.value("id");
  if (id.empty()) return _xml.fail("a <node> without an id");
  vlm::node n;
  if (!declareNode(id, n)) return;
  // find() tells a missing label from an empty one: an empty label is set, a missing one leaves
  // the view alone.
  if (const char* label = attributes.find("label")) _builder.views().setNode<vlm::View::Label>(n, label);
  _nodes.push_back(n);
  _walk.enter(State::Node);
}

bool GexfReader::declareNode(std::string_view id, vlm::node& n) {
  std::string problem;
  if (_builder.addNode(id, n, problem)) return true;
  _xml.fail(problem);
  return false;
}

// An edge that names a node declared after it waits, and what it holds
// with it, until the graph is read.
void GexfReader::startEdge(const XmlAttributes& attributes) {
  EdgeEnd source, target;
  if (!readEdgeEnds(_xml, attributes, source, target)) return;
  size_t waiting = 0;
  std::string problem;
  if (!_builder.addEdge(source, target, _edge, waiting, problem)) return _xml.fail(problem);
  // One entry for each edge the builder keeps waiting, in the same order: endGraph() uses the
  // builder's number for the edge as an index into _waiting. An entry too few or too many would
  // give values to the wrong edge.
  if (!_edge.isValid()) _waiting.emplace_back();
  _walk.enter(State::Edge);
}

void GexfReader::startAttValues(bool of_nodes) {
  _values_of_nodes = of_nodes;
  _walk.enter(State::AttValues);
}

// The value of an attribute declared for the elements that hold it; the
// attribute is named by "for", or by "id" as in older files.
void GexfReader::startAttValue(const XmlAttributes& attributes) {
  _walk.skip();
  const char* named = attributes.find("for");
  if (!named) named = attributes.find("id");
  if (!named || !*named) return _xml.fail("an <attvalue> without for");
  const Attribute* attribute = findAttribute(named);
  if (!attribute)
    return _xml.fail(std::string("no <attribute> for ") + (_values_of_nodes ? "nodes" : "edges") + " has the id " +
                     quoted(named));
  const std::string_view text = attributes.value("value");
  if (!_values_of_nodes && !_edge.isValid()) {
    std::string problem;
    // The builder is told the size of what will be kept and can refuse it, so it is asked before
    // anything is stored.
    if (!_builder.keepWithWaitingEdge(sizeof(Waiting::Value) + text.size(), problem)) return _xml.fail(problem);
    // Text and place are kept because the value is set only in endGraph(), where a fault still has
    // to point at this element. The pointer is to the table's attribute and not to the entry of
    // the list, which can move when the list grows.
    return _waiting.back().values.push_back({attribute->declared, std::string(text), _xml.here()});
  }
  setValue(*attribute->declared, _values_of_nodes ? ValueTarget(_nodes.back()) : ValueTarget(_edge), text,
           _xml.here());
}

bool GexfReader::setValue(const AttributeTable::Attribute& attribute, ValueTarget target, std::string_view text,
                          InputPosition at) {
  ValueError error;
  if (_table.set(attribute, target, text, error, [at](size_t) { return placeText(at); })) return true;
  _xml.failAt(at, error.message);
  return false;
}

// Starts at the attribute after the one found last, so values in the order of their declarations
// are found at the first comparison. With 3 declared and the last found at index 2,
// _next_attribute is 3, and 3 % 3 starts at 0 again. The remainder also keeps the position in
// range when the search changes between the lists of nodes and edges; with an empty list the loop
// does not run, so nothing is divided by zero.
GexfReader::Attribute* GexfReader::findAttribute(std::string_view id) {
  std::vector<Attribute>& declared = attributesOf(_values_of_nodes);
  for (size_t i = 0; i < declared.size(); ++i) {
    const size_t at = (_next_attribute + i) % declared.size();
    if (declared[at].id == id) {
      _next_attribute = at + 1;
      return &declared[at];
    }
  }
  return nullptr;
}

void GexfReader::startNodeViz(std::string_view name, const XmlAttributes& attributes) {
  // Their content is time: spells of the value.
  _walk.skip();
  DrawingViews& views = _builder.views();
  const vlm::node n = _nodes.back();
  if (name == "position") {
    float x = 0, y = 0;
    // Set only when both were read without a fault; with an x of 3 and no y the node lands at (3,
    // 0).
    if (readNumber(name, attributes, "x", x) && readNumber(name, attributes, "y", y))
      views.setNode<vlm::View::Layout>(n, vlm::Coord(x, y, 0));
  } else if (name == "color") {
    vlm::Color color;
    if (readColor(name, attributes, color)) views.setNode<vlm::View::Color>(n, color);
  } else if (name == "size") {
    float radius = 0;
    if (readLength(name, attributes, radius)) views.setNode<vlm::View::Size>(n, vlm::Size(2 * radius, 2 * radius, 1));
  } else if (name == "shape") {
    readShape(attributes);
  }
}

// An edge's viz:shape (solid, dotted, dashed, double) has no counterpart:
// every edge is drawn solid.
void GexfReader::startEdgeViz(std::string_view name, const XmlAttributes& attributes) {
  _walk.skip();
  if (name == "color") {
    vlm::Color color;
    if (!readColor(name, attributes, color)) return;
    // An edge that still waits cannot take a view yet, so its colour is kept for endGraph().
    if (_edge.isValid())
      _builder.views().setEdge<vlm::View::Color>(_edge, color);
    else
      _waiting.back().color = color;
  } else if (name == "thickness") {
    float width = 0;
    // Widths go to the hints as a list without their edges, so a waiting edge needs nothing kept.
    if (readLength(name, attributes, width)) _builder.views().hints().edge_widths.push_back(width);
  }
}

void GexfReader::characters(std::string_view text) {
  // The text can come in several pieces; each is added with its place, so that a fault's offset
  // leads back to its spot in the file.
  if (_walk.state() == State::Default && !_walk.skipping()) _default.append(text, _xml.here());
}

void GexfReader::endElement(const XmlName&) {
  State closed;
  if (!_walk.close(closed)) return;
  switch (closed) {
    case State::Default:
      _default.startAt(_xml.here());
      // An empty default leaves the same empty text as none at all; only this flag tells them
      // apart.
      _has_default = true;
      return;
    case State::Attribute:
      return endAttribute();
    case State::Node:
      _nodes.pop_back();
      return;
    case State::Graph:
      return endGraph();
    case State::Gexf:
      _walk.set(State::Done);
      return endGexf();
    default:
      return;
  }
}

void GexfReader::endAttribute() {
  // The address is kept in the attribute and in waiting values, so the table's attributes have to
  // stay in place while more are declared.
  _attribute.declared = &_table.declareOrPassOver(_attribute.name, _declaring_for_nodes, _attribute.kind);
  // The default needs the declared attribute, and a faulty one returns before the attribute is
  // listed, so no value can find it.
  if (_has_default && !applyDefault(_attribute)) return;
  attributesOf(_declaring_for_nodes).push_back(std::move(_attribute));
}

bool GexfReader::applyDefault(const Attribute& attribute) {
  ValueError error;
  if (_table.set(*attribute.declared, ValueTarget::defaultOf(_declaring_for_nodes), _default.text(), error,
                 [this](size_t offset) { return placeText(_default.placeOf(offset)); }))
    return true;
  _xml.failAt(_default.placeOf(error.offset), error.message);
  return false;
}

void GexfReader::endGraph() {
  std::string problem;
  if (!_builder.requirementsMet(problem)) return _xml.fail(problem);
  InputError error;
  const bool made = _builder.makeWaitingEdges(
      [this](size_t waiting, vlm::edge e, InputError&) {
        const Waiting& kept = _waiting[waiting];
        if (kept.color) _builder.views().setEdge<vlm::View::Color>(e, *kept.color);
        for (const Waiting::Value& value : kept.values)
          if (!setValue(*value.attribute, e, value.text, value.at)) return false;
        return true;
      },
      error);
  _waiting.clear();
  // setValue() has already reported a faulty value at its own place; only the builder's own faults
  // are still to be reported.
  if (!made && !_xml.failed()) _xml.failAt(error.position, error.message);
}

void GexfReader::endGexf() {
  if (!_graph_seen) return _xml.fail("the file holds no <graph>");
  _table.finish();
  warnOfShapes();
}

// The viz namespace is found once and then compared by its text.
const char* GexfReader::vizName(const XmlName& name) {
  // Another spelling of the viz namespace in the same file fails this comparison, is recognised
  // below and takes the place of the first.
  if (!_viz_namespace.empty())
    if (const char* local = name.localIn(_viz_namespace, false)) return local;
  const std::string_view uri = name.uri();
  if (uri.empty() || !isGexfNamespace(uri, "/viz")) return nullptr;
  _viz_namespace = std::string(uri);
  return name.localIn(_viz_namespace, false);
}

// r, g and b from 0 to 255, or 1.3's hex "#RRGGBB"; alpha a from 0 to 1.
// What is left out is 0, and alpha 1.
bool GexfReader::readColor(std::string_view element, const XmlAttributes& attributes, vlm::Color& color) {
  ValueError error;
  unsigned char channels[4] = {0, 0, 0, 255};
  if (const char* hex = attributes.find("hex")) {
    vlm::Color given;
    // Tested before parsing; an empty text has its terminating null here and is refused too.
    if (hex[0] != '#') return failInAttribute(element, "hex", hex, "a hex colour is #RRGGBB");
    if (!ValueSyntax::parseColor(hex, given, error)) return failInAttribute(element, "hex", hex, error.message);
    channels[0] = given.getR();
    channels[1] = given.getG();
    channels[2] = given.getB();
    channels[3] = given.getA();
  } else {
    for (size_t i = 0; i < 3; ++i)
      if (const char* text = attributes.find(color_channels[i]))
        if (!ValueSyntax::parseChannel(text, channels[i], error))
          return failInAttribute(element, color_channels[i], text, error.message);
  }
  // Applies to both forms and replaces the alpha that a hex colour brought.
  if (const char* alpha_text = attributes.find("a")) {
    double alpha = 0;
    if (!ValueSyntax::parseDouble(alpha_text, alpha, error))
      return failInAttribute(element, "a", alpha_text, error.message);
    if (alpha < 0 || alpha > 1) return failInAttribute(element, "a", alpha_text, "alpha is within 0 to 1");
    // An alpha of 0.5 gives 127.5, which lround() takes to 128.
    channels[3] = static_cast<unsigned char>(std::lround(alpha * 255));
  }
  color = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// A coordinate; one left out keeps the value it had.
bool GexfReader::readNumber(std::string_view element, const XmlAttributes& attributes, const char* attribute,
                            float& value) {
  const char* text = attributes.find(attribute);
  if (!text) return true;
  ValueError error;
  return ValueSyntax::parseDrawingNumber(text, value, error) ||
         failInAttribute(element, attribute, text, error.message);
}

// A size or a thickness, in its value; false without one.
bool GexfReader::readLength(std::string_view element, const XmlAttributes& attributes, float& value) {
  const char* text = attributes.find("value");
  if (!text) return false;
  ValueError error;
  if (!ValueSyntax::parseFloat(text, value, error)) return failInAttribute(element, "value", text, error.message);
  // Written as what is allowed, so a NaN, which fails both comparisons, is refused like a number
  // out of range.
  return (value >= 0 && value <= ValueSyntax::largest_radius) ||
         failInAttribute(element, "value", text, "sizes and thicknesses are within 0 to 5e+35");
}

// A shape that is no glyph is counted, for one warning at the end.
void GexfReader::readShape(const XmlAttributes& attributes) {
  const std::string_view shape = attributes.value("value");
  if (const GexfShape* known = ShapeNames::find(gexf_shapes, shape)) {
    // An "image" is known but has no glyph: the node is left alone and no warning comes.
    if (known->glyph) _builder.views().setNode<vlm::View::Shape>(_nodes.back(), ShapeNames::glyphNumber(*known->glyph));
    return;
  }
  _unknown_shapes.add([shape] { return quoted(shape); });
}

void GexfReader::warnOfShapes() { _unknown_shapes.warn(_builder, ": shapes are " + shapeNames()); }

bool GexfReader::failInAttribute(std::string_view element, const char* attribute, std::string_view text,
                                 const std::string& message) {
  // The fault names the element as viz:color or viz:size, whatever prefix the file uses.
  _xml.fail(attributeFault("viz:" + std::string(element), attribute, text, message));
  return false;
}
