#include <vlm/DrawingTools.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "Extent.h"
#include "GlyphTable.h"
#include "NodeFigureExtent.h"

namespace vlm {

namespace {

// How the SVG export draws what the graph does not say: edges half a unit
// wide, joined mitred within SVG's default limit of four widths; labels
// 1.5 units high, starting a quarter of the node's width left of its
// centre, their baseline half of the node's height below its box.
constexpr double edge_width = 0.5;
constexpr double edge_join_reach = 4 * edge_width / 2;
constexpr double label_font_size = 1.5;
constexpr double label_start = -0.5;
constexpr double label_baseline = -1.5;
// Far beyond any drawing, and small enough that the box stays finite.
constexpr double widest_border = 1e36;

bool selected(const BooleanProperty* selection, node n) { return !selection || selection->getNodeValue(n); }
bool selected(const BooleanProperty* selection, edge e) { return !selection || selection->getEdgeValue(e); }

// The property that draws a view of the graph, when it is of the class the view needs.
template <View V>
const typename ViewClass<V>::type* drawingProperty(const Graph& graph) {
  return dynamic_cast<const typename ViewClass<V>::type*>(graph.getProperty(graph.viewPropertyName(V)));
}

GlyphOutline outlineOf(int glyph) {
  return glyph_rows[glyph >= 0 && glyph < glyph_count ? glyph : GlyphManager::defaultGlyph].outline;
}

// A renderer draws the border of an invalid width (negative, not a number) 1 wide, as it does without one.
double borderWidth(double width) {
  if (!(width >= 0)) return 1;
  return std::min(width, widest_border);
}

void addLabel(Extent& extent, const std::string& label, const NodePlacement& node) {
  TextReach reach;
  if (!labelTextReach(label, reach)) return;
  const double x = node.x + label_start * node.w, y = node.y + label_baseline * node.h;
  extent.add(x, y, reach.left * label_font_size, reach.right * label_font_size, reach.below * label_font_size,
             reach.above * label_font_size);
}

// The float nearest to v on the outer side, so that nothing is cut by a rounding.
float below(double v) {
  const float f = float(v);
  return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float above(double v) {
  const float f = float(v);
  return double(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

}  // namespace

BoundingBox computeBoundingBox(const Graph* graph, const LayoutProperty* layout, const SizeProperty* size,
                               const DoubleProperty* rotation, const BooleanProperty* selection) {
  Extent extent;
  if (graph && layout) {
    const IntegerProperty* shape = drawingProperty<View::Shape>(*graph);
    const StringProperty* label = drawingProperty<View::Label>(*graph);
    const DoubleProperty* border = drawingProperty<View::BorderWidth>(*graph);
    // The nodes edges end at, found first so that positions are read in order.
    std::vector<bool> edge_ends(graph->getRoot()->numberOfNodes(), false);
    for (edge e : graph->edges()) {
      if (!selected(selection, e)) continue;
      const std::pair<node, node>& ends = graph->ends(e);
      edge_ends[ends.first.id] = true;
      edge_ends[ends.second.id] = true;
      for (const Coord& bend : layout->getEdgeValue(e))
        extent.add(bend.getX(), bend.getY(), edge_join_reach, edge_join_reach);
    }
    const double end_reach = edge_width / 2;
    for (node n : graph->nodes()) {
      const bool edges_end_here = edge_ends[n.id];
      if (!edges_end_here && !selected(selection, n)) continue;
      const Coord& centre = layout->getNodeValue(n);
      if (edges_end_here) extent.add(centre.getX(), centre.getY(), end_reach, end_reach);
      if (!selected(selection, n)) continue;
      const Size extents = size ? size->getNodeValue(n) : Size(0, 0, 0);
      // The half sizes in the single precision the export starts from.
      const NodePlacement placement{centre.getX(),
                                    centre.getY(),
                                    double(float(extents.getW() * 0.5)),
                                    double(float(extents.getH() * 0.5)),
                                    rotation ? rotation->getNodeValue(n) : 0.0,
                                    borderWidth(border ? border->getNodeValue(n) : 0.0)};
      addNodeFigures(extent, outlineOf(shape ? shape->getNodeValue(n) : GlyphManager::defaultGlyph), placement);
      if (label) addLabel(extent, label->getNodeValue(n), placement);
    }
  }
  if (extent.empty) return BoundingBox();
  return BoundingBox(Vec3f(below(extent.lo[0]), below(extent.lo[1]), 0.f),
                     Vec3f(above(extent.hi[0]), above(extent.hi[1]), 0.f));
}

}  // namespace vlm
