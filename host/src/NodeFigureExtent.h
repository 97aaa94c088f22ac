#ifndef VLM_NODEFIGUREEXTENT_H
#define VLM_NODEFIGUREEXTENT_H

#include "Extent.h"
#include "GlyphTable.h"

namespace vlm {

/// One node as the SVG export draws it: its centre, half its width and
/// height, its rotation in degrees about the centre and its border width.
struct NodePlacement {
  double x, y, w, h;
  double degrees;
  double border;
};

/// Adds the figures of a node of the outline with their whole border:
/// joins of polygon corners reach as far as SVG's default miter limit lets them.
void addNodeFigures(Extent& extent, GlyphOutline outline, const NodePlacement& node);

}  // namespace vlm

#endif
