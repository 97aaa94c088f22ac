/*
 * Makes pseudo-random drawings from a seed and hands one drawing on in several forms: as
 * properties of a host graph, or as text in GraphML, DOT and GEXF. randomGraph and longEdge fill a
 * GenGraph from a single Random, so each draw depends on how many came before it: adding, dropping
 * or moving one changes everything drawn later. The writers and buildHost only read the GenGraph,
 * and edges name their ends by index into its nodes. Numbers are drawn with few decimals, and the
 * writers pass matching precisions, so the forms describe the same drawing.
 */
#include "GraphGen.h"

#include <algorithm>
#include <cmath>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "TextOut.h"

namespace graphgen {

namespace {

// splitmix64: the standard distributions differ between libraries, this does not.
class Random {
public:
  // The seed is the whole state: equal seeds give equal sequences, and any seed will do, zero
  // included.
  explicit Random(uint64_t seed) : _state(seed) {}
  uint64_t next() {
    // The state advances by a fixed odd step, so it runs through all 64-bit values before it
    // repeats; the lines below only mix a copy of it. Unsigned overflow wraps, which the
    // arithmetic relies on.
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1; n must not be 0, since it is the divisor.
  uint32_t below(uint32_t n) { return uint32_t(next() % n); }
  // The upper 53 bits over 2 to the 53rd, which a double holds exactly: at least 0, always below
  // 1.
  double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Rounded to a number of decimals, so that every text form reads back as the same float.
  float fixed(double lo, double hi, double scale) { return float(std::round((lo + (hi - lo) * unit()) * scale) / scale); }
  // The top eight bits, so 0 to 255 evenly.
  uint8_t byte() { return uint8_t(next() >> 56); }

private:
  uint64_t _state;
};

vlm::Color randomColor(Random& rnd) {
  // Three declarators are evaluated from left to right, which fixes which draw becomes which
  // channel; as arguments of one call their order would be up to the compiler.
  const uint8_t r = rnd.byte(), g = rnd.byte(), b = rnd.byte();
  // Alpha is 64 to 255, so no colour is fully transparent.
  return vlm::Color(r, g, b, uint8_t(64 + rnd.below(192)));
}

std::string shortLabel(Random& rnd, size_t i) {
  // Of twenty equally likely picks two give no label, one gives a label with characters that XML
  // must escape, and the other seventeen give the plain number. For i = 107 the last form is n107,
  // while the escaped one holds only 7, the remainder by 100.
  const uint32_t pick = rnd.below(20);
  if (pick < 2) return std::string();
  if (pick == 2) return "A&B<" + std::to_string(i % 100) + ">";
  return "n" + std::to_string(i);
}

// 10 to 30 characters: words of ASCII letters, and in a fourth of the labels
// a few characters of two, three or four bytes in UTF-8.
std::string longLabel(Random& rnd) {
  static const char* const syllables[] = {"ka", "lo", "mir", "sen", "ta", "vu", "rel", "on", "dis", "qua", "ber", "ix"};
  static const char* const wider[] = {"\xC3\xA9", "\xC3\xBC", "\xC3\x9F", "\xC3\xB8", "\xCE\xA9",
                                      "\xE2\x86\x92", "\xE6\x9D\xB1", "\xE4\xBA\xAC", "\xF0\x9F\x8C\xB3"};
  // 10 plus 0 to 20, so both 10 and 30 can occur.
  const uint32_t length = 10 + rnd.below(21);
  const bool beyond_ascii = rnd.below(4) == 0;
  std::string label;
  // Counts characters, not bytes: an entry of wider adds two to four bytes to the label but one to
  // this count, so label.size() can't stand in for it.
  uint32_t characters = 0;
  while (characters < length) {
    // A blank between words, never two in a row nor one at either end.
    if (characters > 0 && characters + 1 < length && label.back() != ' ' && rnd.below(6) == 0) {
      // The tests before the draw keep label.back() off an empty string, and since they
      // short-circuit, no number is drawn where a blank isn't allowed.
      label += ' ';
      ++characters;
    } else if (beyond_ascii && rnd.below(5) == 0) {
      label += wider[rnd.below(sizeof wider / sizeof *wider)];
      ++characters;
    } else {
      const std::string syllable = syllables[rnd.below(sizeof syllables / sizeof *syllables)];
      // The last syllable is cut to fit: with two characters left, "mir" adds "mi". Cutting by
      // bytes is right here because the syllables are ASCII; the wider characters are added whole.
      const size_t take = std::min<size_t>(syllable.size(), length - characters);
      label += syllable.substr(0, take);
      characters += uint32_t(take);
    }
  }
  // Now and then a character to escape, where it replaces a letter.
  if (rnd.below(50) == 0 && (label[0] & 0x80) == 0) label[0] = '&';
  // The first byte was replaced only if it is ASCII. Overwriting the lead byte of a longer
  // character would leave its continuation bytes behind and break the UTF-8.
  return label;
}

// Puts a backslash before each quote and backslash, for use inside a quoted DOT string. A bare
// quote would end the string, and a bare backslash could start one of Graphviz's label escapes,
// such as the one that stands for the node's name.
std::string dotEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The nearest DOT shape of each glyph number, for a drawing of comparable work.
const char* dotShape(int glyph) {
  // Indexed by glyph number, so the order of the entries matters; numbers outside 0 to 20 get the
  // ellipse.
  static const char* const shapes[] = {"ellipse", "box",      "octagon",    "diamond",  "hexagon",  "pentagon",
                                       "doublecircle", "box", "square",  "triangle", "box",      "triangle",
                                       "ellipse", "box3d",    "box",     "box",      "cylinder", "cylinder",
                                       "circle",  "star",     "doublecircle"};
  return glyph >= 0 && size_t(glyph) < sizeof shapes / sizeof *shapes ? shapes[glyph] : "ellipse";
}

// The nearest node shape of GEXF's viz:shape of each glyph number.
const char* gexfShape(int glyph) {
  // Also indexed by glyph number from 0 to 20, with the disc for anything else.
  static const char* const shapes[] = {"disc",   "square", "diamond", "diamond", "disc",   "disc",    "disc",
                                       "square", "square", "triangle", "square", "triangle", "triangle", "square",
                                       "square", "square", "square",  "square",  "disc",   "diamond", "disc"};
  return glyph >= 0 && size_t(glyph) < sizeof shapes / sizeof *shapes ? shapes[glyph] : "disc";
}

void gexfColor(TextOut& out, const vlm::Color& c) {
  out << "<viz:color r=\"" << uint32_t(c.getR()) << "\" g=\"" << uint32_t(c.getG()) << "\" b=\""
      << uint32_t(c.getB()) << "\" a=\"";
  // GEXF wants alpha as a fraction from 0 to 1, unlike the three channels: 128 becomes about
  // 0.502.
  out.num(c.getA() / 255.0, 3) << "\"/>";
}

}  // namespace

std::string xmlEscaped(const std::string& s) {
  std::string out;
  // Works on bytes, which is enough for UTF-8: every byte of a longer character is 0x80 or above
  // and can't match. A single pass over the input also keeps the ampersands it inserts from being
  // escaped again.
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

GenGraph randomGraph(size_t n, uint64_t seed, Drawing drawing) {
  const bool labelled = drawing == Drawing::labelled;
  const bool numbered = drawing == Drawing::numbered;
  const vlm::Color host_default_color(0, 0, 0, 255);
  Random rnd(seed);
  GenGraph g;
  // About twenty units between neighbours whatever n is.
  const double side = 20.0 * std::sqrt(double(n > 0 ? n : 1));
  const auto& glyphs = vlm::GlyphManager::getInst().glyphs();
  const auto& shapes = vlm::GlGraphStaticData::edgeShapes();
  g.nodes.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    GenNode v;
    // Hundredths for positions and tenths for sizes are what the writers print, with 2 and 1 as
    // precision; a finer scale here would lose digits in the files.
    v.x = rnd.fixed(0, side, 100);
    v.y = rnd.fixed(0, side, 100);
    v.w = rnd.fixed(1, 6, 10);
    v.h = rnd.fixed(1, 6, 10);
    // Round robin first, so that small graphs hold every glyph too.
    v.glyph = glyphs[i < glyphs.size() ? i : rnd.below(uint32_t(glyphs.size()))].first;
    // All three colours are drawn for every kind of drawing, even where the numbered one replaces
    // two of them below, so up to here a node takes the same draws in each kind.
    v.color = randomColor(rnd);
    v.label_color = randomColor(rnd);
    v.border_color = randomColor(rnd);
    if (labelled) {
      v.border_width = rnd.fixed(0.5, 3, 10);
      // 15 to 345 degrees in steps of 15, never 0, so each labelled node is really turned.
      v.rotation = 15.0 * (1 + rnd.below(23));
      v.label = longLabel(rnd);
    } else if (numbered) {
      // Its file gives no label or border colours: the host's defaults.
      v.label_color = v.border_color = host_default_color;
      v.border_width = rnd.fixed(0, 2, 10);
      v.rotation = 0;
      v.label = "n" + std::to_string(i);
    } else {
      v.border_width = rnd.fixed(0, 2, 10);
      // One node in four draws an angle, and one of the 24 angles is 0, so slightly less than a
      // fourth end up turned.
      v.rotation = rnd.below(4) == 0 ? 15.0 * rnd.below(24) : 0.0;
      // The label comes last and longLabel takes a varying number of draws, so a change to the
      // labels shifts every later node and all the edges.
      v.label = shortLabel(rnd, i);
    }
    g.nodes.push_back(std::move(v));
  }
  // One and a half edges per node, rounded down: 5 nodes give 7. Below two nodes there must be
  // none, because the loop that looks for a target other than the source would never end.
  const size_t m = n < 2 ? 0 : n + n / 2;
  g.edges.reserve(m);
  for (size_t i = 0; i < m; ++i) {
    GenEdge e;
    e.source = rnd.below(uint32_t(n));
    // Draws again until the ends differ, so there are no loops; two edges may still join the same
    // pair.
    do e.target = rnd.below(uint32_t(n));
    while (e.target == e.source);
    // As with the glyphs, each shape is used once in order before any is picked at random. The
    // numbered drawing overwrites the result below, after the draw has been made.
    e.shape = shapes[i < shapes.size() ? i : rnd.below(uint32_t(shapes.size()))].first;
    e.color = randomColor(rnd);
    // The numbered drawing's edges are straight lines of the host's default shape.
    if (numbered) e.shape = 0;
    else if (rnd.below(labelled ? 3 : 5) == 0) {
      const uint32_t count = 1 + rnd.below(3);
      const GenNode& a = g.nodes[e.source];
      const GenNode& b = g.nodes[e.target];
      for (uint32_t k = 1; k <= count; ++k) {
        // Spreads the bends evenly along the straight line between the ends: three of them sit at
        // 1/4, 1/2 and 3/4. Each is then moved by up to 10 units in x and in y, so the route keeps
        // its general direction.
        const double t = double(k) / (count + 1);
        const double bx = a.x + (b.x - a.x) * t, by = a.y + (b.y - a.y) * t;
        e.bends.emplace_back(rnd.fixed(bx - 10, bx + 10, 100), rnd.fixed(by - 10, by + 10, 100), 0.f);
      }
    }
    g.edges.push_back(std::move(e));
  }
  return g;
}

GenGraph longEdge(size_t bends, int shape, uint64_t seed) {
  Random rnd(seed);
  GenGraph g;
  for (int i = 0; i < 2; ++i) {
    // The values follow the order of GenNode's fields, so a field added or moved there must be
    // matched here. The nodes stand at x = 0 and x = 1000, 4 units wide and high. Braces evaluate
    // from left to right, which fixes the order of the three colours.
    GenNode v{float(i * 1000), 0, 4, 4, 0, randomColor(rnd), randomColor(rnd), randomColor(rnd), 1, 0, "end"};
    g.nodes.push_back(v);
  }
  GenEdge e{0, 1, shape, randomColor(rnd), {}};
  // The bends are scattered over the whole width between the nodes and 500 units to either side,
  // in no order along x, so the route runs back and forth. With bends = 0 the edge is straight.
  e.bends.reserve(bends);
  for (size_t k = 0; k < bends; ++k)
    e.bends.emplace_back(rnd.fixed(0, 1000, 100), rnd.fixed(-500, 500, 100), 0.f);
  g.edges.push_back(std::move(e));
  return g;
}

void buildHost(const GenGraph& g, vlm::Graph& graph) {
  // Room for everything is asked for up front, as the sizes are known.
  graph.reserve(g.nodes.size(), g.edges.size());
  auto* layout = graph.getProperty<vlm::LayoutProperty>("viewLayout");
  auto* color = graph.getProperty<vlm::ColorProperty>("viewColor");
  auto* shape = graph.getProperty<vlm::IntegerProperty>("viewShape");
  auto* size = graph.getProperty<vlm::SizeProperty>("viewSize");
  auto* label = graph.getProperty<vlm::StringProperty>("viewLabel");
  auto* label_color = graph.getProperty<vlm::ColorProperty>("viewLabelColor");
  auto* border_color = graph.getProperty<vlm::ColorProperty>("viewBorderColor");
  auto* border_width = graph.getProperty<vlm::DoubleProperty>("viewBorderWidth");
  auto* rotation = graph.getProperty<vlm::DoubleProperty>("viewRotation");
  const size_t nodes = g.nodes.size(), edges = g.edges.size();
  layout->reserve(nodes, edges);
  color->reserve(nodes, edges);
  shape->reserve(nodes, edges);
  // From here on the properties are filled for nodes only, hence the 0 for edges.
  size->reserve(nodes, 0);
  label->reserve(nodes, 0);
  label_color->reserve(nodes, 0);
  border_color->reserve(nodes, 0);
  border_width->reserve(nodes, 0);
  rotation->reserve(nodes, 0);
  for (const GenNode& v : g.nodes) {
    const vlm::node n = graph.addNode();
    // The drawing is flat: every z is 0, and the sizes below get a depth of 1.
    layout->setNodeValue(n, vlm::Coord(v.x, v.y, 0));
    color->setNodeValue(n, v.color);
    shape->setNodeValue(n, v.glyph);
    size->setNodeValue(n, vlm::Size(v.w, v.h, 1));
    label->setNodeValue(n, v.label);
    label_color->setNodeValue(n, v.label_color);
    border_color->setNodeValue(n, v.border_color);
    border_width->setNodeValue(n, v.border_width);
    rotation->setNodeValue(n, v.rotation);
  }
  for (const GenEdge& ge : g.edges) {
    // The ends are indexes into g.nodes used directly as node ids. This counts on addNode having
    // numbered the nodes 0, 1, 2 in that order, so the graph has to be empty when it is passed in.
    const vlm::edge e = graph.addEdge(vlm::node(ge.source), vlm::node(ge.target));
    // An edge without bends sets no layout value and keeps the property's default.
    if (!ge.bends.empty()) layout->setEdgeValue(e, ge.bends);
    color->setEdgeValue(e, ge.color);
    shape->setEdgeValue(e, ge.shape);
  }
}

void writeGraphML(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";
  // Pairs of key id and property name. The ids are repeated as literals in the node loop below, so
  // both places must change together.
  static const char* const node_keys[][2] = {
      {"l", "viewLayout"},        {"c", "viewColor"},       {"s", "viewShape"},
      {"z", "viewSize"},          {"t", "viewLabel"},       {"tc", "viewLabelColor"},
      {"bc", "viewBorderColor"},  {"bw", "viewBorderWidth"}, {"r", "viewRotation"}};
  // Runs parallel to node_keys: entry k is the type of key k. A new key needs an entry in both
  // tables and a higher bound in the loop.
  static const char* const node_types[] = {"string", "string", "int",    "string", "string",
                                           "string", "string", "double", "double"};
  for (size_t k = 0; k < 9; ++k)
    out << "<key id=\"" << node_keys[k][0] << "\" for=\"node\" attr.name=\"" << node_keys[k][1]
        << "\" attr.type=\"" << node_types[k] << "\"/>\n";
  out << "<key id=\"el\" for=\"edge\" attr.name=\"viewLayout\" attr.type=\"string\"/>\n"
         "<key id=\"ec\" for=\"edge\" attr.name=\"viewColor\" attr.type=\"string\"/>\n"
         "<key id=\"es\" for=\"edge\" attr.name=\"viewShape\" attr.type=\"int\"/>\n"
         "<graph id=\"G\" edgedefault=\"directed\">\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "<node id=\"n" << uint32_t(i) << "\"><data key=\"l\">";
    out.num(v.x, 2) << ",";
    out.num(v.y, 2) << "</data><data key=\"c\">";
    out.hex(v.color, true) << "</data><data key=\"s\">" << uint32_t(v.glyph) << "</data><data key=\"z\">";
    out.num(v.w, 1) << ",";
    out.num(v.h, 1) << "</data>";
    // An empty label is left out, as is a rotation of 0 further down; the reader then falls back
    // on its default for that key.
    if (!v.label.empty()) out << "<data key=\"t\">" << xmlEscaped(v.label) << "</data>";
    out << "<data key=\"tc\">";
    out.hex(v.label_color, true) << "</data><data key=\"bc\">";
    out.hex(v.border_color, true) << "</data><data key=\"bw\">";
    out.num(v.border_width, 1) << "</data>";
    if (v.rotation != 0) {
      out << "<data key=\"r\">";
      // Angles are whole multiples of 15, so no decimals are lost.
      out.num(v.rotation, 0) << "</data>";
    }
    out << "</node>\n";
  }
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    out << "<edge id=\"e" << uint32_t(i) << "\" source=\"n" << e.source << "\" target=\"n" << e.target << "\">";
    // Bends go into one element as x,y pairs with a blank between them, such as 1.5,2 3,4; a
    // straight edge gets no such element.
    if (!e.bends.empty()) {
      out << "<data key=\"el\">";
      for (size_t k = 0; k < e.bends.size(); ++k) {
        if (k) out << " ";
        out.num(e.bends[k].getX(), 2) << ",";
        out.num(e.bends[k].getY(), 2);
      }
      out << "</data>";
    }
    out << "<data key=\"ec\">";
    out.hex(e.color, true) << "</data><data key=\"es\">" << uint32_t(e.shape) << "</data></edge>\n";
  }
  out << "</graph>\n</graphml>\n";
}

