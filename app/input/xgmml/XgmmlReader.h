#ifndef XGMMLREADER_H
#define XGMMLREADER_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>

#include "XgmmlGraphics.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"
#include "input/drawing/PassedOver.h"
#include "input/xml/XmlElementStates.h"
#include "input/xml/XmlEvents.h"

class GraphBuilder;
class XmlEventReader;

/// Reads an XGMML file as Cytoscape 2 and 3 and Cytoscape Web write it into
/// a host graph: each node with its <att> values as properties and its
/// <graphics> as its views, each edge between the nodes it names. Groups
/// and sub-networks are graphs nested in an <att>: their nodes join the one
/// graph, and what they only refer to (xlink:href) is no new element. Where
/// the file's nodes have graphics, those without (the members of a
/// collapsed group, the node of an expanded one) are not drawn, nor their
/// edges; a file without any (a session's network file) is drawn whole.
class XgmmlReader : public XmlEventHandler {
public:
  XgmmlReader(XmlEventReader& xml, GraphBuilder& builder);

  /// Whether an element is XGMML's <graph>, in its namespace or in none.
  static bool isRoot(const XmlName& name);

  void startElement(const XmlName& name, const XmlAttributes& attributes) override;
  void endElement(const XmlName& name) override;
  void characters(std::string_view) override {}
  void endDocument() override {}

private:
  enum class State { Document, Graph, GraphAtt, Node, NodeAtt, NodeGraphics, Edge, Done };

  // A value of an element not made yet, kept until it is.
  struct Held {
    const AttributeTable::Attribute* attribute;
    std::string text;
    InputPosition at;
  };
  // A node being read, or one without graphics kept until the file shows
  // whether it is drawn: it is made at its first <graphics>.
  struct OpenNode {
    std::string id;
    std::optional<std::string> label;
    InputPosition at;
    std::vector<Held> values;
    vlm::node made;
  };
  // What an edge that waits for a node read after it holds.
  struct Waiting {
    std::optional<vlm::Color> color;
    std::vector<Held> values;
  };

  void startRoot(const XmlAttributes& attributes);
  void startNode(const XmlAttributes& attributes);
  void startNodeGraphics(const XmlName& element, const XmlAttributes& attributes);
  void startEdge(const XmlAttributes& attributes);
  void startEdgeGraphics(const XmlName& element, const XmlAttributes& attributes);
  void startAtt(const XmlAttributes& attributes, bool of_nodes);
  // Passes over the element's content.

  void endNode();
  void endRootGraph();

  bool isReference(const XmlAttributes& attributes) const;
  bool makeNode(OpenNode& open);
  void becomeDrawing();
  void leaveOut(const OpenNode& open);
  bool isLeftOut(std::string_view id) const { return !_left_out.empty() && _left_out.count(std::string(id)) > 0; }
  bool makeHeldNodes();
  bool setValue(const AttributeTable::Attribute& attribute, ValueTarget target, std::string_view text,
                InputPosition at);
  bool makeWaitingEdges();
  void warn();

  XmlEventReader& _xml;
  GraphBuilder& _builder;
  AttributeTable _table;
  XgmmlGraphics _graphics;
  std::string _namespace;
  XmlElementStates<State> _walk{State::Document};
  // How deep the graph being read is nested in the root's.
  int64_t _graph_depth = 0;
  // A session's view file, whose edges name their network's edges rather than their ends.
  bool _view_file = false;

  // The nodes being read, innermost last; the first _open_nodes of them.
  std::vector<OpenNode> _nodes;
  size_t _open_nodes = 0;
  // Nodes without graphics before any node had graphics, in file order.
  std::vector<OpenNode> _held;
  // Whether any node has graphics: the file is a drawing.
  bool _drawing = false;
  // The ids of the nodes left out of the drawing.
  std::unordered_set<std::string> _left_out;
  vlm::edge _edge;
  // By their numbers among the builder's waiting edges.
  std::vector<Waiting> _waiting;

  PassedOver _nodes_left_out{"node without graphics", "nodes without graphics", "not drawn"};
  PassedOver _edges_left_out{"edge of a node not drawn", "edges of nodes not drawn", "passed over"};
  PassedOver _view_edges{"edge of the view", "edges of the view", "passed over"};
  PassedOver _lists{"list attribute", "list attributes", "passed over"};
};

#endif
