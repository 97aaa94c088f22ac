/*
 * Applies the words of Pajek's vertex and arc lines to view properties and attributes. A vertex
 * line is taken from left to right: label, coordinates, shape, then pairs of key and value; an arc
 * line has an optional weight before its pairs. Tables turn known keys into meanings, and unknown
 * keys become text attributes. Size factors and the mark for an empty shape are gathered in
 * members while a vertex is read and applied after its last parameter. A malformed number that is
 * read stops with an error, while an unknown colour is counted and warned of by finish.
 */
#include "PajekDrawing.h"

#include <optional>
#include <type_traits>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "PajekColors.h"
#include "strings/AsciiText.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/PropertyKinds.h"
#include "input/drawing/ShapeNames.h"
#include "input/drawing/ValueSyntax.h"

using ValueSyntax::ValueError;

// None marks a key that is known but has no effect here: its value is consumed and dropped. That
// differs from an unknown key, whose value is kept as an attribute.
enum class PajekDrawing::Meaning { Fill, Border, LabelColor, BorderWidth, WidthFactor, HeightFactor, EdgeColor, None };

namespace {

// Vertices and arcs have separate tables because a key can differ between them: "lc" colours a
// vertex's label but has no meaning for an arc.
struct Parameter {
  std::string_view key;
  PajekDrawing::Meaning meaning;
};

using M = PajekDrawing::Meaning;

// Pajek's parameters of a vertex, each with one value; those without a
// meaning here are passed over.
constexpr Parameter vertex_parameters[] = {
    {"ic", M::Fill},         {"bc", M::Border},        {"lc", M::LabelColor}, {"bw", M::BorderWidth},
    {"x_fact", M::WidthFactor}, {"y_fact", M::HeightFactor}, {"phi", M::None}, {"r", M::None},
    {"q", M::None},          {"la", M::None},          {"lr", M::None},       {"lphi", M::None},
    {"fos", M::None},        {"font", M::None},        {"url", M::None},      {"size", M::None},
    {"s_size", M::None},
};

// Pajek's parameters of an arc or an edge.
constexpr Parameter arc_parameters[] = {
    {"c", M::EdgeColor}, {"w", M::None},  {"p", M::None},  {"s", M::None},  {"a", M::None},   {"ap", M::None},
    {"l", M::None},      {"lp", M::None}, {"lr", M::None}, {"lphi", M::None}, {"lc", M::None}, {"la", M::None},
    {"fos", M::None},    {"font", M::None}, {"h1", M::None}, {"h2", M::None}, {"a1", M::None}, {"a2", M::None},
    {"k1", M::None},     {"k2", M::None},
};

using ShapeNames::Glyph;

struct Shape {
  std::string_view name;
  // None: no figure, the vertex is drawn without fill or border.
  std::optional<Glyph> glyph;
};

// Pajek's vertex shapes and the glyphs nearest to them.
constexpr Shape shape_table[] = {
    {"ellipse", Glyph::Circle},    {"box", Glyph::Square},  {"diamond", Glyph::Diamond},
    {"triangle", Glyph::Triangle}, {"cross", Glyph::Cross}, {"empty", std::nullopt},
};
// Pajek reads its keywords in any letter case.
constexpr ShapeNames::Dialect<Shape> pajek_shapes(shape_table, ShapeNames::Comparison::IgnoringCase);

// Null means an unknown key, not one without a meaning. A word in quotes counts as unknown, so a
// quoted "ic" becomes an attribute instead of a fill colour.
template <size_t N>
const Parameter* parameterOf(const TextField& word, const Parameter (&table)[N]) {
  if (word.quoted) return nullptr;
  for (const Parameter& parameter : table)
    if (ascii_text::sameIgnoringCase(word.text(), parameter.key)) return &parameter;
  return nullptr;
}

const Shape* shapeOf(const TextField& word) {
  return word.quoted ? nullptr : ShapeNames::find(pajek_shapes, word.text());
}

// Whether a word is written as a number: Pajek's coordinates and weights,
// also the NaN and infinities that networkx writes for a position it lacks.
bool looksNumeric(const TextField& word) {
  // Apart from the non-finite spellings, the first character decides. So "1x" counts as a number
  // and is then reported as a bad one, instead of being taken for a parameter's key.
  if (word.quoted || word.text().empty()) return false;
  const char c = word.text()[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || ValueSyntax::spellsNonFinite(word.text());
}


bool fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}

bool numberFault(const TextField& word, const ValueError& value_error, InputError& error) {
  // Moves the error from the word's start to the faulty character: a word at column 7 with its
  // fault at offset 2 is reported at column 9.
  return fail(error, {word.at.line, word.at.column + static_cast<int64_t>(value_error.offset)},
              "the number " + quoted(word.text()) + ": " + value_error.message);
}

}  // namespace

