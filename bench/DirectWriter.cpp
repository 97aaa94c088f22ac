#include "DirectWriter.h"

#include "FloorFigures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

// Not part of the product: a measured answer to "what would writing the
// document without Qt cost?", for the benchmark only. It reproduces the
// auto-formatting of QXmlStreamWriter for the elements the export writes.
namespace {

using namespace floor_figures;

class DirectWriter {
public:
  explicit DirectWriter(std::string& out) : _out(out) {}
  void setAutoFormatting(bool) {}
  void writeStartDocument() { _out += "<?xml version=\"1.0\"?>"; }
  void writeStartElement(std::string_view name) {
    if (_in_start) _out += '>';
    _in_start = true;
    if (!_wrote_text) indent();
    _wrote_text = false;
    _out += '<';
    _out += name;
    _names.push_back(name);
  }
  void writeAttribute(std::string_view name, std::string_view value) {
    _out += ' ';
    _out += name;
    _out += "=\"";
    escape(value, true);
    _out += '"';
  }
  void writeCharacters(std::string_view text) {
    if (_in_start) _out += '>';
    _in_start = false;
    escape(text, false);
    _wrote_text = true;
  }
  void writeTextElement(std::string_view name, std::string_view text) {
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
  }
  void writeEndElement() {
    const std::string_view name = _names.back();
    _names.pop_back();
    if (_in_start) {
      _out += "/>";
      _in_start = false;
      _wrote_text = false;
      return;
    }
    if (!_wrote_text) indent();
    _wrote_text = false;
    _out += "</";
    _out += name;
    _out += '>';
  }
  void writeEndDocument() {
    while (!_names.empty()) writeEndElement();
    _out += '\n';
  }

private:
  void indent() {
    _out += '\n';
    _out.append(4 * _names.size(), ' ');
  }
  void escape(std::string_view s, bool attribute) {
    for (char c : s) {
      if (c == '&') _out += "&amp;";
      else if (c == '<') _out += "&lt;";
      else if (c == '>') _out += "&gt;";
      else if (attribute && c == '"') _out += "&quot;";
      else _out += c;
    }
  }
  std::string& _out;
  std::vector<std::string_view> _names;
  bool _in_start = false;
  bool _wrote_text = false;
};

// Whether the seventh significant digit onwards is exactly a half.
bool tieAtSixDigits(double v) {
  char buf[64];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 24).ptr;
  const char* e = std::find(static_cast<const char*>(buf), end, 'e');
  const char* digits = buf + (buf[0] == '-' ? 1 : 0);
  // d.ddddd then the seventh digit: index 7 past the sign counts the point.
  const char* seventh = digits + 7;
  if (seventh >= e || *seventh != '5') return false;
  return std::all_of(seventh + 1, e, [](char c) { return c == '0'; });
}

// printf's %.6g, except that exact halves round away from zero as
// QString::number(v, 'g', 6) rounds them, where printf rounds to even.
std::string num(double v) {
  char buf[32];
  if (tieAtSixDigits(v)) v = std::nextafter(v, v < 0 ? -HUGE_VAL : HUGE_VAL);
  auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr;
  return std::string(buf, end);
}

