#ifndef DRAWINGVIEWS_H
#define DRAWINGVIEWS_H

#include <cstdint>
#include <optional>
#include <vector>

#include <vlm/Elements.h>
#include <vlm/ViewProperties.h>

namespace vlm {
class Graph;
class PropertyInterface;
}  // namespace vlm

/// What a reader of another tool's file learnt about how that tool draws,
/// for the scale and the defaults the drawing gets once it is read.
struct DrawingHints {
  /// The label font sizes the file gives, in its own units.
  std::vector<float> label_font_sizes;
  /// The edge widths the file gives, in its own units.
  std::vector<float> edge_widths;
  /// Node sizes are in pixels of the tool's picture, not in the units of
  /// its layout: igraph fits the layout into a 600-pixel plot.
  bool sizes_in_picture_units = false;
  /// Border widths are in those pixels too (graph-tool's pen widths).
  bool border_widths_in_picture_units = false;
  /// Node sizes set proportions between nodes only, not their size against
  /// the layout: sigma.js draws them in pixels of the screen whatever the
  /// layout's extent. The scale comes from the layout, as for a layout
  /// without sizes, and the median node is then as large as a default one.
  bool sizes_relative = false;
  /// Node sizes and border widths are factors of the standard node and its
  /// border, not lengths of the layout: Pajek's x_fact, y_fact and bw.
  bool sizes_are_factors = false;
  /// Whether the file says its edges have a direction: unset when it does
  /// not say, true when they have one, false when it says they have none.
  std::optional<bool> edges_directed;
};

/// The view properties of the graph being built, as readers of other
/// tools' drawings fill them. A view that the file also gives under our
/// own view key keeps that key's values; for the rest, it records what
/// the file gave, so that what it left out can get visible defaults.
class DrawingViews {
public:
  explicit DrawingViews(vlm::Graph& graph);

  /// The file has our own key for the view, of nodes or of edges: readers
  /// of other tools leave that view alone.
  void keepOwn(vlm::View view, bool of_nodes);
  bool isOwn(vlm::View view, bool of_nodes) const;

  template <vlm::View V>
  void setNode(vlm::node n, typename vlm::ViewClass<V>::type::NodeType value);
  template <vlm::View V>
  void setEdge(vlm::edge e, typename vlm::ViewClass<V>::type::EdgeType value);
  /// The value of every node, or edge, without one of its own; before any has one.
  template <vlm::View V>
  void setNodeDefault(typename vlm::ViewClass<V>::type::NodeType value);
  template <vlm::View V>
  void setEdgeDefault(typename vlm::ViewClass<V>::type::EdgeType value);
  /// The node's value, or the view's default.
  template <vlm::View V>
  typename vlm::ViewClass<V>::type::NodeType nodeValue(vlm::node n);

  /// How many values of the view readers of other tools have set; a
  /// default for every node counts as one.
  uint64_t givenForNodes(vlm::View view) const { return _given[index(view)].nodes; }
  uint64_t givenForEdges(vlm::View view) const { return _given[index(view)].edges; }
  /// Whether a reader of another tool set the node's size, its own or the default of every node.
  bool sizeGiven(vlm::node n) const {
    return _size_default_given || (n.id < _size_given.size() && _size_given[n.id]);
  }

  DrawingHints& hints() { return _hints; }
  const DrawingHints& hints() const { return _hints; }
  vlm::Graph& graph() { return _graph; }
  /// The graph's view property, made when missing, found once; for what
  /// is done to the whole drawing after reading.
  template <vlm::View V>
  typename vlm::ViewClass<V>::type* property();

private:
  struct Given {
    uint64_t nodes = 0;
    uint64_t edges = 0;
    bool own_nodes = false;
    bool own_edges = false;
  };
  static size_t index(vlm::View view) { return static_cast<size_t>(view); }

  vlm::Graph& _graph;
  vlm::PropertyInterface* _properties[9] = {};
  Given _given[9];
  std::vector<bool> _size_given;
  bool _size_default_given = false;
  DrawingHints _hints;
};

#endif
