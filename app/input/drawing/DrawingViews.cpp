/*
 * Writes the values readers set into the graph's view properties and counts them per view, nodes
 * and edges apart. Each setter first checks whether the view is kept as our own, so keepOwn must
 * be called before the values it is to hold back. Property pointers are cached by view, and sizes
 * are also marked per node so that sizeGiven can answer for a single one.
 */
#include "DrawingViews.h"

#include <utility>

#include <vlm/Graph.h>

DrawingViews::DrawingViews(vlm::Graph& graph) : _graph(graph) {}

void DrawingViews::keepOwn(vlm::View view, bool of_nodes) {
  (of_nodes ? _given[index(view)].own_nodes : _given[index(view)].own_edges) = true;
}

bool DrawingViews::isOwn(vlm::View view, bool of_nodes) const {
  return of_nodes ? _given[index(view)].own_nodes : _given[index(view)].own_edges;
}

// Looked up once: readers set many values.
template <vlm::View V>
typename vlm::ViewClass<V>::type* DrawingViews::property() {
  using Class = typename vlm::ViewClass<V>::type;
  // A reference into the table, so the assignment below fills the cache. The cast back is sound
  // because a slot is only filled with the class of its own view.
  vlm::PropertyInterface*& found = _properties[index(V)];
  if (!found) found = _graph.getProperty<Class>(vlm::viewProperty(V).name);
  return static_cast<Class*>(found);
}

template <vlm::View V>
void DrawingViews::setNode(vlm::node n, typename vlm::ViewClass<V>::type::NodeType value) {
  Given& given = _given[index(V)];
  if (given.own_nodes) return;
  auto* view = property<V>();
  if (!view) return;
  view->setNodeValue(n, std::move(value));
  ++given.nodes;
  if (V == vlm::View::Size) {
    // Grows only as far as the highest id given: a first size for node 7 makes 8 entries, the
    // first 7 false. sizeGiven takes ids past the end as not given.
    if (n.id >= _size_given.size()) _size_given.resize(size_t(n.id) + 1, false);
    _size_given[n.id] = true;
  }
}

template <vlm::View V>
void DrawingViews::setEdge(vlm::edge e, typename vlm::ViewClass<V>::type::EdgeType value) {
  Given& given = _given[index(V)];
  if (given.own_edges) return;
  auto* view = property<V>();
  if (!view) return;
  view->setEdgeValue(e, std::move(value));
  ++given.edges;
}

template <vlm::View V>
void DrawingViews::setNodeDefault(typename vlm::ViewClass<V>::type::NodeType value) {
  Given& given = _given[index(V)];
  if (given.own_nodes) return;
  auto* view = property<V>();
  if (!view) return;
  view->setAllNodeValue(std::move(value));
  ++given.nodes;
  // One flag stands for all nodes, later ones too, so no marks are written.
  if (V == vlm::View::Size) _size_default_given = true;
}

template <vlm::View V>
void DrawingViews::setEdgeDefault(typename vlm::ViewClass<V>::type::EdgeType value) {
  Given& given = _given[index(V)];
  if (given.own_edges) return;
  auto* view = property<V>();
  if (!view) return;
  view->setAllEdgeValue(std::move(value));
  ++given.edges;
}

template <vlm::View V>
typename vlm::ViewClass<V>::type::NodeType DrawingViews::nodeValue(vlm::node n) {
  auto* view = property<V>();
  return view ? view->getNodeValue(n) : typename vlm::ViewClass<V>::type::NodeType{};
}

#define DRAWING_VIEWS_SETTERS(view, name, Class)                                                          \
  template void DrawingViews::setNode<vlm::View::view>(vlm::node, vlm::ViewClass<vlm::View::view>::type::NodeType); \
  template void DrawingViews::setEdge<vlm::View::view>(vlm::edge, vlm::ViewClass<vlm::View::view>::type::EdgeType); \
  template void DrawingViews::setNodeDefault<vlm::View::view>(vlm::ViewClass<vlm::View::view>::type::NodeType); \
  template void DrawingViews::setEdgeDefault<vlm::View::view>(vlm::ViewClass<vlm::View::view>::type::EdgeType); \
  template vlm::ViewClass<vlm::View::view>::type::NodeType DrawingViews::nodeValue<vlm::View::view>(vlm::node); \
  template vlm::ViewClass<vlm::View::view>::type* DrawingViews::property<vlm::View::view>();
// The template bodies are in this file only, so other files link against the instances made here.
VLM_VIEW_PROPERTIES(DRAWING_VIEWS_SETTERS)
#undef DRAWING_VIEWS_SETTERS
