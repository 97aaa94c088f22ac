#ifndef DOTSHAPES_H
#define DOTSHAPES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/drawing/ShapeNames.h"

/// Graphviz's node shapes and the glyph of the host nearest to each.
struct DotShape {
  /// What draws a shape apart from its glyph.
  enum Trait : uint8_t {
    /// As wide as it is high (circle, square, point).
    regular = 1,
    /// No border unless peripheries asks for one (plaintext, plain, none).
    no_border = 2,
    /// A small disc, always filled, without a label (point).
    point = 4,
    /// The label is a record of fields (record, Mrecord).
    record = 8,
    /// The glyph follows the number of sides (polygon).
    by_sides = 16,
    /// A box shape, which style=rounded draws with round corners.
    box_like = 32,
    /// As large as its label, whatever width and height say (plain).
    fits_label = 64,
  };

  const char* name;
  ShapeNames::Glyph glyph;
  /// The glyph turned by this many degrees (invtriangle, invhouse).
  float rotation;
  uint8_t traits;

  bool has(Trait trait) const { return (traits & trait) != 0; }
};

namespace DotShapes {

/// The shape of that name (names are exact, as Graphviz takes them);
/// nullptr for a name Graphviz does not know.
const DotShape* find(std::string_view name);
/// What Graphviz draws for a name it does not know, and without a shape.
const DotShape& box();
const DotShape& ellipse();
/// The shapes, in the order of the table.
const DotShape* table(size_t& count);
/// The glyph of a polygon of that many sides.
ShapeNames::Glyph polygonGlyph(int sides);

}  // namespace DotShapes

#endif
