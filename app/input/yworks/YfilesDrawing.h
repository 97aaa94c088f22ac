#ifndef YFILESDRAWING_H
#define YFILESDRAWING_H

#include <string_view>

#include <vlm/Vec3f.h>

#include "input/drawing/ShapeNames.h"

/// What drawings made with yEd and yFiles for HTML have in common: the
/// glyphs and edge shapes of the host nearest to their node shapes and
/// edge kinds, each from one table (the README's tables follow them), and
/// their coordinates, whose y axis points down.
namespace YfilesDrawing {

/// yEd's and yFiles for HTML's node shapes, compared letter case, '_'
/// and '-' aside; other formats that take yEd's types read them here.
extern const ShapeNames::Dialect<ShapeNames::Name> node_shapes;
/// The glyph of a node shape: yEd's <y:Shape type> ("roundrectangle") or
/// a yFiles for HTML shape ("ROUND_RECTANGLE", "round-rectangle"), letter
/// case, '_' and '-' aside; -1 for a shape the table lacks.
int glyphOfShape(std::string_view shape);
/// The glyph of a flowchart shape: the type of a yFiles for HTML flowchart
/// style ("terminator"), letter case, '_' and '-' aside; -1 for another.
int glyphOfFlowchartType(std::string_view type);
/// The glyph of a yEd GenericNode's configuration
/// ("com.yworks.flowchart.decision"); -1 for one the table lacks.
int glyphOfConfiguration(std::string_view configuration);
/// The edge shape of a yEd edge realizer or a yFiles for HTML edge style,
/// by its element's local name ("PolyLineEdge"); -1 for another.
int edgeShapeOfKind(std::string_view element);

/// The position of a point as the export draws it, y up.
vlm::Coord drawnPoint(float x, float y);
/// The position of a node from its box's top left corner and size: the
/// box's centre, y up; false when it lies beyond the bound of a drawing
/// number.
bool drawnCentre(float x, float y, float width, float height, vlm::Coord& centre);
/// Why drawnCentre() refused a box.
extern const char* const centre_beyond_bound;

}  // namespace YfilesDrawing

#endif
