#ifndef SHELFPACKING_H
#define SHELFPACKING_H

#include <vector>

#include "LayoutGraph.h"

/// Places boxes side by side on a near-square canvas without overlap, in
/// shelves: the boxes in order of height, the tallest first, each shelf as
/// tall as its first box and as wide as the canvas, and within a shelf
/// columns as wide as their first box, lower boxes stacked in a column
/// while they fit. A gap stays between any two boxes.
class ShelfPacking {
public:
  struct Box {
    double width = 0;
    double height = 0;
  };

  explicit ShelfPacking(double gap) : _gap(gap) {}

  /// The lower left corner of each box.
  std::vector<LayoutPoint> place(const std::vector<Box>& boxes) const;

private:
  double _gap;
};

#endif
