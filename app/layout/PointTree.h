#ifndef POINTTREE_H
#define POINTTREE_H

#include <cstdint>
#include <vector>

#include "LayoutGraph.h"

/// A quadtree of points for the repulsion of a force-directed layout, as
/// Barnes and Hut sum it: a far cell acts as one point of its weight at its
/// centroid. The points are ordered along a Z curve, so that building the
/// tree costs a sort and one pass.
class PointTree {
public:
  void build(const std::vector<LayoutPoint>& points);

  /// The sum over every other point q of (p - q) / |p - q|³, p being point
  /// `index`; a cell is taken whole when its side is below `opening` times
  /// its centroid's distance and it does not hold p.
  LayoutPoint repulsion(uint32_t index, double opening) const;

private:
  struct Cell {
    double x0, y0, side;
    double cx, cy;
    uint32_t count;
    uint32_t begin, end;        // its points in _order
    uint32_t first_child = 0;   // 0: a leaf
    uint32_t children = 0;
  };

  uint32_t makeCell(uint32_t index, uint32_t begin, uint32_t end, double x0, double y0, double side, unsigned depth);
  void sortAlongCurve();

  const std::vector<LayoutPoint>* _points = nullptr;
  std::vector<Cell> _cells;
  std::vector<uint64_t> _keys;
  std::vector<uint32_t> _order;
  std::vector<uint64_t> _key_scratch;
  std::vector<uint32_t> _order_scratch;
};

#endif
