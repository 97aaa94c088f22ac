#ifndef DOTGEOMETRY_H
#define DOTGEOMETRY_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Vec3f.h>

#include "input/drawing/ValueSyntax.h"

/// Positions, boxes and edge routes as Graphviz writes them, in points.
namespace DotGeometry {

/// A node's pos: "x,y" or "x,y,z", maybe pinned with a trailing "!".
bool parseNodePos(std::string_view text, float& x, float& y, ValueSyntax::ValueError& error);
/// A graph's or cluster's bb: "llx,lly,urx,ury".
bool parseBox(std::string_view text, float box[4], ValueSyntax::ValueError& error);
/// An edge's pos: splines separated by ";", each "[s,x,y] [e,x,y] p0 p1 ...
/// p3n", the 3n+1 control points of n cubic Bézier pieces; the points of
/// the first spline, x and y after each other, into points.
bool parseEdgePos(std::string_view text, std::vector<float>& points, ValueSyntax::ValueError& error);

/// Points given as numbers (DotAttribute::points), read as their text
/// would be: a node's pos of one point, an edge's of a spline of 3n+1;
/// false where the text must be read for its fault.
bool nodePosOfPoints(const double* points, size_t count, float& x, float& y);
bool edgePosOfPoints(const double* points, size_t count, std::vector<float>& read);
/// Their text: "x,y x,y ...", each number the shortest that reads back as it.
std::string pointsText(const double* points, size_t count);

/// How the export draws a route: its edge shape and bends.
struct DrawnRoute {
  bool curved = false;
  std::vector<vlm::Coord> bends;
};

/// The bends that draw a route of cubic pieces (count points, x and y
/// after each other) from the source's centre to the target's within
/// tolerance of it: none when the route runs straight between the two
/// centres; a polyline through its corners when its pieces are straight;
/// otherwise a chain of quadratic Bézier pieces, as the export draws
/// "Bezier Curve", with straight pieces from the centres to its ends.
DrawnRoute drawnRoute(const float* points, size_t count, vlm::Coord source, vlm::Coord target, double tolerance);

}  // namespace DotGeometry

#endif
