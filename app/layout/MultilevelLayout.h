#ifndef MULTILEVELLAYOUT_H
#define MULTILEVELLAYOUT_H

#include <cstdint>
#include <functional>

#include "LayoutGraph.h"

/// Our force-directed layout of a connected graph, multilevel as Hu's
/// spring-electrical scheme is: the graph is coarsened level by level, the
/// coarsest laid out from random positions, and each finer level starts
/// from the level above and is refined, with repulsion summed over a
/// quadtree. Threads share each iteration; every node's move depends on
/// the positions before it alone, so that a seed gives the same layout
/// for any number of threads.
class MultilevelLayout {
public:
  /// Told the share of the work done; false stops the layout.
  using Report = std::function<bool(double share)>;

  MultilevelLayout(uint64_t seed, unsigned threads) : _seed(seed), _threads(threads) {}

  /// The placement of graph's nodes, edges of length about 1; false when the report stopped it.
  bool layOut(const LayoutGraph& graph, LayoutPlacement& placement, const Report& report) const;

  /// As many threads as the machine has cores, within a bound.
  static unsigned machineThreads();

private:
  uint64_t _seed;
  unsigned _threads;
};

#endif
