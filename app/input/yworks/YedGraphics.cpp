/*
 * Turns the drawing markup inside a GraphML data element into view properties of the node or edge
 * that owns it. begin() sets the owner and clears the state; the events that follow are told apart
 * by _depth, the count of open elements, and by fields holding the level of the open realizer,
 * realizer list or label, 0 for none. Geometry, fill and border are written at their start tags,
 * while shape, label and edge values are gathered and written at the end tag. A fault goes to the
 * XmlEventReader, which then hands on no further events.
 */
#include "YedGraphics.h"

#include <string_view>

#include "input/xml/AttributeValues.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/InputBounds.h"
#include "input/graphml/GraphmlKeys.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/XmlEventReader.h"
#include "YfilesDrawing.h"

using ValueSyntax::ValueError;

namespace {

constexpr std::string_view yed_namespace = "http://www.yworks.com/xml/graphml";

struct NodeRealizer {
  const char* element;
  // The shape drawn without a <y:Shape>; none where the configuration tells.
  const char* shape;
};

// An element not listed here is no realizer: startInNode passes over it, and it does not count
// towards the active index either.
const NodeRealizer node_realizers[] = {
    {"ShapeNode", "rectangle"}, {"GenericNode", nullptr}, {"GenericGroupNode", nullptr}, {"ImageNode", "rectangle"},
    {"SVGNode", "rectangle"},   {"TableNode", "rectangle"}, {"GroupNode", "rectangle"},
};

const NodeRealizer* nodeRealizer(std::string_view element) {
  for (const NodeRealizer& realizer : node_realizers)
    if (element == realizer.element) return &realizer;
  return nullptr;
}

// The same colour, not seen.
vlm::Color unseen(vlm::Color color) {
  color.setA(0);
  return color;
}

}  // namespace

YedGraphics::YedGraphics(XmlEventReader& xml, GraphBuilder& builder) : _xml(xml), _views(builder.views()) {}

// The first yfiles.type attribute decides; a key without one is not claimed.
bool YedGraphics::claims(const GraphmlKey& key) {
  for (const auto& attribute : key.attributes)
    if (attribute.first == "yfiles.type") return attribute.second == "nodegraphics" || attribute.second == "edgegraphics";
  return false;
}

void YedGraphics::begin(const GraphmlKey&, const GraphmlDataOwner& owner) {
  _owner = owner;
  _depth = 0;
  _realizer_depth = 0;
  _realizers_depth = 0;
  _label_depth = 0;
  _edge_shape = -1;
  _in_path = false;
}

// Elements of other namespaces still count in _depth, since endElement lowers it for every end
// tag; otherwise they are ignored.
void YedGraphics::startElement(const XmlName& name, const XmlAttributes& attributes) {
  ++_depth;
  const char* local = name.localIn(yed_namespace, false);
  if (!local) return;
  AttributeValues values(_xml, name, attributes);
  if (_owner.kind == GraphmlDataOwner::Kind::Node) return startInNode(local, values);
  if (_owner.kind == GraphmlDataOwner::Kind::Edge) return startInEdge(local, values);
}

// The levels are compared before _depth drops, so each matches the end tag of the element that set
// it. An open level is at least 1, so a field at 0 matches nothing.
void YedGraphics::endElement(const XmlName&) {
  if (_label_depth == _depth) endLabel();
  if (_realizer_depth == _depth) {
    if (_owner.kind == GraphmlDataOwner::Kind::Node)
      endRealizer();
    else
      endEdgeRealizer();
  }
  if (_realizers_depth == _depth) endRealizers();
  if (_in_path && _depth == 2) _in_path = false;
  --_depth;
}

void YedGraphics::characters(std::string_view text) {
  // Only text directly inside the label counts, not that of its child elements. The test for 0 is
  // needed because text outside all elements arrives at depth 0, which would equal a closed
  // label's level.
  if (_label_depth == 0 || _label_depth != _depth) return;
  // A label's text may come in parts between its child elements.
  _label_text.append(text);
  // The reader bounds each run of text between two tags, but a label joins several runs, so their
  // sum needs its own check.
  if (_label_text.size() > input_bounds::value_bytes) _xml.fail(input_bounds::valueTooLong("this label"));
}

// Nodes

