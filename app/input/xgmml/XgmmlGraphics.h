#ifndef XGMMLGRAPHICS_H
#define XGMMLGRAPHICS_H

#include <optional>
#include <string>
#include <string_view>

#include <vlm/Color.h>
#include <vlm/Elements.h>

#include "input/drawing/PassedOver.h"
#include "input/xml/XmlEvents.h"

/// The namespace of Cytoscape's own attributes, cy: in its files.
constexpr std::string_view cytoscape_namespace = "http://www.cytoscape.org";

class DrawingViews;
class GraphBuilder;
class XmlEventReader;

/// What Cytoscape keeps of a node's or an edge's look in the <graphics> of
/// its XGMML, into the view properties: a node's centre x, y (y down, as on
/// Cytoscape's canvas), its whole w and h, its type, fill, outline and
/// border width, its transparency, label and label font; Cytoscape 3's
/// visual properties in <att name="NODE_..."> within; an edge's fill and width.
class XgmmlGraphics {
public:
  XgmmlGraphics(XmlEventReader& xml, GraphBuilder& builder);

  /// The root's cy:documentVersion: Cytoscape 3 and later write
  /// transparencies 0 to 255, Cytoscape 2 and Cytoscape Web 0 to 1.
  void setDocumentVersion(std::string_view version);

  /// Each is false when a value is malformed, the reading stopped at the element.
  bool applyNode(vlm::node n, const XmlName& element, const XmlAttributes& attributes);
  /// An <att> within a node's <graphics>.
  bool applyNodeVisual(vlm::node n, const XmlAttributes& attributes);
  /// An edge's width, for the scale, and its colour, which an edge that
  /// waits for its nodes keeps until it is made.
  bool readEdge(const XmlName& element, const XmlAttributes& attributes, std::optional<vlm::Color>& color);

  /// Warns of what was passed over.
  void finish();

private:
  bool readFontSize(std::string_view font);
  void setAlpha(vlm::node n, unsigned char alpha, bool of_border);
  // Stops the reading at the element, for the attribute's value; false.
  bool fail(const char* attribute, std::string_view text, const std::string& message);

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  DrawingViews& _views;
  // The highest transparency, opaque: 255 in Cytoscape 3, 1 before.
  double _opaque = 1;
  PassedOver _unknown_types{"node type", "node types", "of graphics passed over"};
};

#endif
