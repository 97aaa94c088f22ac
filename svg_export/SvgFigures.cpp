/*
 * Decides which figures stand for a glyph name and which edge shapes are curves. glyphOf combines
 * a set of figure bits, a polygon outline and the rounded flag into one Glyph, which the document
 * writer goes through bit by bit. The tests mix substring search in joined name lists with exact
 * comparison, so changing a name or a list can alter the result for other names too.
 */
#include "SvgFigures.h"

namespace SvgFigures {

namespace {

// The glyph names this writer knows.
const QString cir = QStringLiteral("2D - Circle");
const QString bill = QStringLiteral("2D - Billboard");
const QString cross = QStringLiteral("2D - Cross");
const QString diamond = QStringLiteral("2D - Diamond");
const QString hexagone = QStringLiteral("2D - Hexagone");
const QString pentagone = QStringLiteral("2D - Pentagone");
const QString ring = QStringLiteral("2D - Ring");
const QString rbox = QStringLiteral("2D - Rounded Box");
const QString square = QStringLiteral("2D - Square");
const QString triangle = QStringLiteral("2D - Triangle");
const QString window = QStringLiteral("2D - Window");
const QString tree = QStringLiteral("3D - ChristmasTree");
const QString cone = QStringLiteral("3D - Cone");
const QString cube = QStringLiteral("3D - Cube");
const QString cubeo = QStringLiteral("3D - Cube OutLined");
const QString cubeot = QStringLiteral("3D - Cube OutLined Transparent");
const QString cyl = QStringLiteral("3D - Cylinder");
const QString hcyl = QStringLiteral("3D - Half Cylinder");
const QString sphere = QStringLiteral("3D - Sphere");

// Joined without separators: the substring tests on them also match
// fragments, texts across a seam and the empty name.
const QString complete_list = cir + bill + cross + diamond + hexagone + pentagone + ring + rbox + square +
                              triangle + window + tree + cone + cube + cubeo + cubeot + cyl + hcyl + sphere;
const QString list_ellipse = cir + cone + cyl + hcyl + sphere;
const QString list_polygone = bill + cubeo + cubeot + triangle + pentagone + hexagone + diamond + window;

// The edge-shape names drawn as curves.
const QString bcurve = QStringLiteral("Bezier Curve");
const QString cubicspline = QStringLiteral("Cubic B-Spline");

// Corners are offsets from the node's centre in half extents, with y pointing up. For a node at
// (10,20) with half extents 4 and 2, the hexagon's {1, 0.5} lies at (14,21).
constexpr Corner triangle_corners[] = {{0, 1}, {1, -1}, {-1, -1}};
constexpr Corner hexagon_corners[] = {{0, 1}, {1, 0.5}, {1, -0.5}, {0, -1}, {-1, -0.5}, {-1, 0.5}};
constexpr Corner pentagon_corners[] = {{0, 1}, {1, 0.3}, {0.5, -1}, {-0.5, -1}, {-1, 0.3}};
constexpr Corner diamond_corners[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// The node box.
constexpr Corner box_corners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
// The crown's base and the trunk's top share the height -0.5, so the two meet without a gap;
// change them together.
constexpr Corner crown_corners[] = {{0, 0.8}, {0.8, -0.5}, {-0.8, -0.5}};
constexpr Corner trunk_corners[] = {{-0.25, -0.5}, {0.25, -0.5}, {0.25, -1}, {-0.25, -1}};
// Each bar spans the box in one direction and a quarter of it in the other, from -0.25 to 0.25 out
// of -1 to 1.
constexpr Corner upright_corners[] = {{-0.25, 1}, {0.25, 1}, {0.25, -1}, {-0.25, -1}};
constexpr Corner bar_corners[] = {{-1, 0.25}, {1, 0.25}, {1, -0.25}, {-1, -0.25}};

// Takes the number of corners from the array's type, so adding a corner above needs no count
// changed here.
template <size_t n>
constexpr Outline outline(const Corner (&corners)[n], Precision precision) {
  return Outline{corners, n, precision};
}

const Outline triangle_outline = outline(triangle_corners, Precision::whole_in_double);
const Outline hexagon_outline = outline(hexagon_corners, Precision::whole_in_double);
const Outline pentagon_outline = outline(pentagon_corners, Precision::whole_in_double);
const Outline diamond_outline = outline(diamond_corners, Precision::whole_in_double);
const Outline box_outline = outline(box_corners, Precision::whole_in_double);

// The name is searched for in the list, not the other way round, and case is ignored, unlike in
// the == tests.
bool containedIn(const QString& list, const QString& type) { return list.contains(type, Qt::CaseInsensitive); }

// Independent tests: a name may get several figures, or none.
unsigned glyphTests(const QString& type) {
  // "3D - Cube" shows how bits add up: it is a fragment of "3D - Cube OutLined" in list_polygone,
  // which sets polygon_figure, and it equals cube, which sets rect_figure. The writer then draws
  // the box polygon and the rectangle over it.
  unsigned figures = 0;
  if (containedIn(list_ellipse, type)) figures |= ellipse_figure;
  if (containedIn(list_polygone, type)) figures |= polygon_figure;
  if (type == rbox || type == square || type == cube) figures |= rect_figure;
  if (type == tree) figures |= tree_composite;
  if (type == ring) figures |= ring_composite;
  if (type == cross) figures |= cross_composite;
  if (!containedIn(complete_list, type)) figures |= fallback_circle;
  return figures;
}

// The box is the answer for billboard, window and the outlined cubes, and equally for names that
// are no polygon, so the pointer is never null.
const Outline* polygonOutline(const QString& type) {
  if (type == triangle) return &triangle_outline;
  if (type == hexagone) return &hexagon_outline;
  if (type == pentagone) return &pentagon_outline;
  if (type == diamond) return &diamond_outline;
  return &box_outline;
}

}  // namespace

const Outline tree_crown = outline(crown_corners, Precision::single);
const Outline tree_trunk = outline(trunk_corners, Precision::single);
const Outline cross_upright = outline(upright_corners, Precision::single);
const Outline cross_bar = outline(bar_corners, Precision::single);

// The polygon is filled in whether or not polygon_figure is set; the bits decide if it is used.
// rounded separates the rounded box from square and cube, which share rect_figure.
Glyph glyphOf(const QString& name) { return Glyph{glyphTests(name), polygonOutline(name), name == rbox}; }

// Exact, case-sensitive match; other shapes count as straight. The answer matters only for edges
// with bends, as the writer draws the rest as plain lines.
bool curvedEdge(const QString& shape) { return shape == bcurve || shape == cubicspline; }

}  // namespace SvgFigures
