#ifndef FLOORFIGURES_H
#define FLOORFIGURES_H

#include <cstddef>

// What the measuring writers share: the figures each glyph number gets from
// the export's name tests, and the point lists of its polygons.
namespace floor_figures {

enum Figure : unsigned { Ellipse = 1, Box = 2, Diamond = 4, Hexagon = 8, Pentagon = 16, Triangle = 32,
                         Rect = 64, RoundedRect = 128, Tree = 256, Ring = 512, Cross = 1024, Circle = 2048 };

inline unsigned figuresOf(int glyph) {
  static const unsigned table[] = {Ellipse,  Box,     Cross,   Diamond, Hexagon, Pentagon, Ring,
                                   RoundedRect, Rect, Triangle, Box,    Tree,    Ellipse,  Box | Rect,
                                   Box,      Box,     Ellipse, Ellipse, Ellipse, Circle,   Circle};
  return glyph >= 0 && size_t(glyph) < sizeof table / sizeof *table ? table[glyph] : Ellipse;
}

/// The points of the polygon figure around (x, y) with half extents w, h,
/// appended with point(list, x, y) in the export's precision.
template <typename Text, typename AppendPoint>
void polygonPoints(Text& p, unsigned figures, double x, double y, double w, double h, AppendPoint point) {
  const double left = x - w, right = x + w, top = y + h, bottom = y - h;
  if (figures & Triangle) {
    point(p, x, top);
    point(p, right, bottom);
    point(p, left, bottom);
  } else if (figures & Hexagon) {
    const double upper = float(y + 0.5 * h), lower = float(y - 0.5 * h);
    point(p, x, top);
    point(p, right, upper);
    point(p, right, lower);
    point(p, x, bottom);
    point(p, left, lower);
    point(p, left, upper);
  } else if (figures & Pentagon) {
    const double shoulder = float(y + 0.3 * h);
    point(p, x, top);
    point(p, right, shoulder);
    point(p, float(x + 0.5 * w), bottom);
    point(p, float(x - 0.5 * w), bottom);
    point(p, left, shoulder);
  } else if (figures & Diamond) {
    point(p, x, top);
    point(p, right, y);
    point(p, x, bottom);
    point(p, left, y);
  } else {
    point(p, left, top);
    point(p, right, top);
    point(p, right, bottom);
    point(p, left, bottom);
  }
}

}  // namespace floor_figures

#endif
