#ifndef VLM_DRAWINGTOOLS_H
#define VLM_DRAWINGTOOLS_H

#include <vlm/BoundingBox.h>
#include <vlm/Export.h>

namespace vlm {

class Graph;
class LayoutProperty;
class SizeProperty;
class DoubleProperty;
class BooleanProperty;

/// The smallest axis-parallel box holding every node's box, turned by its
/// rotation (degrees) about its centre, and every edge bend. With a selection,
/// only selected elements count. No element gives the box (0,0,0)-(0,0,0).
VLM_CORE_API BoundingBox computeBoundingBox(const Graph* graph, const LayoutProperty* layout,
                                            const SizeProperty* size, const DoubleProperty* rotation,
                                            const BooleanProperty* selection = nullptr);

}  // namespace vlm

#endif
