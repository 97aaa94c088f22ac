#include "ExportSvg.h"

#include <QByteArray>
#include <QHash>

#include "SvgText.h"

using SvgText::appendPoint;
using SvgText::colorText;
using SvgText::idText;
using SvgText::numberText;
using SvgText::opacityText;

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

// The edge-shape names.
const QString polyline = QStringLiteral("Polyline");
const QString bcurve = QStringLiteral("Bezier Curve");
const QString cromspline = QStringLiteral("Catmull-Rom Spline");
const QString cubicspline = QStringLiteral("Cubic B-Spline");

bool containedIn(const QString& list, const QString& type) { return list.contains(type, Qt::CaseInsensitive); }

// The figures a glyph name gets, one bit each, in drawing order.
enum Figure : unsigned {
  ellipse_figure = 1u << 0,
  polygon_figure = 1u << 1,
  rect_figure = 1u << 2,
  tree_composite = 1u << 3,
  ring_composite = 1u << 4,
  cross_composite = 1u << 5,
  fallback_circle = 1u << 6,
};

// Independent tests: a name may get several figures, or none.
unsigned glyphTests(const QString& type) {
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

// The tests always come out the same for a name; the known names, nearly
// every node, are answered from a table made by the tests themselves.
const QHash<QString, unsigned> known_figures = [] {
  QHash<QString, unsigned> figures;
  for (const QString* name : {&cir, &bill, &cross, &diamond, &hexagone, &pentagone, &ring, &rbox, &square, &triangle,
                              &window, &tree, &cone, &cube, &cubeo, &cubeot, &cyl, &hcyl, &sphere})
    figures.insert(*name, glyphTests(*name));
  return figures;
}();

unsigned figuresOf(const QString& type) {
  const auto known = known_figures.constFind(type);
  return known != known_figures.cend() ? *known : glyphTests(type);
}

}  // namespace

ExportSvg::ExportSvg() : res(&_outs) { res.setAutoFormatting(true); }

void ExportSvg::reserveFor(unsigned int nodes, unsigned int edges) {
  // Generous: pages reserved but never written are not resident, while a
  // string that outgrows its room is copied and held twice for a moment.
  _outs.reserve(qsizetype(1024) + qsizetype(nodes) * 640 + qsizetype(edges) * 320);
}

void ExportSvg::writeHeader(vlm::BoundingBox& bb) {
  const QString width = numberText(bb.width());
  const QString height = numberText(bb.height());
  res.writeStartDocument();
  res.writeStartElement(QStringLiteral("svg"));
  res.writeAttribute(QStringLiteral("width"), width);
  res.writeAttribute(QStringLiteral("height"), height);
  res.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
  res.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));

  // Maps the box onto the canvas with the y axis pointing up.
  const vlm::Vec3f center = bb.center();
  res.writeStartElement(QStringLiteral("g"));
  res.writeAttribute(QStringLiteral("transform"),
                     QLatin1String("translate(") + numberText(bb.width() * 0.5 - center.getX()) +
                         QLatin1Char(',') + numberText(center.getY() + bb.height() * 0.5) +
                         QLatin1String(") scale(1,-1)"));

  // Placed at the lower corner so that it covers the canvas wherever the box lies.
  res.writeStartElement(QStringLiteral("rect"));
  res.writeAttribute(QStringLiteral("x"), numberText(bb[0].getX()));
  res.writeAttribute(QStringLiteral("y"), numberText(bb[0].getY()));
  res.writeAttribute(QStringLiteral("width"), width);
  res.writeAttribute(QStringLiteral("height"), height);
  res.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
  res.writeEndElement();
}

void ExportSvg::writeEnd() { res.writeEndDocument(); }

void ExportSvg::writeGroup(const QString& id, const QString& description) {
  res.writeStartElement(QStringLiteral("g"));
  res.writeAttribute(QStringLiteral("id"), id);
  res.writeStartElement(QStringLiteral("desc"));
  res.writeCharacters(description);
  res.writeEndElement();
}