// Node ids are bare numbers and edges refer to them as such. Rotation, bends, edge shapes and the
// label and border colours have no key here, so a drawing of another kind would lose them.
void writeNumberedGraphML(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  const vlm::GlyphManager& glyphs = vlm::GlyphManager::getInst();
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
         "  <key id=\"d0\" for=\"node\" attr.name=\"viewLayout\" attr.type=\"string\"/>\n"
         "  <key id=\"d1\" for=\"node\" attr.name=\"viewShape\" attr.type=\"string\"/>\n"
         "  <key id=\"d2\" for=\"node\" attr.name=\"viewColor\" attr.type=\"string\"/>\n"
         "  <key id=\"d3\" for=\"node\" attr.name=\"viewSize\" attr.type=\"string\"/>\n"
         "  <key id=\"d4\" for=\"node\" attr.name=\"viewLabel\" attr.type=\"string\"/>\n"
         "  <key id=\"d5\" for=\"node\" attr.name=\"viewBorderWidth\" attr.type=\"double\"/>\n"
         "  <key id=\"d6\" for=\"edge\" attr.name=\"viewColor\" attr.type=\"string\"/>\n"
         "  <graph id=\"G\" edgedefault=\"undirected\">\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "    <node id=\"" << uint32_t(i) << "\">\n      <data key=\"d0\">";
    out.num(v.x, 2) << ",";
    // The glyph goes out by the name the glyph manager has for it, which is why d1 is a string
    // key, while writeGraphML writes the number.
    out.num(v.y, 2) << "</data>\n      <data key=\"d1\">" << glyphs.glyphName(v.glyph) << "</data>\n      <data key=\"d2\">";
    out.hex(v.color, true) << "</data>\n      <data key=\"d3\">";
    out.num(v.w, 1) << ",";
    out.num(v.h, 1) << "</data>\n      <data key=\"d4\">" << xmlEscaped(v.label) << "</data>\n      <data key=\"d5\">";
    out.num(v.border_width, 1) << "</data>\n    </node>\n";
  }
  for (const GenEdge& e : g.edges) {
    out << "    <edge source=\"" << e.source << "\" target=\"" << e.target << "\">\n      <data key=\"d6\">";
    out.hex(e.color, true) << "</data>\n    </edge>\n";
  }
  out << "  </graph>\n</graphml>\n";
}

