/*
 * Builds a quadtree over a set of points and walks it to approximate the repulsion on one of them.
 * A build finds the bounding square, sorts point indices by Z-order key, then splits the sorted
 * run recursively, so each cell covers one contiguous range of _order. A query descends from the
 * root, taking distant cells as a single weighted point and summing leaves point by point. The
 * tree keeps a pointer to the caller's vector, so that vector must outlive it and stay unchanged
 * between a build and its queries.
 */
#include "PointTree.h"

#include <algorithm>
#include <cmath>

#include "LayoutRandom.h"

namespace {

// Two coordinates of 21 bits fill 42 bits of a key, which the radix sort covers in four passes of
// 11.
constexpr unsigned depth_bits = 21;
constexpr uint32_t leaf_points = 8;
constexpr unsigned radix_bits = 11;

// x's bits at the even places, y's at the odd ones: two bits a level, the
// quadrant of the first level highest.
uint64_t zKey(uint64_t x, uint64_t y) {
  uint64_t key = 0;
  // For example, x = 3 and y = 1 give the pairs 01 then 11, so the key is 7.
  for (unsigned bit = depth_bits; bit-- > 0;) key = key << 2 | ((y >> bit & 1) << 1) | (x >> bit & 1);
  return key;
}

unsigned quadrant(uint64_t key, unsigned depth) { return unsigned(key >> (2 * (depth_bits - 1 - depth))) & 3; }

// Two points at one place push each other along a direction of their own.
LayoutPoint apartFrom(uint32_t a, uint32_t b) {
  const uint64_t low = std::min(a, b), high = std::max(a, b);
  // Both points derive the same angle from the ordered pair and take opposite signs, so their
  // pushes cancel out.
  const double angle = M_PI * LayoutRandom::keyed(low, high);
  const double sign = a < b ? 1 : -1;
  return {sign * std::cos(angle) * 1e3, sign * std::sin(angle) * 1e3};
}

// The push falls with the square of the distance: the more local push
// spaces nodes more evenly than one falling with the distance, and keeps
// the branches of a tree from spreading far apart.
double weigh(double d2) { return 1 / (d2 * std::sqrt(d2)); }

}  // namespace

void PointTree::sortAlongCurve() {
  const std::vector<LayoutPoint>& points = *_points;
  const uint32_t n = uint32_t(points.size());
  const Cell& root = _cells.front();
  const double cells = double(1u << depth_bits);
  // When all points coincide the side is 0; a unit of 0 then gives them all key 0 instead of
  // dividing by zero.
  const double unit = root.side > 0 ? cells / root.side : 0;
  _keys.resize(n);
  _order.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    const uint64_t x = uint64_t(std::min(cells - 1, (points[i].x - root.x0) * unit));
    const uint64_t y = uint64_t(std::min(cells - 1, (points[i].y - root.y0) * unit));
    _keys[i] = zKey(x, y);
    _order[i] = i;
  }
  // Least significant digit first, stable: equal keys keep the points' order.
  _key_scratch.resize(n);
  _order_scratch.resize(n);
  std::vector<uint32_t> counts(size_t(1) << radix_bits);
  for (unsigned shift = 0; shift < 2 * depth_bits; shift += radix_bits) {
    std::fill(counts.begin(), counts.end(), 0u);
    for (uint32_t i = 0; i < n; ++i) ++counts[(_keys[i] >> shift) & (counts.size() - 1)];
    uint32_t sum = 0;
    // Turns counts into starting offsets: 3, 0, 2 become 0, 3, 3.
    for (uint32_t& c : counts) sum += c, c = sum - c;
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t to = counts[(_keys[i] >> shift) & (counts.size() - 1)]++;
      _key_scratch[to] = _keys[i];
      _order_scratch[to] = _order[i];
    }
    _keys.swap(_key_scratch);
    _order.swap(_order_scratch);
  }
}

void PointTree::build(const std::vector<LayoutPoint>& points) {
  _points = &points;
  _cells.clear();
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const LayoutPoint& p : points)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  if (points.empty()) return;
  // The slight widening puts the farthest point just under 2^21 grid units, so it truncates into
  // the last cell.
  const double side = std::max(x1 - x0, y1 - y0) * (1 + 1e-9);
  // The root must exist before sorting, which reads its corner and side; makeCell then overwrites
  // it.
  _cells.push_back(Cell{x0, y0, side, 0, 0, 0, 0, uint32_t(points.size())});
  sortAlongCurve();
  makeCell(0, 0, uint32_t(points.size()), x0, y0, side, 0);
}

