#ifndef GEXFREADER_H
#define GEXFREADER_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>

#include "input/drawing/InputError.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/PassedOver.h"
#include "input/xml/ValueText.h"
#include "input/xml/XmlElementStates.h"
#include "input/xml/XmlEvents.h"

class GraphBuilder;
class XmlEventReader;

/// Reads the drawing of a GEXF file, of the versions 1.0 to 1.3 or without a
/// namespace, into a host graph: nodes in file order, nested ones after
/// their parent, then edges; the viz elements into the view properties;
/// the values of declared attributes into properties named by their
/// titles. Time is passed over: spells, start and end, so a dynamic graph
/// is read as one drawing.
class GexfReader : public XmlEventHandler {
public:
  GexfReader(XmlEventReader& xml, GraphBuilder& builder);

  /// Whether an element is GEXF's <gexf>, the root of such a file.
  static bool isRoot(const XmlName& name);

  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view text) override;
  void endDocument() override {}

private:
  enum class State { Document, Gexf, Graph, Attributes, Attribute, Default, Nodes, Node, Edges, Edge, AttValues, Done };

  // An <attribute> declared for nodes or for edges, by its id.
  struct Attribute {
    std::string id;
    std::string name;
    ValueKind kind = ValueKind::String;
    AttributeTable::Attribute* declared = nullptr;
  };
  // What an edge that waits for a node declared after it holds.
  struct Waiting {
    struct Value {
      const AttributeTable::Attribute* attribute;
      std::string text;
      InputPosition at;
    };
    std::optional<vlm::Color> color;
    std::vector<Value> values;
  };

  void startIn(const char* gexf, const char* viz, const XmlAttributes& attributes);
  void startInGraph(std::string_view name, const XmlAttributes& attributes);
  void startAttributes(const XmlAttributes& attributes);
  void startAttribute(const XmlAttributes& attributes);
  void startNode(const XmlAttributes& attributes);
  void startEdge(const XmlAttributes& attributes);
  void startAttValues(bool of_nodes);
  void startAttValue(const XmlAttributes& attributes);
  void startNodeViz(std::string_view name, const XmlAttributes& attributes);
  void startEdgeViz(std::string_view name, const XmlAttributes& attributes);

  void endAttribute();
  void endGraph();
  void endGexf();

  const char* vizName(const XmlName& name);
  bool declareNode(std::string_view id, vlm::node& n);
  std::vector<Attribute>& attributesOf(bool of_nodes) { return of_nodes ? _node_attributes : _edge_attributes; }
  Attribute* findAttribute(std::string_view id);
  bool applyDefault(const Attribute& attribute);
  bool setValue(const AttributeTable::Attribute& attribute, ValueTarget target, std::string_view text,
                InputPosition at);
  bool readColor(std::string_view element, const XmlAttributes& attributes, vlm::Color& color);
  bool readNumber(std::string_view element, const XmlAttributes& attributes, const char* attribute, float& value);
  bool readLength(std::string_view element, const XmlAttributes& attributes, float& value);
  void readShape(const XmlAttributes& attributes);
  // Fails at the element; false.
  bool failInAttribute(std::string_view element, const char* attribute, std::string_view text,
                       const std::string& message);
  void warnOfShapes();

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  AttributeTable _table;
  // The namespaces of the file's GEXF elements and of its viz elements.
  std::string _gexf_namespace;
  std::string _viz_namespace;
  XmlElementStates<State> _walk{State::Document};
  bool _graph_seen = false;
  // The open nodes, innermost last, and the edge being read.
  std::vector<vlm::node> _nodes;
  vlm::edge _edge;
  bool _values_of_nodes = true;
  // By their numbers among the builder's waiting edges.
  std::vector<Waiting> _waiting;

  std::vector<Attribute> _node_attributes;
  std::vector<Attribute> _edge_attributes;
  bool _declaring_for_nodes = true;
  Attribute _attribute;
  bool _has_default = false;
  ValueText _default;
  // Where the last attribute value was found: values usually follow their declarations.
  size_t _next_attribute = 0;

  PassedOver _unknown_shapes{"node shape", "node shapes", "of <viz:shape> passed over"};
};

#endif
