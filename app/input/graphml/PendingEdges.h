#ifndef PENDINGEDGES_H
#define PENDINGEDGES_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GraphmlDataContent.h"
#include "input/xml/ValueText.h"

struct GraphmlKey;

/// The data of the edges of a GraphML file that name a node declared after
/// them, kept, by the edge's number among the builder's waiting edges, until
/// the graph has been read and the edge is made. What other tools' readers
/// would have been handed of their data is recorded, to be handed on then.
class PendingEdges {
public:
  struct Value {
    const GraphmlKey* key;
    ValueText text;
  };
  struct Event {
    enum class Kind { Start, End, Text };
    Kind kind;
    std::string name;
    // Attribute names and values in turn; the text of a Text event.
    std::vector<std::string> attributes;
  };
  struct Content {
    const GraphmlKey* key;
    std::vector<Event> events;
  };
  struct Edge {
    std::vector<Value> values;
    std::vector<Content> contents;
  };

  /// The data of the next waiting edge follow.
  void add() { _edges.emplace_back(); }
  void addValue(const GraphmlKey* key, const ValueText& text) { _edges.back().values.push_back(Value{key, text}); }
  /// A recorder of the content of a claimed key's data on the last edge added.
  GraphmlDataContent& recorder() { return _recorder; }

  const Edge& edge(size_t waiting) const { return _edges[waiting]; }
  void clear() { _edges.clear(); }

  /// Hands recorded content to its reader, as it would have come.
  static void replay(const Content& content, const GraphmlDataOwner& owner);

private:
  class Recorder : public GraphmlDataContent {
  public:
    explicit Recorder(std::vector<Edge>& edges) : _edges(edges) {}
    bool claims(const GraphmlKey&) override { return false; }
    void begin(const GraphmlKey& key, const GraphmlDataOwner&) override;
    void startElement(const XmlName& name, const XmlAttributes& attributes) override;
    void endElement(const XmlName& name) override;
    void characters(std::string_view text) override;
    void end() override {}

  private:
    std::vector<Event>& events() { return _edges.back().contents.back().events; }
    std::vector<Edge>& _edges;
  };

  std::vector<Edge> _edges;
  Recorder _recorder{_edges};
};

#endif
