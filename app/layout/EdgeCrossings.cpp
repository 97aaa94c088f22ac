#include "EdgeCrossings.h"

#include <algorithm>

namespace {

struct Segment {
  uint32_t a, b;
  double x0, x1, y0, y1;
};

double turn(const LayoutPoint& o, const LayoutPoint& p, const LayoutPoint& q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

bool cross(const Segment& s, const Segment& t, const std::vector<LayoutPoint>& at) {
  if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) return false;
  if (s.y1 < t.y0 || t.y1 < s.y0) return false;
  const LayoutPoint &p1 = at[s.a], &p2 = at[s.b], &q1 = at[t.a], &q2 = at[t.b];
  return turn(q1, q2, p1) * turn(q1, q2, p2) < 0 && turn(p1, p2, q1) * turn(p1, p2, q2) < 0;
}

}  // namespace

uint64_t edgeCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at) {
  std::vector<Segment> segments;
  for (uint32_t i = 0; i < graph.nodes(); ++i)
    for (uint32_t k = graph.offsets[i]; k < graph.offsets[i + 1]; ++k) {
      const uint32_t j = graph.neighbours[k];
      if (j < i) continue;
      segments.push_back({i, j, std::min(at[i].x, at[j].x), std::max(at[i].x, at[j].x), std::min(at[i].y, at[j].y),
                          std::max(at[i].y, at[j].y)});
    }
  std::sort(segments.begin(), segments.end(), [](const Segment& s, const Segment& t) { return s.x0 < t.x0; });
  uint64_t crossings = 0;
  for (size_t s = 0; s < segments.size(); ++s)
    for (size_t t = s + 1; t < segments.size() && segments[t].x0 <= segments[s].x1; ++t)
      crossings += cross(segments[s], segments[t], at);
  return crossings;
}
