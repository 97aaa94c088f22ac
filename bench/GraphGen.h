#ifndef BENCH_GRAPHGEN_H
#define BENCH_GRAPHGEN_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>

namespace vlm {
class Graph;
}

/// Random drawings for the benchmarks, the same for a given seed on every machine.
namespace graphgen {

struct GenNode {
  float x, y, w, h;
  int glyph;
  vlm::Color color, label_color, border_color;
  double border_width, rotation;
  std::string label;
};

struct GenEdge {
  uint32_t source, target;
  int shape;
  vlm::Color color;
  std::vector<vlm::Coord> bends;
};

struct GenGraph {
  std::vector<GenNode> nodes;
  std::vector<GenEdge> edges;
};

/// The kinds of benchmark drawing.
enum class Drawing {
  /// Short labels on most nodes, a fourth of them turned, a fifth of the edges with bends.
  short_labels,
  /// As yEd and Gephi drawings are: every node labelled with 10 to 30
  /// characters, some of them beyond ASCII, with a border and turned; a third
  /// of the edges with bends.
  labelled,
  /// As networkx and igraph write them: numbers 0 to n-1 as ids, glyphs by
  /// name, a colour with alpha, a size, a short label and a border width on
  /// every node, a colour on every edge, no bends, nothing turned.
  numbered,
};

/// n nodes at random positions, 1.5 n edges between random pairs with 1 to
/// 3 bends on some; every glyph and edge shape, colours with alpha.
GenGraph randomGraph(size_t n, uint64_t seed, Drawing drawing = Drawing::short_labels);

/// Two nodes and one edge of the given shape with that many bends.
GenGraph longEdge(size_t bends, int shape, uint64_t seed);

/// The drawing as the nine view properties of a host graph.
void buildHost(const GenGraph& g, vlm::Graph& graph);

/// A text as XML writes it in an element's text or an attribute's value.
std::string xmlEscaped(const std::string& s);

/// GraphML whose keys are the view properties, for the command-line host.
void writeGraphML(const GenGraph& g, std::ostream& os);
/// The numbered drawing's GraphML: ids 0 to n-1, glyphs by name, only the data it has.
void writeNumberedGraphML(const GenGraph& g, std::ostream& os);
/// The same drawing as an undirected DOT graph with pinned positions, for neato -n2.
void writeDot(const GenGraph& g, std::ostream& os);
/// The same drawing as GEXF 1.3 with viz: positions, colours, sizes, the
/// nearest shapes and labels; no bends, borders or label colours.
void writeGexf(const GenGraph& g, std::ostream& os);
/// The same drawing with the attributes igraph's SVG writer reads.
void writeIgraphGraphML(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