uint32_t PointTree::makeCell(uint32_t index, uint32_t begin, uint32_t end, double x0, double y0, double side,
                             unsigned depth) {
  const std::vector<LayoutPoint>& points = *_points;
  _cells[index] = Cell{x0, y0, side, 0, 0, end - begin, begin, end};
  // At full depth the key has no bits left to split on, so coinciding points share one leaf,
  // however many they are.
  if (end - begin <= leaf_points || depth == depth_bits) {
    double sx = 0, sy = 0;
    for (uint32_t k = begin; k < end; ++k) sx += points[_order[k]].x, sy += points[_order[k]].y;
    _cells[index].cx = sx / (end - begin);
    _cells[index].cy = sy / (end - begin);
    return index;
  }
  uint32_t bounds[5] = {begin, 0, 0, 0, end};
  // Keys in this range agree on all higher levels, so their quadrants ascend and binary search
  // finds each boundary.
  for (unsigned q = 1; q < 4; ++q)
    bounds[q] = uint32_t(std::partition_point(_keys.begin() + bounds[q - 1], _keys.begin() + end,
                                              [&](uint64_t key) { return quadrant(key, depth) < q; }) -
                         _keys.begin());
  const uint32_t first = uint32_t(_cells.size());
  uint32_t children = 0;
  for (unsigned q = 0; q < 4; ++q) children += bounds[q + 1] > bounds[q];
  // Siblings are reserved together before any recursion, because repulsion reaches them as
  // first_child + c. Growth may move the array, so cells are addressed by index, never by a held
  // reference.
  _cells.resize(_cells.size() + children);
  _cells[index].first_child = first;
  _cells[index].children = children;
  const double half = side / 2;
  double sx = 0, sy = 0;
  uint32_t next = first;
  for (unsigned q = 0; q < 4; ++q) {
    if (bounds[q + 1] == bounds[q]) continue;
    makeCell(next, bounds[q], bounds[q + 1], x0 + (q & 1) * half, y0 + (q >> 1) * half, half, depth + 1);
    sx += _cells[next].cx * _cells[next].count;
    sy += _cells[next].cy * _cells[next].count;
    ++next;
  }
  _cells[index].cx = sx / (end - begin);
  _cells[index].cy = sy / (end - begin);
  return index;
}

LayoutPoint PointTree::repulsion(uint32_t index, double opening) const {
  const std::vector<LayoutPoint>& points = *_points;
  const LayoutPoint p = points[index];
  const double opening2 = opening * opening;
  double fx = 0, fy = 0;
  // Opening a cell removes one entry and adds at most four, so 21 levels need at most 1 + 3 * 21 =
  // 64 places.
  uint32_t stack[4 * depth_bits + 8];
  unsigned top = 0;
  if (!_cells.empty()) stack[top++] = 0;
  while (top > 0) {
    const Cell& cell = _cells[stack[--top]];
    const double dx = p.x - cell.cx, dy = p.y - cell.cy;
    const double d2 = dx * dx + dy * dy;
    const bool holds = p.x >= cell.x0 && p.x <= cell.x0 + cell.side && p.y >= cell.y0 && p.y <= cell.y0 + cell.side;
    // With an opening of 0.5, a cell of side 1 is taken whole beyond distance 2. The strict
    // comparison also keeps d2 above zero for weigh.
    if (!holds && cell.side * cell.side < opening2 * d2) {
      const double w = cell.count * weigh(d2);
      fx += w * dx;
      fy += w * dy;
    } else if (cell.first_child == 0) {
      for (uint32_t k = cell.begin; k < cell.end; ++k) {
        const uint32_t j = _order[k];
        if (j == index) continue;
        const double ex = p.x - points[j].x, ey = p.y - points[j].y;
        const double e2 = ex * ex + ey * ey;
        if (e2 > 0) {
          const double w = weigh(e2);
          fx += w * ex, fy += w * ey;
        } else {
          const LayoutPoint push = apartFrom(index, j);
          fx += push.x, fy += push.y;
        }
      }
    } else {
      for (uint32_t c = 0; c < cell.children; ++c) stack[top++] = cell.first_child + c;
    }
  }
  return {fx, fy};
}
