/*
 * Puts the look given by a node's <graphics>, and by the <att> elements within, onto a node that
 * is already made, and hands an edge's fill back to the caller. setDocumentVersion has to come
 * before the first applyNode, since it sets the scale by which cy:nodeTransparency is read. Font
 * sizes and edge widths are not set on elements but gathered in the hints of the shared views. A
 * malformed value fails the XML reader and returns false, while an unknown node type is merely
 * noted until finish warns of it.
 */
#include "XgmmlGraphics.h"

#include <cmath>
#include <string>

#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/ShapeNames.h"
#include "input/drawing/ValueCursor.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/AttributeValues.h"
#include "input/xml/XmlEventReader.h"

using ValueSyntax::ValueError;

namespace {

using ShapeNames::Glyph;

// Cytoscape's node shapes: Cytoscape 3's names ("ROUND_RECTANGLE"), Cytoscape
// 2's ("ROUND_RECT", "RECT_3D", "TRAPEZOID_2") and Cytoscape Web's
// ("ROUNDRECT"), compared without letter case, '_', '-' and spaces.
constexpr ShapeNames::Name shape_names[] = {
    {"ellipse", Glyph::Circle},        {"rectangle", Glyph::Square},      {"rect", Glyph::Square},
    {"roundrectangle", Glyph::RoundedBox}, {"roundrect", Glyph::RoundedBox}, {"rect3d", Glyph::Cube},
    {"triangle", Glyph::Triangle},     {"vee", Glyph::Triangle},          {"v", Glyph::Triangle},
    {"diamond", Glyph::Diamond},       {"hexagon", Glyph::Hexagon},       {"octagon", Glyph::Hexagon},
    {"parallelogram", Glyph::Square},  {"trapezoid", Glyph::Square},      {"trapezoid2", Glyph::Square},
};
// One entry serves several spellings: "ROUND_RECT" and "ROUNDRECT" both meet "roundrect", and
// "TRAPEZOID_2" meets "trapezoid2".
constexpr ShapeNames::Dialect<ShapeNames::Name> cytoscape_shapes(shape_names,
                                                                ShapeNames::Comparison::IgnoringCaseDashesAndSpaces);

// Cytoscape 3's visual properties within a node's <graphics> that its
// attributes do not give.
enum class Visual { Label, LabelColor, LabelFontSize, Transparency, BorderTransparency };
struct VisualName {
  const char* name;
  Visual visual;
};
constexpr VisualName visual_names[] = {
    {"NODE_LABEL", Visual::Label},
    {"NODE_LABEL_COLOR", Visual::LabelColor},
    {"NODE_LABEL_FONT_SIZE", Visual::LabelFontSize},
    {"NODE_TRANSPARENCY", Visual::Transparency},
    {"NODE_BORDER_TRANSPARENCY", Visual::BorderTransparency},
};
// Cytoscape 3's transparencies are integers of a byte.
constexpr double opaque_byte = 255;

// From transparent, 0, to opaque, most.
bool parseTransparency(std::string_view text, double most, unsigned char& alpha, ValueError& error) {
  double value = 0;
  if (!ValueSyntax::parseDouble(text, value, error)) return false;
  // The range is checked before the cast, so that the rounded result fits a byte; NaN fails both
  // comparisons and is refused too.
  if (value >= 0 && value <= most) {
    // With most 1, 0.5 gives 127.5, which lround takes away from zero to 128; with most 255, 128
    // stays 128.
    alpha = static_cast<unsigned char>(std::lround(value / most * 255));
    return true;
  }
  // The exact comparison holds because callers pass either this same constant or _opaque, which is
  // 1 or a copy of it.
  error.message = most == opaque_byte ? "a transparency of Cytoscape 3 is within 0 to 255"
                                      : "a transparency of Cytoscape 2 and Cytoscape Web is within 0 to 1";
  return false;
}

// A width, height or border width: a drawing's number, not negative.
bool parseLength(std::string_view text, float& value, ValueError& error) {
  // Zero passes. A negative number is already stored in value when false is returned, so callers
  // use value only after true.
  if (!ValueSyntax::parseDrawingNumber(text, value, error)) return false;
  if (value >= 0) return true;
  error.message = "sizes and widths are not negative";
  return false;
}

}  // namespace

XgmmlGraphics::XgmmlGraphics(XmlEventReader& xml, GraphBuilder& builder)
    : _xml(xml), _builder(builder), _views(builder.views()) {}

void XgmmlGraphics::setDocumentVersion(std::string_view version) {
  ValueError error;
  long long major = 0;
  ValueCursor cursor(version, error);
  // A version below 3, or one from which no integer can be read, leaves _opaque at 1, and the
  // parse error is dropped: it does not stop the reading.
  if (cursor.integer(major) && major >= 3) _opaque = opaque_byte;
}

