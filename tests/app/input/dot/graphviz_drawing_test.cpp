// Our drawing of a DOT file against the one `neato -n2 -Tsvg` makes of the
// same file: under one similarity, every node stands where Graphviz draws
// it and has Graphviz's fill, and every edge runs along Graphviz's route.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vlm/Graph.h>

#include "input/bytes/ByteSource.h"
#include "input/dot/DotColors.h"
#include "input/dot/DotReader.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/PropertyKinds.h"

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// A position or a difference of two positions, in whichever page's coordinates the caller works.
struct Point {
  double x = 0, y = 0;
};

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double length(Point p) { return std::hypot(p.x, p.y); }

double distanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a, ap = p - a;
  const double l2 = ab.x * ab.x + ab.y * ab.y;
  // The foot of the perpendicular is kept within the segment. For a = 0,0, b = 10,0 and p = 13,4
  // the raw value 1.3 becomes 1, so the distance is measured to b and is 5. A segment of no length
  // uses a, which also avoids a division by zero.
  const double t = l2 > 0 ? std::fmax(0, std::fmin(1, (ap.x * ab.x + ap.y * ab.y) / l2)) : 0;
  return length({ap.x - t * ab.x, ap.y - t * ab.y});
}

// The distance to the nearest segment. A single point has no segment and is measured directly; an
// empty line gives infinity, which fails every check against a tolerance.
double distanceToLine(Point p, const std::vector<Point>& line) {
  double best = INFINITY;
  for (size_t i = 0; i + 1 < line.size(); ++i) best = std::fmin(best, distanceToSegment(p, line[i], line[i + 1]));
  if (line.size() == 1) best = length(p - line[0]);
  return best;
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  std::string text() const {
    // With alpha 0 the colour itself does not matter, so our "#D3D3D300" and Graphviz's "none"
    // give the same text and compare as equal fills.
    return a == 0 ? "none" : "rgba(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," +
                                 std::to_string(a) + ")";
  }
};

// An SVG transform of translations, scales and (zero) rotations, applied to a point.
struct Transform {
  double sx = 1, sy = 1, tx = 0, ty = 0;
  // Scale first, then shift. parseTransform keeps its running total in this form.
  Point operator()(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
};

// The transform list as SVG applies it: the last one first.
Transform parseTransform(const QString& text) {
  Transform total;
  const QRegularExpression part("(translate|scale|rotate)\\(([^)]*)\\)");
  std::vector<std::pair<QString, std::vector<double>>> parts;
  for (auto it = part.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    std::vector<double> values;
    for (const QString& v : match.captured(2).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts))
      values.push_back(v.toDouble());
    parts.push_back({match.captured(1), values});
  }
  // Going backwards, "scale(2) translate(3,4)" first shifts by 3,4 and then doubles, which gives a
  // scale of 2 and a shift of 6,8. Reading forwards would leave the shift at 3,4. A rotate entry
  // is passed over, so only a turn by zero is represented correctly.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    const auto& values = it->second;
    if (it->first == "translate") {
      total.tx += values.at(0);
      // SVG lets translate leave out its second value, which then is 0, while a scale with one
      // value uses it for both axes.
      total.ty += values.size() > 1 ? values[1] : 0;
    } else if (it->first == "scale") {
      const double sx = values.at(0), sy = values.size() > 1 ? values[1] : sx;
      // The shift gathered so far is scaled too, because this scale is applied after it.
      total = {total.sx * sx, total.sy * sy, total.tx * sx, total.ty * sy};
    }
  }
  return total;
}

std::vector<double> numbers(const QString& text) {
  std::vector<double> found;
  // Letters and separators are skipped and a minus starts a new number, so "M10,-20C30-40" gives
  // 10, -20, 30 and -40.
  const QRegularExpression number("-?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?");
  for (auto it = number.globalMatch(text); it.hasNext();) found.push_back(it.next().captured(0).toDouble());
  return found;
}

