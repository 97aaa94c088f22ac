#include "ShelfPacking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<LayoutPoint> ShelfPacking::place(const std::vector<Box>& boxes) const {
  std::vector<LayoutPoint> corners(boxes.size());
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Ties keep the boxes' own order, so that the first component comes first.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].height > boxes[b].height; });
  double area = 0, widest = 0;
  for (const Box& box : boxes) {
    area += (box.width + _gap) * (box.height + _gap);
    widest = std::max(widest, box.width + _gap);
  }
  const double width = std::max(widest, std::sqrt(area));
  // The shelf being filled, from its top down; its columns from the left.
  double shelf_top = 0, shelf_height = 0, column_x = 0, column_width = 0, column_used = 0;
  bool first = true;
  for (const size_t i : order) {
    const double w = boxes[i].width + _gap, h = boxes[i].height + _gap;
    if (!first && w <= column_width && column_used + h <= shelf_height) {
      // Below the last box of the column.
    } else if (!first && column_x + column_width + w <= width) {
      column_x += column_width;
      column_width = w;
      column_used = 0;
    } else {
      shelf_top -= first ? 0 : shelf_height;
      shelf_height = h;
      column_x = 0;
      column_width = w;
      column_used = 0;
      first = false;
    }
    corners[i] = {column_x, shelf_top - column_used - h};
    column_used += h;
  }
  return corners;
}