bool XgmmlGraphics::applyNode(vlm::node n, const XmlName& element, const XmlAttributes& attributes) {
  AttributeValues values(_xml, element, attributes);
  // A read is false for an attribute left out, and for a malformed one, whose fault stops the reading.
  float x = 0, y = 0, w = 0, h = 0, border = 0;
  vlm::Color fill, outline;
  const bool has_x = values.read("x", ValueSyntax::parseDrawingNumber, x);
  const bool has_y = values.read("y", ValueSyntax::parseDrawingNumber, y);
  const bool has_w = values.read("w", parseLength, w);
  const bool has_h = values.read("h", parseLength, h);
  const bool has_fill = values.read("fill", parseColorText, fill);
  const bool has_outline = values.read("outline", parseColorText, outline);
  const bool has_border = values.read("width", parseLength, border);
  // One check covers all the reads above, and it stands before the first view is set, so a
  // malformed x or fill leaves the node's views as they were.
  if (_xml.failed()) return false;
  // One coordinate is enough for a position, the other then being 0. The sign of y turns because
  // the canvas counts down: x 10, y 40 becomes (10, -40, 0).
  if (has_x || has_y) _views.setNode<vlm::View::Layout>(n, vlm::Coord(x, -y, 0));
  // A single dimension stands for both: w 30 without h gives 30 by 30, with a depth of 1.
  if (has_w || has_h) _views.setNode<vlm::View::Size>(n, vlm::Size(has_w ? w : h, has_h ? h : w, 1));
  if (has_fill) _views.setNode<vlm::View::Color>(n, fill);
  if (has_outline) _views.setNode<vlm::View::BorderColor>(n, outline);
  if (has_border) _views.setNode<vlm::View::BorderWidth>(n, border);
  if (const char* type = values.find("type")) {
    if (const auto glyph = ShapeNames::glyphOf(cytoscape_shapes, type))
      _views.setNode<vlm::View::Shape>(n, *glyph);
    else
      _unknown_types.add([&] { return quoted(type) + " at " + placeText(_xml.here()); });
  }
  if (const char* transparency = attributes.find(cytoscape_namespace, "nodeTransparency")) {
    unsigned char alpha = 0;
    ValueError error;
    if (!parseTransparency(transparency, _opaque, alpha, error))
      return fail("cy:nodeTransparency", transparency, error.message);
    // This must follow the fill above, since setAlpha changes the colour the node has by then; set
    // earlier, the alpha would be overwritten by the fill.
    setAlpha(n, alpha, false);
  }
  // Where the node also has a plain label, set when it was made, this one replaces it.
  if (const char* label = attributes.find(cytoscape_namespace, "nodeLabel"))
    _views.setNode<vlm::View::Label>(n, label);
  if (const char* font = attributes.find(cytoscape_namespace, "nodeLabelFont")) return readFontSize(font);
  return true;
}

// Looks the property up by its exact name. One that is not in visual_names is ignored and counts
// as success, so false means a malformed value.
bool XgmmlGraphics::applyNodeVisual(vlm::node n, const XmlAttributes& attributes) {
  const std::string_view name = attributes.value("name");
  const std::string_view text = attributes.value("value");
  for (const VisualName& visual : visual_names) {
    if (name != visual.name) continue;
    ValueError error;
    auto failed = [&] {
      _xml.fail(valueFault(text, name, error.message));
      return false;
    };
    vlm::Color color;
    float size = 0;
    unsigned char alpha = 0;
    switch (visual.visual) {
      case Visual::Label:
        _views.setNode<vlm::View::Label>(n, std::string(text));
        return true;
      case Visual::LabelColor:
        if (!parseColorText(text, color, error)) return failed();
        _views.setNode<vlm::View::LabelColor>(n, color);
        return true;
      case Visual::LabelFontSize:
        if (!parseLength(text, size, error)) return failed();
        _views.hints().label_font_sizes.push_back(size);
        return true;
      case Visual::Transparency:
      case Visual::BorderTransparency:
        // The scale is 255 here whatever _opaque says, as these properties are Cytoscape 3's own.
        if (!parseTransparency(text, opaque_byte, alpha, error)) return failed();
        setAlpha(n, alpha, visual.visual == Visual::BorderTransparency);
        return true;
    }
  }
  return true;
}

bool XgmmlGraphics::readEdge(const XmlName& element, const XmlAttributes& attributes,
                             std::optional<vlm::Color>& color) {
  AttributeValues values(_xml, element, attributes);
  vlm::Color fill;
  float width = 0;
  const bool has_fill = values.read("fill", parseColorText, fill);
  const bool has_width = values.read("width", parseLength, width);
  if (_xml.failed()) return false;
  // The caller's colour is touched only when there is a fill, so an empty optional afterwards
  // means that none was given.
  if (has_fill) color = fill;
  if (has_width) _views.hints().edge_widths.push_back(width);
  return true;
}

// Java's name of a font, "SansSerif.bold-0-12": its name, style and size.
bool XgmmlGraphics::readFontSize(std::string_view font) {
  // The last dash is the one before the size, so dashes in the font's name do no harm:
  // "SansSerif.bold-0-12" yields "12". The style is not looked at.
  const size_t dash = font.rfind('-');
  float size = 0;
  ValueError error;
  // The number's own error is replaced by a message on the whole form, which fits a font without
  // any dash as well.
  if (dash == std::string_view::npos || !parseLength(font.substr(dash + 1), size, error))
    return fail("cy:nodeLabelFont", font, "a font is written NAME-STYLE-SIZE, its size a number");
  _views.hints().label_font_sizes.push_back(size);
  return true;
}

// Reads the node's present colour, changes its alpha and writes it back, so red, green and blue
// are kept. Any alpha that the fill or outline brought is replaced.
void XgmmlGraphics::setAlpha(vlm::node n, unsigned char alpha, bool of_border) {
  if (of_border) {
    vlm::Color color = _views.nodeValue<vlm::View::BorderColor>(n);
    color.setA(alpha);
    _views.setNode<vlm::View::BorderColor>(n, color);
  } else {
    vlm::Color color = _views.nodeValue<vlm::View::Color>(n);
    color.setA(alpha);
    _views.setNode<vlm::View::Color>(n, color);
  }
}

bool XgmmlGraphics::fail(const char* attribute, std::string_view text, const std::string& message) {
  _xml.fail(attributeFault("graphics", attribute, text, message));
  return false;
}

void XgmmlGraphics::finish() { _unknown_types.warn(_builder, "; such nodes keep the default glyph"); }