// Takes the numbers two by two and drops an odd one at the end. For the d of a path this holds
// only while its commands are absolute and made of x,y pairs, as M and C are; a relative command
// or an H would be misread.
std::vector<Point> points(const QString& text) {
  const std::vector<double> values = numbers(text);
  std::vector<Point> found;
  for (size_t i = 0; i + 1 < values.size(); i += 2) found.push_back({values[i], values[i + 1]});
  return found;
}

// A colour as an SVG attribute gives it; Graphviz names colours by their X11 names.
Rgba colorOf(const QString& fill, const QString& opacity) {
  Rgba rgba;
  // The default Rgba has alpha 0, so no fill at all is returned as fully transparent.
  if (fill.isEmpty() || fill == "none" || fill == "transparent") return rgba;
  vlm::Color color;
  ValueSyntax::ValueError error;
  if (fill.startsWith("rgb(")) {
    const std::vector<double> v = numbers(fill);
    color = vlm::Color(uint8_t(v.at(0)), uint8_t(v.at(1)), uint8_t(v.at(2)), 255);
  } else if (!DotColors::resolve(fill.toStdString(), "", color, error)) {
    // This marks the test as failed but does not stop it, so the other nodes are still compared.
    ADD_FAILURE() << "no colour " << fill.toStdString();
  }
  rgba = {color.getR(), color.getG(), color.getB(), color.getA()};
  // The opacity is a fraction and replaces the alpha of the colour: 0.501961 * 255 rounds to 128,
  // the 80 of "#11223380".
  if (!opacity.isEmpty()) rgba.a = int(std::lround(opacity.toDouble() * 255));
  return rgba;
}

// What is known of one node. centre_exact says whether centre can be relied on or is merely the
// middle of the box around its figures.
struct Figure {
  Point centre;
  bool centre_exact = false;
  // The box starts inside out, so the first point added sets both corners.
  Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  Rgba fill;
  bool has_fill = false;
};

struct Drawing {
  std::map<std::string, Figure> nodes;              // Graphviz's, by name; ours by id
  std::map<int, std::vector<Point>> edges;          // the drawn route, sampled
  // Where a curved route starts and ends: Graphviz's spline, our path's first and last bend.
  std::map<int, std::pair<Point, Point>> route_ends;
  // The box around all nodes. Only graphvizDrawing fills it, so size() means something for
  // Graphviz's drawing and not for ours.
  Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};

  void extend(Point p) {
    low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y)};
    high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y)};
  }
  double size() const { return length(high - low); }
};

void extend(Figure& figure, Point p) {
  figure.low = {std::fmin(figure.low.x, p.x), std::fmin(figure.low.y, p.y)};
  figure.high = {std::fmax(figure.high.x, p.x), std::fmax(figure.high.y, p.y)};
}

// Whether the points are the same when turned half round the middle of their box.
bool pointSymmetric(const std::vector<Point>& ps, Point middle) {
  for (const Point& p : ps) {
    const Point mirror{2 * middle.x - p.x, 2 * middle.y - p.y};
    double best = INFINITY;
    for (const Point& q : ps) best = std::fmin(best, length(q - mirror));
    if (best > 0.05) return false;
  }
  return true;
}

// Appends 33 points with both ends among them. Where pieces join, the shared point is therefore
// added twice; this makes a segment of no length, which distanceToSegment allows for.
void sampleCubic(Point p0, Point p1, Point p2, Point p3, std::vector<Point>& out) {
  for (int k = 0; k <= 32; ++k) {
    const double t = k / 32.0, u = 1 - t;
    out.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                   u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
  }
}

// The same for a curve with one control point, the kind our own paths are made of.
void sampleQuadratic(Point p0, Point p1, Point p2, std::vector<Point>& out) {
  for (int k = 0; k <= 32; ++k) {
    const double t = k / 32.0, u = 1 - t;
    out.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
  }
}

