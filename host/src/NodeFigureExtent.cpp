#include "NodeFigureExtent.h"

#include <cmath>
#include <cstddef>

namespace vlm {

namespace {

struct Point {
  double x, y;
};

// The figures' corners, in parts of the half width and the half height
// from the node's centre, y up: the point lists the SVG export writes.
constexpr Point box[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
constexpr Point triangle[] = {{0, 1}, {1, -1}, {-1, -1}};
constexpr Point diamond[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Point hexagon[] = {{0, 1}, {1, 0.5}, {1, -0.5}, {0, -1}, {-1, -0.5}, {-1, 0.5}};
constexpr Point pentagon[] = {{0, 1}, {1, 0.3}, {0.5, -1}, {-0.5, -1}, {-1, 0.3}};
constexpr Point upright_bar[] = {{-0.25, 1}, {0.25, 1}, {0.25, -1}, {-0.25, -1}};
constexpr Point crossbar[] = {{-1, 0.25}, {1, 0.25}, {1, -0.25}, {-1, -0.25}};
// The tree's crown and trunk stay upright and have no border; only its
// ball, a tenth of the node's size below its top, turns and has one.
constexpr Point crown[] = {{0, 0.8}, {0.8, -0.5}, {-0.8, -0.5}};
constexpr Point trunk[] = {{-0.25, -0.5}, {0.25, -0.5}, {0.25, -1}, {-0.25, -1}};
constexpr Point ball_centre = {0, 0.9};
constexpr Point ball_radii = {0.1, 0.1};

// SVG's default stroke-miterlimit: a corner's join is mitred while the
// miter stays within this many border widths, bevelled beyond.
constexpr double miter_limit = 4;

// Points of a node's figures, turned with the node or upright.
class Frame {
public:
  explicit Frame(const NodePlacement& node) : _node(node) {
    const double r = std::isfinite(node.degrees) ? node.degrees * (3.14159265358979323846 / 180.0) : 0.0;
    _cos = r == 0 ? 1 : std::cos(r);
    _sin = r == 0 ? 0 : std::sin(r);
  }

  Point at(Point part, bool turned) const {
    const double dx = part.x * _node.w, dy = part.y * _node.h;
    if (!turned) return {_node.x + dx, _node.y + dy};
    return {_node.x + dx * _cos - dy * _sin, _node.y + dx * _sin + dy * _cos};
  }
  // The half extents of an ellipse of these radii once turned.
  Point turnedRadii(double rx, double ry) const {
    if (_sin == 0) return {rx, ry};
    return {std::sqrt(rx * rx * _cos * _cos + ry * ry * _sin * _sin),
            std::sqrt(rx * rx * _sin * _sin + ry * ry * _cos * _cos)};
  }

private:
  const NodePlacement& _node;
  double _cos, _sin;
};

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// A convex polygon stroked half_stroke to each side of its outline: each
// corner adds the ends of its two sides' offsets and, where the miter is
// within the limit, its tip.
template <size_t N>
void addPolygon(Extent& extent, const Frame& frame, const Point (&parts)[N], bool turned, double half_stroke) {
  Point corners[N];
  for (size_t i = 0; i < N; ++i) corners[i] = frame.at(parts[i], turned);
  if (half_stroke == 0) {
    for (const Point& c : corners) extent.add(c.x, c.y, 0, 0);
    return;
  }
  double twice_area = 0;
  for (size_t i = 0; i < N; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % N];
    twice_area += a.x * b.y - b.x * a.y;
  }
  // Without an inside to tell the outward side, no join reaches farther than the limit.
  if (twice_area == 0 || !std::isfinite(twice_area)) {
    for (const Point& c : corners) extent.add(c.x, c.y, miter_limit * half_stroke, miter_limit * half_stroke);
    return;
  }
  // The outward normal of the side from each corner to the next; none for a side of no length.
  const double outward = twice_area > 0 ? 1 : -1;
  Point normals[N];
  bool sides[N];
  for (size_t i = 0; i < N; ++i) {
    const double dx = corners[(i + 1) % N].x - corners[i].x, dy = corners[(i + 1) % N].y - corners[i].y;
    const double l = length(dx, dy);
    sides[i] = l > 0;
    normals[i] = sides[i] ? Point{outward * dy / l, -outward * dx / l} : Point{0, 0};
  }
  for (size_t i = 0; i < N; ++i) {
    const Point& corner = corners[i];
    const size_t before = (i + N - 1) % N;
    if (!sides[before] || !sides[i]) {
      extent.add(corner.x, corner.y, miter_limit * half_stroke, miter_limit * half_stroke);
      continue;
    }
    const Point& n1 = normals[before];
    const Point& n2 = normals[i];
    extent.add(corner.x + half_stroke * n1.x, corner.y + half_stroke * n1.y, 0, 0);
    extent.add(corner.x + half_stroke * n2.x, corner.y + half_stroke * n2.y, 0, 0);
    // The miter's tip lies along n1 + n2, whose length is twice the sine of
    // half the corner's angle; the miter is the half stroke over that sine.
    const Point m = {n1.x + n2.x, n1.y + n2.y};
    const double m2 = m.x * m.x + m.y * m.y;
    if (m2 > 0 && 4 / m2 <= miter_limit * miter_limit * (1 + 1e-9)) {
      const double reach = 2 * half_stroke / m2;
      extent.add(corner.x + reach * m.x, corner.y + reach * m.y, 0, 0);
    }
  }
}

void addEllipse(Extent& extent, const Frame& frame, Point centre_part, double rx, double ry, double half_stroke) {
  const Point centre = frame.at(centre_part, true);
  const Point half = frame.turnedRadii(std::fabs(rx), std::fabs(ry));
  extent.add(centre.x, centre.y, half.x + half_stroke, half.y + half_stroke);
}

}  // namespace

void addNodeFigures(Extent& extent, GlyphOutline outline, const NodePlacement& node) {
  const Frame frame(node);
  const double half = node.border / 2;
  switch (outline) {
    case GlyphOutline::ellipse:
      return addEllipse(extent, frame, {0, 0}, node.w, node.h, half);
    case GlyphOutline::circle_of_width:
      return addEllipse(extent, frame, {0, 0}, node.w, node.w, half);
    case GlyphOutline::box:
      return addPolygon(extent, frame, box, true, half);
    case GlyphOutline::triangle:
      return addPolygon(extent, frame, triangle, true, half);
    case GlyphOutline::diamond:
      return addPolygon(extent, frame, diamond, true, half);
    case GlyphOutline::hexagon:
      return addPolygon(extent, frame, hexagon, true, half);
    case GlyphOutline::pentagon:
      return addPolygon(extent, frame, pentagon, true, half);
    case GlyphOutline::cross:
      addPolygon(extent, frame, upright_bar, true, half);
      return addPolygon(extent, frame, crossbar, true, half);
    case GlyphOutline::tree:
      addPolygon(extent, frame, crown, false, 0);
      addPolygon(extent, frame, trunk, false, 0);
      return addEllipse(extent, frame, ball_centre, ball_radii.x * node.w, ball_radii.y * node.h, half);
  }
}

}  // namespace vlm