void YedGraphics::startInNode(std::string_view element, AttributeValues& values) {
  // Inside an open realizer only its direct children are read; anything deeper is passed over,
  // even if it bears a known name.
  if (_realizer_depth != 0) {
    if (_depth == _realizer_depth + 1) startInRealizer(element, values);
    return;
  }
  if (_depth == 2 && element == "Realizers") return startRealizers(values);
  // A realizer stands either directly in the data element or directly under the Realizers list.
  const bool top = _depth == 1 || (_realizers_depth != 0 && _depth == _realizers_depth + 1);
  if (!top || !nodeRealizer(element)) return;
  // Of a group node's realizers, only the active one is drawn.
  if (_realizers_depth != 0 && _realizers_seen++ != _active) return;
  startRealizer(element, values);
}

void YedGraphics::startRealizers(AttributeValues& values) {
  _realizers_depth = _depth;
  _realizers_seen = 0;
  _active = 0;
  // Kept because a wrong index shows only at the list's end tag, when the reader has moved on from
  // the tag that gave it.
  _active_at = _xml.here();
  int active = 0;
  if (values.read("active", ValueSyntax::parseInteger, active) && active < 0) {
    ValueError error;
    error.message = "realizers are counted from 0";
    return values.fail("active", error);
  }
  // Without the attribute this is 0, so the first realizer is drawn.
  _active = active;
}

void YedGraphics::endRealizers() {
  _realizers_depth = 0;
  // With 2 realizers seen, active 1 passes and active 2 fails; an empty list fails even for 0.
  if (_realizers_seen <= _active)
    _xml.failAt(_active_at, "the active realizer " + std::to_string(_active) + " is not among the " +
                                std::to_string(_realizers_seen) + " realizers of this group node");
}

// Picks a starting glyph: the realizer's own shape, else the one its configuration names, else a
// rectangle. A Shape child may replace it before endRealizer writes it. The element must be in
// node_realizers, as the lookup is dereferenced unchecked; startInNode has tested that.
void YedGraphics::startRealizer(std::string_view element, AttributeValues& values) {
  _realizer_depth = _depth;
  _label_taken = false;
  const NodeRealizer& realizer = *nodeRealizer(element);
  const char* configuration = values.find("configuration");
  _glyph = realizer.shape ? YfilesDrawing::glyphOfShape(realizer.shape) : -1;
  if (!realizer.shape && configuration) _glyph = YfilesDrawing::glyphOfConfiguration(configuration);
  if (_glyph < 0) _glyph = YfilesDrawing::glyphOfShape("rectangle");
}

void YedGraphics::startInRealizer(std::string_view element, AttributeValues& values) {
  if (element == "Geometry") return readGeometry(values);
  if (element == "Fill") return readFill(values);
  if (element == "BorderStyle") return readBorder(values);
  if (element == "Shape") return readShape(values);
  if (element == "NodeLabel" && !_label_taken) return startLabel(values);
}

// A fault in one attribute stops the reading; those after it change nothing.
void YedGraphics::readGeometry(AttributeValues& values) {
  float x = 0, y = 0, width = 0, height = 0;
  const bool has_x = values.read("x", ValueSyntax::parseDrawingNumber, x);
  const bool has_y = values.read("y", ValueSyntax::parseDrawingNumber, y);
  const bool has_width = values.read("width", ValueSyntax::parseDrawingNumber, width);
  const bool has_height = values.read("height", ValueSyntax::parseDrawingNumber, height);
  if (_xml.failed()) return;
  // The size needs both measures but no position; a layout needs x and y, and a missing width or
  // height enters the centre as 0.
  if (has_width && has_height) _views.setNode<vlm::View::Size>(_owner.node, vlm::Size(width, height, 1));
  if (!has_x || !has_y) return;
  vlm::Coord centre;
  if (!YfilesDrawing::drawnCentre(x, y, width, height, centre)) return _xml.fail(YfilesDrawing::centre_beyond_bound);
  _views.setNode<vlm::View::Layout>(_owner.node, centre);
}

void YedGraphics::readFill(AttributeValues& values) {
  vlm::Color color;
  bool transparent = false, has_color = true;
  const bool given = values.read("color", ValueSyntax::parseColor, color);
  values.flag("transparent", transparent);
  values.flag("hasColor", has_color);
  if (_xml.failed()) return;
  // Being unseen wins over a given colour and is written even without one, with alpha 0; with
  // neither, the node's colour is left unset.
  if (transparent || !has_color)
    _views.setNode<vlm::View::Color>(_owner.node, unseen(color));
  else if (given)
    _views.setNode<vlm::View::Color>(_owner.node, color);
}

