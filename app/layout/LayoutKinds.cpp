#include "LayoutKinds.h"

#include <vector>

#include "input/drawing/MessageText.h"

namespace {

// The bounds are where a component's layout passes about ten seconds on
// the benchmark machine; docs/layouts.md gives the measurements.
const LayoutKind kinds[] = {
    {"fr", "Fruchterman-Reingold", LayoutAlgorithm::FruchtermanReingold, 0, 0},
    {"kk", "Kamada-Kawai", LayoutAlgorithm::KamadaKawai, 3000, 0},
    {"drl", "DrL", LayoutAlgorithm::Drl, 20000, 100},
    {"layered", "Sugiyama's layered layout", LayoutAlgorithm::Layered, 20000, 0},
    {"tree", "Reingold-Tilford", LayoutAlgorithm::Tree, 0, 0},
    {"circle", "a circle", LayoutAlgorithm::Circle, 0, 0},
    {"grid", "a grid", LayoutAlgorithm::Grid, 0, 0},
};

}  // namespace

const LayoutKind* layoutNamed(std::string_view name) {
  for (const LayoutKind& kind : kinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

const LayoutKind& defaultLayout() { return kinds[0]; }

std::string layoutNamesInHelp() {
  std::vector<std::string> names;
  for (const LayoutKind& kind : kinds) names.emplace_back(kind.name);
  return alternatives(names);
}
