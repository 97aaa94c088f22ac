#ifndef PENDINGEDGES_H
#define PENDINGEDGES_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GraphmlDataContent.h"
#include "input/drawing/InputError.h"
#include "input/xml/ValueText.h"

struct GraphmlKey;

/// The edges of a GraphML file that name a node declared after them: kept
/// with their data until the graph has been read, then made in file order
/// after every other edge. What other tools' readers would have been handed
/// of their data is recorded, to be handed on then.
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
    std::string source;
    std::string target;
    InputPosition at;
    std::vector<Value> values;
    std::vector<Content> contents;
  };

  void add(std::string_view source, std::string_view target, InputPosition at);
  void addValue(const GraphmlKey* key, const ValueText& text) { _edges.back().values.push_back(Value{key, text}); }
  /// A recorder of the content of a claimed key's data on the last edge added.
  GraphmlDataContent& recorder() { return _recorder; }

  bool empty() const { return _edges.empty(); }
  const std::vector<Edge>& edges() const { return _edges; }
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
