/*
 * Carries the graphics values collected in a GmlElement over to the view properties, with y
 * direction and node size adjusted to the dialect. Nodes have to be applied before the edges that
 * join them, because an edge's end points are tested against the positions and sizes already set.
 * Reading stops at the first bad value, which is reported with its place, and what was set before
 * it stays set. Unknown node types are no fault: they are gathered and warned of in finish().
 */
#include "GmlDrawing.h"

#include <cmath>

#include <vlm/Color.h>
#include <vlm/ViewProperties.h>

#include "GmlDialect.h"
#include "GmlShapes.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/ValueSyntax.h"

using ValueSyntax::ValueError;
using Entry = GmlElement::Entry;

namespace {

// The names of the graphics keys that hold a node's border width: yEd's,
// Cytoscape's and GML's own, the first found read.
constexpr const char* border_width_keys[] = {"outlineWidth", "outline_width", "width"};


// How far a Line's end may lie outside its node's box and still be its end.
constexpr double box_slack = 1e-3;

const char* blockName(GmlBlock block) {
  switch (block) {
    case GmlBlock::Element: return "";
    case GmlBlock::Graphics: return " in graphics";
    case GmlBlock::LabelGraphics: return " in LabelGraphics";
    case GmlBlock::Point: return " in a point of the Line";
  }
  return "";
}

// Returns false in each case, so that a reader can end with "parsed || fault(...)".
bool fault(const GmlElement& element, const Entry& entry, const ValueError& value_error, InputError& error) {
  // A number's fault has its column; a string's is placed at its quote.
  const int64_t shift = entry.kind == GmlToken::Kind::String ? 0 : static_cast<int64_t>(value_error.offset);
  error = {{entry.at.line, entry.at.column + shift},
           "the value " + quoted(element.text(entry)) + " of \"" + shown(element.key(entry)) + "\"" +
               blockName(entry.block) + ": " + value_error.message};
  return false;
}

// A missing key is no fault and leaves the value as it was, so callers give it a start value
// first.
bool readNumber(const GmlElement& element, const Entry* entry, float& value, InputError& error) {
  if (!entry) return true;
  ValueError value_error;
  return ValueSyntax::parseDrawingNumber(element.text(*entry), value, value_error) ||
         fault(element, *entry, value_error, error);
}

bool readLength(const GmlElement& element, const Entry* entry, float& value, InputError& error) {
  if (!entry) return true;
  if (!readNumber(element, entry, value, error)) return false;
  // Written as what is accepted, so a NaN would fail here too.
  if (value >= 0 && value <= ValueSyntax::largest_radius) return true;
  ValueError value_error;
  value_error.message = "sizes and widths are within 0 to 5e+35";
  return fault(element, *entry, value_error, error);
}

// Unlike the number readers, this one needs an entry: callers test for nullptr first.
bool readColor(const GmlElement& element, const Entry* entry, vlm::Color& color, InputError& error) {
  ValueError value_error;
  return parseColorText(element.text(*entry), color, value_error) || fault(element, *entry, value_error, error);
}

}  // namespace

// The dialect is kept by reference and asked at each use, so it must outlive this object, and its
// tool should be settled before the first node is applied. A change between nodes would mix two
// conventions in one drawing.
GmlDrawing::GmlDrawing(GraphBuilder& builder, const GmlDialect& dialect)
    : _builder(builder), _views(builder.views()), _dialect(dialect) {}

// Without Gephi's conventions a y of 30 becomes -30. Node centres and bends both go through here,
// which keeps edges in line with their nodes.
float GmlDrawing::drawnY(float y) const { return _dialect.graphicsYUp() ? y : -y; }

bool GmlDrawing::applyNode(vlm::node n, const GmlElement& element, InputError& error) {
  return applyGraphics(n, element, error) && applyLabel(n, element, error);
}

bool GmlDrawing::applyGraphics(vlm::node n, const GmlElement& element, InputError& error) {
  const GmlBlock in = GmlBlock::Graphics;
  const Entry* x = element.find(in, "x");
  const Entry* y = element.find(in, "y");
  // One coordinate is enough to place the node; the missing one counts as 0.
  if (x || y) {
    float px = 0, py = 0;
    if (!readNumber(element, x, px, error) || !readNumber(element, y, py, error)) return false;
    _views.setNode<vlm::View::Layout>(n, vlm::Coord(px, drawnY(py), 0));
  }
  const Entry* w = element.find(in, "w");
  const Entry* h = element.find(in, "h");
  if (w || h) {
    float width = 0, height = 0;
    if (!readLength(element, w, width, error) || !readLength(element, h, height, error)) return false;
    // A single given side makes the node square. With w 10 alone the size is 10 by 10, or 20 by 20
    // where w is a radius.
    if (!w) width = height;
    if (!h) height = width;
    const float across = _dialect.graphicsSizeIsRadius() ? 2 : 1;
    _views.setNode<vlm::View::Size>(n, vlm::Size(across * width, across * height, 1));
  }
  if (const Entry* type = element.find(in, "type")) {
    const int glyph = gmlGlyphOfType(element.text(*type));
    // A negative glyph means the type is not known; the node's shape is then left unset.
    if (glyph >= 0)
      _views.setNode<vlm::View::Shape>(n, glyph);
    else
      _unknown_types.add([&] { return quoted(element.text(*type)); });
  }
  vlm::Color color;
  if (const Entry* fill = element.find(in, "fill")) {
    if (!readColor(element, fill, color, error)) return false;
    _views.setNode<vlm::View::Color>(n, color);
  }
  if (const Entry* outline = element.find(in, "outline")) {
    if (!readColor(element, outline, color, error)) return false;
    _views.setNode<vlm::View::BorderColor>(n, color);
  }
  // The break keeps a later key from replacing the first one found. A bad value under that first
  // key fails the node instead of falling back to the next key.
  for (const char* key : border_width_keys)
    if (const Entry* width = element.find(in, key)) {
      float border = 0;
      if (!readLength(element, width, border, error)) return false;
      _views.setNode<vlm::View::BorderWidth>(n, border);
      break;
    }
  return true;
}

