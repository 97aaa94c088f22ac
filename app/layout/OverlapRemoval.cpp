#include "OverlapRemoval.h"

#include <algorithm>
#include <cmath>

#include "LayoutRandom.h"
#include "ParallelRange.h"

namespace {

// A little beyond half the shortfall each, so that a pair ends apart
// rather than ever closer to the least distance.
constexpr double overshoot = 1.05;
// Passes end once no two nodes stand closer than this share below the least distance.
constexpr double tolerance = 0.1;
uint64_t cellKey(uint64_t row, uint64_t column) { return row << 32 | column; }

}  // namespace

void OverlapRemoval::index(const std::vector<LayoutPoint>& at) {
  _x0 = INFINITY, _y0 = INFINITY;
  for (const LayoutPoint& p : at) _x0 = std::min(_x0, p.x), _y0 = std::min(_y0, p.y);
  _cells.resize(at.size());
  for (size_t i = 0; i < at.size(); ++i) _cells[i] = {cellOf(at[i]), uint32_t(i)};
  std::sort(_cells.begin(), _cells.end());
}

uint64_t OverlapRemoval::cellOf(const LayoutPoint& p) const {
  return cellKey(uint64_t((p.y - _y0) / _least), uint64_t((p.x - _x0) / _least));
}

LayoutPoint OverlapRemoval::push(const std::vector<LayoutPoint>& at, uint32_t i, double& closest) const {
  const LayoutPoint p = at[i];
  const uint64_t column = uint64_t((p.x - _x0) / _least), row = uint64_t((p.y - _y0) / _least);
  double fx = 0, fy = 0;
  uint32_t count = 0;
  closest = INFINITY;
  for (uint64_t r = row > 0 ? row - 1 : 0; r <= row + 1; ++r) {
    // The three cells of a row are neighbours in the order of the keys.
    auto k = std::lower_bound(_cells.begin(), _cells.end(), std::make_pair(cellKey(r, column > 0 ? column - 1 : 0), 0u));
    const uint64_t last = cellKey(r, column + 1);
    for (; k != _cells.end() && k->first <= last; ++k) {
      const uint32_t j = k->second;
      if (j == i) continue;
      const double dx = p.x - at[j].x, dy = p.y - at[j].y;
      const double d2 = dx * dx + dy * dy;
      if (d2 >= _least * _least) continue;
      ++count;
      const double d = std::sqrt(d2);
      closest = std::min(closest, d);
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
  // Pushes from a crowd add up to far more than any one of them: damped,
  // the crowd spreads instead of shaking.
  const double damping = count > 1 ? 1 / std::sqrt(double(count)) : 1;
  return {fx * damping, fy * damping};
}

unsigned OverlapRemoval::run(std::vector<LayoutPoint>& at, unsigned most_passes) {
  if (!(_least > 0) || !std::isfinite(_least)) return 0;
  std::vector<LayoutPoint> moved(at.size());
  std::vector<double> closest(at.size());
  for (unsigned pass = 0; pass < most_passes; ++pass) {
    index(at);
    parallelRange(at.size(), _threads, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) {
        const LayoutPoint f = push(at, uint32_t(i), closest[i]);
        moved[i] = {at[i].x + f.x, at[i].y + f.y};
      }
    });
    // A crowd jams before every pair is quite apart: near enough ends it.
    if (*std::min_element(closest.begin(), closest.end()) >= (1 - tolerance) * _least) return pass;
    at.swap(moved);
  }
  return most_passes;
}
