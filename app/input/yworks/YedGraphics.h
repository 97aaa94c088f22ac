#ifndef YEDGRAPHICS_H
#define YEDGRAPHICS_H

#include <string>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>

#include "input/graphml/GraphmlDataContent.h"
#include "input/drawing/InputError.h"

class AttributeValues;
class DrawingViews;
class GraphBuilder;
class XmlEventReader;

/// Reads the drawing yEd keeps in the data of its "nodegraphics" and
/// "edgegraphics" keys: a node's realizer (for a group node the active one
/// of its realizers) with its box, fill, border, first visible label and
/// shape; an edge's realizer with its bends, line colour and kind. yEd's
/// y axis points down; positions are read with y negated.
class YedGraphics : public GraphmlDataContent {
public:
  YedGraphics(XmlEventReader& xml, GraphBuilder& builder);

  bool claims(const GraphmlKey& key) override;
  void begin(const GraphmlKey& key, const GraphmlDataOwner& owner) override;
  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view text) override;
  void end() override {}

private:
  void startInNode(std::string_view element, AttributeValues& values);
  void startRealizers(AttributeValues& values);
  void startRealizer(std::string_view element, AttributeValues& values);
  void startInRealizer(std::string_view element, AttributeValues& values);
  void readGeometry(AttributeValues& values);
  void readFill(AttributeValues& values);
  void readBorder(AttributeValues& values);
  void readShape(AttributeValues& values);
  void startLabel(AttributeValues& values);
  void endLabel();
  void endRealizer();
  void endRealizers();

  void startInEdge(std::string_view element, AttributeValues& values);
  void readPoint(AttributeValues& values);
  void readLineStyle(AttributeValues& values);
  void endEdgeRealizer();

  XmlEventReader& _xml;
  DrawingViews& _views;
  GraphmlDataOwner _owner;
  // How deep the element being read lies in the <data>: 1 for its child.
  int _depth = 0;
  // The depth of the realizer being read; 0 outside one.
  int _realizer_depth = 0;
  int _glyph = -1;

  // A group node's y:Realizers: its depth, which realizer is active and
  // how many came so far.
  int _realizers_depth = 0;
  long long _active = 0;
  long long _realizers_seen = 0;
  InputPosition _active_at;

  // The label being read, at its depth; only the first visible one with a text counts.
  int _label_depth = 0;
  bool _label_taken = false;
  std::string _label_text;
  bool _has_label_color = false;
  vlm::Color _label_color;
  bool _has_font_size = false;
  float _font_size = 0;

  // The edge realizer being read.
  int _edge_shape = -1;
  bool _in_path = false;
  std::vector<vlm::Coord> _bends;
  bool _has_line_color = false;
  vlm::Color _line_color;
  bool _has_line_width = false;
  float _line_width = 0;
};

#endif
