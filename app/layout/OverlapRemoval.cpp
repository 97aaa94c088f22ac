#include "OverlapRemoval.h"

#include <algorithm>
#include <cmath>

#include "LayoutRandom.h"
#include "ParallelRange.h"

namespace {

// A little beyond half the shortfall each, so that a pair ends apart
// rather than ever closer to the least distance.
constexpr double overshoot = 1.05;
// The grid holds at most this many cells a node; a sparser layout's pairs
// are found in coarser cells.
constexpr double most_cells_a_node = 4;

}  // namespace

void OverlapRemoval::index(const std::vector<LayoutPoint>& at) {
  double x1 = -INFINITY, y1 = -INFINITY;
  _x0 = INFINITY, _y0 = INFINITY;
  for (const LayoutPoint& p : at)
    _x0 = std::min(_x0, p.x), _y0 = std::min(_y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  double cell = _least;
  const double cells = (x1 - _x0) / cell * (y1 - _y0) / cell;
  if (cells > most_cells_a_node * double(at.size())) cell *= std::sqrt(cells / (most_cells_a_node * double(at.size())));
  _cell = cell;
  _columns = uint32_t((x1 - _x0) / cell) + 1;
  _rows = uint32_t((y1 - _y0) / cell) + 1;
  _cell_start.assign(size_t(_columns) * _rows + 1, 0);
  std::vector<uint32_t> cell_of(at.size());
  for (size_t i = 0; i < at.size(); ++i) {
    cell_of[i] = uint32_t((at[i].y - _y0) / cell) * _columns + uint32_t((at[i].x - _x0) / cell);
    ++_cell_start[cell_of[i] + 1];
  }
  for (size_t c = 1; c < _cell_start.size(); ++c) _cell_start[c] += _cell_start[c - 1];
  _in_cell.resize(at.size());
  std::vector<uint32_t> fill(_cell_start.begin(), _cell_start.end() - 1);
  for (size_t i = 0; i < at.size(); ++i) _in_cell[fill[cell_of[i]]++] = uint32_t(i);
}

LayoutPoint OverlapRemoval::push(const std::vector<LayoutPoint>& at, uint32_t i, uint32_t& count) const {
  const LayoutPoint p = at[i];
  const int64_t column = int64_t((p.x - _x0) / _cell), row = int64_t((p.y - _y0) / _cell);
  double fx = 0, fy = 0;
  count = 0;
  for (int64_t r = std::max<int64_t>(row - 1, 0); r <= std::min<int64_t>(row + 1, _rows - 1); ++r)
    for (int64_t c = std::max<int64_t>(column - 1, 0); c <= std::min<int64_t>(column + 1, _columns - 1); ++c) {
      const size_t cell = size_t(r) * _columns + size_t(c);
      for (uint32_t k = _cell_start[cell]; k < _cell_start[cell + 1]; ++k) {
        const uint32_t j = _in_cell[k];
        if (j == i) continue;
        const double dx = p.x - at[j].x, dy = p.y - at[j].y;
        const double d2 = dx * dx + dy * dy;
        if (d2 >= _least * _least) continue;
        ++count;
        const double d = std::sqrt(d2);
        const double shortfall = overshoot * (_least - d) / 2;
        if (d > 0) {
          fx += shortfall * dx / d, fy += shortfall * dy / d;
        } else {
          const double angle = M_PI * LayoutRandom::keyed(std::min(i, j), std::max(i, j));
          const double sign = i < j ? 1 : -1;
          fx += sign * shortfall * std::cos(angle), fy += sign * shortfall * std::sin(angle);
        }
      }
    }
  return {fx, fy};
}

unsigned OverlapRemoval::run(std::vector<LayoutPoint>& at, unsigned most_passes) {
  std::vector<LayoutPoint> moved(at.size());
  std::vector<uint32_t> close(at.size());
  for (unsigned pass = 0; pass < most_passes; ++pass) {
    index(at);
    parallelRange(at.size(), _threads, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) {
        const LayoutPoint f = push(at, uint32_t(i), close[i]);
        moved[i] = {at[i].x + f.x, at[i].y + f.y};
      }
    });
    if (std::all_of(close.begin(), close.end(), [](uint32_t c) { return c == 0; })) return pass;
    at.swap(moved);
  }
  return most_passes;
}
