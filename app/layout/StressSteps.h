#ifndef STRESSSTEPS_H
#define STRESSSTEPS_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GraphHierarchy.h"
#include "LayoutGraph.h"
#include "MultilevelLayout.h"
#include "ParallelRange.h"

/// The steps that stress majorization over every pair and over pivots
/// share: graph distances, the iterations of Jacobi's updates and the
/// normalised stress of their sums.
namespace stress_steps {

/// A distance of a node not reached from the source.
constexpr uint16_t unreached = UINT16_MAX;

/// Breadth-first distances from source, written at distances[i * stride +
/// column] for each node i reached (the column filled with unreached
/// before); beyond the largest distance kept, they stay at that.
void distancesFrom(const Adjacency& graph, uint32_t source, std::vector<uint16_t>& distances, size_t stride,
                   size_t column, std::vector<uint32_t>& queue);

/// Up to iterations updates of at, each node moved by move(at, moved, begin,
/// end) from the positions before, all at once, in chunks of grain nodes;
/// ends early when the nodes move less than a thousandth of an edge
/// length on average. False when the report stopped it.
template <typename Move>
bool iterate(std::vector<LayoutPoint>& at, unsigned iterations, unsigned threads, size_t grain,
             const MultilevelLayout::Report& report, const Move& move) {
  constexpr double least_mean_move = 1e-3;
  const size_t n = at.size();
  std::vector<LayoutPoint> moved(n);
  std::vector<double> moves(n);
  for (unsigned iteration = 0; iteration < iterations; ++iteration) {
    parallelRange(n, threads, [&](size_t begin, size_t end) {
      move(at, moved, begin, end);
      for (size_t i = begin; i < end; ++i) moves[i] = std::hypot(moved[i].x - at[i].x, moved[i].y - at[i].y);
    }, grain);
    at.swap(moved);
    double total = 0;
    for (const double m : moves) total += m;
    if (report && !report(double(iteration + 1) / iterations)) return false;
    if (total < least_mean_move * double(n)) break;
  }
  return true;
}

/// The mean of (s r - 1)² over the terms, r = |xi - xj| / dij, at the best
/// scale s, from each node's sums of r and r² and its count of terms;
/// infinite where no term has a length.
double normalisedStress(const std::vector<double>& sum, const std::vector<double>& squares,
                        const std::vector<double>& count);

}  // namespace stress_steps

#endif
