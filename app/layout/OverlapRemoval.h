#ifndef OVERLAPREMOVAL_H
#define OVERLAPREMOVAL_H

#include <cstdint>
#include <utility>
#include <vector>

#include "LayoutGraph.h"

/// Moves nodes apart until no two stand closer than a least distance (or
/// a tenth below it, where a crowd jams): each
/// pair too close is pushed apart along the line between them, half the
/// shortfall each (damped for a node in a crowd), all pairs at once from
/// the positions before, pass after pass. Pairs are found through a grid of cells of the least distance.
/// Two nodes at one place part in a direction of their own.
class OverlapRemoval {
public:
  OverlapRemoval(double least_distance, unsigned threads) : _least(least_distance), _threads(threads) {}

  /// How many passes it took; at most `most_passes`.
  unsigned run(std::vector<LayoutPoint>& at, unsigned most_passes);

private:
  void index(const std::vector<LayoutPoint>& at);
  // The push on node i from those too close; the distance to the closest of them in closest.
  LayoutPoint push(const std::vector<LayoutPoint>& at, uint32_t i, double& closest) const;

  uint64_t cellOf(const LayoutPoint& p) const;

  double _least;
  unsigned _threads;
  double _x0 = 0, _y0 = 0;
  // Each node by the key of its cell, row then column, in key order.
  std::vector<std::pair<uint64_t, uint32_t>> _cells;
};

#endif
