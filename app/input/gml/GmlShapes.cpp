#include "GmlShapes.h"

#include "input/drawing/ShapeNames.h"
#include "input/yworks/YfilesDrawing.h"

namespace {

using ShapeNames::Glyph;

// Letter case, '_', '-' and spaces aside, yEd's types as well as the others.
constexpr ShapeNames::Comparison gml_comparison = ShapeNames::Comparison::IgnoringCaseDashesAndSpaces;

// The types that yEd's table of shapes lacks, by their name in lower case
// without '_', '-' and blanks; yEd's own types are read by that table.
constexpr ShapeNames::Name gml_type_names[] = {
    {"oval", Glyph::Circle},          {"circle", Glyph::Circle},        {"rect", Glyph::Square},
    {"box", Glyph::Square},           {"square", Glyph::Square},        {"roundrect", Glyph::RoundedBox},
    {"pentagon", Glyph::Pentagon},    {"vee", Glyph::Triangle},         {"star", Glyph::Star},
    {"cross", Glyph::Cross},
};
constexpr ShapeNames::Dialect<ShapeNames::Name> gml_types(gml_type_names, gml_comparison);

}  // namespace

int gmlGlyphOfType(std::string_view type) {
  if (const auto glyph = ShapeNames::glyphOf(gml_types, type)) return *glyph;
  return ShapeNames::glyphOf(YfilesDrawing::node_shapes.comparedAs(gml_comparison), type).value_or(-1);
}