void ExportSvg::groupNode() { writeGroup(QStringLiteral("nodes"), QStringLiteral("this is the group of nodes")); }

void ExportSvg::groupEdge() { writeGroup(QStringLiteral("edges"), QStringLiteral("this is the group of edges")); }

void ExportSvg::endGroupNode() { res.writeEndElement(); }

void ExportSvg::endGroupEdge() { res.writeEndElement(); }

void ExportSvg::getData(std::ostream& os) const {
  const QByteArray bytes = _outs.toUtf8();
  os.write(bytes.constData(), bytes.size());
}

// Edges

void ExportSvg::representExportEdge(unsigned int id, const QString& type, const std::vector<vlm::Coord>& bends,
                                    const vlm::Coord& node_source, const vlm::Coord& node_target,
                                    const vlm::Color& color, double width) {
  const EdgeStroke stroke{numberText(width), colorText(color), opacityText(color), idText(id)};
  if (bends.empty())
    writeLineFigure(node_source, node_target, stroke);
  else if (type == bcurve || type == cubicspline)
    writePathFigure(bends, node_source, node_target, stroke);
  else
    // "Polyline", "Catmull-Rom Spline", and any name this writer does not
    // know: straight segments through the bends still reach the target.
    writePolylineFigure(bends, node_source, node_target, stroke);
}

void ExportSvg::writeLineFigure(const vlm::Coord& node_source, const vlm::Coord& node_target,
                                const EdgeStroke& stroke) {
  res.writeStartElement(QStringLiteral("line"));
  res.writeAttribute(QStringLiteral("x1"), numberText(node_source.getX()));
  res.writeAttribute(QStringLiteral("y1"), numberText(node_source.getY()));
  res.writeAttribute(QStringLiteral("x2"), numberText(node_target.getX()));
  res.writeAttribute(QStringLiteral("y2"), numberText(node_target.getY()));
  res.writeAttribute(QStringLiteral("stroke-width"), stroke.width);
  res.writeAttribute(QStringLiteral("stroke-opacity"), stroke.qcolorA);
  res.writeAttribute(QStringLiteral("stroke"), stroke.qcolor);
  res.writeAttribute(QStringLiteral("id"), stroke.id);
  res.writeEndElement();
}

void ExportSvg::writePolylineFigure(const std::vector<vlm::Coord>& bends, const vlm::Coord& node_source,
                                    const vlm::Coord& node_target, const EdgeStroke& stroke) {
  QString list_points_polyline;
  appendPoint(list_points_polyline, node_source.getX(), node_source.getY());
  for (const vlm::Coord& bend : bends) appendPoint(list_points_polyline, bend.getX(), bend.getY());
  appendPoint(list_points_polyline, node_target.getX(), node_target.getY());
  res.writeStartElement(QStringLiteral("polyline"));
  res.writeAttribute(QStringLiteral("points"), list_points_polyline);
  writeEdgeClosingAttributes(stroke);
}

void ExportSvg::writePathFigure(const std::vector<vlm::Coord>& bends, const vlm::Coord& node_source,
                                const vlm::Coord& node_target, const EdgeStroke& stroke) {
  QString list_points_bcurve = QLatin1String("M ") + SvgText::pointText(node_source.getX(), node_source.getY());
  // The blank after "Q" and the one before each bend make two before the first bend.
  list_points_bcurve += QLatin1String(" Q ");
  for (const vlm::Coord& bend : bends) {
    list_points_bcurve += QLatin1Char(' ');
    list_points_bcurve += SvgText::pointText(bend.getX(), bend.getY());
  }
  const QString target = SvgText::pointText(node_target.getX(), node_target.getY());
  list_points_bcurve += QLatin1Char(' ');
  list_points_bcurve += target;
  // With an even number of bends the target would be a lone control point
  // and the curve would stop at the last bend: end one more segment there.
  if (bends.size() % 2 == 0) {
    list_points_bcurve += QLatin1Char(' ');
    list_points_bcurve += target;
  }
  res.writeStartElement(QStringLiteral("path"));
  res.writeAttribute(QStringLiteral("d"), list_points_bcurve);
  writeEdgeClosingAttributes(stroke);
}