bool GmlDrawing::applyLabel(vlm::node n, const GmlElement& element, InputError& error) {
  const GmlBlock in = GmlBlock::LabelGraphics;
  // The entry's text is a view into the element's arena, hence the copy into a string of its own.
  if (const Entry* text = element.find(in, "text")) _views.setNode<vlm::View::Label>(n, std::string(element.text(*text)));
  if (const Entry* size = element.find(in, "fontSize")) {
    float font = 0;
    if (!readLength(element, size, font, error)) return false;
    // Font sizes, like edge widths below, are collected in the hints instead of being set on the
    // element they came from.
    _views.hints().label_font_sizes.push_back(font);
  }
  if (const Entry* color = element.find(in, "color")) {
    vlm::Color label_color;
    if (!readColor(element, color, label_color, error)) return false;
    _views.setNode<vlm::View::LabelColor>(n, label_color);
  }
  return true;
}

bool GmlDrawing::applyEdge(vlm::edge e, vlm::node source, vlm::node target, const GmlElement& element,
                           InputError& error) {
  const GmlBlock in = GmlBlock::Graphics;
  if (const Entry* fill = element.find(in, "fill")) {
    vlm::Color color;
    if (!readColor(element, fill, color, error)) return false;
    _views.setEdge<vlm::View::Color>(e, color);
  }
  if (const Entry* width = element.find(in, "width")) {
    float line = 0;
    if (!readLength(element, width, line, error)) return false;
    _views.hints().edge_widths.push_back(line);
  }
  if (element.points() == 0) return true;
  std::vector<vlm::Coord> bends;
  if (!readBends(element, bends, error)) return false;
  // At most one point goes from either end. With nodes centred at (0, 0) and (100, 0), the Line
  // (0, 0), (50, 0), (100, 0) keeps the single bend (50, 0). The second emptiness test matters
  // when the Line's one point was just erased.
  if (!bends.empty() && insideBox(source, bends.front())) bends.erase(bends.begin());
  if (!bends.empty() && insideBox(target, bends.back())) bends.pop_back();
  if (!bends.empty()) _views.setEdge<vlm::View::Layout>(e, std::move(bends));
  return true;
}

bool GmlDrawing::readBends(const GmlElement& element, std::vector<vlm::Coord>& bends, InputError& error) {
  // One slot for each point started, so that entry.point can index both vectors, and a point
  // without any entries is still noticed below.
  bends.assign(static_cast<size_t>(element.points()), vlm::Coord(0, 0, 0));
  std::vector<unsigned char> given(bends.size(), 0);
  for (const Entry& entry : element.entries()) {
    if (entry.block != GmlBlock::Point) continue;
    const std::string_view key = element.key(entry);
    const bool is_x = key == "x";
    if (!is_x && key != "y") continue;
    float value = 0;
    if (!readNumber(element, &entry, value, error)) return false;
    vlm::Coord& point = bends[static_cast<size_t>(entry.point)];
    if (is_x)
      point.setX(value);
    else
      point.setY(drawnY(value));
    // Bit 1 marks an x and bit 2 a y, so 3 means a complete point. If a key is repeated within a
    // point, its last value stands, whereas find() elsewhere takes the first.
    given[static_cast<size_t>(entry.point)] |= is_x ? 1 : 2;
  }
  for (size_t i = 0; i < given.size(); ++i)
    if (given[i] != 3) {
      // Points are counted from 1 in the message. One that lacks both coordinates is reported as
      // having no x.
      error = {element.pointAt(static_cast<int>(i)), std::string("the point ") + std::to_string(i + 1) + " of the edge's Line has no " +
                                 (given[i] & 1 ? "y" : "x")};
      return false;
    }
  return true;
}

bool GmlDrawing::insideBox(vlm::node n, const vlm::Coord& point) {
  const vlm::Coord centre = _views.nodeValue<vlm::View::Layout>(n);
  double half_w = 0, half_h = 0;
  // Without a given size the box shrinks to the centre, and just a point within the slack of it
  // counts as inside.
  if (_views.sizeGiven(n)) {
    const vlm::Size size = _views.nodeValue<vlm::View::Size>(n);
    half_w = 0.5 * size.getW();
    half_h = 0.5 * size.getH();
  }
  // The slack grows with the box, as rounding errors do: for a 30 by 20 node it is 0.001 * (1 + 15
  // + 10) = 0.026, so a point up to 15.026 from the centre in x is still inside.
  const double slack = box_slack * (1 + half_w + half_h);
  return std::fabs(double(point.getX()) - centre.getX()) <= half_w + slack &&
         std::fabs(double(point.getY()) - centre.getY()) <= half_h + slack;
}

// To be called after the last node, so that the warning covers all the unknown types.
void GmlDrawing::finish() { _unknown_types.warn(_builder, "; such nodes keep the default glyph"); }