PajekDrawing::PajekDrawing(GraphBuilder& builder)
    : _builder(builder), _table(builder, {"the drawing parameters give", false}) {
  // The sizes set here are x_fact and y_fact, which are factors and not lengths.
  builder.views().hints().sizes_are_factors = true;
}

bool PajekDrawing::readNumber(const TextField& word, float& value, InputError& error) {
  ValueError value_error;
  return ValueSyntax::parseDrawingNumber(word.text(), value, value_error) || numberFault(word, value_error, error);
}

bool PajekDrawing::applyVertex(vlm::node n, const TextFieldLine& line, InputError& error) {
  DrawingViews& views = _builder.views();
  // Word 0 is the vertex's number.
  size_t i = 1;
  // The next word is the label whatever it looks like. In "3 0.5 0.5" the first 0.5 is the label,
  // which leaves an x without a y and ends in the error below.
  if (i < line.count) views.setNode<vlm::View::Label>(n, std::string(line[i++].text()));
  float coordinates[2] = {0, 0};
  size_t given = 0;
  // A third number is checked like the others but not used; the layout stays flat.
  for (; i < line.count && given < 3 && looksNumeric(line[i]); ++i, ++given) {
    float value = 0;
    if (!readNumber(line[i], value, error)) return false;
    if (given < 2) coordinates[given] = value;
  }
  if (given == 1) return fail(error, line[i - 1].at, "a vertex's x has no y after it");
  // The file's y grows downwards, so 0.2 becomes -0.2. Without coordinates no position is set.
  if (given >= 2) views.setNode<vlm::View::Layout>(n, vlm::Coord(coordinates[0], -coordinates[1], 0));
  // This and the factors below still hold the previous vertex's values, so they are reset for each
  // vertex.
  _empty = false;
  if (i < line.count)
    if (const Shape* shape = shapeOf(line[i])) {
      ++i;
      if (shape->glyph)
        views.setNode<vlm::View::Shape>(n, ShapeNames::glyphNumber(*shape->glyph));
      else
        _empty = true;
    }
  _x_fact = _y_fact = 1;
  _fact_given = false;
  // Pajek draws every vertex with a border of width 1 unless bw says otherwise.
  views.setNode<vlm::View::BorderWidth>(n, 1);
  // Comes after the default border width, so that a bw on the line replaces it.
  if (!applyParameters(n, line, i, true, error)) return false;
  // A factor that is not given stays 1: x_fact 2 alone makes the size 2 by 1.
  if (_fact_given) views.setNode<vlm::View::Size>(n, vlm::Size(_x_fact, _y_fact, 1));
  // Comes after the parameters, so that an ic or bc on the same line cannot make an empty shape
  // visible again.
  if (_empty) {
    views.setNode<vlm::View::Color>(n, vlm::Color(0, 0, 0, 0));
    views.setNode<vlm::View::BorderColor>(n, vlm::Color(0, 0, 0, 0));
  }
  return true;
}

bool PajekDrawing::applyArc(vlm::edge e, const TextFieldLine& line, size_t from, InputError& error) {
  // The weight is optional; a word that does not look like a number is already the first key.
  if (from < line.count && looksNumeric(line[from])) {
    if (!setWeight(e, line[from], error)) return false;
    ++from;
  }
  return applyParameters(e, line, from, false, error);
}

bool PajekDrawing::setWeight(vlm::edge e, const TextField& word, InputError& error) {
  // Declared with the first weight met, so a file without weights gets no such attribute from
  // here. A refusal is an error at that word.
  if (!_weight) {
    std::string problem;
    _weight = _table.declare("weight", false, true, ValueKind::Double, problem);
    if (!_weight) return fail(error, word.at, "the weight " + problem);
  }
  return set(*_weight, e, word, error);
}

