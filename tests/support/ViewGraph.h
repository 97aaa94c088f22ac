/*
 * Builds small graphs for drawing tests, setting an element and its look in one call. The named
 * references are bound to properties of the graph member, so what is written through them is what
 * a reader of the same graph finds under the view names. The helpers set just the attributes they
 * take, plus a transparent node border; the others keep the property's default until a test writes
 * them directly.
 */
#ifndef VIEWGRAPH_H
#define VIEWGRAPH_H

#include <string>
#include <vector>

#include <vlm/Color.h>
#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>

namespace testing_support {

/// A graph with its nine view properties at hand, for building drawings in a few lines.
struct ViewGraph {
  /// Fully transparent: the element adds to the box but paints nothing.
  static constexpr vlm::Color clear{0, 0, 0, 0};

  // Must stay the first data member: members are initialised in declaration order, and each
  // reference below calls getProperty on it.
  vlm::Graph graph;
  vlm::LayoutProperty& layout = *graph.getProperty<vlm::LayoutProperty>("viewLayout");
  vlm::ColorProperty& color = *graph.getProperty<vlm::ColorProperty>("viewColor");
  vlm::IntegerProperty& shape = *graph.getProperty<vlm::IntegerProperty>("viewShape");
  vlm::SizeProperty& size = *graph.getProperty<vlm::SizeProperty>("viewSize");
  vlm::StringProperty& label = *graph.getProperty<vlm::StringProperty>("viewLabel");
  vlm::ColorProperty& labelColor = *graph.getProperty<vlm::ColorProperty>("viewLabelColor");
  vlm::ColorProperty& borderColor = *graph.getProperty<vlm::ColorProperty>("viewBorderColor");
  vlm::DoubleProperty& borderWidth = *graph.getProperty<vlm::DoubleProperty>("viewBorderWidth");
  vlm::DoubleProperty& rotation = *graph.getProperty<vlm::DoubleProperty>("viewRotation");

  /// A node without border; glyph by number.
  vlm::node addNode(float x, float y, float w, float h, int glyph, vlm::Color fill) {
    const vlm::node n = graph.addNode();
    layout.setNodeValue(n, vlm::Coord(x, y));
    // The depth is fixed at 1; only width and height vary between tests.
    size.setNodeValue(n, vlm::Size(w, h, 1));
    shape.setNodeValue(n, glyph);
    color.setNodeValue(n, fill);
    // The border is hidden by its colour and its width is left alone. A test that wants a border
    // sets borderColor after this call.
    borderColor.setNodeValue(n, clear);
    return n;
  }
  // Looks up the glyph's number by name and passes it to the other overload, so both set the same
  // attributes.
  vlm::node addNode(float x, float y, float w, float h, const std::string& glyph, vlm::Color fill) {
    return addNode(x, y, w, h, vlm::GlyphManager::getInst().glyphId(glyph), fill);
  }

  // Bends run from source to target without the end points; an empty list gives a straight edge.
  // The shape number goes into the same property as the node glyphs.
  vlm::edge addEdge(vlm::node from, vlm::node to, int edge_shape, std::vector<vlm::Coord> bends, vlm::Color stroke) {
    const vlm::edge e = graph.addEdge(from, to);
    layout.setEdgeValue(e, std::move(bends));
    shape.setEdgeValue(e, edge_shape);
    color.setEdgeValue(e, stroke);
    return e;
  }

  // The text has a colour of its own, so a label can be visible on a node filled with clear.
  void setLabel(vlm::node n, const std::string& text, vlm::Color ink) {
    label.setNodeValue(n, text);
    labelColor.setNodeValue(n, ink);
  }
};

}  // namespace testing_support

#endif
