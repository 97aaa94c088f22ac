/*
 * Fills one column of a distance table by breadth-first search, and reduces per-node sums of
 * length ratios to a single stress value that does not depend on the layout's scale.
 */
#include "StressSteps.h"

#include <algorithm>

namespace stress_steps {

void distancesFrom(const Adjacency& graph, uint32_t source, std::vector<uint16_t>& distances, size_t stride,
                   size_t column, std::vector<uint32_t>& queue) {
  queue.assign(1, source);
  distances[size_t(source) * stride + column] = 0;
  for (size_t head = 0; head < queue.size(); ++head) {
    const uint32_t u = queue[head];
    // Capping at 65534 keeps a very distant node distinct from an unreached one, so it is not
    // queued again.
    const uint16_t next = uint16_t(std::min<uint32_t>(distances[size_t(u) * stride + column] + 1u, unreached - 1u));
    for (uint32_t k = graph.offsets[u]; k < graph.offsets[u + 1]; ++k) {
      uint16_t& d = distances[size_t(graph.neighbours[k]) * stride + column];
      if (d == unreached) {
        d = next;
        queue.push_back(graph.neighbours[k]);
      }
    }
  }
}

double normalisedStress(const std::vector<double>& sum, const std::vector<double>& squares,
                        const std::vector<double>& count) {
  double s = 0, s2 = 0, c = 0;
  for (size_t i = 0; i < sum.size(); ++i) s += sum[i], s2 += squares[i], c += count[i];
  if (!(s2 > 0)) return INFINITY;
  // This scale minimises the quadratic below: ratios 2 and 2 give 4 / 8 = 0.5 and a stress of 0.
  const double scale = s / s2;
  return (scale * scale * s2 - 2 * scale * s + c) / c;
}

}  // namespace stress_steps
