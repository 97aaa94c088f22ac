#include <vlm/DrawingTools.h>

#include <cmath>
#include <limits>

#include <vlm/Graph.h>
#include <vlm/Property.h>

namespace vlm {

namespace {

// Grows in double so that the corners come out as the nearest floats.
struct Extent {
  double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double hi[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  bool empty = true;

  void add(double x, double y, double half_w, double half_h) {
    lo[0] = std::fmin(lo[0], x - half_w);
    lo[1] = std::fmin(lo[1], y - half_h);
    hi[0] = std::fmax(hi[0], x + half_w);
    hi[1] = std::fmax(hi[1], y + half_h);
    empty = false;
  }
};

bool selected(const BooleanProperty* selection, node n) { return !selection || selection->getNodeValue(n); }
bool selected(const BooleanProperty* selection, edge e) { return !selection || selection->getEdgeValue(e); }

void addNodeBox(Extent& extent, const Coord& centre, const Size& size, double degrees) {
  double w = size.getW() * 0.5;
  double h = size.getH() * 0.5;
  double half_w = std::fabs(w), half_h = std::fabs(h);
  if (degrees != 0.0) {
    double r = degrees * (3.14159265358979323846 / 180.0);
    double c = std::cos(r), s = std::sin(r);
    half_w = std::fabs(w * c) + std::fabs(h * s);
    half_h = std::fabs(w * s) + std::fabs(h * c);
  }
  extent.add(centre.getX(), centre.getY(), half_w, half_h);
}

}  // namespace

BoundingBox computeBoundingBox(const Graph* graph, const LayoutProperty* layout, const SizeProperty* size,
                               const DoubleProperty* rotation, const BooleanProperty* selection) {
  Extent extent;
  if (graph && layout) {
    for (node n : graph->nodes()) {
      if (!selected(selection, n)) continue;
      const Size no_size(0, 0, 0);
      addNodeBox(extent, layout->getNodeValue(n), size ? size->getNodeValue(n) : no_size,
                 rotation ? rotation->getNodeValue(n) : 0.0);
    }
    for (edge e : graph->edges()) {
      if (!selected(selection, e)) continue;
      for (const Coord& bend : layout->getEdgeValue(e)) extent.add(bend.getX(), bend.getY(), 0, 0);
    }
  }
  if (extent.empty) return BoundingBox();
  return BoundingBox(Vec3f(float(extent.lo[0]), float(extent.lo[1]), 0.f),
                     Vec3f(float(extent.hi[0]), float(extent.hi[1]), 0.f));
}

}  // namespace vlm