void writeDot(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  // As neato -n2 -Tdot writes a drawing: every node's pos, width and height,
  // every edge's route, the graph's bb, the drawing moved so that its box
  // starts at the origin, where neato -n2 puts it. Points for positions,
  // inches for node sizes: one unit of ours is one point.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  // The box starts inside out, at plus and minus infinity, so the first node sets all four sides.
  // A node counts with half its width and height around its centre.
  for (const GenNode& v : g.nodes) {
    x0 = std::min(x0, double(v.x) - v.w / 2.0);
    y0 = std::min(y0, double(v.y) - v.h / 2.0);
    x1 = std::max(x1, double(v.x) + v.w / 2.0);
    y1 = std::max(y1, double(v.y) + v.h / 2.0);
  }
  for (const GenEdge& e : g.edges)
    for (const vlm::Coord& c : e.bends) {
      // Bends can lie far outside the nodes: in longEdge's drawing the nodes reach only 2 units
      // from the axis, the bends up to 500.
      x0 = std::min(x0, double(c.getX()));
      y0 = std::min(y0, double(c.getY()));
      x1 = std::max(x1, double(c.getX()));
      y1 = std::max(y1, double(c.getY()));
    }
  // Without nodes the infinities would remain and end up in the bb.
  if (g.nodes.empty()) x0 = y0 = x1 = y1 = 0;
  // Moves a point into the box's frame: with x0 = -3 an x of 12.5 is written as 15.5. It captures
  // x0 and y0 by reference, so it must not be called before the box is complete. The flag puts a
  // blank before every point but the first of a pos.
  auto point = [&](double x, double y, bool blank) {
    if (blank) out << " ";
    out.num(x - x0, 2) << ",";
    out.num(y - y0, 2);
  };
  out << "graph G {\n"
         "graph [bb=\"0,0,";
  out.num(x1 - x0, 2) << ",";
  out.num(y1 - y0, 2) << "\"];\n"
         "node [fixedsize=true, style=filled, fontsize=1.5];\n"
         "edge [penwidth=0.5];\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "n" << uint32_t(i) << " [pos=\"";
    point(v.x, v.y, false);
    out << "\", shape=" << dotShape(v.glyph) << ", width=";
    // 72 points make an inch: a width of 3.6 is written as 0.05. The precision is left at its
    // default, as two decimals would be too coarse for values this small.
    out.num(v.w / 72.0) << ", height=";
    out.num(v.h / 72.0) << ", fillcolor=\"";
    out.hex(v.color, true) << "\", color=\"";
    out.hex(v.border_color, true) << "\", fontcolor=\"";
    out.hex(v.label_color, true) << "\", penwidth=";
    out.num(v.border_width, 1);
    if (v.rotation != 0) {
      out << ", orientation=";
      out.num(v.rotation, 0);
    }
    out << ", label=\"" << dotEscaped(v.label) << "\"];\n";
  }
  for (const GenEdge& e : g.edges) {
    out << "n" << e.source << " -- n" << e.target << " [color=\"";
    out.hex(e.color, true) << "\", pos=\"";
    // A cubic B-spline of straight pieces from centre to centre through the
    // bends: each piece repeats its ends as its control points.
    const GenNode& a = g.nodes[e.source];
    const GenNode& b = g.nodes[e.target];
    point(a.x, a.y, false);
    // The end of the previous piece, which starts the next one; piece moves it on after writing.
    double px = a.x, py = a.y;
    auto piece = [&](double x, double y) {
      point(px, py, true);
      point(x, y, true);
      point(x, y, true);
      px = x;
      py = y;
    };
    // The start point plus three points per piece gives the 3k + 1 points a DOT spline needs. With
    // one bend c between a and b the list is a, a, c, c, c, b, b: seven points for two pieces.
    for (const vlm::Coord& c : e.bends) piece(c.getX(), c.getY());
    piece(b.x, b.y);
    out << "\"];\n";
  }
  out << "}\n";
}

