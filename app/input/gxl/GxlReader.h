#ifndef GXLREADER_H
#define GXLREADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"
#include "input/xml/ValueText.h"
#include "input/xml/XmlElementStates.h"
#include "input/xml/XmlEvents.h"

class GraphBuilder;
class XmlEventReader;

/// Reads the first graph of a GXL file into a host graph: its nodes in
/// file order, labelled by their "label" or "name" attribute or else by
/// their ids, and its edges from "from" to "to". An <attr> of a node or an
/// edge is a property of its value's type (bool, int, float, string,
/// locator, enum); compound values (seq, set, bag, tup) are passed over.
/// Positions are a node's "x" and "y", or Graphviz's "pos" in points, with
/// "width" and "height" in inches, as gv2gxl writes them. The graph's
/// edgemode tells whether its edges are directed.
class GxlReader : public XmlEventHandler {
public:
  GxlReader(XmlEventReader& xml, GraphBuilder& builder);
  ~GxlReader() override;

  /// Whether an element is GXL's <gxl>, the root of such a file.
  static bool isRoot(const XmlName& name);

  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view text) override;
  void endDocument() override {}

private:
  enum class State : uint8_t { Document, Gxl, Graph, Node, Edge, Attr, Value, Done };

  // An attribute of the element being read, kept until the element ends.
  struct Given {
    std::string name;
    ValueKind kind = ValueKind::String;
    bool compound = false;
    ValueText text;
    InputPosition at;
  };

  void startInGraph(std::string_view name, const XmlAttributes& attributes);
  void startNode(const XmlAttributes& attributes);
  void startEdge(const XmlAttributes& attributes);
  void startAttr(const XmlAttributes& attributes);
  void startValue(std::string_view name, const XmlAttributes& attributes);
  void endNode();
  void endEdge();
  void endGraph();
  void endGxl();

  void chooseStandIns(bool of_nodes);
  bool apply(ValueTarget target, const std::vector<Given>& given, size_t count);
  static bool ofItsType(const Given& given, ValueSyntax::ValueError& error);
  bool applyGraphviz(vlm::node n, const Given& given);
  float givenNumber(const char* name, float otherwise) const;
  bool fault(const Given& given, const ValueSyntax::ValueError& error);

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  AttributeTable _table;
  XmlElementStates<State> _walk{State::Document};
  bool _graph_seen = false;
  vlm::node _node;
  std::string _node_id;
  vlm::edge _edge;
  // The attributes of the element being read: the first _given_count of them.
  std::vector<Given> _given;
  size_t _given_count = 0;
  bool _value_seen = false;
  bool _nodes_chosen = false, _edges_chosen = false;
  // Graphviz's drawing: positions in points, sizes in inches.
  bool _graphviz = false;
  std::vector<float> _font_sizes, _pen_widths;
  // What the edges that name a later node hold, by their numbers among the waiting.
  std::vector<std::vector<Given>> _waiting;
  uint64_t _nested_graphs = 0;
  uint64_t _relations = 0;
  uint64_t _compound_values = 0;
  std::string _first_compound;
  uint64_t _other_graphs = 0;
};

#endif