// neato -n2's SVG: node groups by their title, the first figure's fill,
// edge groups by their number (edgeN is the Nth edge made), in the page's
// coordinates.
Drawing graphvizDrawing(const std::string& svg) {
  Drawing drawing;
  std::map<QString, Rgba> gradients;
  QXmlStreamReader xml(QString::fromStdString(svg));
  Transform frame;
  std::string group_class, title;
  int edge_number = -1;
  bool figure_taken = false;
  std::map<std::string, std::vector<Point>> figure_points;
  QString gradient;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    const auto attributes = xml.attributes();
    // The transform of the outermost group applies to everything inside it. It comes before all
    // nodes and edges, so frame is set by the time the first figure is read.
    if (name == "g" && attributes.value("class") == QLatin1String("graph")) frame = parseTransform(attributes.value("transform").toString());
    if (name == "g" && (attributes.value("class") == QLatin1String("node") || attributes.value("class") == QLatin1String("edge") ||
                        attributes.value("class") == QLatin1String("cluster"))) {
      group_class = attributes.value("class").toString().toStdString();
      figure_taken = false;
      // "edge3" loses its four letters and one is taken off, giving 2, to match our edge ids that
      // start at 0. Other groups get -1.
      edge_number = group_class == "edge" ? attributes.value("id").mid(4).toInt() - 1 : -1;
      continue;
    }
    if (name == "linearGradient" || name == "radialGradient") gradient = attributes.value("id").toString();
    // A gradient is represented by its first stop alone. Clearing the id makes the stops after it
    // be ignored, in line with a colour list giving its first colour.
    if (name == "stop" && !gradient.isEmpty()) {
      const QString style = attributes.value("style").toString();
      const QRegularExpression stop("stop-color:([^;]+);stop-opacity:([^;]+);");
      const auto match = stop.match(style);
      if (match.hasMatch()) gradients[gradient] = colorOf(match.captured(1), match.captured(2));
      gradient.clear();
    }
    if (name == "title") {
      // The title stands before the figures of its group and holds the node's name, with XML
      // entities already resolved.
      title = xml.readElementText().toStdString();
      continue;
    }
    const bool figure = name == "ellipse" || name == "polygon" || name == "path" || name == "polyline";
    // An edge is done once its path is taken, so its arrowheads or a second path do not count. A
    // node goes on, because all its figures are needed for its centre.
    if (!figure || (figure_taken && group_class != "node")) continue;
    if (group_class == "node" && !figure_taken) {
      // Only a node with a figure gets an entry. One that Graphviz draws as bare text is missing
      // from the map and is not compared.
      Figure& node = drawing.nodes[title];
      const QString fill = attributes.value("fill").toString();
      // Takes the id out of "url(#id)": five characters go in front and one at the end. The
      // gradient has to be defined earlier in the SVG; otherwise the lookup adds a transparent
      // colour.
      node.fill = fill.startsWith("url(#") ? gradients[fill.mid(5, fill.size() - 6)]
                                           : colorOf(fill, attributes.value("fill-opacity").toString());
      node.has_fill = true;
      figure_taken = true;
    }
    if (group_class == "node") {
      // The centre of a node is that of all its figures together, when they
      // are the same turned half round it (a box, an ellipse, a diamond).
      std::vector<Point>& ps = figure_points[title];
      // An ellipse is stood for by its four outermost points, which give its box and pass
      // pointSymmetric. The radii are lengths, so a negative scale must not turn them round.
      if (name == "ellipse") {
        const Point c = frame({attributes.value("cx").toDouble(), attributes.value("cy").toDouble()});
        const double rx = attributes.value("rx").toDouble() * std::fabs(frame.sx);
        const double ry = attributes.value("ry").toDouble() * std::fabs(frame.sy);
        for (const Point& p : {Point{c.x - rx, c.y}, Point{c.x + rx, c.y}, Point{c.x, c.y - ry}, Point{c.x, c.y + ry}})
          ps.push_back(p);
      } else {
        for (const Point& p : points(attributes.value(name == "path" ? "d" : "points").toString())) ps.push_back(frame(p));
      }
    } else if (group_class == "edge" && name == "path") {
      const std::vector<Point> ps = points(attributes.value("d").toString());
      std::vector<Point>& route = drawing.edges[edge_number];
      // Each cubic starts at the point where the one before it ended, so the step is 3: seven
      // points give the pieces 0 to 3 and 3 to 6.
      for (size_t i = 0; i + 3 < ps.size(); i += 3) sampleCubic(frame(ps[i]), frame(ps[i + 1]), frame(ps[i + 2]), frame(ps[i + 3]), route);
      if (ps.size() >= 4) drawing.route_ends[edge_number] = {frame(ps.front()), frame(ps.back())};
      figure_taken = true;
    }
  }
  for (auto& [title, ps] : figure_points) {
    Figure& node = drawing.nodes[title];
    for (const Point& p : ps) extend(node, p);
    // The middle of the box is always recorded, since it is the fallback for the fit; whether it
    // is the true centre is settled by the next step.
    node.centre = {(node.low.x + node.high.x) / 2, (node.low.y + node.high.y) / 2};
    node.centre_exact = pointSymmetric(ps, node.centre);
    drawing.extend(node.low);
    drawing.extend(node.high);
  }
  return drawing;
}