void writeGexf(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<gexf xmlns=\"http://gexf.net/1.3\" xmlns:viz=\"http://gexf.net/1.3/viz\" version=\"1.3\">\n"
         "<graph defaultedgetype=\"directed\">\n<nodes>\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "<node id=\"n" << uint32_t(i) << "\"";
    // The label is an attribute here, so the quotes xmlEscaped replaces matter; an empty one is
    // left out.
    if (!v.label.empty()) out << " label=\"" << xmlEscaped(v.label) << "\"";
    out << "><viz:position x=\"";
    out.num(v.x, 2) << "\" y=\"";
    out.num(v.y, 2) << "\"/>";
    gexfColor(out, v.color);
    // viz:size is a radius.
    out << "<viz:size value=\"";
    // Only the width counts, the height has no place in this form. Half of a width in tenths needs
    // two decimals: 3.7 gives 1.85.
    out.num(v.w / 2, 2) << "\"/><viz:shape value=\"" << gexfShape(v.glyph) << "\"/></node>\n";
  }
  out << "</nodes>\n<edges>\n";
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    out << "<edge id=\"e" << uint32_t(i) << "\" source=\"n" << e.source << "\" target=\"n" << e.target << "\">";
    // An edge carries its ends and colour only; its shape and bends are dropped.
    gexfColor(out, e.color);
    out << "</edge>\n";
  }
  out << "</edges>\n</graph>\n</gexf>\n";
}

