#include "LayoutChoice.h"

namespace {

constexpr uint32_t most_nodes_without_grid = 1000;

}  // namespace

const LayoutKind* chosenLayout(const LayoutRequest& request, bool has_positions) {
  if (request.name == no_layout) return nullptr;
  if (request.name.empty()) return has_positions ? nullptr : &defaultLayout();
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
