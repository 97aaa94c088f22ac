/*
 * Writes a generated graph as GML text: a header that opens the graph, the nodes, the edges, and
 * the closing bracket. A node's id is its position in the node array, which is also what an edge's
 * source and target hold, so the ids must keep following the array. Heights change sign
 * throughout, because y grows upwards in the drawing and downwards in the GML.
 */
#include "GmlTwin.h"

#include <string>

#include "TextOut.h"

namespace graphgen {

namespace {

// The nearest yEd type of each glyph number.
const char* gmlType(int glyph) {
  // The position is the glyph number, so entries must keep their order: 3 gives diamond and 7
  // gives roundrectangle. Numbers outside 0 to 20 fall back to ellipse.
  static const char* const types[] = {"ellipse", "rectangle", "rectangle", "diamond", "hexagon", "hexagon",
                                      "ellipse", "roundrectangle", "rectangle", "triangle", "rectangle",
                                      "triangle", "triangle", "rectangle3d", "rectangle", "rectangle",
                                      "rectangle", "rectangle", "ellipse", "star5", "ellipse"};
  return glyph >= 0 && size_t(glyph) < sizeof types / sizeof *types ? types[glyph] : "ellipse";
}

// GML strings hold no double quote, and '&' starts an entity.
std::string gmlEscaped(const std::string& s) {
  std::string out;
  // A single pass, so the ampersands it adds are not escaped again: R&D "x" becomes R&amp;D
  // &quot;x&quot;.
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// A colour as yEd's GML gives it, in quotes.
TextOut& gmlColor(TextOut& out, const vlm::Color& c) {
  // Two hexadecimal digits for each part, padded with zero: 255, 128, 0 gives "#FF8000".
  return out.format("\"#%02X%02X%02X\"", c.getR(), c.getG(), c.getB());
}

}  // namespace

void writeGml(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "Creator \"yFiles\"\nVersion \"2.22\"\ngraph\n[\n  directed 1\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "  node\n  [\n    id " << std::to_string(i) << "\n";
    // A node without a label gets neither this key nor the LabelGraphics block below.
    if (!v.label.empty()) out << "    label \"" << gmlEscaped(v.label) << "\"\n";
    out << "    graphics\n    [\n      x ";
    out.num(v.x, 2) << "\n      y ";
    // A node at y 10 is written at -10.
    out.num(-v.y, 2) << "\n      w ";
    out.num(v.w, 2) << "\n      h ";
    out.num(v.h, 2) << "\n      type \"" << gmlType(v.glyph) << "\"\n      fill ";
    gmlColor(out, v.color) << "\n      outline ";
    gmlColor(out, v.border_color) << "\n      outlineWidth ";
    out.num(v.border_width, 2) << "\n    ]\n";
    if (!v.label.empty()) {
      out << "    LabelGraphics\n    [\n      text \"" << gmlEscaped(v.label) << "\"\n      fontSize 12\n      color ";
      gmlColor(out, v.label_color) << "\n    ]\n";
    }
    out << "  ]\n";
  }
  for (const GenEdge& e : g.edges) {
    out << "  edge\n  [\n    source " << std::to_string(e.source) << "\n    target " << std::to_string(e.target)
        << "\n    graphics\n    [\n      fill ";
    gmlColor(out, e.color) << "\n      width 1\n";
    // An edge without bends has no Line block, rather than an empty one.
    if (!e.bends.empty()) {
      out << "      Line\n      [\n";
      for (const vlm::Coord& bend : e.bends) {
        out << "        point [ x ";
        out.num(bend.getX(), 2) << " y ";
        // The same change of sign as for the nodes, without which the bends would be mirrored
        // against them.
        out.num(-bend.getY(), 2) << " ]\n";
      }
      out << "      ]\n";
    }
    out << "    ]\n  ]\n";
  }
  // Closes the bracket that the header opened after graph.
  out << "]\n";
}

}  // namespace graphgen