void ExportSvg::writeEdgeClosingAttributes(const EdgeStroke& stroke) {
  res.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
  res.writeAttribute(QStringLiteral("stroke-width"), stroke.width);
  res.writeAttribute(QStringLiteral("stroke"), stroke.qcolor);
  res.writeAttribute(QStringLiteral("id"), stroke.id);
  res.writeAttribute(QStringLiteral("stroke-opacity"), stroke.qcolorA);
  res.writeEndElement();
}

// Nodes

void ExportSvg::representExportNode(unsigned int id, const QString& type, const QString& label,
                                    const vlm::Color& labelcolor, const vlm::Coord& coord, const vlm::Size& size,
                                    const vlm::Color& color, const vlm::Color& borderColor, double borderwidth,
                                    double rotation) {
  NodeFrame f;
  f.x = coord.getX();
  f.y = coord.getY();
  f.w = size.getW() * 0.5;
  f.h = size.getH() * 0.5;
  const bool labelled = !label.isEmpty();
  if (labelled) res.writeStartElement(QStringLiteral("g"));
  f.qcolor = colorText(color);
  f.qcolorA = opacityText(color);
  f.qcolor_border = colorText(borderColor);
  f.qcolor_borderA = opacityText(borderColor);
  f.stroke_width = numberText(borderwidth);
  f.transform = QLatin1String("rotate(") + numberText(rotation) + QLatin1Char(',') + numberText(f.x) +
                QLatin1Char(',') + numberText(f.y) + QLatin1Char(')');
  f.id = idText(id);

  const unsigned figures = figuresOf(type);
  if (figures & ellipse_figure) writeEllipseFigure(f);
  if (figures & polygon_figure) writePolygonFigure(f, type);
  if (figures & rect_figure) writeRectFigure(f, type);
  if (figures & tree_composite) writeTreeComposite(f);
  if (figures & ring_composite) writeRingComposite(f);
  if (figures & cross_composite) writeCrossComposite(f);
  if (figures & fallback_circle) writeFallbackCircle(f);

  if (labelled) {
    writeLabel(f, label, labelcolor);
    res.writeEndElement();
  }
}

// fill, fill-opacity, stroke, stroke-opacity, stroke-width, transform: the
// run every node figure carries, composites without their id.
void ExportSvg::writeNodeStyle(const NodeFrame& f) {
  res.writeAttribute(QStringLiteral("fill"), f.qcolor);
  res.writeAttribute(QStringLiteral("fill-opacity"), f.qcolorA);
  res.writeAttribute(QStringLiteral("stroke"), f.qcolor_border);
  res.writeAttribute(QStringLiteral("stroke-opacity"), f.qcolor_borderA);
  res.writeAttribute(QStringLiteral("stroke-width"), f.stroke_width);
  res.writeAttribute(QStringLiteral("transform"), f.transform);
}

void ExportSvg::startEllipse(double cx, double cy, double rx, double ry) {
  res.writeStartElement(QStringLiteral("ellipse"));
  res.writeAttribute(QStringLiteral("cx"), numberText(cx));
  res.writeAttribute(QStringLiteral("cy"), numberText(cy));
  res.writeAttribute(QStringLiteral("rx"), numberText(rx));
  res.writeAttribute(QStringLiteral("ry"), numberText(ry));
}

void ExportSvg::writeEllipseFigure(const NodeFrame& f) {
  startEllipse(f.x, f.y, f.w, f.h);
  writeNodeStyle(f);
  res.writeAttribute(QStringLiteral("id"), f.id);
  res.writeEndElement();
}

