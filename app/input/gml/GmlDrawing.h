#ifndef GMLDRAWING_H
#define GMLDRAWING_H

#include <vector>

#include <vlm/Elements.h>
#include <vlm/Vec3f.h>

#include "GmlElement.h"
#include "input/drawing/InputError.h"
#include "input/drawing/PassedOver.h"

class DrawingViews;
class GmlDialect;
class GraphBuilder;

/// What the graphics of GML keep of a node or an edge, into the view
/// properties, by the conventions of the tool that wrote the file: a node's
/// graphics x, y (its centre), w, h, type, fill, outline and its width,
/// its LabelGraphics text, fontSize and color; an edge's graphics fill,
/// width and the points of its Line.
class GmlDrawing {
public:
  GmlDrawing(GraphBuilder& builder, const GmlDialect& dialect);

  bool applyNode(vlm::node n, const GmlElement& element, InputError& error);
  /// The first and last points of the Line are where the edge leaves its
  /// source and meets its target when they lie in those nodes' boxes, as
  /// yEd writes them: they are no bends, as edges are drawn from centre to centre.
  bool applyEdge(vlm::edge e, vlm::node source, vlm::node target, const GmlElement& element, InputError& error);

  /// Warns of what was passed over.
  void finish();

private:
  bool applyGraphics(vlm::node n, const GmlElement& element, InputError& error);
  bool applyLabel(vlm::node n, const GmlElement& element, InputError& error);
  bool readBends(const GmlElement& element, std::vector<vlm::Coord>& bends, InputError& error);
  bool insideBox(vlm::node n, const vlm::Coord& point);
  float drawnY(float y) const;

  GraphBuilder& _builder;
  DrawingViews& _views;
  const GmlDialect& _dialect;
  PassedOver _unknown_types{"node type", "node types", "of graphics passed over"};
};

#endif
