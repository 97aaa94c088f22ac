#include "GmlTwin.h"

#include <cstdio>
#include <string>

namespace graphgen {

namespace {

// The nearest yEd type of each glyph number.
const char* gmlType(int glyph) {
  static const char* const types[] = {"ellipse", "rectangle", "rectangle", "diamond", "hexagon", "hexagon",
                                      "ellipse", "roundrectangle", "rectangle", "triangle", "rectangle",
                                      "triangle", "triangle", "rectangle3d", "rectangle", "rectangle",
                                      "rectangle", "rectangle", "ellipse", "star5", "ellipse"};
  return glyph >= 0 && size_t(glyph) < sizeof types / sizeof *types ? types[glyph] : "ellipse";
}

// GML strings hold no double quote, and '&' starts an entity.
std::string gmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

class Text {
public:
  explicit Text(std::ostream& os) : _os(os) {}
  ~Text() { flush(); }
  Text& operator<<(const std::string& s) {
    _buf += s;
    return spill();
  }
  Text& operator<<(const char* s) {
    _buf += s;
    return spill();
  }
  Text& num(double v) {
    char tmp[48];
    _buf.append(tmp, size_t(std::snprintf(tmp, sizeof tmp, "%.2f", v)));
    return spill();
  }
  Text& hex(const vlm::Color& c) {
    char tmp[16];
    std::snprintf(tmp, sizeof tmp, "\"#%02X%02X%02X\"", c.getR(), c.getG(), c.getB());
    _buf += tmp;
    return spill();
  }

private:
  Text& spill() {
    if (_buf.size() > (1u << 20)) flush();
    return *this;
  }
  void flush() {
    _os.write(_buf.data(), std::streamsize(_buf.size()));
    _buf.clear();
  }
  std::ostream& _os;
  std::string _buf;
};

}  // namespace

void writeGml(const GenGraph& g, std::ostream& os) {
  Text out(os);
  out << "Creator \"yFiles\"\nVersion \"2.22\"\ngraph\n[\n  directed 1\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "  node\n  [\n    id " << std::to_string(i) << "\n";
    if (!v.label.empty()) out << "    label \"" << gmlEscaped(v.label) << "\"\n";
    out << "    graphics\n    [\n      x ";
    out.num(v.x) << "\n      y ";
    out.num(-v.y) << "\n      w ";
    out.num(v.w) << "\n      h ";
    out.num(v.h) << "\n      type \"" << gmlType(v.glyph) << "\"\n      fill ";
    out.hex(v.color) << "\n      outline ";
    out.hex(v.border_color) << "\n      outlineWidth ";
    out.num(v.border_width) << "\n    ]\n";
    if (!v.label.empty()) {
      out << "    LabelGraphics\n    [\n      text \"" << gmlEscaped(v.label) << "\"\n      fontSize 12\n      color ";
      out.hex(v.label_color) << "\n    ]\n";
    }
    out << "  ]\n";
  }
  for (const GenEdge& e : g.edges) {
    out << "  edge\n  [\n    source " << std::to_string(e.source) << "\n    target " << std::to_string(e.target)
        << "\n    graphics\n    [\n      fill ";
    out.hex(e.color) << "\n      width 1\n";
    if (!e.bends.empty()) {
      out << "      Line\n      [\n";
      for (const vlm::Coord& bend : e.bends) {
        out << "        point [ x ";
        out.num(bend.getX()) << " y ";
        out.num(-bend.getY()) << " ]\n";
      }
      out << "      ]\n";
    }
    out << "    ]\n  ]\n";
  }
  out << "]\n";
}

}  // namespace graphgen
