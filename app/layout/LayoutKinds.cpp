#include "LayoutKinds.h"

#include <vector>

#include "input/drawing/MessageText.h"

namespace {

// The bounds are where a component's layout takes about ten seconds on the
// benchmark machine (docs/layouts.md gives the measurements); circle and
// grid take no time worth a bound, nor does the multilevel layout, the
// fastest, nor Fruchterman-Reingold, which runs 500 iterations of its grid at most.
const LayoutKind kinds[] = {
    {"multilevel", "a multilevel force-directed layout", LayoutAlgorithm::Multilevel, 0, 0, true},
    {"fr", "Fruchterman-Reingold", LayoutAlgorithm::FruchtermanReingold, 0, 0, true},
    {"kk", "Kamada-Kawai", LayoutAlgorithm::KamadaKawai, 3000, 0, false},
    {"drl", "DrL", LayoutAlgorithm::Drl, 10000, 100, true},
    {"layered", "Sugiyama's layered layout", LayoutAlgorithm::Layered, 40000, 0, false},
    {"tree", "Reingold-Tilford", LayoutAlgorithm::Tree, 50000, 0, false},
    {"circle", "a circle", LayoutAlgorithm::Circle, 0, 0, false},
    {"grid", "a grid", LayoutAlgorithm::Grid, 0, 0, false},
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
