#include "StressRefinement.h"

#include <algorithm>
#include <cmath>

#include "LayoutRandom.h"
#include "ParallelRange.h"
#include "StressSteps.h"

namespace {

// Jacobi's updates converge slowly: up to 200 iterations, fewer where each
// costs more, within a budget of terms (at least 30 iterations).
constexpr unsigned most_iterations = 200;
constexpr unsigned fewest_iterations = 30;
constexpr double term_budget = 3e7;
using stress_steps::unreached;
// Each node has a term for every other: a chunk of this many terms is work
// enough for a thread of the team.
constexpr size_t terms_a_chunk = 16384;

}  // namespace

StressRefinement::StressRefinement(const Adjacency& graph, unsigned threads) : _graph(graph), _threads(threads) {
  const uint32_t n = graph.nodes();
  _distances.assign(size_t(n) * n, unreached);
  // A pair d apart weighs 1 / d² and pulls its ends d apart: its weight times d.
  _weights.assign(size_t(unreached) + 1, 0);
  _pulls.assign(size_t(unreached) + 1, 0);
  for (uint32_t d = 1; d < unreached; ++d) _weights[d] = 1 / (double(d) * d), _pulls[d] = 1 / double(d);
  parallelRange(n, _threads, [&](size_t begin, size_t end) {
    std::vector<uint32_t> queue;
    for (size_t source = begin; source < end; ++source) stress_steps::distancesFrom(_graph, uint32_t(source), _distances, n, source, queue);
  });
}

void StressRefinement::move(const std::vector<LayoutPoint>& at, std::vector<LayoutPoint>& moved, size_t begin,
                            size_t end) const {
  const size_t n = at.size();
  for (size_t i = begin; i < end; ++i) {
    const LayoutPoint p = at[i];
    double sx = 0, sy = 0, sw = 0;
    const uint16_t* row = &_distances[i * n];
    bool at_one_place = false;
    for (size_t j = 0; j < n; ++j) {
      // The node itself and nodes it does not reach weigh nothing.
      const double weight = _weights[row[j]], pull = _pulls[row[j]];
      const double dx = p.x - at[j].x, dy = p.y - at[j].y;
      const double length2 = dx * dx + dy * dy;
      const double along = length2 > 0 ? pull / std::sqrt(length2) : 0;
      at_one_place |= length2 == 0 && weight > 0;
      sx += weight * at[j].x + along * dx;
      sy += weight * at[j].y + along * dy;
      sw += weight;
    }
    // A pair at one place pulls apart in a direction of its own.
    for (size_t j = 0; at_one_place && j < n; ++j)
      if (_weights[row[j]] > 0 && at[j].x == p.x && at[j].y == p.y) {
        const double angle = M_PI * LayoutRandom::keyed(std::min(i, j), std::max(i, j));
        const double sign = i < j ? 1 : -1;
        sx += _pulls[row[j]] * sign * std::cos(angle);
        sy += _pulls[row[j]] * sign * std::sin(angle);
      }
    moved[i] = sw > 0 ? LayoutPoint{sx / sw, sy / sw} : p;
  }
}

bool StressRefinement::run(std::vector<LayoutPoint>& at, const MultilevelLayout::Report& report) const {
  const size_t n = at.size();
  const size_t grain = std::max<size_t>(1, terms_a_chunk / std::max<size_t>(n, 1));
  const double terms = double(n) * double(n);
  const unsigned iterations = unsigned(std::clamp(term_budget / std::max(terms, 1.0), double(fewest_iterations),
                                                  double(most_iterations)));
  return stress_steps::iterate(at, iterations, _threads, grain, report,
                               [this](const auto& from, auto& to, size_t begin, size_t end) { move(from, to, begin, end); });
}

double StressRefinement::stressOf(const std::vector<LayoutPoint>& at) const {
  const size_t n = at.size();
  // Per node: the sums of r, r² and the count of its pairs with the nodes after it, r = |xi - xj| / dij.
  std::vector<double> sum(n), squares(n), count(n);
  parallelRange(n, _threads, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      sum[i] = squares[i] = count[i] = 0;
      const uint16_t* row = &_distances[i * n];
      for (size_t j = i + 1; j < n; ++j) {
        if (row[j] == unreached) continue;
        const double dx = at[i].x - at[j].x, dy = at[i].y - at[j].y;
        const double r = std::sqrt(dx * dx + dy * dy) / row[j];
        sum[i] += r, squares[i] += r * r, count[i] += 1;
      }
    }
  }, std::max<size_t>(1, terms_a_chunk / std::max<size_t>(n, 1)));
  return stress_steps::normalisedStress(sum, squares, count);
}
