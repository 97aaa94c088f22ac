#ifndef YFILESHTMLGRAPHICS_H
#define YFILESHTMLGRAPHICS_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <vlm/Vec3f.h>

#include "input/graphml/GraphmlDataContent.h"
#include "YfilesStyleObjects.h"

class AttributeValues;
class DrawingViews;
class GraphBuilder;
class XmlEventReader;

/// Reads the drawing yFiles for HTML keeps in the data of its keys with a
/// y:attr.uri: a node's box (y:RectD), style (fill, stroke, shape) and
/// first label with its text colour and font size, an edge's bends and
/// style (stroke, kind), and the objects of y:SharedData that styles refer
/// to, followed once the file is read. Keys of that kind that it does not
/// read are passed over, so their markup never becomes a property. The y
/// axis points down; positions are read with y negated.
class YfilesHtmlGraphics : public GraphmlDataContent {
public:
  YfilesHtmlGraphics(XmlEventReader& xml, GraphBuilder& builder);

  bool claims(const GraphmlKey& key) override;
  void begin(const GraphmlKey& key, const GraphmlDataOwner& owner) override;
  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view text) override;
  void end() override;
  void finish() override;

private:
  enum class Role { Other, NodeGeometry, NodeStyle, NodeLabels, EdgeBends, EdgeStyle, SharedData };
  // What an open element is to the reading.
  enum class Frame { Skip, Top, Search, Label, LabelText, LabelStyle, Object, Property, Shared };
  struct Open {
    Frame frame = Frame::Skip;
    size_t object = 0;
    YfilesStyleObjects::Slot slot = YfilesStyleObjects::slot_count;
  };
  using Value = YfilesStyleObjects::Value;
  // A style that refers to shared objects, applied once the file is read.
  struct Waiting {
    Role role;
    GraphmlDataOwner owner;
    Value style;
  };

  Role roleOf(const GraphmlKey& key);
  Open opened(const XmlName& name, AttributeValues& values, const Open& parent);
  Open openedInSearch(const XmlName& name, AttributeValues& values);
  Open openedInLabel(const XmlName& name);
  Open openedValue(const XmlName& name, AttributeValues& values, const Open& parent);
  YfilesStyleObjects::Object objectOf(const XmlName& name, AttributeValues& values);
  Value valueOf(AttributeValues& values, const char* name);
  void assign(const Open& parent, const Value& value, const std::string& key);
  void readRect(AttributeValues& values);
  void readBend(AttributeValues& values);
  Open startLabel(AttributeValues& values);
  void endLabel();
  void applyOrWait(Role role, const Value& style);
  void apply(Role role, const GraphmlDataOwner& owner, const Value& style);
  void applyNodeStyle(vlm::node n, const Value& style);
  void applyEdgeStyle(vlm::edge e, const Value& style);
  void applyLabelStyle(vlm::node n, const Value& style);

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  DrawingViews& _views;
  YfilesStyleObjects _objects;
  // The role of each claimed key, found when its first data comes.
  std::vector<std::pair<const GraphmlKey*, Role>> _roles;

  // The <data> being read.
  Role _role = Role::Other;
  GraphmlDataOwner _owner;
  std::vector<Open> _open;
  size_t _mark = 0;
  size_t _waiting_before = 0;
  Value _style;
  std::vector<vlm::Coord> _bends;
  bool _rect_read = false;
  bool _label_read = false;
  std::string _label_text;
  Value _label_style;

  std::vector<Waiting> _waiting;
};

#endif
