#ifndef SVGFIGURES_H
#define SVGFIGURES_H

#include <cstddef>

#include <QString>

/// What each glyph and edge shape is drawn with: the figures a name gets and
/// the corners of their outlines as fractions of the node's half extents.
/// The export and the benchmark's reference writers draw from this alone.
namespace SvgFigures {

/// The figures a glyph name gets, one bit each, in drawing order.
enum Figure : unsigned {
  ellipse_figure = 1u << 0,
  polygon_figure = 1u << 1,
  rect_figure = 1u << 2,
  tree_composite = 1u << 3,
  ring_composite = 1u << 4,
  cross_composite = 1u << 5,
  fallback_circle = 1u << 6,
};

/// A corner: the centre moved by fractions of the half extents.
struct Corner {
  double across, up;
};

enum class Precision {
  /// A coordinate moved by a whole half extent, or not at all, stays in
  /// double; one moved by any other fraction is rounded to single precision.
  whole_in_double,
  /// Every coordinate is rounded to single precision.
  single,
};

struct Outline {
  const Corner* corners;
  size_t count;
  Precision precision;

  const Corner* begin() const { return corners; }
  const Corner* end() const { return corners + count; }
};

/// What one glyph name is drawn with.
struct Glyph {
  unsigned figures;
  /// The outline of its polygon figure.
  const Outline* polygon;
  /// Whether its rect figure has rounded corners.
  bool rounded;
};

/// The figures of any glyph name, known to this writer or not.
Glyph glyphOf(const QString& name);

/// Whether an edge of this shape is a curve through its bends rather than straight segments.
bool curvedEdge(const QString& shape);

/// The composites' outlines, every coordinate in single precision.
extern const Outline tree_crown, tree_trunk, cross_upright, cross_bar;
/// The tree's ball, in single precision: its centre, and its radii as a fraction of the half extents.
constexpr Corner tree_ball_centre{0, 0.9};
constexpr double tree_ball_radius = 0.1;
/// The ring's hole: radii the node's divided by this, in single precision.
constexpr float ring_hole_divisor = 3;
/// A rounded rect's corner radii: the half extents divided by this, in double.
constexpr double corner_radius_divisor = 10.0;

/// One coordinate of a corner about the centre.
inline double coordinate(double centre, double fraction, double half, Precision precision) {
  if (fraction == 0) return precision == Precision::single ? double(float(centre)) : centre;
  const bool whole = fraction == 1 || fraction == -1;
  const double moved = fraction == 1 ? centre + half : fraction == -1 ? centre - half : centre + fraction * half;
  return whole && precision == Precision::whole_in_double ? moved : double(float(moved));
}

}  // namespace SvgFigures

#endif
