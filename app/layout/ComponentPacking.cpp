/*
 * Lays out the connected components of a graph one at a time and joins the results into one
 * placement. split has to come first: it gives each component a graph with node and edge numbers
 * of its own, and keeps the tables that lead from the whole graph's numbers to those. layOut then
 * runs the given layout on each component, has place scale and pack them when there are several,
 * and has gather put the points back in the whole graph's order through the same tables.
 */
#include "ComponentPacking.h"

#include <algorithm>
#include <cmath>

#include <vlm/Vec3f.h>

#include "IgraphLayouts.h"
#include "ShelfPacking.h"
#include "input/drawing/DrawingFit.h"

namespace {

// The room between two components, in node spacings.
constexpr double gap_between = 1;

// Starts inside out, so the first point added sets all four sides: after (3, 4) alone the box runs
// from 3 to 3 and from 4 to 4.
struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void add(const LayoutPoint& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
};

// Every point of a placement: its nodes, then the bends of its edges in order.
template <typename Placement, typename Visit>
void eachPoint(Placement& placement, Visit visit) {
  for (auto& p : placement.nodes) visit(p);
  for (auto& edge : placement.bends)
    for (auto& p : edge) visit(p);
}

Box boxOf(const LayoutPlacement& placement) {
  Box box;
  eachPoint(placement, [&box](const LayoutPoint& p) { box.add(p); });
  return box;
}

// Measured over the nodes alone; bends would make the nodes seem closer together than they are.
double spacingOf(const LayoutPlacement& placement) {
  std::vector<vlm::Coord> points;
  points.reserve(placement.nodes.size());
  for (const LayoutPoint& p : placement.nodes) points.emplace_back(float(p.x), float(p.y), 0.f);
  return DrawingFit::medianSpacing(points);
}

}  // namespace

bool ComponentPacking::split(const LayoutGraph& graph, std::string& problem) {
  uint32_t count = 0;
  if (!_igraph.components(graph, _node_component, count, problem)) return false;
  _nodes = graph.nodes;
  _edges = graph.edges.size();
  _components.assign(count, LayoutGraph());
  _node_index.resize(graph.nodes);
  // The count of nodes so far is the next free index. Nodes in components 0, 1, 0 get the indices
  // 0, 0, 1, and the counts end at 2 and 1.
  for (uint32_t i = 0; i < graph.nodes; ++i) _node_index[i] = _components[_node_component[i]].nodes++;
  _edge_component.resize(_edges);
  _edge_index.resize(_edges);
  for (size_t e = 0; e < _edges; ++e) {
    const auto& [source, target] = graph.edges[e];
    // Both ends of an edge are taken to lie in one component, so the source alone decides which.
    LayoutGraph& component = _components[_node_component[source]];
    _edge_component[e] = _node_component[source];
    // Must be read before the edge is appended, while the size is still the index the edge will
    // get.
    _edge_index[e] = uint32_t(component.edges.size());
    component.edges.emplace_back(_node_index[source], _node_index[target]);
  }
  return true;
}

bool ComponentPacking::layOut(const LayOut& lay_out, LayoutPlacement& placement, std::string& problem) {
  std::vector<LayoutPlacement> parts(_components.size());
  for (size_t c = 0; c < _components.size(); ++c) {
    // A lone node has nothing to be arranged against, so lay_out is not called for it.
    if (_components[c].nodes == 1)
      parts[c].nodes.assign(1, LayoutPoint());
    else if (!lay_out(_components[c], parts[c], problem))
      return false;
  }
  // A single component keeps the scale and position its layout gave it.
  if (parts.size() > 1) place(parts);
  gather(parts, placement);
  return true;
}

// Each part is brought to a node spacing of 1, so that nodes stand as far
// apart in a small component as in a large one, and the parts' boxes are
// packed on shelves.
void ComponentPacking::place(std::vector<LayoutPlacement>& parts) const {
  std::vector<ShelfPacking::Box> sizes(parts.size());
  std::vector<Box> boxes(parts.size());
  for (size_t c = 0; c < parts.size(); ++c) {
    const double spacing = spacingOf(parts[c]);
    // A spacing of 0 would divide by zero, so such a part keeps its size. With a spacing of 4 the
    // point (8, 2) becomes (2, 0.5), and bends shrink along with the nodes.
    if (spacing > 0) eachPoint(parts[c], [spacing](LayoutPoint& p) { p = {p.x / spacing, p.y / spacing}; });
    boxes[c] = boxOf(parts[c]);
    sizes[c] = {boxes[c].x1 - boxes[c].x0, boxes[c].y1 - boxes[c].y0};
  }
  const std::vector<LayoutPoint> corners = ShelfPacking(gap_between).place(sizes);
  for (size_t c = 0; c < parts.size(); ++c) {
    // The shift takes the box's low corner to the place found for it: from x0 = -3 to a corner at
    // 5, dx is 8.
    const double dx = corners[c].x - boxes[c].x0, dy = corners[c].y - boxes[c].y0;
    eachPoint(parts[c], [dx, dy](LayoutPoint& p) { p = {p.x + dx, p.y + dy}; });
  }
}

void ComponentPacking::gather(const std::vector<LayoutPlacement>& parts, LayoutPlacement& placement) const {
  placement.nodes.resize(_nodes);
  for (uint32_t i = 0; i < _nodes; ++i) placement.nodes[i] = parts[_node_component[i]].nodes[_node_index[i]];
  // One part with bends is enough for the whole to hold a list for every edge; edges of parts
  // without bends keep an empty one. When no part has bends, the placement has no lists at all.
  const bool bends = std::any_of(parts.begin(), parts.end(), [](const LayoutPlacement& p) { return !p.bends.empty(); });
  placement.bends.assign(bends ? _edges : 0, {});
  for (size_t e = 0; e < placement.bends.size(); ++e) {
    const LayoutPlacement& part = parts[_edge_component[e]];
    if (!part.bends.empty()) placement.bends[e] = part.bends[_edge_index[e]];
  }
}
