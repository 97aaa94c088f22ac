/*
 * Reads one property of a Cytoscape.js style and works out its value for each element.
 * propertyOf() finds the property for a name, and parse() stores its value as a literal, a data()
 * mapper or a mapData() mapper. valueFor() then returns the stored literal or looks into the
 * element's data. Texts from the style and texts from the data go through the same literal(), so
 * both follow the same rules for the property's type. parse() must have returned true before
 * valueFor() is used, and since valueFor() changes nothing in the object, one declaration can
 * serve many elements.
 */
#include "CytoscapeDeclaration.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/ShapeNames.h"
#include "input/drawing/ValueSyntax.h"

namespace {

using Property = CytoscapeProperty;

// A name may hold for nodes, for edges or for both; propertyOf() refuses it for the other kind.
struct PropertyName {
  const char* name;
  bool of_nodes;
  bool of_edges;
  Property property;
};

// The properties read, and the elements each has a meaning for.
constexpr PropertyName property_names[] = {
    {"background-color", true, false, Property::BackgroundColor},
    {"background-opacity", true, false, Property::BackgroundOpacity},
    // A node's width, an edge's line width.
    {"width", true, true, Property::Width},
    {"height", true, false, Property::Height},
    {"shape", true, false, Property::Shape},
    {"label", true, false, Property::Label},
    // Cytoscape.js's older name of the label.
    {"content", true, false, Property::Label},
    {"border-color", true, false, Property::BorderColor},
    {"border-width", true, false, Property::BorderWidth},
    {"border-opacity", true, false, Property::BorderOpacity},
    {"color", true, false, Property::TextColor},
    {"line-color", false, true, Property::LineColor},
};

using ShapeNames::Glyph;

// Cytoscape.js's node shapes and the nearest glyph of each.
constexpr ShapeNames::Name shape_names[] = {
    {"ellipse", Glyph::Circle},
    {"triangle", Glyph::Triangle},
    {"round-triangle", Glyph::Triangle},
    {"vee", Glyph::Triangle},
    {"rectangle", Glyph::Square},
    {"cut-rectangle", Glyph::Square},
    {"bottom-round-rectangle", Glyph::Square},
    {"barrel", Glyph::Square},
    {"rhomboid", Glyph::Square},
    {"right-rhomboid", Glyph::Square},
    {"tag", Glyph::Square},
    {"round-tag", Glyph::Square},
    {"polygon", Glyph::Square},
    {"round-rectangle", Glyph::RoundedBox},
    {"roundrectangle", Glyph::RoundedBox},
    {"diamond", Glyph::Diamond},
    {"round-diamond", Glyph::Diamond},
    {"pentagon", Glyph::Pentagon},
    {"round-pentagon", Glyph::Pentagon},
    {"hexagon", Glyph::Hexagon},
    {"round-hexagon", Glyph::Hexagon},
    {"concave-hexagon", Glyph::Hexagon},
    {"heptagon", Glyph::Hexagon},
    {"round-heptagon", Glyph::Hexagon},
    {"octagon", Glyph::Hexagon},
    {"round-octagon", Glyph::Hexagon},
    {"star", Glyph::Star},
};
// Cytoscape.js takes its shape names as they are written.
constexpr ShapeNames::Dialect<ShapeNames::Name> cytoscape_shapes(shape_names, ShapeNames::Comparison::Exact);

// Leaves glyph as it was when the shape is unknown.
bool glyphOfShape(std::string_view shape, int& glyph) {
  const std::optional<int> found = ShapeNames::glyphOf(cytoscape_shapes, shape);
  if (found) glyph = *found;
  return found.has_value();
}

// A length: a number, maybe in px, not negative, within the bound of a drawing's sizes.
bool length(std::string_view text, double& value) {
  text = ValueSyntax::trimmed(text);
  // "12px" becomes "12", while a bare "px" is left whole for the number parser to judge.
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  ValueSyntax::ValueError error;
  float number = 0;
  if (!ValueSyntax::parseDrawingNumber(text, number, error) || number < 0) return false;
  value = number;
  return true;
}

// The arguments of a mapper's parentheses, split at the commas outside
// inner parentheses (mapData(w, 0, 9, rgb(0,0,0), red)); false when the
// text is not name(...) of that name.
bool mapperArguments(std::string_view text, std::string_view name, std::vector<std::string_view>& arguments) {
  text = ValueSyntax::trimmed(text);
  if (text.size() < name.size() + 2 || text.substr(0, name.size()) != name) return false;
  std::string_view rest = ValueSyntax::trimmed(text.substr(name.size()));
  // The bracket must follow the name, so "database(x)" is not taken for data(...). Spaces between
  // the two are allowed.
  if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return false;
  rest = rest.substr(1, rest.size() - 2);
  int depth = 0;
  size_t start = 0;
  // Runs one step past the end to add the last argument, and tests for the end first so that
  // rest[i] is not read there. "w, 0, 9, rgb(0,0,0), red" gives five arguments, as the commas
  // within rgb() are at depth 1. Empty brackets give one empty argument, which parse() refuses.
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || (rest[i] == ',' && depth == 0)) {
      arguments.push_back(ValueSyntax::trimmed(rest.substr(start, i - start)));
      start = i + 1;
    } else if (rest[i] == '(') {
      ++depth;
    } else if (rest[i] == ')') {
      --depth;
    }
  }
  return true;
}

