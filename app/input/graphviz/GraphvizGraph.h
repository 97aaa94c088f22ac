#ifndef GRAPHVIZGRAPH_H
#define GRAPHVIZGRAPH_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/dot/DotAttributes.h"
#include "input/drawing/InputError.h"

/// A drawn graph as Graphviz's plain and JSON outputs give it, held whole
/// until it is read: its nodes in Graphviz's order of them, its edges,
/// its subgraphs with their members, and the attributes of each as DOT
/// names and writes them, with the place of every text in the file.
class GraphvizGraph {
public:
  /// A text of the file: bytes of the graph's store, and where it stands.
  struct Text {
    size_t begin = 0;
    size_t size = 0;
    bool html = false;
    /// A position kept as numbers (addPoints): begin and size count points
    /// of points(), and the text is empty.
    bool points = false;
    InputPosition at;
  };
  struct Attribute {
    uint32_t name;
    Text value;
  };
  /// The attributes of one element, a run of attributes().
  struct Attributes {
    size_t first = 0;
    size_t count = 0;
  };
  struct Node {
    Text name;
    Attributes attributes;
  };
  struct Edge {
    uint32_t tail, head;
    Attributes attributes;
  };
  struct Subgraph {
    Text name;
    Attributes attributes;
    std::vector<uint32_t> nodes, edges, subgraphs;
  };

  /// A text kept in the graph's store.
  Text keep(std::string_view bytes, InputPosition at, bool html = false);
  std::string_view text(const Text& text) const {
    return text.points ? std::string_view() : std::string_view(_store.data() + text.begin, text.size);
  }
  /// About the fewest bytes of a file for each of its parts: a byte of the
  /// texts kept, an attribute, a point, a node or an edge.
  struct Density {
    uint64_t bytes_per_text_byte, bytes_per_attribute, bytes_per_point, bytes_per_element;
  };
  /// Room for the parts of a file of that many bytes, which may hold fewer.
  void reserveFor(uint64_t bytes, const Density& density);

  /// The attributes of the element about to be added, one by one: by
  /// name, or by the number of a name (nameNumber), which a reader that
  /// adds the same names again and again keeps.
  void addAttribute(DotKind kind, std::string_view name, const Text& value);
  void addAttribute(uint32_t name, const Text& value) { _attributes.push_back({name, value}); }
  /// A position of the element about to be added, as the points x and y
  /// added since the last (addPoint), in points; its place at.
  void addPoints(uint32_t name, InputPosition at);
  void addPoint(double x, double y) {
    _points.push_back(x);
    _points.push_back(y);
  }
  const double* points(const Text& text) const { return _points.data() + 2 * text.begin; }
  uint32_t nameNumber(DotKind kind, std::string_view name) { return names(kind).idOf(name); }
  /// The attributes added since the last element, for the next one.
  Attributes takeAttributes();

  std::vector<Node> nodes;
  std::vector<Edge> edges;
  std::vector<Subgraph> subgraphs;
  Text name;
  Attributes attributes;
  bool directed = false;
  bool strict = false;

  const std::vector<Attribute>& allAttributes() const { return _attributes; }
  DotNames& names(DotKind kind) { return _names[size_t(kind)]; }
  /// The value of an attribute of that name among some, when there is one.
  const Text* find(const Attributes& among, DotKind kind, std::string_view name) const;
  Text* find(const Attributes& among, DotKind kind, std::string_view name) {
    return const_cast<Text*>(static_cast<const GraphvizGraph&>(*this).find(among, kind, name));
  }

private:
  std::string _store;
  std::vector<Attribute> _attributes;
  size_t _taken = 0;
  std::vector<double> _points;
  size_t _points_taken = 0;
  DotNames _names[dot_kinds];
};

#endif
