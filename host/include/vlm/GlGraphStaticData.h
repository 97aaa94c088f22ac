#ifndef VLM_GLGRAPHSTATICDATA_H
#define VLM_GLGRAPHSTATICDATA_H

#include <string>
#include <utility>
#include <vector>

#include <vlm/Export.h>

namespace vlm {

/// Fixed tables of the renderer.
class VLM_OGL_API GlGraphStaticData {
public:
  /// The name of an edge shape; an unknown number gives the default shape's name.
  static const std::string& edgeShapeName(int id);
  /// The number of an edge-shape name, compared exactly; -1 when unknown.
  static int edgeShapeId(const std::string& name);
  static bool isEdgeShape(int id);
  /// Every edge shape as (number, name), in increasing number.
  static const std::vector<std::pair<int, std::string>>& edgeShapes();

  static constexpr int defaultEdgeShape = 0;
};

}  // namespace vlm

#endif
