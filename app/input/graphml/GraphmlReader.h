#ifndef GRAPHMLREADER_H
#define GRAPHMLREADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "GraphmlDataContent.h"
#include "GraphmlKeys.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/PassedOver.h"
#include "PendingEdges.h"
#include "input/xml/ValueText.h"
#include "input/xml/XmlEvents.h"

class GraphBuilder;
class XmlEventReader;

/// Reads the drawing of a GraphML file into a host graph, element by
/// element: nodes and edges in file order, each key a property named by
/// its attr.name. Only elements in the GraphML namespace, or in none, are
/// GraphML; others are passed over whole. Graphs nested in nodes (groups)
/// are read into the one graph, the group before its members; ports and
/// hyperedges are passed over; an edge may name a node declared after it.
class GraphmlReader : public XmlEventHandler {
public:
  /// contents: the readers of other tools' data, which claim their keys.
  GraphmlReader(XmlEventReader& xml, GraphBuilder& builder, std::vector<GraphmlDataContent*> contents = {});

  /// Whether an element is GraphML's <graphml>, the root of such a file.
  static bool isRoot(const XmlName& name);

  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view text) override;
  void endDocument() override {}

private:
  enum class State { Document, Graphml, Key, KeyDefault, Graph, Node, Edge, Data, Content, Skip, Done };

  void startInGraphml(std::string_view name, const XmlAttributes& attributes);
  void startInGraph(std::string_view name, const XmlAttributes& attributes);
  void startInElement(std::string_view name, const XmlAttributes& attributes);
  void startKey(const XmlAttributes& attributes);
  void startGraph(const XmlAttributes& attributes);
  void startNode(const XmlAttributes& attributes);
  void startEdge(const XmlAttributes& attributes);
  void startData(const XmlAttributes& attributes);
  GraphmlKey* dataKey(std::string_view key_id);
  bool startContent(const XmlAttributes& attributes, const GraphmlDataOwner& owner);
  void endContent();
  GraphmlDataOwner owner() const;
  void startValue(State value_state);
  void skip();

  void endKey();
  void endDefault();
  void endData();
  void endGraph();
  void endGraphml();
  bool setValue(const GraphmlKey& key, const ValueText& value);
  void makePendingEdges();

  void claim(GraphmlKey& key);
  bool resolveKeys();
  bool writtenByIgraph();
  bool writtenByGraphTool();
  void warnOfTextsKept();
  bool declare(GraphmlKey& key);
  bool applyDefault(GraphmlKey& key);
  bool set(const GraphmlKey& key, ValueTarget target, const ValueText& value);

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  GraphmlKeys _keys;
  AttributeTable _table;
  State _state = State::Document;
  // The state a passed-over element returns to, and how deep it nests.
  State _after_skip = State::Document;
  int64_t _skip_depth = 0;
  std::vector<GraphmlDataContent*> _contents;
  // The reader of the data element being handed on, the state after it and
  // how deep its content nests.
  GraphmlDataContent* _content = nullptr;
  State _after_content = State::Document;
  int64_t _content_depth = 0;
  bool _graph_seen = false;
  // The graph says its node ids are canonical: "n0", "n1" ... in order.
  bool _canonical_ids = false;
  GraphmlKey _key;
  // The element whose data are being read, and the key of the data.
  bool _in_node = false;
  vlm::node _node;
  vlm::edge _edge;
  // The edge names a node not yet declared: its data wait in _pending.
  bool _edge_pending = false;
  GraphmlKey* _data_key = nullptr;
  ValueText _value;
  // The nodes and edges that graphs nested in them belong to, innermost last.
  struct Parent {
    bool is_node;
    vlm::node node;
    vlm::edge edge;
    bool edge_pending;
  };
  std::vector<Parent> _parents;
  PendingEdges _pending;
  uint64_t _hyperedges = 0;
  uint64_t _data_of_other_domains = 0;
  PassedOver _unknown_types{"key of an attr.type that GraphML does not have",
                            "keys of attr.types that GraphML does not have", "read as texts"};
};

#endif
