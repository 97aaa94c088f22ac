#include "LayoutChoice.h"

#include <vector>

namespace {

constexpr uint32_t most_nodes_without_grid = 1000;
// Beyond this a tree drawn level by level grows too wide to read, and
// Kamada-Kawai's even edge lengths matter less than speed.
constexpr uint32_t most_nodes_of_small_graph = 100;

// Beyond this a layered drawing grows too wide to read (docs/layouts.md
// gives the measurements).
constexpr uint32_t most_nodes_in_layers = 500;

const LayoutKind& defaultFor(const GraphShape& shape) {
  if (shape.directed_acyclic && shape.nodes <= most_nodes_in_layers) return *layoutNamed("layered");
  const bool small = shape.nodes <= most_nodes_of_small_graph;
  // A graph without cycles, loops or repeated edges has one edge fewer than nodes in each component.
  if (small && shape.edges + shape.components == shape.nodes) return *layoutNamed("tree");
  if (small && shape.components == 1) return *layoutNamed("kk");
  return defaultLayout();
}

}  // namespace

// Kahn's order: a graph without cycles gives up every node, a source at a time.
bool formsNoCycle(const LayoutGraph& graph) {
  std::vector<uint32_t> incoming(graph.nodes, 0), offsets(size_t(graph.nodes) + 1, 0);
  for (const auto& [source, target] : graph.edges) ++incoming[target], ++offsets[source + 1];
  for (uint32_t i = 0; i < graph.nodes; ++i) offsets[i + 1] += offsets[i];
  std::vector<uint32_t> targets(graph.edges.size()), fill(offsets.begin(), offsets.end() - 1);
  for (const auto& [source, target] : graph.edges) targets[fill[source]++] = target;
  std::vector<uint32_t> ready;
  for (uint32_t i = 0; i < graph.nodes; ++i)
    if (incoming[i] == 0) ready.push_back(i);
  uint32_t given = 0;
  while (!ready.empty()) {
    const uint32_t node = ready.back();
    ready.pop_back();
    ++given;
    for (uint32_t k = offsets[node]; k < offsets[node + 1]; ++k)
      if (--incoming[targets[k]] == 0) ready.push_back(targets[k]);
  }
  return given == graph.nodes;
}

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