void YedGraphics::readBorder(AttributeValues& values) {
  vlm::Color color;
  bool has_color = true;
  float width = 0;
  const bool given = values.read("color", ValueSyntax::parseColor, color);
  values.flag("hasColor", has_color);
  const bool has_width = values.read("width", ValueSyntax::parseFloat, width);
  if (_xml.failed()) return;
  if (!has_color)
    _views.setNode<vlm::View::BorderColor>(_owner.node, unseen(color));
  else if (given)
    _views.setNode<vlm::View::BorderColor>(_owner.node, color);
  if (has_width) _views.setNode<vlm::View::BorderWidth>(_owner.node, double(width));
}

void YedGraphics::readShape(AttributeValues& values) {
  const char* type = values.find("type");
  const int glyph = type ? YfilesDrawing::glyphOfShape(type) : -1;
  // An absent or unknown type keeps the glyph startRealizer chose.
  if (glyph >= 0) _glyph = glyph;
}

void YedGraphics::startLabel(AttributeValues& values) {
  bool visible = true, has_text = true;
  values.flag("visible", visible);
  values.flag("hasText", has_text);
  // A hidden label leaves _label_taken false, so a later NodeLabel of the same realizer can still
  // be used.
  if (_xml.failed() || !visible || !has_text) return;
  _has_label_color = values.read("textColor", ValueSyntax::parseColor, _label_color);
  _has_font_size = values.read("fontSize", ValueSyntax::parseFloat, _font_size);
  if (_xml.failed()) return;
  _label_depth = _depth;
  _label_text.clear();
}

void YedGraphics::endLabel() {
  _label_depth = 0;
  const std::string_view text = ValueSyntax::trimmed(_label_text);
  // A blank label does not count as taken either; the first one with text wins.
  if (text.empty()) return;
  _label_taken = true;
  _views.setNode<vlm::View::Label>(_owner.node, std::string(text));
  if (_has_label_color) _views.setNode<vlm::View::LabelColor>(_owner.node, _label_color);
  if (_has_font_size) _views.hints().label_font_sizes.push_back(_font_size);
}

void YedGraphics::endRealizer() {
  _realizer_depth = 0;
  _views.setNode<vlm::View::Shape>(_owner.node, _glyph);
}

// Edges

void YedGraphics::startInEdge(std::string_view element, AttributeValues& values) {
  if (_depth == 1) {
    _edge_shape = YfilesDrawing::edgeShapeOfKind(element);
    // For an unknown kind _realizer_depth stays 0, so its children are skipped and nothing is
    // written for the edge.
    if (_edge_shape < 0) return;
    _realizer_depth = _depth;
    // The bends and flags outlive one edge, so they are cleared here lest the previous edge's
    // values be written to this one.
    _bends.clear();
    _has_line_color = false;
    _has_line_width = false;
    return;
  }
  if (_realizer_depth == 0) return;
  if (_depth == 2 && element == "Path") _in_path = true;
  if (_depth == 2 && element == "LineStyle") readLineStyle(values);
  if (_depth == 3 && _in_path && element == "Point") readPoint(values);
}

void YedGraphics::readPoint(AttributeValues& values) {
  float x = 0, y = 0;
  values.require("x", ValueSyntax::parseDrawingNumber, x);
  values.require("y", ValueSyntax::parseDrawingNumber, y);
  // Both coordinates are required, so a point is never added with a default 0 in place of a
  // missing one.
  if (_xml.failed()) return;
  _bends.push_back(YfilesDrawing::drawnPoint(x, y));
}

void YedGraphics::readLineStyle(AttributeValues& values) {
  _has_line_color = values.read("color", ValueSyntax::parseColor, _line_color);
  _has_line_width = values.read("width", ValueSyntax::parseFloat, _line_width);
}

void YedGraphics::endEdgeRealizer() {
  _realizer_depth = 0;
  // Layout and shape are written even without bends; the line width goes to the hints, as a node
  // label's font size does, not to the edge itself.
  _views.setEdge<vlm::View::Layout>(_owner.edge, _bends);
  _views.setEdge<vlm::View::Shape>(_owner.edge, _edge_shape);
  if (_has_line_color) _views.setEdge<vlm::View::Color>(_owner.edge, _line_color);
  if (_has_line_width) _views.hints().edge_widths.push_back(_line_width);
}
