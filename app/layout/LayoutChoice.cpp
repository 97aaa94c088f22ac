#include "LayoutChoice.h"

namespace {

constexpr uint32_t most_nodes_without_grid = 1000;
// Beyond this a tree drawn level by level grows too wide to read, and
// Kamada-Kawai's even edge lengths matter less than speed.
constexpr uint32_t most_nodes_of_small_graph = 100;

const LayoutKind& defaultFor(const GraphShape& shape) {
  const bool small = shape.nodes <= most_nodes_of_small_graph;
  // A graph without cycles, loops or repeated edges has one edge fewer than nodes in each component.
  if (small && shape.edges + shape.components == shape.nodes) return *layoutNamed("tree");
  if (small && shape.components == 1) return *layoutNamed("kk");
  return defaultLayout();
}

}  // namespace

const LayoutKind* chosenLayout(const LayoutRequest& request, bool has_positions, const GraphShape& shape) {
  if (request.name == no_layout) return nullptr;
  if (request.name.empty()) return has_positions ? nullptr : &defaultFor(shape);
  return layoutNamed(request.name);
}

const LayoutKind& layoutForComponent(const LayoutKind& kind, uint32_t nodes) {
  const bool too_large = kind.most_nodes > 0 && nodes > kind.most_nodes;
  return too_large || nodes < kind.fewest_nodes ? defaultLayout() : kind;
}

LayoutAlgorithm algorithmFor(const LayoutKind& kind, uint32_t graph_nodes) {
  if (kind.algorithm == LayoutAlgorithm::FruchtermanReingold && graph_nodes > most_nodes_without_grid)
    return LayoutAlgorithm::FruchtermanReingoldGrid;
  return kind.algorithm;
}