// Our SVG: nodes by id, their centre the centre of their figure's turn,
// edges by id, in the page's coordinates.
Drawing ourDrawing(const std::string& svg) {
  Drawing drawing;
  QXmlStreamReader xml(QString::fromStdString(svg));
  Transform frame;
  bool frame_read = false, in_edges = false, in_nodes = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    const auto attributes = xml.attributes();
    // Only the first group with a transform sets the frame. Later ones belong to parts of the
    // drawing and must not replace it.
    if (name == "g" && !frame_read && attributes.hasAttribute("transform")) {
      frame = parseTransform(attributes.value("transform").toString());
      frame_read = true;
    }
    if (name == "g" && attributes.value("id") == QLatin1String("edges")) in_edges = true;
    if (name == "g" && attributes.value("id") == QLatin1String("nodes")) in_edges = false, in_nodes = true;
    // Our shapes carry the id of their node or edge. Groups have ids too, but names, which toInt
    // would turn into 0 and so into a false first node.
    if (!attributes.hasAttribute("id") || name == "g") continue;
    const int id = attributes.value("id").toInt();
    if (in_edges) {
      std::vector<Point>& route = drawing.edges[id];
      if (name == "line") {
        route.push_back(frame({attributes.value("x1").toDouble(), attributes.value("y1").toDouble()}));
        route.push_back(frame({attributes.value("x2").toDouble(), attributes.value("y2").toDouble()}));
      } else if (name == "polyline") {
        for (const Point& p : points(attributes.value("points").toString())) route.push_back(frame(p));
      } else if (name == "path") {
        std::vector<Point> ps;
        for (const Point& p : points(attributes.value("d").toString())) ps.push_back(frame(p));
        // Quadratic pieces share their ends, so the step is 2.
        for (size_t i = 0; i + 2 < ps.size(); i += 2) sampleQuadratic(ps[i], ps[i + 1], ps[i + 2], route);
        // The outermost points are the centres of the nodes. The points next to them are where the
        // route proper begins and ends, which are the ones Graphviz's spline can be compared with.
        if (ps.size() >= 4) drawing.route_ends[id] = {ps[1], ps[ps.size() - 2]};
      }
    } else if (in_nodes) {
      Figure& node = drawing.nodes[std::to_string(id)];
      // The first element with the id decides the fill; further parts of the same node are left
      // out.
      if (node.has_fill) continue;
      // The transform is a turn given as angle, x and y, so the second and third numbers are the
      // centre. It is exact for every shape, even a triangle. A node without these numbers makes
      // at() throw.
      const std::vector<double> turn = numbers(attributes.value("transform").toString());
      node.centre = frame({turn.at(1), turn.at(2)});
      node.centre_exact = true;
      node.fill = colorOf(attributes.value("fill").toString(), attributes.value("fill-opacity").toString());
      node.has_fill = true;
    }
  }
  return drawing;
}

