#include "DotGeometry.h"

#include <charconv>
#include <cmath>
#include <string>

#include "input/drawing/ValueCursor.h"

using ValueSyntax::ValueError;

namespace {

// Halvings of a cubic piece at most, so that a hostile route stays short.
constexpr int deepest_split = 6;

// One number of a position, read as a double and then narrowed. A fault of
// its form is told with what the value is; the drawing's bound is told as
// every reader tells it.
bool coordinate(ValueCursor& cursor, ValueError& error, float& value, const char* what) {
  double read = 0;
  if (!cursor.number(read, ValueSyntax::drawing_bound)) {
    if (error.message != ValueSyntax::drawing_bound.beyond) error.message += std::string(": ") + what;
    return false;
  }
  value = float(read);
  return true;
}

bool comma(ValueCursor& cursor, const char* what) {
  cursor.skipBlanks();
  return cursor.take(',') || cursor.fail(std::string("expected \",\": ") + what);
}

// x,y with an optional z, which is passed over.
bool point(ValueCursor& cursor, ValueError& error, float& x, float& y, const char* what) {
  if (!coordinate(cursor, error, x, what) || !comma(cursor, what) || !coordinate(cursor, error, y, what)) return false;
  const size_t after = cursor.position();
  cursor.skipBlanks();
  float z = 0;
  if (cursor.take(',')) return coordinate(cursor, error, z, what);
  cursor.rewind(after);
  return true;
}

// What coordinate() takes, as the double it reads.
bool withinBound(const double* points, size_t count) {
  for (size_t i = 0; i < 2 * count; ++i)
    if (!(std::fabs(points[i]) <= ValueSyntax::drawing_bound.magnitude)) return false;
  return true;
}

// "x,y" of numbers within the bound, read as point() reads it; false, with
// nothing read that counts, for anything else.
bool plainPoint(ValueCursor& cursor, float& x, float& y) {
  double read_x = 0, read_y = 0;
  if (!cursor.number(read_x) || !cursor.take(',') || !cursor.number(read_y)) return false;
  const double bound = ValueSyntax::drawing_bound.magnitude;
  if (!(std::fabs(read_x) <= bound && std::fabs(read_y) <= bound)) return false;
  x = float(read_x);
  y = float(read_y);
  return true;
}

// The route Graphviz writes most, one spline of points split by single
// blanks and nothing else, read in one pass; false where the text is read
// again the long way, for its other forms and its faults.
bool plainRoute(std::string_view text, std::vector<float>& points) {
  ValueError ignored;
  ValueCursor cursor(text, ignored);
  points.clear();
  for (;;) {
    float x, y;
    if (!plainPoint(cursor, x, y)) return false;
    points.push_back(x);
    points.push_back(y);
    if (cursor.atEnd()) break;
    if (!cursor.take(' ')) return false;
  }
  const size_t count = points.size() / 2;
  return count >= 4 && (count - 1) % 3 == 0;
}

struct Point {
  double x, y;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
Point mid(Point a, Point b) { return 0.5 * (a + b); }

// The distance of p from the segment from a to b.
double distance(Point p, Point a, Point b) {
  const Point ab = b - a, ap = p - a;
  const double length2 = ab.x * ab.x + ab.y * ab.y;
  double t = length2 > 0 ? (ap.x * ab.x + ap.y * ab.y) / length2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  const Point off = ap - t * ab;
  return std::hypot(off.x, off.y);
}

vlm::Coord coord(Point p) { return vlm::Coord(float(p.x), float(p.y), 0); }

// The quadratic pieces within tolerance of one cubic piece, as pairs of
// control point and end: the quadratic whose control point is
// (3 (p1 + p2) - p0 - p3) / 4 is off the cubic by at most
// sqrt(3) / 36 |p3 - 3 p2 + 3 p1 - p0|, and a halving cuts that by eight.
void addQuadratics(Point p0, Point p1, Point p2, Point p3, double tolerance, int depth,
                   std::vector<vlm::Coord>& bends) {
  const Point d = p3 - 3 * p2 + 3 * p1 - p0;
  const double error = std::sqrt(3.0) / 36 * std::hypot(d.x, d.y);
  if (error <= tolerance || depth >= deepest_split) {
    bends.push_back(coord(0.25 * (3 * (p1 + p2) - p0 - p3)));
    bends.push_back(coord(p3));
    return;
  }
  const Point a = mid(p0, p1), b = mid(p1, p2), c = mid(p2, p3);
  const Point ab = mid(a, b), bc = mid(b, c), m = mid(ab, bc);
  addQuadratics(p0, a, ab, m, tolerance, depth + 1, bends);
  addQuadratics(m, bc, c, p3, tolerance, depth + 1, bends);
}

}  // namespace

namespace DotGeometry {

bool parseNodePos(std::string_view text, float& x, float& y, ValueError& error) {
  ValueError ignored;
  ValueCursor plain(text, ignored);
  if (plainPoint(plain, x, y) && plain.atEnd()) return true;
  ValueCursor cursor(text, error);
  const char* what = "a node's pos is x,y, maybe with a ! after it";
  if (!point(cursor, error, x, y, what)) return false;
  cursor.skipBlanks();
  cursor.take('!');
  cursor.skipBlanks();
  return cursor.atEnd() || cursor.fail(std::string("unexpected text after the position: ") + what);
}

bool parseBox(std::string_view text, float box[4], ValueError& error) {
  ValueCursor cursor(text, error);
  const char* what = "a bb is llx,lly,urx,ury";
  for (int i = 0; i < 4; ++i)
    if ((i > 0 && !comma(cursor, what)) || !coordinate(cursor, error, box[i], what)) return false;
  cursor.skipBlanks();
  return cursor.atEnd() || cursor.fail(std::string("unexpected text after the box: ") + what);
}

bool parseEdgePos(std::string_view text, std::vector<float>& points, ValueError& error) {
  if (plainRoute(text, points)) return true;
  ValueCursor cursor(text, error);
  const char* what = "an edge's pos is [s,x,y] [e,x,y] and 3n+1 points x,y";
  points.clear();
  bool first = true;
  do {
    cursor.skipBlanks();
    const size_t start = cursor.position();
    // The ends of the arrowheads, which are not drawn.
    for (bool taken_s = false, taken_e = false;;) {
      const char c = cursor.peek();
      if ((c != 's' || taken_s) && (c != 'e' || taken_e)) break;
      (c == 's' ? taken_s : taken_e) = true;
      cursor.take(c);
      if (!cursor.take(',')) return cursor.fail(std::string("expected \",\" after ") + c + ": " + what);
      float x, y;
      if (!point(cursor, error, x, y, what)) return false;
      cursor.skipBlanks();
    }
    size_t count = 0;
    while (!cursor.atEnd() && cursor.peek() != ';') {
      float x, y;
      if (!point(cursor, error, x, y, what)) return false;
      if (first) {
        points.push_back(x);
        points.push_back(y);
      }
      ++count;
      cursor.skipBlanks();
    }
    if (count < 4 || (count - 1) % 3 != 0)
      return cursor.failAt(start, "this spline has " + std::to_string(count) +
                                    " points; a spline of cubic Bézier pieces has 3n+1 (4, 7, 10...)");
    first = false;
  } while (cursor.take(';'));
  return true;
}

bool nodePosOfPoints(const double* points, size_t count, float& x, float& y) {
  if (count != 1 || !withinBound(points, count)) return false;
  x = float(points[0]);
  y = float(points[1]);
  return true;
}

bool edgePosOfPoints(const double* points, size_t count, std::vector<float>& read) {
  if (count < 4 || (count - 1) % 3 != 0 || !withinBound(points, count)) return false;
  read.assign(points, points + 2 * count);
  return true;
}

std::string pointsText(const double* points, size_t count) {
  std::string text;
  char digits[32];
  for (size_t i = 0; i < 2 * count; ++i) {
    if (i > 0) text += i % 2 ? ',' : ' ';
    text.append(digits, std::to_chars(digits, digits + sizeof digits, points[i]).ptr);
  }
  return text;
}

DrawnRoute drawnRoute(const float* points, size_t count, vlm::Coord source, vlm::Coord target, double tolerance) {
  DrawnRoute route;
  std::vector<Point> p(count);
  for (size_t i = 0; i < count; ++i) p[i] = {points[2 * i], points[2 * i + 1]};
  const Point s{source.getX(), source.getY()}, t{target.getX(), target.getY()};
  auto near = [&](Point q, Point a, Point b) { return distance(q, a, b) <= tolerance; };
  if (std::hypot(t.x - s.x, t.y - s.y) > tolerance) {
    bool straight = true;
    for (const Point& q : p) straight = straight && near(q, s, t);
    if (straight) return route;
  }
  bool pieces_straight = true;
  for (size_t i = 0; i + 3 < count; i += 3)
    pieces_straight = pieces_straight && near(p[i + 1], p[i], p[i + 3]) && near(p[i + 2], p[i], p[i + 3]);
  if (pieces_straight) {
    // The corners, but those on the line between their neighbours.
    Point before = s;
    for (size_t i = 0; i < count; i += 3) {
      const Point after = i + 3 < count ? p[i + 3] : t;
      if (near(p[i], before, after)) continue;
      route.bends.push_back(coord(p[i]));
      before = p[i];
    }
    return route;
  }
  route.curved = true;
  // The export's chain of quadratic pieces: from the source's centre
  // straight to the route's start (its control point at that end), along
  // the route, and straight on to the target's centre.
  route.bends.push_back(coord(p[0]));
  route.bends.push_back(coord(p[0]));
  for (size_t i = 0; i + 3 < count; i += 3) addQuadratics(p[i], p[i + 1], p[i + 2], p[i + 3], tolerance, 0, route.bends);
  route.bends.push_back(coord(p[count - 1]));
  return route;
}

}  // namespace DotGeometry
