#include "ComponentPacking.h"

#include <algorithm>
#include <cmath>

#include <vlm/Vec3f.h>

#include "IgraphLayouts.h"
#include "input/drawing/DrawingFit.h"

namespace {

// What the merge may be handed beyond the points themselves (see place()).
constexpr double points_per_point = 4;
constexpr size_t fewest_budget_points = 1 << 16;

struct Box {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void add(const LayoutPoint& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  double extent() const { return std::max(x1 - x0, y1 - y0); }
  double halfDiagonal() const { return std::hypot(x1 - x0, y1 - y0) / 2; }
  LayoutPoint centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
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

size_t pointsOf(const LayoutPlacement& placement) {
  size_t count = 0;
  eachPoint(placement, [&count](const LayoutPoint&) { ++count; });
  return count;
}

// Scales every point of the placement about a point.
void scaleAbout(LayoutPlacement& placement, const LayoutPoint& about, double factor) {
  eachPoint(placement, [&](LayoutPoint& p) { p = {about.x + (p.x - about.x) * factor, about.y + (p.y - about.y) * factor}; });
}

double spacingOf(const LayoutPlacement& placement) {
  std::vector<vlm::Coord> points;
  points.reserve(placement.nodes.size());
  for (const LayoutPoint& p : placement.nodes) points.emplace_back(float(p.x), float(p.y), 0.f);
  return DrawingFit::medianSpacing(points);
}

LayoutPoint centroidOf(const LayoutPlacement& placement) {
  LayoutPoint sum;
  for (const LayoutPoint& p : placement.nodes) sum = {sum.x + p.x, sum.y + p.y};
  const double n = double(std::max<size_t>(placement.nodes.size(), 1));
  return {sum.x / n, sum.y / n};
}

// What the merge needs to know of a component: the half diagonal of its
// box (half a node spacing for a single point) and how many points it has.
struct Footprint {
  double radius;
  size_t points;
};

// igraph's merge gives a set of p points a circle of radius p^0.75 and
// scales the set from the half diagonal of its box to that radius. Sets of
// `padded(scale)` points get one scale for all; the points beyond a
// component's own are copies of its centre.
size_t paddedPoints(const Footprint& part, double scale) {
  return std::max(part.points, size_t(std::ceil(std::pow(scale * part.radius, 4.0 / 3))));
}

}  // namespace

bool ComponentPacking::split(const LayoutGraph& graph, std::string& problem) {
  uint32_t count = 0;
  if (!_igraph.components(graph, _node_component, count, problem)) return false;
  _nodes = graph.nodes;
  _edges = graph.edges.size();
  _components.assign(count, LayoutGraph());
  _node_index.resize(graph.nodes);
  for (uint32_t i = 0; i < graph.nodes; ++i) _node_index[i] = _components[_node_component[i]].nodes++;
  _edge_component.resize(_edges);
  _edge_index.resize(_edges);
  for (size_t e = 0; e < _edges; ++e) {
    const auto& [source, target] = graph.edges[e];
    LayoutGraph& component = _components[_node_component[source]];
    _edge_component[e] = _node_component[source];
    _edge_index[e] = uint32_t(component.edges.size());
    component.edges.emplace_back(_node_index[source], _node_index[target]);
  }
  return true;
}

bool ComponentPacking::layOut(const LayOut& lay_out, LayoutPlacement& placement, std::string& problem) {
  std::vector<LayoutPlacement> parts(_components.size());
  std::vector<size_t> single;
  for (size_t c = 0; c < _components.size(); ++c) {
    if (_components[c].nodes == 1)
      single.push_back(c);
    else if (!lay_out(_components[c], parts[c], problem))
      return false;
  }
  // Single nodes stand in one grid, placed as one part: the merge takes
  // far longer for a hundred thousand parts than for a few.
  LayoutPlacement grid;
  if (single.size() > 1 &&
      !_igraph.layOut(LayoutAlgorithm::Grid, LayoutGraph{uint32_t(single.size()), {}}, grid, problem))
    return false;
  if (single.size() == 1) grid.nodes.assign(1, LayoutPoint());
  std::vector<LayoutPlacement> placed;
  for (size_t c = 0; c < parts.size(); ++c)
    if (_components[c].nodes > 1) placed.push_back(std::move(parts[c]));
  if (!grid.nodes.empty()) placed.push_back(std::move(grid));
  if (placed.size() > 1 && !place(placed, problem)) return false;
  size_t next = 0;
  for (size_t c = 0; c < parts.size(); ++c)
    if (_components[c].nodes > 1) parts[c] = std::move(placed[next++]);
  for (size_t i = 0; i < single.size(); ++i) parts[single[i]].nodes.assign(1, placed[next].nodes[i]);
  gather(parts, placement);
  return true;
}

// Each part is brought to a node spacing of 1 and handed to the merge
// with as many points as give all of them one scale, within a budget of
// points; the merge's scale of each is then measured, and those it made
// sparser than the densest are shrunk about their centroid, which keeps
// them within their circles.
bool ComponentPacking::place(std::vector<LayoutPlacement>& parts, std::string& problem) {
  std::vector<Footprint> footprints(parts.size());
  std::vector<Box> before(parts.size());
  double scale = 0;
  size_t own_points = 0;
  for (size_t c = 0; c < parts.size(); ++c) {
    const double spacing = spacingOf(parts[c]);
    if (spacing > 0) scaleAbout(parts[c], LayoutPoint(), 1 / spacing);
    before[c] = boxOf(parts[c]);
    footprints[c] = {std::max(before[c].halfDiagonal(), 0.5), pointsOf(parts[c])};
    scale = std::max(scale, std::pow(double(footprints[c].points), 0.75) / footprints[c].radius);
    own_points += footprints[c].points;
  }
  const size_t budget = std::max(fewest_budget_points, size_t(points_per_point * double(own_points)));
  auto total = [&footprints](double s) {
    size_t sum = 0;
    for (const Footprint& f : footprints) sum += paddedPoints(f, s);
    return sum;
  };
  if (total(scale) > budget) {
    // Fewer points, a smaller common scale: the densest components then get shrunk.
    double low = 0, high = scale;
    while (high - low > high * 1e-3) {
      const double middle = (low + high) / 2;
      (total(middle) > budget ? high : low) = middle;
    }
    scale = low;
  }
  std::vector<std::vector<LayoutPoint>> sets(parts.size());
  for (size_t c = 0; c < parts.size(); ++c) {
    eachPoint(parts[c], [&](const LayoutPoint& p) { sets[c].push_back(p); });
    sets[c].resize(paddedPoints(footprints[c], scale), before[c].centre());
  }
  if (!_igraph.merge(sets, problem)) return false;
  std::vector<double> scales(parts.size(), 0);
  double densest = INFINITY;
  for (size_t c = 0; c < parts.size(); ++c) {
    size_t next = 0;
    eachPoint(parts[c], [&](LayoutPoint& p) { p = sets[c][next++]; });
    if (before[c].extent() > 0) {
      scales[c] = boxOf(parts[c]).extent() / before[c].extent();
      densest = std::min(densest, scales[c]);
    }
  }
  for (size_t c = 0; c < parts.size(); ++c)
    if (scales[c] > densest) scaleAbout(parts[c], centroidOf(parts[c]), densest / scales[c]);
  return true;
}

void ComponentPacking::gather(const std::vector<LayoutPlacement>& parts, LayoutPlacement& placement) const {
  placement.nodes.resize(_nodes);
  for (uint32_t i = 0; i < _nodes; ++i) placement.nodes[i] = parts[_node_component[i]].nodes[_node_index[i]];
  const bool bends = std::any_of(parts.begin(), parts.end(), [](const LayoutPlacement& p) { return !p.bends.empty(); });
  placement.bends.assign(bends ? _edges : 0, {});
  for (size_t e = 0; e < placement.bends.size(); ++e) {
    const LayoutPlacement& part = parts[_edge_component[e]];
    if (!part.bends.empty()) placement.bends[e] = part.bends[_edge_index[e]];
  }
}