// The similarity that takes ours onto theirs, least squares.
struct Similarity {
  double a = 1, b = 0, tx = 0, ty = 0;
  Point operator()(Point p) const { return {a * p.x - b * p.y + tx, b * p.x + a * p.y + ty}; }
};

Similarity fit(const std::vector<std::pair<Point, Point>>& pairs) {
  Point mean_p, mean_q;
  for (const auto& [p, q] : pairs) {
    mean_p = {mean_p.x + p.x / double(pairs.size()), mean_p.y + p.y / double(pairs.size())};
    mean_q = {mean_q.x + q.x / double(pairs.size()), mean_q.y + q.y / double(pairs.size())};
  }
  double dot = 0, cross = 0, norm = 0;
  // Measured from the two means, dot / norm and cross / norm are the best a and b. If 1,0 goes to
  // 0,2, then dot is 0, cross 2 and norm 1, which is a quarter turn with scale 2.
  for (const auto& [p, q] : pairs) {
    const Point u = p - mean_p, v = q - mean_q;
    dot += u.x * v.x + u.y * v.y;
    cross += u.x * v.y - u.y * v.x;
    norm += u.x * u.x + u.y * u.y;
  }
  Similarity s;
  // When all our points coincide, no turn or scale can be found and the identity stays, leaving
  // just the shift.
  if (norm > 0) {
    s.a = dot / norm;
    s.b = cross / norm;
  }
  // The shift takes the mean of ours exactly onto the mean of theirs. It needs a and b, so it
  // comes last.
  s.tx = mean_q.x - (s.a * mean_p.x - s.b * mean_p.y);
  s.ty = mean_q.y - (s.b * mean_p.x + s.a * mean_p.y);
  return s;
}

// The drawings of the tests and the examples: DOT files with positions.
std::vector<fs::path> drawings() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {fs::path(VLM_TEST_DATA_DIR) / "dot", fs::path(VLM_EXAMPLES_DIR)})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".dot" && readFile(entry.path()).find("pos=") != std::string::npos)
        files.push_back(entry.path());
  // The order of a directory listing is unspecified; sorting keeps the order of the tests the same
  // between runs.
  std::sort(files.begin(), files.end());
  return files;
}

// The host's node of each name, as the program numbers them.
std::map<std::string, int> nodeIds(const std::string& text, const std::vector<std::string>& names) {
  vlm::Graph graph;
  PropertyKinds kinds;
  GraphBuilder builder(graph, kinds);
  DotReader reader(builder);
  MemorySource source(text);
  InputError error;
  EXPECT_TRUE(reader.read(source, error)) << error.message;
  std::map<std::string, int> ids;
  for (const std::string& name : names) ids[name] = int(builder.findNode(name).id);
  return ids;
}

class GraphvizDrawing : public testing::TestWithParam<fs::path> {};

