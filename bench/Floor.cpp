#include "Floor.h"

#include "FloorFigures.h"

#include <cmath>
#include <limits>

#include <QString>
#include <QXmlStreamWriter>

namespace {

using namespace floor_figures;

QString num(double v) { return QString::number(v, 'g', 6); }

QString rgb(const vlm::Color& c) {
  return QLatin1String("rgb(") + QString::number(int(c.getR())) + QLatin1Char(',') + QString::number(int(c.getG())) +
         QLatin1Char(',') + QString::number(int(c.getB())) + QLatin1Char(')');
}

QString alpha(const vlm::Color& c) { return num(c.getA() / 255.0); }

void point(QString& list, double x, double y) {
  if (!list.isEmpty()) list += QLatin1Char(' ');
  list += num(x);
  list += QLatin1Char(',');
  list += num(y);
}

struct Style {
  QString fill, fill_opacity, stroke, stroke_opacity, stroke_width, transform;
};

void writeStyle(QXmlStreamWriter& w, const Style& s) {
  w.writeAttribute(QStringLiteral("fill"), s.fill);
  w.writeAttribute(QStringLiteral("fill-opacity"), s.fill_opacity);
  w.writeAttribute(QStringLiteral("stroke"), s.stroke);
  w.writeAttribute(QStringLiteral("stroke-opacity"), s.stroke_opacity);
  w.writeAttribute(QStringLiteral("stroke-width"), s.stroke_width);
  w.writeAttribute(QStringLiteral("transform"), s.transform);
}

void writeEdge(QXmlStreamWriter& w, const graphgen::GenEdge& e, const graphgen::GenNode& a,
               const graphgen::GenNode& b, uint32_t id) {
  const QString width = num(0.5), color = rgb(e.color), opacity = alpha(e.color), ident = QString::number(id);
  if (e.bends.empty()) {
    w.writeStartElement(QStringLiteral("line"));
    w.writeAttribute(QStringLiteral("x1"), num(a.x));
    w.writeAttribute(QStringLiteral("y1"), num(a.y));
    w.writeAttribute(QStringLiteral("x2"), num(b.x));
    w.writeAttribute(QStringLiteral("y2"), num(b.y));
    w.writeAttribute(QStringLiteral("stroke-width"), width);
    w.writeAttribute(QStringLiteral("stroke-opacity"), opacity);
    w.writeAttribute(QStringLiteral("stroke"), color);
    w.writeAttribute(QStringLiteral("id"), ident);
    w.writeEndElement();
    return;
  }
  if (e.shape == 1 || e.shape == 3) {
    QString d = QLatin1String("M ") + num(a.x) + QLatin1Char(',') + num(a.y) + QLatin1String(" Q ");
    for (const vlm::Coord& c : e.bends) {
      d += QLatin1Char(' ');
      d += num(c.getX());
      d += QLatin1Char(',');
      d += num(c.getY());
    }
    const QString target = num(b.x) + QLatin1Char(',') + num(b.y);
    d += QLatin1Char(' ');
    d += target;
    if (e.bends.size() % 2 == 0) {
      d += QLatin1Char(' ');
      d += target;
    }
    w.writeStartElement(QStringLiteral("path"));
    w.writeAttribute(QStringLiteral("d"), d);
  } else {
    QString points;
    point(points, a.x, a.y);
    for (const vlm::Coord& c : e.bends) point(points, c.getX(), c.getY());
    point(points, b.x, b.y);
    w.writeStartElement(QStringLiteral("polyline"));
    w.writeAttribute(QStringLiteral("points"), points);
  }
  w.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
  w.writeAttribute(QStringLiteral("stroke-width"), width);
  w.writeAttribute(QStringLiteral("stroke"), color);
  w.writeAttribute(QStringLiteral("id"), ident);
  w.writeAttribute(QStringLiteral("stroke-opacity"), opacity);
  w.writeEndElement();
}

void writePolygon(QXmlStreamWriter& w, const QString& points, const Style& s, const QString* ident) {
  w.writeStartElement(QStringLiteral("polygon"));
  w.writeAttribute(QStringLiteral("points"), points);
  writeStyle(w, s);
  if (ident) w.writeAttribute(QStringLiteral("id"), *ident);
  w.writeEndElement();
}

void writeEllipse(QXmlStreamWriter& w, double cx, double cy, double rx, double ry) {
  w.writeStartElement(QStringLiteral("ellipse"));
  w.writeAttribute(QStringLiteral("cx"), num(cx));
  w.writeAttribute(QStringLiteral("cy"), num(cy));
  w.writeAttribute(QStringLiteral("rx"), num(rx));
  w.writeAttribute(QStringLiteral("ry"), num(ry));
}

void writeNode(QXmlStreamWriter& w, const graphgen::GenNode& v, uint32_t id) {
  // The export's single-precision frame values.
  const float x = v.x, y = v.y, hw = v.w * 0.5, hh = v.h * 0.5;
  const bool labelled = !v.label.empty();
  if (labelled) w.writeStartElement(QStringLiteral("g"));
  const Style s{rgb(v.color),        alpha(v.color),        rgb(v.border_color), alpha(v.border_color),
                num(v.border_width), QLatin1String("rotate(") + num(v.rotation) + QLatin1Char(',') + num(x) +
                                          QLatin1Char(',') + num(y) + QLatin1Char(')')};
  const QString ident = QString::number(id);
  const unsigned figures = figuresOf(v.glyph);

  if (figures & Ellipse) {
    writeEllipse(w, x, y, hw, hh);
    writeStyle(w, s);
    w.writeAttribute(QStringLiteral("id"), ident);
    w.writeEndElement();
  }
  if (figures & (Box | Diamond | Hexagon | Pentagon | Triangle)) {
    QString p;
    polygonPoints(p, figures, x, y, hw, hh, point);
    writePolygon(w, p, s, &ident);
  }
  if (figures & (Rect | RoundedRect)) {
    w.writeStartElement(QStringLiteral("rect"));
    w.writeAttribute(QStringLiteral("x"), num(double(x) - hw));
    w.writeAttribute(QStringLiteral("y"), num(double(y) - hh));
    w.writeAttribute(QStringLiteral("width"), num(2 * hw));
    w.writeAttribute(QStringLiteral("height"), num(2 * hh));
    if (figures & RoundedRect) {
      w.writeAttribute(QStringLiteral("rx"), num(hw / 10.0));
      w.writeAttribute(QStringLiteral("ry"), num(hh / 10.0));
    }
    writeStyle(w, s);
    w.writeAttribute(QStringLiteral("id"), ident);
    w.writeEndElement();
  }
  if (figures & Tree) {
    const float yc = y + 0.9 * hh, rx = 0.1 * hw, ry = 0.1 * hh;
    const float yt1 = y + 0.8 * hh, xt2 = x + 0.8 * hw, yt2 = y - 0.5 * hh;
    const float xt3 = x - 0.8 * hw, xr1 = x - 0.25 * hw, xr2 = x + 0.25 * hw, yr3 = y - hh;
    QString crown, trunk;
    point(crown, x, yt1);
    point(crown, xt2, yt2);
    point(crown, xt3, yt2);
    point(trunk, xr1, yt2);
    point(trunk, xr2, yt2);
    point(trunk, xr2, yr3);
    point(trunk, xr1, yr3);
    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(QStringLiteral("id"), ident);
    writeEllipse(w, x, yc, rx, ry);
    writeStyle(w, s);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("polygon"));
    w.writeAttribute(QStringLiteral("points"), crown);
    w.writeAttribute(QStringLiteral("fill"), QStringLiteral("#1A7900"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("polygon"));
    w.writeAttribute(QStringLiteral("points"), trunk);
    w.writeAttribute(QStringLiteral("fill"), QStringLiteral("#7D7900"));
    w.writeEndElement();
    w.writeEndElement();
  }
  if (figures & Ring) {
    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(QStringLiteral("id"), ident);
    writeEllipse(w, x, y, hw, hh);
    writeStyle(w, s);
    w.writeEndElement();
    writeEllipse(w, x, y, hw / 3, hh / 3);
    w.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
    w.writeAttribute(QStringLiteral("stroke"), s.stroke);
    w.writeAttribute(QStringLiteral("stroke-opacity"), s.stroke_opacity);
    w.writeAttribute(QStringLiteral("stroke-width"), s.stroke_width);
    w.writeAttribute(QStringLiteral("transform"), s.transform);
    w.writeEndElement();
    w.writeEndElement();
  }
  if (figures & Cross) {
    const float xr = x - 0.25 * hw, xs = x + 0.25 * hw, yr = y + hh, ym = y - hh;
    const float xg = x - hw, xi = x + hw, yg = y + 0.25 * hh, yk = y - 0.25 * hh;
    QString upright, bar;
    point(upright, xr, yr);
    point(upright, xs, yr);
    point(upright, xs, ym);
    point(upright, xr, ym);
    point(bar, xg, yg);
    point(bar, xi, yg);
    point(bar, xi, yk);
    point(bar, xg, yk);
    w.writeStartElement(QStringLiteral("g"));
    w.writeAttribute(QStringLiteral("id"), ident);
    writePolygon(w, upright, s, nullptr);
    writePolygon(w, bar, s, nullptr);
    w.writeEndElement();
  }
  if (figures & Circle) {
    w.writeStartElement(QStringLiteral("circle"));
    w.writeAttribute(QStringLiteral("cx"), num(x));
    w.writeAttribute(QStringLiteral("cy"), num(y));
    w.writeAttribute(QStringLiteral("r"), num(hw));
    writeStyle(w, s);
    w.writeAttribute(QStringLiteral("id"), ident);
    w.writeEndElement();
  }
  if (labelled) {
    w.writeStartElement(QStringLiteral("text"));
    w.writeAttribute(QStringLiteral("x"), num(x - 0.5 * hw));
    w.writeAttribute(QStringLiteral("y"), num(-(y - 1.5 * hh)));
    w.writeAttribute(QStringLiteral("fill"), rgb(v.label_color));
    w.writeAttribute(QStringLiteral("fill-opacity"), alpha(v.label_color));
    w.writeAttribute(QStringLiteral("font-size"), QStringLiteral("1.5"));
    w.writeAttribute(QStringLiteral("transform"), QStringLiteral("scale(1,-1)"));
    w.writeCharacters(QString::fromUtf8(v.label.data(), qsizetype(v.label.size())));
    w.writeEndElement();
    w.writeEndElement();
  }
}

}  // namespace

