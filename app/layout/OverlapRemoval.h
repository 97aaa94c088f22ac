#ifndef OVERLAPREMOVAL_H
#define OVERLAPREMOVAL_H

#include <cstdint>
#include <vector>

#include "LayoutGraph.h"

/// Moves nodes apart until no two stand closer than a least distance: each
/// pair too close is pushed apart along the line between them, half the
/// shortfall each, all pairs at once from the positions before, pass after
/// pass. Pairs are found through a grid of cells of the least distance.
/// Two nodes at one place part in a direction of their own.
class OverlapRemoval {
public:
  OverlapRemoval(double least_distance, unsigned threads) : _least(least_distance), _threads(threads) {}

  /// How many passes it took; at most `most_passes`.
  unsigned run(std::vector<LayoutPoint>& at, unsigned most_passes);

private:
  void index(const std::vector<LayoutPoint>& at);
  // The push on node i from those too close; how many there were in count.
  LayoutPoint push(const std::vector<LayoutPoint>& at, uint32_t i, uint32_t& count) const;

  double _least;
  unsigned _threads;
  double _cell = 0;
  double _x0 = 0, _y0 = 0;
  uint32_t _columns = 0, _rows = 0;
  std::vector<uint32_t> _cell_start;
  std::vector<uint32_t> _in_cell;
};

#endif