TEST_P(GraphvizDrawing, NodesFillsAndRoutesAreGraphvizs) {
  if (findProgram("neato").empty()) GTEST_SKIP() << "neato (Debian package graphviz) is not installed";
  const fs::path input = GetParam();
  const fs::path folder = freshFolder();
  // With -n2 neato keeps the node positions and the edge routes of the file and does no layout of
  // its own.
  const ToolRun neato = runProgram(findProgram("neato"), {"-n2", "-Tsvg", input.string()});
  ASSERT_TRUE(neato.succeeded()) << neato.describe();
  const fs::path ours_path = folder / "ours.svg";
  const ToolRun run = velmoraExport({input.string(), "-q", "-o", ours_path.string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  writeFile(folder / "graphviz.svg", neato.out);

  const Drawing theirs = graphvizDrawing(neato.out);
  const Drawing ours = ourDrawing(readFile(ours_path));
  std::vector<std::string> names;
  for (const auto& entry : theirs.nodes) names.push_back(entry.first);
  const std::map<std::string, int> ids = nodeIds(readFile(input), names);
  ASSERT_FALSE(theirs.nodes.empty());

  // The similarity comes from the nodes whose centre Graphviz's figures
  // show; from the middles of all figures where too few do.
  std::vector<std::pair<Point, Point>> pairs, all;
  // Every node Graphviz draws has to exist in ours; a missing one makes at() throw and ends the
  // test.
  for (const auto& [name, figure] : theirs.nodes) {
    const std::pair<Point, Point> pair{ours.nodes.at(std::to_string(ids.at(name))).centre, figure.centre};
    all.push_back(pair);
    if (figure.centre_exact) pairs.push_back(pair);
  }
  // Two pairs already fix the four values of a similarity exactly and would then agree whatever
  // the drawing, so at least three are wanted.
  if (pairs.size() < 3) {
    // Where Graphviz's figures do not show the centres (polygons skewed and
    // distorted), the ends of the curved routes do: ours pass through them.
    pairs.clear();
    for (const auto& [id, ends] : theirs.route_ends)
      if (ours.route_ends.count(id)) {
        pairs.push_back({ours.route_ends.at(id).first, ends.first});
        pairs.push_back({ours.route_ends.at(id).second, ends.second});
      }
  }
  // The last resort uses the middles of all boxes, which are off for lopsided figures but still
  // numerous enough to fit.
  if (pairs.size() < 3) pairs = all;
  ASSERT_GE(pairs.size(), 2u);
  const Similarity similarity = fit(pairs);
  // A thousandth of the diagonal of Graphviz's drawing, so 1 unit for a diagonal of 1000. It is in
  // Graphviz's units, which is why ours is mapped onto theirs before any distance is taken.
  const double tolerance = 1e-3 * theirs.size();

  for (const auto& [name, figure] : theirs.nodes) {
    const Figure& mine = ours.nodes.at(std::to_string(ids.at(name)));
    const Point centre = similarity(mine.centre);
    if (figure.centre_exact) {
      EXPECT_LE(length(centre - figure.centre), tolerance) << "node " << name;
    } else {
      // Figures that do not show their centre (a triangle, a promoter's
      // arrow): the node stands within reach of them.
      const Point nearest{std::fmax(figure.low.x, std::fmin(centre.x, figure.high.x)),
                          std::fmax(figure.low.y, std::fmin(centre.y, figure.high.y))};
      EXPECT_LE(length(centre - nearest), std::fmax(tolerance, 0.5 * length(figure.high - figure.low)))
          << "node " << name << " stands away from Graphviz's figure of it";
    }
    EXPECT_EQ(mine.fill.text(), figure.fill.text()) << "fill of node " << name;
  }

  // Both directions are checked. Theirs against ours alone would miss a detour of ours, and ours
  // against theirs alone would miss a part of the route we leave out.
  for (const auto& [id, route] : theirs.edges) {
    ASSERT_TRUE(ours.edges.count(id)) << "edge " << id;
    std::vector<Point> mine;
    for (const Point& p : ours.edges.at(id)) mine.push_back(similarity(p));
    for (const Point& p : route) ASSERT_LE(distanceToLine(p, mine), tolerance) << "edge " << id << ": Graphviz's route leaves ours";
    // Ours runs on from the route's ends to the centres of the nodes.
    const std::vector<Point> start{mine.front(), route.front()}, end{route.back(), mine.back()};
    for (const Point& p : mine)
      ASSERT_LE(std::fmin(distanceToLine(p, route), std::fmin(distanceToLine(p, start), distanceToLine(p, end))), tolerance)
          << "edge " << id << ": our route leaves Graphviz's";
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so a file name with its
// dot cannot be used as it is.
INSTANTIATE_TEST_SUITE_P(Drawings, GraphvizDrawing, testing::ValuesIn(drawings()),
                         [](const testing::TestParamInfo<fs::path>& info) { return safeName(info.param.filename().string()); });

}  // namespace