vlm::BoundingBox floorBox(const graphgen::GenGraph& g) {
  double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double hi[2] = {-lo[0], -lo[1]};
  auto add = [&](double x, double y, double hw, double hh) {
    lo[0] = std::fmin(lo[0], x - hw);
    lo[1] = std::fmin(lo[1], y - hh);
    hi[0] = std::fmax(hi[0], x + hw);
    hi[1] = std::fmax(hi[1], y + hh);
  };
  for (const auto& v : g.nodes) {
    double hw = std::fabs(v.w * 0.5), hh = std::fabs(v.h * 0.5);
    if (v.rotation != 0.0) {
      const double r = v.rotation * (3.14159265358979323846 / 180.0), c = std::cos(r), s = std::sin(r);
      const double w = v.w * 0.5, h = v.h * 0.5;
      hw = std::fabs(w * c) + std::fabs(h * s);
      hh = std::fabs(w * s) + std::fabs(h * c);
    }
    add(v.x, v.y, hw, hh);
  }
  for (const auto& e : g.edges)
    for (const auto& c : e.bends) add(c.getX(), c.getY(), 0, 0);
  if (g.nodes.empty()) return vlm::BoundingBox();
  return vlm::BoundingBox(vlm::Vec3f(float(lo[0]), float(lo[1])), vlm::Vec3f(float(hi[0]), float(hi[1])));
}

