#ifndef LAYOUTCHOICE_H
#define LAYOUTCHOICE_H

#include <cstdint>
#include <string>

#include "LayoutGraph.h"
#include "LayoutKinds.h"

/// The seed of the layouts' random numbers when none is given, so that one
/// file always gives the same document.
constexpr uint64_t default_layout_seed = 1;

/// What the user asked of the layout.
struct LayoutRequest {
  /// A layout's name, no_layout, or empty: a file without node positions
  /// gets the default layout and a file with positions keeps them.
  std::string name;
  uint64_t seed = default_layout_seed;
  /// The threads our own layout may use; 0: as many as the machine has
  /// cores. The layout is the same for any number.
  unsigned threads = 0;
};

/// What the default choice looks at in a graph.
struct GraphShape {
  uint32_t nodes = 0;
  uint64_t edges = 0;
  uint32_t components = 0;
  /// The file says its edges have a direction, and following them leads round no cycle.
  bool directed_acyclic = false;
};

/// Whether following the edges from source to target never leads back to
/// a node (a loop is a cycle).
bool formsNoCycle(const LayoutGraph& graph);

/// The layout a drawing gets; nullptr when it keeps what it has. A file
/// without positions gets, unless a layout is named, the layered layout
/// when its edges are directed and form no cycle, up to the size where
/// layers stay legible; the tree layout when its graph is a small forest,
/// Kamada-Kawai when it is small and connected (as igraph's plot chooses),
/// and the multilevel layout otherwise.
const LayoutKind* chosenLayout(const LayoutRequest& request, bool has_positions, const GraphShape& shape);

/// The layout a component of that many nodes gets when the drawing gets
/// kind: kind itself within its bounds, the fastest layout beyond them.
const LayoutKind& layoutForComponent(const LayoutKind& kind, uint32_t nodes);

/// The algorithm that runs the layout in a graph of that many nodes:
/// Fruchterman-Reingold uses its grid in a graph of more than 1000 nodes,
/// as igraph chooses for a graph, so that its time grows with the graph.
LayoutAlgorithm algorithmFor(const LayoutKind& kind, uint32_t graph_nodes);

#endif
