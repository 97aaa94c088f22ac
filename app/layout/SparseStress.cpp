#include "SparseStress.h"

#include <algorithm>
#include <cmath>

#include "LayoutRandom.h"
#include "ParallelRange.h"
#include "StressSteps.h"

namespace {

using stress_steps::unreached;

// The first `count` of the nodes in an order drawn from the seed.
std::vector<uint32_t> drawn(uint32_t nodes, uint32_t count, uint64_t seed) {
  std::vector<uint32_t> order(nodes);
  for (uint32_t i = 0; i < nodes; ++i) order[i] = i;
  LayoutRandom random(seed);
  for (uint32_t i = 0; i < count; ++i) std::swap(order[i], order[i + random.below(nodes - i)]);
  order.resize(count);
  return order;
}

}  // namespace

SparseStress::SparseStress(const Adjacency& graph, uint32_t pivots, uint64_t seed, unsigned threads)
    : _graph(graph), _threads(threads) {
  const uint32_t n = graph.nodes();
  const uint32_t k = std::min(pivots, n);
  // Pivots drawn at random serve graphs with hubs and small worlds far
  // better than pivots each farthest from those before, which all stand
  // at the rim.
  _pivots = drawn(n, k, seed);
  _distances.assign(size_t(n) * k, unreached);
  // Each pivot's distances in a column of their own: a thread a column.
  parallelRange(k, _threads, [&](size_t begin, size_t end) {
    std::vector<uint32_t> queue;
    for (size_t q = begin; q < end; ++q) stress_steps::distancesFrom(graph, _pivots[q], _distances, k, q, queue);
  }, 1);
  std::vector<uint16_t> nearest(n, unreached);
  std::vector<uint32_t> region(n, 0);
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t q = 0; q < k; ++q)
      if (_distances[size_t(i) * k + q] < nearest[i]) nearest[i] = _distances[size_t(i) * k + q], region[i] = q;
  std::vector<uint16_t> radius(k, 0);
  for (uint32_t i = 0; i < n; ++i) radius[region[i]] = std::max(radius[region[i]], nearest[i]);
  _within_start.assign(size_t(k) + 1, 0);
  for (uint32_t q = 0; q < k; ++q) _within_start[q + 1] = _within_start[q] + radius[q] + 1u;
  _within.assign(_within_start.back(), 0);
  for (uint32_t i = 0; i < n; ++i) ++_within[_within_start[region[i]] + nearest[i]];
  for (uint32_t q = 0; q < k; ++q)
    for (uint32_t d = _within_start[q] + 1; d < _within_start[q + 1]; ++d) _within[d] += _within[d - 1];
}

void SparseStress::move(const std::vector<LayoutPoint>& at, std::vector<LayoutPoint>& moved, size_t begin,
                        size_t end) const {
  const size_t k = _pivots.size();
  for (size_t i = begin; i < end; ++i) {
    const LayoutPoint p = at[i];
    double sx = 0, sy = 0, sw = 0;
    // A term pulls i to `distance` from j, in the direction it has now.
    const auto term = [&](uint32_t j, double weight, double distance) {
      const double dx = p.x - at[j].x, dy = p.y - at[j].y;
      const double length = std::sqrt(dx * dx + dy * dy);
      double ux, uy;
      if (length > 0) {
        ux = dx / length, uy = dy / length;
      } else {
        // A pair at one place pulls apart in a direction of its own.
        const double angle = M_PI * LayoutRandom::keyed(std::min<size_t>(i, j), std::max<size_t>(i, j));
        const double sign = i < j ? 1 : -1;
        ux = sign * std::cos(angle), uy = sign * std::sin(angle);
      }
      sx += weight * (at[j].x + distance * ux);
      sy += weight * (at[j].y + distance * uy);
      sw += weight;
    };
    for (uint32_t e = _graph.offsets[i]; e < _graph.offsets[i + 1]; ++e) term(_graph.neighbours[e], 1, 1);
    const uint16_t* row = &_distances[i * k];
    for (size_t q = 0; q < k; ++q) {
      // A pivot next to i has its edge's term already.
      const uint32_t d = row[q];
      if (d < 2) continue;
      // It stands for the nodes of its region within d / 2 of it, each weighing 1 / d².
      const uint32_t within = std::min<uint32_t>(d / 2, _within_start[q + 1] - _within_start[q] - 1);
      term(_pivots[q], double(_within[_within_start[q] + within]) / (double(d) * d), d);
    }
    moved[i] = sw > 0 ? LayoutPoint{sx / sw, sy / sw} : p;
  }
}

bool SparseStress::run(std::vector<LayoutPoint>& at, unsigned iterations,
                       const MultilevelLayout::Report& report) const {
  const size_t grain = std::max<size_t>(64, 65536 / std::max<size_t>(_pivots.size(), 1));
  return stress_steps::iterate(at, iterations, _threads, grain, report,
                               [this](const auto& from, auto& to, size_t begin, size_t end) { move(from, to, begin, end); });
}

double SparseStress::stressOf(const std::vector<LayoutPoint>& at) const {
  const size_t n = at.size(), k = _pivots.size();
  // Per node: the sums of r, r² and the count of its terms, r = |xi - xp| / dip.
  std::vector<double> sum(n), squares(n), count(n);
  parallelRange(n, _threads, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      sum[i] = squares[i] = count[i] = 0;
      for (size_t q = 0; q < k; ++q) {
        const uint16_t d = _distances[i * k + q];
        if (d == 0 || d == unreached) continue;
        const LayoutPoint& p = at[_pivots[q]];
        const double dx = at[i].x - p.x, dy = at[i].y - p.y;
        const double r = std::sqrt(dx * dx + dy * dy) / d;
        sum[i] += r, squares[i] += r * r, count[i] += 1;
      }
    }
  });
  return stress_steps::normalisedStress(sum, squares, count);
}