void ExportSvg::writePolygonFigure(const NodeFrame& f, const QString& type) {
  // Sums of two inputs stay in double; coordinates with a factor are
  // rounded to single precision before they are printed.
  const double x = f.x, y = f.y, w = f.w, h = f.h;
  const double left = x - w, right = x + w, top = y + h, bottom = y - h;
  const double upper = float(y + 0.5 * h), lower = float(y - 0.5 * h), shoulder = float(y + 0.3 * h);
  const double left_foot = float(x - 0.5 * w), right_foot = float(x + 0.5 * w);

  QString points;
  if (type == triangle) {  // e, c, d
    appendPoint(points, x, top);
    appendPoint(points, right, bottom);
    appendPoint(points, left, bottom);
  } else if (type == hexagone) {  // e, i, k, f, j, g
    appendPoint(points, x, top);
    appendPoint(points, right, upper);
    appendPoint(points, right, lower);
    appendPoint(points, x, bottom);
    appendPoint(points, left, lower);
    appendPoint(points, left, upper);
  } else if (type == pentagone) {  // e, o, m, l, n
    appendPoint(points, x, top);
    appendPoint(points, right, shoulder);
    appendPoint(points, right_foot, bottom);
    appendPoint(points, left_foot, bottom);
    appendPoint(points, left, shoulder);
  } else if (type == diamond) {  // e, q, f, p
    appendPoint(points, x, top);
    appendPoint(points, right, y);
    appendPoint(points, x, bottom);
    appendPoint(points, left, y);
  } else {  // the node box: a, b, c, d
    appendPoint(points, left, top);
    appendPoint(points, right, top);
    appendPoint(points, right, bottom);
    appendPoint(points, left, bottom);
  }
  res.writeStartElement(QStringLiteral("polygon"));
  res.writeAttribute(QStringLiteral("points"), points);
  writeNodeStyle(f);
  res.writeAttribute(QStringLiteral("id"), f.id);
  res.writeEndElement();
}

void ExportSvg::writeRectFigure(const NodeFrame& f, const QString& type) {
  res.writeStartElement(QStringLiteral("rect"));
  res.writeAttribute(QStringLiteral("x"), numberText(double(f.x) - f.w));
  res.writeAttribute(QStringLiteral("y"), numberText(double(f.y) - f.h));
  res.writeAttribute(QStringLiteral("width"), numberText(2 * f.w));
  res.writeAttribute(QStringLiteral("height"), numberText(2 * f.h));
  if (type == rbox) {
    res.writeAttribute(QStringLiteral("rx"), numberText(f.w / 10.0));
    res.writeAttribute(QStringLiteral("ry"), numberText(f.h / 10.0));
  }
  writeNodeStyle(f);
  res.writeAttribute(QStringLiteral("id"), f.id);
  res.writeEndElement();
}

// A ball in the node's style on a green crown over a brown trunk; only the
// ball turns with the node.
void ExportSvg::writeTreeComposite(const NodeFrame& f) {
  const float xc = f.x, yc = f.y + 0.9 * f.h, rx = 0.1 * f.w, ry = 0.1 * f.h;
  const float xt1 = f.x, yt1 = f.y + 0.8 * f.h, xt2 = f.x + 0.8 * f.w, yt2 = f.y - 0.5 * f.h;
  const float xt3 = f.x - 0.8 * f.w, xr1 = f.x - 0.25 * f.w, xr2 = f.x + 0.25 * f.w, yr3 = f.y - f.h;
  QString list_pt_tr, list_pt_rect;
  appendPoint(list_pt_tr, xt1, yt1);
  appendPoint(list_pt_tr, xt2, yt2);
  appendPoint(list_pt_tr, xt3, yt2);
  appendPoint(list_pt_rect, xr1, yt2);
  appendPoint(list_pt_rect, xr2, yt2);
  appendPoint(list_pt_rect, xr2, yr3);
  appendPoint(list_pt_rect, xr1, yr3);

  res.writeStartElement(QStringLiteral("g"));
  res.writeAttribute(QStringLiteral("id"), f.id);
  startEllipse(xc, yc, rx, ry);
  writeNodeStyle(f);
  res.writeEndElement();
  writeFixedFillPolygon(list_pt_tr, QStringLiteral("#1A7900"));
  writeFixedFillPolygon(list_pt_rect, QStringLiteral("#7D7900"));
  res.writeEndElement();
}