namespace {

void writeDocument(QXmlStreamWriter& w, const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  w.setAutoFormatting(true);
  const QString width = num(bb.width()), height = num(bb.height());
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("svg"));
  w.writeAttribute(QStringLiteral("width"), width);
  w.writeAttribute(QStringLiteral("height"), height);
  w.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  const vlm::Vec3f center = bb.center();
  w.writeStartElement(QStringLiteral("g"));
  w.writeAttribute(QStringLiteral("transform"), QLatin1String("translate(") +
                                                    num(bb.width() * 0.5 - center.getX()) + QLatin1Char(',') +
                                                    num(center.getY() + bb.height() * 0.5) +
                                                    QLatin1String(") scale(1,-1)"));
  w.writeStartElement(QStringLiteral("rect"));
  w.writeAttribute(QStringLiteral("x"), num(bb[0].getX()));
  w.writeAttribute(QStringLiteral("y"), num(bb[0].getY()));
  w.writeAttribute(QStringLiteral("width"), width);
  w.writeAttribute(QStringLiteral("height"), height);
  w.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
  w.writeEndElement();

  w.writeStartElement(QStringLiteral("g"));
  w.writeAttribute(QStringLiteral("id"), QStringLiteral("edges"));
  w.writeTextElement(QStringLiteral("desc"), QStringLiteral("this is the group of edges"));
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const graphgen::GenEdge& e = g.edges[i];
    writeEdge(w, e, g.nodes[e.source], g.nodes[e.target], uint32_t(i));
  }
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("g"));
  w.writeAttribute(QStringLiteral("id"), QStringLiteral("nodes"));
  w.writeTextElement(QStringLiteral("desc"), QStringLiteral("this is the group of nodes"));
  for (size_t i = 0; i < g.nodes.size(); ++i) writeNode(w, g.nodes[i], uint32_t(i));
  w.writeEndElement();
  w.writeEndDocument();
}

}  // namespace

QByteArray floorDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  QString text;
  QXmlStreamWriter w(&text);
  writeDocument(w, g, bb);
  return text.toUtf8();
}

QByteArray floorDocumentUtf8(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  QByteArray bytes;
  QXmlStreamWriter w(&bytes);
  writeDocument(w, g, bb);
  return bytes;
}
