/*
 * Counts where the edges of a layout cross, taking each edge as a straight line between its two
 * nodes. Both the exact sweep and the sampled estimate build the same segment list and share one
 * crossing test, and both compare x spans before calling it.
 */
#include "EdgeCrossings.h"

#include <algorithm>

#include "ParallelRange.h"

namespace {

struct Segment {
  uint32_t a, b;
  double x0, x1, y0, y1;
};

// Positive when q lies left of the line from o to p, negative when right, 0 when on it: (0,0),
// (1,0), (0,1) gives 1.
double turn(const LayoutPoint& o, const LayoutPoint& p, const LayoutPoint& q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// Checks y spans only; callers have already compared x spans.
bool cross(const Segment& s, const Segment& t, const std::vector<LayoutPoint>& at) {
  if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) return false;
  if (s.y1 < t.y0 || t.y1 < s.y0) return false;
  const LayoutPoint &p1 = at[s.a], &p2 = at[s.b], &q1 = at[t.a], &q2 = at[t.b];
  // Each segment must have its ends strictly on both sides of the other, so mere touching or
  // overlapping along a line gives 0 and does not count.
  return turn(q1, q2, p1) * turn(q1, q2, p2) < 0 && turn(p1, p2, q1) * turn(p1, p2, q2) < 0;
}

bool meets(const Segment& s, const Segment& t) { return s.x0 <= t.x1 && t.x0 <= s.x1; }

std::vector<Segment> segmentsOf(const Adjacency& graph, const std::vector<LayoutPoint>& at) {
  std::vector<Segment> segments;
  segments.reserve(graph.neighbours.size() / 2);
  for (uint32_t i = 0; i < graph.nodes(); ++i)
    for (uint32_t k = graph.offsets[i]; k < graph.offsets[i + 1]; ++k) {
      const uint32_t j = graph.neighbours[k];
      // Every edge is listed at both ends; it is kept from the lower one.
      if (j < i) continue;
      segments.push_back({i, j, std::min(at[i].x, at[j].x), std::max(at[i].x, at[j].x), std::min(at[i].y, at[j].y),
                          std::max(at[i].y, at[j].y)});
    }
  return segments;
}

}  // namespace

double sampledCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at, uint32_t sample,
                        unsigned threads) {
  const std::vector<Segment> segments = segmentsOf(graph, at);
  const size_t m = segments.size(), taken = std::min<size_t>(sample, m);
  if (taken == 0) return 0;
  std::vector<uint64_t> counts(taken, 0);
  parallelRange(taken, threads, [&](size_t begin, size_t end) {
    for (size_t s = begin; s < end; ++s) {
      // With 10 edges and 4 taken, this picks 0, 2, 5 and 7. An edge compared with itself shares
      // its ends and adds nothing.
      const Segment& e = segments[s * m / taken];
      for (const Segment& t : segments) counts[s] += meets(e, t) && cross(e, t, at);
    }
  }, 8);
  uint64_t total = 0;
  for (const uint64_t c : counts) total += c;
  // Each crossing is met from both of its edges.
  return double(total) * double(m) / double(taken) / 2;
}

uint64_t edgeCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at) {
  std::vector<Segment> segments = segmentsOf(graph, at);
  std::sort(segments.begin(), segments.end(), [](const Segment& s, const Segment& t) { return s.x0 < t.x0; });
  uint64_t crossings = 0;
  // Sorted by left end, the inner loop can stop at the first segment starting beyond this one's
  // right end. Each pair is met once, so nothing is halved.
  for (size_t s = 0; s < segments.size(); ++s)
    for (size_t t = s + 1; t < segments.size() && segments[t].x0 <= segments[s].x1; ++t)
      crossings += cross(segments[s], segments[t], at);
  return crossings;
}
