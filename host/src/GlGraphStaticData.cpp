/*
 * Translates between edge shape numbers and names through one table built on first use. Each id
 * equals its row's position, so lookups by id index the table directly.
 */
#include <vlm/GlGraphStaticData.h>

#include <algorithm>

namespace vlm {

const std::vector<std::pair<int, std::string>>& GlGraphStaticData::edgeShapes() {
  static const std::vector<std::pair<int, std::string>> shapes{
      {0, "Polyline"}, {1, "Bezier Curve"}, {2, "Catmull-Rom Spline"}, {3, "Cubic B-Spline"}};
  return shapes;
}

bool GlGraphStaticData::isEdgeShape(int id) { return id >= 0 && size_t(id) < edgeShapes().size(); }

const std::string& GlGraphStaticData::edgeShapeName(int id) {
  // An id outside 0 to 3 yields the name of defaultEdgeShape.
  return edgeShapes()[isEdgeShape(id) ? size_t(id) : size_t(defaultEdgeShape)].second;
}

int GlGraphStaticData::edgeShapeId(const std::string& name) {
  const auto& shapes = edgeShapes();
  auto found = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.second == name; });
  return found == shapes.end() ? -1 : found->first;
}

}  // namespace vlm