void writeIgraphGraphML(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
         "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
         "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
         "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n"
         "<key id=\"s\" for=\"node\" attr.name=\"shape\" attr.type=\"int\"/>\n"
         "<key id=\"t\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
         "<key id=\"ec\" for=\"edge\" attr.name=\"color\" attr.type=\"string\"/>\n"
         "<key id=\"ew\" for=\"edge\" attr.name=\"width\" attr.type=\"double\"/>\n"
         "<graph id=\"G\" edgedefault=\"undirected\">\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << "<node id=\"n" << uint32_t(i) << "\"><data key=\"x\">";
    out.num(v.x, 2) << "</data><data key=\"y\">";
    out.num(v.y, 2) << "</data><data key=\"c\">";
    // Its two shapes: circle for round glyphs, rectangle for the rest.
    const bool round = v.glyph == 0 || v.glyph == 6 || v.glyph == 12 || v.glyph >= 16;
    // 1 stands for the circle and 2 for the rectangle. The label is written even when it is empty.
    out.hex(v.color, false) << "</data><data key=\"s\">" << (round ? "1" : "2") << "</data><data key=\"t\">"
                            << xmlEscaped(v.label) << "</data></node>\n";
  }
  for (const GenEdge& e : g.edges) {
    out << "<edge source=\"n" << e.source << "\" target=\"n" << e.target << "\"><data key=\"ec\">";
    // Every edge gets the same width, equal to the penwidth writeDot sets for its edges.
    out.hex(e.color, false) << "</data><data key=\"ew\">0.5</data></edge>\n";
  }
  out << "</graph>\n</graphml>\n";
}

}  // namespace graphgen
