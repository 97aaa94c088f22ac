/*
 * Writes a GenGraph as lines of Pajek text, after a first pass over the nodes for the bounds of
 * their centres. Positions are scaled by the longer side, and glyphs and colours are replaced by
 * names from fixed tables. Vertices are numbered from 1, so both sections add 1 to the indices.
 */
#include "PajekTwin.h"

#include <algorithm>
#include <string>

#include "TextOut.h"

namespace graphgen {

namespace {

// Pajek's shape nearest to each glyph number.
const char* pajekShape(int glyph) {
  static const char* const shapes[] = {"ellipse", "box", "cross", "diamond", "ellipse", "ellipse", "ellipse",
                                       "box",     "box", "triangle", "box",  "triangle", "triangle", "box",
                                       "box",     "box", "box",     "box",     "ellipse", "ellipse", "ellipse"};
  return glyph >= 0 && size_t(glyph) < sizeof shapes / sizeof *shapes ? shapes[glyph] : "ellipse";
}

// Names of Pajek's palette, one for each of a colour's hues.
const char* paletteName(const vlm::Color& c) {
  static const char* const names[] = {"Red",     "Orange", "Yellow",   "LimeGreen", "Green",   "SeaGreen",
                                      "Cyan",    "SkyBlue", "Blue",    "Violet",    "Magenta", "Salmon",
                                      "Lavender", "Tan",    "Gray",    "Black"};
  // A fixed mix of the channels picks the name, not the nearest colour, and alpha plays no part:
  // 10, 20, 30 gives 160, whose remainder by 16 is 0, "Red".
  return names[(c.getR() * 7 + c.getG() * 3 + c.getB()) % (sizeof names / sizeof *names)];
}

// A Pajek label in quotes holds no double quote.
std::string pajekLabel(const std::string& s) {
  std::string out = s;
  std::replace(out.begin(), out.end(), '"', '\'');
  return out;
}

}  // namespace

void writePajek(const GenGraph& g, std::ostream& os) {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  if (!g.nodes.empty()) {
    // Starting from a real node keeps the initial 0 and 1 from stretching the bounds.
    x0 = x1 = g.nodes[0].x;
    y0 = y1 = g.nodes[0].y;
  }
  for (const GenNode& v : g.nodes) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  // One scale for both axes keeps the proportions; the tiny minimum avoids dividing by zero when
  // all centres coincide.
  const double extent = std::max({double(x1 - x0), double(y1 - y0), 1e-9});
  TextOut out(os);
  out << "*Network benchmark\n*Vertices " << std::to_string(g.nodes.size()) << "\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    // With x0 = 100 and an extent of 200, x = 150 is written as 0.2500.
    const GenNode& v = g.nodes[i];
    // The unit square, larger y lower.
    out.format("%zu \"%s\" %.4f %.4f 0.5 %s ic %s bc %s bw %.1f x_fact %.2f y_fact %.2f\n", i + 1,
               pajekLabel(v.label).c_str(), (v.x - x0) / extent, (y1 - v.y) / extent, pajekShape(v.glyph),
               paletteName(v.color), paletteName(v.border_color), v.border_width + 1, v.w / 4, v.h / 4);
  }
  out << "*Edges\n";
  for (const GenEdge& e : g.edges)
    out.format("%u %u 1 c %s\n", e.source + 1, e.target + 1, paletteName(e.color));
}

}  // namespace graphgen