// Computed in double because the step may go down: from 200 to 100 at t 0.25 gives 175. With t
// from 0 to 1 the result stays between the two ends and fits a byte.
unsigned char between(unsigned char from, unsigned char to, double t) {
  return static_cast<unsigned char>(std::lround(from + (double(to) - from) * t));
}

}  // namespace

// The kind of element is part of the match: "line-color" is found for an edge but not for a node,
// and "width" for both.
bool CytoscapeDeclaration::propertyOf(std::string_view name, bool of_node, Property& property) {
  for (const PropertyName& entry : property_names)
    if (name == entry.name && (of_node ? entry.of_nodes : entry.of_edges)) {
      property = entry.property;
      return true;
    }
  return false;
}

// The result is dereferenced without a test, so "ellipse" must stay in shape_names.
int CytoscapeDeclaration::defaultGlyph() { return *ShapeNames::glyphOf(cytoscape_shapes, "ellipse"); }

CytoscapeDeclaration::Type CytoscapeDeclaration::typeOf(Property property) {
  switch (property) {
    case Property::BackgroundColor:
    case Property::BorderColor:
    case Property::TextColor:
    case Property::LineColor: return Type::Color;
    case Property::BackgroundOpacity:
    case Property::BorderOpacity: return Type::Opacity;
    case Property::Shape: return Type::Shape;
    case Property::Label: return Type::Text;
    case Property::Width:
    case Property::Height:
    case Property::BorderWidth: return Type::Length;
  }
  return Type::Length;
}

// Reads the text by the type of _property, which has to be set before. A number is refused for
// colours and shapes, and an opacity must lie from 0 to 1, both included. On false the value may
// already be changed: an opacity of 1.5 is written before its range is tested.
bool CytoscapeDeclaration::literal(std::string_view text, bool is_number, CytoscapeValue& value) const {
  ValueSyntax::ValueError error;
  switch (typeOf(_property)) {
    case Type::Color: return !is_number && parseCssColorText(text, value.color, error);
    case Type::Opacity:
      return ValueSyntax::parseDouble(text, value.number, error) && value.number >= 0 && value.number <= 1;
    case Type::Length: return length(text, value.number);
    case Type::Shape: return !is_number && glyphOfShape(ValueSyntax::trimmed(text), value.glyph);
    case Type::Text: value.text.assign(text); return true;
  }
  return false;
}

bool CytoscapeDeclaration::parse(Property property, std::string_view text, bool is_number) {
  _property = property;
  std::vector<std::string_view> arguments;
  // A text of the form data(...) or mapData(...) is held to be a mapper even if its arguments are
  // wrong. It then fails instead of falling back to a literal, also for a label.
  if (!is_number && mapperArguments(text, "data", arguments)) {
    _mapper = Mapper::Data;
    if (arguments.size() != 1 || arguments[0].empty()) return false;
    _field.assign(arguments[0]);
    return true;
  }
  if (!is_number && mapperArguments(text, "mapData", arguments)) {
    _mapper = Mapper::MapData;
    const Type type = typeOf(property);
    ValueSyntax::ValueError error;
    // Only colours, lengths and opacities have values in between, so shapes and texts cannot use
    // mapData.
    if (arguments.size() != 5 || arguments[0].empty() || (type != Type::Color && type != Type::Length && type != Type::Opacity))
      return false;
    _field.assign(arguments[0]);
    // Both ends are read as literals of the property itself, so an opacity mapped up to 2 is
    // refused here and not once for each element.
    return ValueSyntax::parseDouble(arguments[1], _low, error) && ValueSyntax::parseDouble(arguments[2], _high, error) &&
           literal(arguments[3], false, _from) && literal(arguments[4], false, _to);
  }
  _mapper = Mapper::Literal;
  return literal(text, is_number, _value);
}

bool CytoscapeDeclaration::mapped(const CytoscapeData& data, CytoscapeValue& value) const {
  std::string field;
  if (!data.text(_field, field)) return false;
  // The field's text is judged like a string in the style, so "red" in the data works for a
  // colour.
  if (_mapper == Mapper::Data) return literal(field, false, value);
  // The number's place between low and high becomes t, held to 0 to 1. For mapData(w, 0, 10, 20,
  // 60) a w of 5 gives t 0.5 and the value 40, and a w of 15 gives 60. A low above high works too
  // and maps downwards. If both are equal, t is 0 and the from value is used, which avoids
  // dividing by zero.
  double number = 0;
  ValueSyntax::ValueError error;
  if (!ValueSyntax::parseDouble(field, number, error)) return false;
  // Below low the from value, above high the to value, as Cytoscape.js maps.
  const double t = _high == _low ? 0 : std::clamp((number - _low) / (_high - _low), 0.0, 1.0);
  // Only the member that fits the property's type is written; the others keep what the caller had
  // in them.
  if (typeOf(_property) == Type::Color) {
    value.color = vlm::Color(between(_from.color.getR(), _to.color.getR(), t),
                             between(_from.color.getG(), _to.color.getG(), t),
                             between(_from.color.getB(), _to.color.getB(), t),
                             between(_from.color.getA(), _to.color.getA(), t));
  } else {
    value.number = _from.number + (_to.number - _from.number) * t;
  }
  return true;
}

bool CytoscapeDeclaration::valueFor(const CytoscapeData& data, CytoscapeValue& value) const {
  // A literal is the same for each element and needs no data, so only the two mappers can return
  // false here.
  if (_mapper != Mapper::Literal) return mapped(data, value);
  value = _value;
  return true;
}
