#ifndef GRAPHMLDATACONTENT_H
#define GRAPHMLDATACONTENT_H

#include <string_view>

#include <vlm/Elements.h>

#include "input/xml/XmlEvents.h"

struct GraphmlKey;

/// Where a <data> element of a GraphML file stands.
struct GraphmlDataOwner {
  enum class Kind { Document, Graph, Node, Edge };
  Kind kind = Kind::Document;
  vlm::node node;
  vlm::edge edge;
};

/// Reads what another tool keeps inside the <data> of its own keys in a
/// GraphML file: elements of its namespace that tell how a node or an edge
/// looks. The GraphML reader hands it every event between <data> and
/// </data> of the keys it claims.
class GraphmlDataContent {
public:
  virtual ~GraphmlDataContent() = default;
  /// Whether the data of that key are this reader's; asked of every key
  /// once, at its start tag (so a claimed key's default is passed over).
  virtual bool claims(const GraphmlKey& key) = 0;
  /// A <data> of a claimed key starts.
  virtual void begin(const GraphmlKey& key, const GraphmlDataOwner& owner) = 0;
  virtual void startElement(const XmlName& name, const XmlAttributes& attributes) = 0;
  virtual void endElement(const XmlName& name) = 0;
  virtual void characters(std::string_view text) = 0;
  /// The </data> of what begin() started.
  virtual void end() = 0;
  /// The whole file has been read.
  virtual void finish() {}
};

#endif
