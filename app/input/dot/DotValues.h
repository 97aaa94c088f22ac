#ifndef DOTVALUES_H
#define DOTVALUES_H

#include <cstdint>
#include <string_view>

#include "DotAttributes.h"
#include "input/drawing/ValueSyntax.h"

struct DotShape;

/// The attributes the drawing reads, and how each of their values reads:
/// numbers, counts, Graphviz's booleans, styles and shapes.
namespace DotValues {

/// What an attribute gives the drawing.
enum class Role : uint8_t {
  Unknown,
  None,
  Pos,
  Width,
  Height,
  Shape,
  Sides,
  Regular,
  FixedSize,
  Style,
  Color,
  FillColor,
  FontColor,
  PenColor,
  BgColor,
  ColorScheme,
  PenWidth,
  FontSize,
  Label,
  Peripheries,
  Orientation,
  Bb,
};

/// The role of an attribute of that kind and name; None for one the drawing passes over.
Role roleOf(DotKind kind, std::string_view name);

/// What a style gives.
enum StyleFlag : uint8_t { filled = 1, invisible = 2, rounded = 4, bold = 8 };

/// The largest length a value may give.
constexpr float largest_length = 1e30f;

/// One value as read.
struct Value {
  float number = 0;
  int integer = 0;
  uint8_t style = 0;
  /// A style's setlinewidth(W); -1 without one.
  float line_width = -1;
  const DotShape* shape = nullptr;
  /// The shape's name is none Graphviz knows: the shape is a box, as Graphviz draws it.
  bool unknown_shape = false;
};

/// Reads the value of a role that is a length, an angle, a count, a
/// boolean, a style or a shape; false with the fault and its offset.
bool read(Role role, std::string_view text, Value& value, ValueSyntax::ValueError& error);

/// Whether a value is empty or blank: the attribute's default.
bool blank(std::string_view text);

}  // namespace DotValues

#endif
