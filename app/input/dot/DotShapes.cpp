/*
 * Maps each shape name to a host glyph, a rotation and a set of trait bits, all in one constant
 * table. Lookups by name, the two fallback shapes and the full listing all read that table, while
 * polygonGlyph() picks a glyph from a number of sides without it. Shapes that have no glyph of
 * their own share a near one, such as the octagon with the hexagon.
 */
#include "DotShapes.h"

#include <iterator>

namespace {

using ShapeNames::Glyph;
// Short forms for the rows below and for polygonGlyph(); Star, Cylinder and Cube, used in one row
// each, are written out there.
constexpr Glyph circle = Glyph::Circle;
constexpr Glyph square = Glyph::Square;
constexpr Glyph rounded = Glyph::RoundedBox;
constexpr Glyph triangle = Glyph::Triangle;
constexpr Glyph diamond = Glyph::Diamond;
constexpr Glyph pentagon = Glyph::Pentagon;
constexpr Glyph hexagon = Glyph::Hexagon;

using T = DotShape::Trait;
// Traits are bits joined with |, and a row's sum must fit in uint8_t: plain has 2 + 64 + 32 = 98.
constexpr uint8_t box_traits = T::box_like;

// Every shape of Graphviz's shape list, in its order; the one list the
// reader and the documentation's table are made from.
constexpr DotShape shapes[] = {
    {"box", square, 0, box_traits},
    {"polygon", square, 0, T::by_sides},
    {"ellipse", circle, 0, 0},
    {"oval", circle, 0, 0},
    {"circle", circle, 0, T::regular},
    {"point", circle, 0, T::regular | T::point},
    {"egg", circle, 0, 0},
    {"triangle", triangle, 0, 0},
    {"plaintext", square, 0, T::no_border | box_traits},
    {"plain", square, 0, T::no_border | T::fits_label | box_traits},
    {"diamond", diamond, 0, 0},
    {"trapezium", square, 0, 0},
    {"parallelogram", square, 0, 0},
    {"house", pentagon, 0, 0},
    {"pentagon", pentagon, 0, 0},
    {"hexagon", hexagon, 0, 0},
    {"septagon", hexagon, 0, 0},
    {"octagon", hexagon, 0, 0},
    {"doublecircle", circle, 0, T::regular},
    {"doubleoctagon", hexagon, 0, 0},
    {"tripleoctagon", hexagon, 0, 0},
    {"invtriangle", triangle, 180, 0},
    {"invtrapezium", square, 0, 0},
    {"invhouse", pentagon, 180, 0},
    {"Mdiamond", diamond, 0, 0},
    {"Msquare", square, 0, T::regular | box_traits},
    {"Mcircle", circle, 0, T::regular},
    {"rect", square, 0, box_traits},
    {"rectangle", square, 0, box_traits},
    {"square", square, 0, T::regular | box_traits},
    {"star", Glyph::Star, 0, 0},
    {"none", square, 0, T::no_border | box_traits},
    {"underline", square, 0, box_traits},
    {"cylinder", Glyph::Cylinder, 0, 0},
    {"note", square, 0, box_traits},
    {"tab", square, 0, box_traits},
    {"folder", square, 0, box_traits},
    {"box3d", Glyph::Cube, 0, 0},
    {"component", square, 0, box_traits},
    {"promoter", square, 0, 0},
    {"cds", square, 0, 0},
    {"terminator", square, 0, 0},
    {"utr", square, 0, 0},
    {"primersite", square, 0, 0},
    {"restrictionsite", square, 0, 0},
    {"fivepoverhang", square, 0, 0},
    {"threepoverhang", square, 0, 0},
    {"noverhang", square, 0, 0},
    {"assembly", square, 0, 0},
    {"signature", square, 0, 0},
    {"insulator", square, 0, 0},
    {"ribosite", square, 0, 0},
    {"rnastab", square, 0, 0},
    {"proteasesite", square, 0, 0},
    {"proteinstab", square, 0, 0},
    {"rpromoter", square, 0, 0},
    {"rarrow", square, 0, 0},
    {"larrow", square, 0, 0},
    {"lpromoter", square, 0, 0},
    {"record", square, 0, T::record | box_traits},
    {"Mrecord", rounded, 0, T::record},
};

// Names are exact, as Graphviz takes them.
constexpr ShapeNames::Dialect<DotShape> dot_shapes(shapes, ShapeNames::Comparison::Exact);

}  // namespace

namespace DotShapes {

// Letter case counts: "box" is found and "Box" is not, and "record" and "Mrecord" are different
// shapes.
const DotShape* find(std::string_view name) { return ShapeNames::find(dot_shapes, name); }

// These two go by position, so box must stay the first row and ellipse the third when the table is
// edited.
const DotShape& box() { return shapes[0]; }
const DotShape& ellipse() { return shapes[2]; }

const DotShape* table(size_t& count) {
  // Taken from the array itself, so an added row is counted without a change here.
  count = std::size(shapes);
  return shapes;
}

// Agrees with the named rows: 3 gives the triangle, 5 the pentagon, and 6 to 8 the hexagon that
// septagon and octagon also use. From 9 sides on a polygon is shown as a circle, and so is any
// number below 3, zero and negative ones included.
Glyph polygonGlyph(int sides) {
  if (sides < 3) return circle;
  if (sides == 3) return triangle;
  if (sides == 4) return square;
  if (sides == 5) return pentagon;
  if (sides <= 8) return hexagon;
  return circle;
}

}  // namespace DotShapes