void appendInt(std::string& s, int v) {
  char buf[16];
  s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string rgb(const vlm::Color& c) {
  std::string s = "rgb(";
  appendInt(s, c.getR());
  s += ',';
  appendInt(s, c.getG());
  s += ',';
  appendInt(s, c.getB());
  s += ')';
  return s;
}

std::string alpha(const vlm::Color& c) { return num(c.getA() / 255.0); }

void point(std::string& list, double x, double y) {
  if (!list.empty()) list += ' ';
  list += num(x);
  list += ',';
  list += num(y);
}

struct Style {
  std::string fill, fill_opacity, stroke, stroke_opacity, stroke_width, transform;
};

void writeStyle(DirectWriter& w, const Style& s) {
  w.writeAttribute(std::string_view("fill"), s.fill);
  w.writeAttribute(std::string_view("fill-opacity"), s.fill_opacity);
  w.writeAttribute(std::string_view("stroke"), s.stroke);
  w.writeAttribute(std::string_view("stroke-opacity"), s.stroke_opacity);
  w.writeAttribute(std::string_view("stroke-width"), s.stroke_width);
  w.writeAttribute(std::string_view("transform"), s.transform);
}

void writeEdge(DirectWriter& w, const graphgen::GenEdge& e, const graphgen::GenNode& a,
               const graphgen::GenNode& b, uint32_t id) {
  const std::string width = num(0.5), color = rgb(e.color), opacity = alpha(e.color), ident = std::to_string(id);
  if (e.bends.empty()) {
    w.writeStartElement(std::string_view("line"));
    w.writeAttribute(std::string_view("x1"), num(a.x));
    w.writeAttribute(std::string_view("y1"), num(a.y));
    w.writeAttribute(std::string_view("x2"), num(b.x));
    w.writeAttribute(std::string_view("y2"), num(b.y));
    w.writeAttribute(std::string_view("stroke-width"), width);
    w.writeAttribute(std::string_view("stroke-opacity"), opacity);
    w.writeAttribute(std::string_view("stroke"), color);
    w.writeAttribute(std::string_view("id"), ident);
    w.writeEndElement();
    return;
  }
  if (e.shape == 1 || e.shape == 3) {
    std::string d = std::string("M ") + num(a.x) + ',' + num(a.y) + std::string(" Q ");
    for (const vlm::Coord& c : e.bends) {
      d += ' ';
      d += num(c.getX());
      d += ',';
      d += num(c.getY());
    }
    const std::string target = num(b.x) + ',' + num(b.y);
    d += ' ';
    d += target;
    if (e.bends.size() % 2 == 0) {
      d += ' ';
      d += target;
    }
    w.writeStartElement(std::string_view("path"));
    w.writeAttribute(std::string_view("d"), d);
  } else {
    std::string points;
    point(points, a.x, a.y);
    for (const vlm::Coord& c : e.bends) point(points, c.getX(), c.getY());
    point(points, b.x, b.y);
    w.writeStartElement(std::string_view("polyline"));
    w.writeAttribute(std::string_view("points"), points);
  }
  w.writeAttribute(std::string_view("fill"), std::string_view("none"));
  w.writeAttribute(std::string_view("stroke-width"), width);
  w.writeAttribute(std::string_view("stroke"), color);
  w.writeAttribute(std::string_view("id"), ident);
  w.writeAttribute(std::string_view("stroke-opacity"), opacity);
  w.writeEndElement();
}

void writePolygon(DirectWriter& w, const std::string& points, const Style& s, const std::string* ident) {
  w.writeStartElement(std::string_view("polygon"));
  w.writeAttribute(std::string_view("points"), points);
  writeStyle(w, s);
  if (ident) w.writeAttribute(std::string_view("id"), *ident);
  w.writeEndElement();
}

void writeEllipse(DirectWriter& w, double cx, double cy, double rx, double ry) {
  w.writeStartElement(std::string_view("ellipse"));
  w.writeAttribute(std::string_view("cx"), num(cx));
  w.writeAttribute(std::string_view("cy"), num(cy));
  w.writeAttribute(std::string_view("rx"), num(rx));
  w.writeAttribute(std::string_view("ry"), num(ry));
}

void writeNode(DirectWriter& w, const graphgen::GenNode& v, uint32_t id) {
  // The export's single-precision frame values.
  const float x = v.x, y = v.y, hw = v.w * 0.5, hh = v.h * 0.5;
  const bool labelled = !v.label.empty();
  if (labelled) w.writeStartElement(std::string_view("g"));
  const Style s{rgb(v.color),        alpha(v.color),        rgb(v.border_color), alpha(v.border_color),
                num(v.border_width), std::string("rotate(") + num(v.rotation) + ',' + num(x) +
                                          ',' + num(y) + ')'};
  const std::string ident = std::to_string(id);
  const unsigned figures = figuresOf(v.glyph);

  if (figures & Ellipse) {
    writeEllipse(w, x, y, hw, hh);
    writeStyle(w, s);
    w.writeAttribute(std::string_view("id"), ident);
    w.writeEndElement();
  }
  if (figures & (Box | Diamond | Hexagon | Pentagon | Triangle)) {
    std::string p;
    polygonPoints(p, figures, x, y, hw, hh, point);
    writePolygon(w, p, s, &ident);
  }
  if (figures & (Rect | RoundedRect)) {
    w.writeStartElement(std::string_view("rect"));
    w.writeAttribute(std::string_view("x"), num(double(x) - hw));
    w.writeAttribute(std::string_view("y"), num(double(y) - hh));
    w.writeAttribute(std::string_view("width"), num(2 * hw));
    w.writeAttribute(std::string_view("height"), num(2 * hh));
    if (figures & RoundedRect) {
      w.writeAttribute(std::string_view("rx"), num(hw / 10.0));
      w.writeAttribute(std::string_view("ry"), num(hh / 10.0));
    }
    writeStyle(w, s);
    w.writeAttribute(std::string_view("id"), ident);
    w.writeEndElement();
  }
  if (figures & Tree) {
    const float yc = y + 0.9 * hh, rx = 0.1 * hw, ry = 0.1 * hh;
    const float yt1 = y + 0.8 * hh, xt2 = x + 0.8 * hw, yt2 = y - 0.5 * hh;
    const float xt3 = x - 0.8 * hw, xr1 = x - 0.25 * hw, xr2 = x + 0.25 * hw, yr3 = y - hh;
    std::string crown, trunk;
    point(crown, x, yt1);
    point(crown, xt2, yt2);
    point(crown, xt3, yt2);
    point(trunk, xr1, yt2);
    point(trunk, xr2, yt2);
    point(trunk, xr2, yr3);
    point(trunk, xr1, yr3);
    w.writeStartElement(std::string_view("g"));
    w.writeAttribute(std::string_view("id"), ident);
    writeEllipse(w, x, yc, rx, ry);
    writeStyle(w, s);
    w.writeEndElement();
    w.writeStartElement(std::string_view("polygon"));
    w.writeAttribute(std::string_view("points"), crown);
    w.writeAttribute(std::string_view("fill"), std::string_view("#1A7900"));
    w.writeEndElement();
    w.writeStartElement(std::string_view("polygon"));
    w.writeAttribute(std::string_view("points"), trunk);
    w.writeAttribute(std::string_view("fill"), std::string_view("#7D7900"));
    w.writeEndElement();
    w.writeEndElement();
  }
  if (figures & Ring) {
    w.writeStartElement(std::string_view("g"));
    w.writeAttribute(std::string_view("id"), ident);
    writeEllipse(w, x, y, hw, hh);
    writeStyle(w, s);
    w.writeEndElement();
    writeEllipse(w, x, y, hw / 3, hh / 3);
    w.writeAttribute(std::string_view("fill"), std::string_view("white"));
    w.writeAttribute(std::string_view("stroke"), s.stroke);
    w.writeAttribute(std::string_view("stroke-opacity"), s.stroke_opacity);
    w.writeAttribute(std::string_view("stroke-width"), s.stroke_width);
    w.writeAttribute(std::string_view("transform"), s.transform);
    w.writeEndElement();
    w.writeEndElement();
  }
  if (figures & Cross) {
    const float xr = x - 0.25 * hw, xs = x + 0.25 * hw, yr = y + hh, ym = y - hh;
    const float xg = x - hw, xi = x + hw, yg = y + 0.25 * hh, yk = y - 0.25 * hh;
    std::string upright, bar;
    point(upright, xr, yr);
    point(upright, xs, yr);
    point(upright, xs, ym);
    point(upright, xr, ym);
    point(bar, xg, yg);
    point(bar, xi, yg);
    point(bar, xi, yk);
    point(bar, xg, yk);
    w.writeStartElement(std::string_view("g"));
    w.writeAttribute(std::string_view("id"), ident);
    writePolygon(w, upright, s, nullptr);
    writePolygon(w, bar, s, nullptr);
    w.writeEndElement();
  }
  if (figures & Circle) {
    w.writeStartElement(std::string_view("circle"));
    w.writeAttribute(std::string_view("cx"), num(x));
    w.writeAttribute(std::string_view("cy"), num(y));
    w.writeAttribute(std::string_view("r"), num(hw));
    writeStyle(w, s);
    w.writeAttribute(std::string_view("id"), ident);
    w.writeEndElement();
  }
  if (labelled) {
    w.writeStartElement(std::string_view("text"));
    w.writeAttribute(std::string_view("x"), num(x - 0.5 * hw));
    w.writeAttribute(std::string_view("y"), num(-(y - 1.5 * hh)));
    w.writeAttribute(std::string_view("fill"), rgb(v.label_color));
    w.writeAttribute(std::string_view("fill-opacity"), alpha(v.label_color));
    w.writeAttribute(std::string_view("font-size"), std::string_view("1.5"));
    w.writeAttribute(std::string_view("transform"), std::string_view("scale(1,-1)"));
    w.writeCharacters(v.label);
    w.writeEndElement();
    w.writeEndElement();
  }
}


void writeDocument(DirectWriter& w, const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  w.setAutoFormatting(true);
  const std::string width = num(bb.width()), height = num(bb.height());
  w.writeStartDocument();
  w.writeStartElement(std::string_view("svg"));
  w.writeAttribute(std::string_view("width"), width);
  w.writeAttribute(std::string_view("height"), height);
  w.writeAttribute(std::string_view("xmlns"), std::string_view("http://www.w3.org/2000/svg"));
  w.writeAttribute(std::string_view("version"), std::string_view("1.1"));
  const vlm::Vec3f center = bb.center();
  w.writeStartElement(std::string_view("g"));
  w.writeAttribute(std::string_view("transform"), std::string("translate(") +
                                                    num(bb.width() * 0.5 - center.getX()) + ',' +
                                                    num(center.getY() + bb.height() * 0.5) +
                                                    std::string(") scale(1,-1)"));
  w.writeStartElement(std::string_view("rect"));
  w.writeAttribute(std::string_view("x"), num(bb[0].getX()));
  w.writeAttribute(std::string_view("y"), num(bb[0].getY()));
  w.writeAttribute(std::string_view("width"), width);
  w.writeAttribute(std::string_view("height"), height);
  w.writeAttribute(std::string_view("fill"), std::string_view("white"));
  w.writeEndElement();

  w.writeStartElement(std::string_view("g"));
  w.writeAttribute(std::string_view("id"), std::string_view("edges"));
  w.writeTextElement(std::string_view("desc"), std::string_view("this is the group of edges"));
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const graphgen::GenEdge& e = g.edges[i];
    writeEdge(w, e, g.nodes[e.source], g.nodes[e.target], uint32_t(i));
  }
  w.writeEndElement();
  w.writeStartElement(std::string_view("g"));
  w.writeAttribute(std::string_view("id"), std::string_view("nodes"));
  w.writeTextElement(std::string_view("desc"), std::string_view("this is the group of nodes"));
  for (size_t i = 0; i < g.nodes.size(); ++i) writeNode(w, g.nodes[i], uint32_t(i));
  w.writeEndElement();
  w.writeEndDocument();
}


}  // namespace

std::string directDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  std::string text;
  DirectWriter w(text);
  writeDocument(w, g, bb);
  return text;
}