// Crown and trunk keep their colours and stay upright, whatever the node.
void ExportSvg::writeFixedFillPolygon(const QString& points, const QString& fill) {
  res.writeStartElement(QStringLiteral("polygon"));
  res.writeAttribute(QStringLiteral("points"), points);
  res.writeAttribute(QStringLiteral("fill"), fill);
  res.writeEndElement();
}

// An opaque white ellipse of a third of the radii painted over the node's ellipse.
void ExportSvg::writeRingComposite(const NodeFrame& f) {
  res.writeStartElement(QStringLiteral("g"));
  res.writeAttribute(QStringLiteral("id"), f.id);
  startEllipse(f.x, f.y, f.w, f.h);
  writeNodeStyle(f);
  res.writeEndElement();
  startEllipse(f.x, f.y, f.w / 3, f.h / 3);
  res.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
  res.writeAttribute(QStringLiteral("stroke"), f.qcolor_border);
  res.writeAttribute(QStringLiteral("stroke-opacity"), f.qcolor_borderA);
  res.writeAttribute(QStringLiteral("stroke-width"), f.stroke_width);
  res.writeAttribute(QStringLiteral("transform"), f.transform);
  res.writeEndElement();
  res.writeEndElement();
}

// An upright bar and a crossbar, the crossbar painted over the other.
void ExportSvg::writeCrossComposite(const NodeFrame& f) {
  const float xr = f.x - 0.25 * f.w, xs = f.x + 0.25 * f.w, yr = f.y + f.h, ym = f.y - f.h;
  const float xg = f.x - f.w, xi = f.x + f.w, yg = f.y + 0.25 * f.h, yk = f.y - 0.25 * f.h;
  QString list_points_cross1, list_points_cross2;
  appendPoint(list_points_cross1, xr, yr);
  appendPoint(list_points_cross1, xs, yr);
  appendPoint(list_points_cross1, xs, ym);
  appendPoint(list_points_cross1, xr, ym);
  appendPoint(list_points_cross2, xg, yg);
  appendPoint(list_points_cross2, xi, yg);
  appendPoint(list_points_cross2, xi, yk);
  appendPoint(list_points_cross2, xg, yk);

  res.writeStartElement(QStringLiteral("g"));
  res.writeAttribute(QStringLiteral("id"), f.id);
  for (const QString* bar : {&list_points_cross1, &list_points_cross2}) {
    res.writeStartElement(QStringLiteral("polygon"));
    res.writeAttribute(QStringLiteral("points"), *bar);
    writeNodeStyle(f);
    res.writeEndElement();
  }
  res.writeEndElement();
}

void ExportSvg::writeFallbackCircle(const NodeFrame& f) {
  res.writeStartElement(QStringLiteral("circle"));
  res.writeAttribute(QStringLiteral("cx"), numberText(f.x));
  res.writeAttribute(QStringLiteral("cy"), numberText(f.y));
  res.writeAttribute(QStringLiteral("r"), numberText(f.w));
  writeNodeStyle(f);
  res.writeAttribute(QStringLiteral("id"), f.id);
  res.writeEndElement();
}

// Below the node box, upright: its own flip undoes the document's, so its y is negated.
void ExportSvg::writeLabel(const NodeFrame& f, const QString& label, const vlm::Color& labelcolor) {
  res.writeStartElement(QStringLiteral("text"));
  res.writeAttribute(QStringLiteral("x"), numberText(f.x - 0.5 * f.w));
  res.writeAttribute(QStringLiteral("y"), numberText(-(f.y - 1.5 * f.h)));
  res.writeAttribute(QStringLiteral("fill"), colorText(labelcolor));
  res.writeAttribute(QStringLiteral("fill-opacity"), opacityText(labelcolor));
  res.writeAttribute(QStringLiteral("font-size"), QStringLiteral("1.5"));
  res.writeAttribute(QStringLiteral("transform"), QStringLiteral("scale(1,-1)"));
  res.writeCharacters(SvgText::xmlCharacters(label));
  res.writeEndElement();
}