bool PajekDrawing::set(const AttributeTable::Attribute& attribute, ValueTarget target, const TextField& value,
                       InputError& error) {
  // Turns an offset within the value into a place in the file, for the table's own use and for the
  // error.
  auto at = [&value](size_t offset) { return InputPosition{value.at.line, value.at.column + int64_t(offset)}; };
  ValueError value_error;
  return _table.set(attribute, target, value.text(), value_error, [&](size_t offset) { return placeText(at(offset)); }) ||
         fail(error, at(value_error.offset), value_error.message);
}

// Reads pairs of key and value up to the line's end. of_nodes chooses the table at run time and
// must agree with Element, which chooses the calls that are compiled.
template <typename Element>
bool PajekDrawing::applyParameters(Element element, const TextFieldLine& line, size_t from, bool of_nodes,
                                   InputError& error) {
  size_t i = from;
  while (i < line.count) {
    const TextField& key = line[i];
    // The time of a temporal network, [1-5] or [1-*], stands alone.
    if (!key.quoted && key.text()[0] == '[') {
      ++i;
      continue;
    }
    if (i + 1 >= line.count)
      return fail(error, key.at, "the parameter " + quoted(key.text()) + " has no value after it");
    const TextField& value = line[i + 1];
    // Steps past the pair before its meaning is known, so the pairs that are passed over need no
    // code of their own.
    i += 2;
    const Parameter* parameter = of_nodes ? parameterOf(key, vertex_parameters) : parameterOf(key, arc_parameters);
    if (!parameter) {
      if (!setExtra(element, key, value, error)) return false;
    } else if constexpr (std::is_same_v<Element, vlm::node>) {
      if (!applyVertexParameter(element, parameter->meaning, value, error)) return false;
    } else if (parameter->meaning == Meaning::EdgeColor) {
      vlm::Color color;
      if (readColor(value, color)) _builder.views().setEdge<vlm::View::Color>(element, color);
    }
  }
  return true;
}

bool PajekDrawing::applyVertexParameter(vlm::node n, Meaning meaning, const TextField& value, InputError& error) {
  DrawingViews& views = _builder.views();
  vlm::Color color;
  float number = 0;
  switch (meaning) {
    case Meaning::Fill:
      if (readColor(value, color)) views.setNode<vlm::View::Color>(n, color);
      return true;
    case Meaning::Border:
      if (readColor(value, color)) views.setNode<vlm::View::BorderColor>(n, color);
      return true;
    case Meaning::LabelColor:
      if (readColor(value, color)) views.setNode<vlm::View::LabelColor>(n, color);
      return true;
    // The three numbers share one check: 0 is allowed, a value below it is an error. The border
    // width is set at once, while the factors wait for applyVertex, as both make up one size.
    case Meaning::BorderWidth:
    case Meaning::WidthFactor:
    case Meaning::HeightFactor:
      if (!readNumber(value, number, error)) return false;
      if (number < 0) return fail(error, value.at, "the parameter's value " + quoted(value.text()) + " is below 0");
      if (meaning == Meaning::BorderWidth) {
        views.setNode<vlm::View::BorderWidth>(n, number);
        return true;
      }
      (meaning == Meaning::WidthFactor ? _x_fact : _y_fact) = number;
      _fact_given = true;
      return true;
    // No vertex key has the meaning EdgeColor; it is listed so that the switch covers the whole
    // enum.
    case Meaning::EdgeColor:
    case Meaning::None:
      return true;
  }
  return true;
}

// A name of Pajek's palette, an SVG colour name or #RRGGBB, as igraph
// writes them; another colour is passed over and counted.
bool PajekDrawing::readColor(const TextField& value, vlm::Color& color) {
  // The palette comes first because it shares names with SVG that mean other colours: "Green" is
  // (0, 255, 0) here but (0, 128, 0) in SVG.
  if (pajekColorOfName(value.text(), color)) return true;
  ValueError ignored;
  if (parseColorText(value.text(), color, ignored)) return true;
  _unknown_colors.add([&value] { return quoted(value.text()) + " at " + placeText(value.at); });
  return false;
}

bool PajekDrawing::setExtra(ValueTarget target, const TextField& key, const TextField& value, InputError& error) {
  // Kept as text, so the value of an unknown key need not follow any syntax for numbers.
  return set(_table.meet(key.text(), target.ofNodes(), ValueKind::String), target, value, error);
}

// Belongs after the last line, so that the warning about colours covers the whole file.
void PajekDrawing::finish() {
  _unknown_colors.warn(_builder, ": colours are names of Pajek's palette, SVG colour names or #RRGGBB");
  _table.finish();
}
