#ifndef GRAPHVIZJSONDOCUMENT_H
#define GRAPHVIZJSONDOCUMENT_H

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GraphvizGraph.h"
#include "input/drawing/InputError.h"

class JsonText;

/// The walk through Graphviz's -Tjson or -Tjson0 output as RapidJSON's
/// SAX reader reports it, into a GraphvizGraph: the graph's name, kind and
/// attributes; "objects", its subgraphs (the first _subgraph_cnt, each
/// with the _gvid numbers of its subgraphs, nodes and edges) and then its
/// nodes; "edges", each with its tail and head by _gvid. Every attribute
/// is a string, as DOT writes it; -Tjson's drawing operations (_draw_ and
/// its kin, arrays) are passed over.
class GraphvizJsonDocument {
public:
  GraphvizJsonDocument(JsonText& text, GraphvizGraph& graph) : _text(text), _graph(graph) {}
  /// Room for the objects and edges of a file of that many bytes, which may hold fewer.
  void reserveFor(uint64_t bytes, uint64_t bytes_per_element);

  // RapidJSON's handler; false stops the reading, with fault() set.
  bool Null() { return scalar("null"); }
  bool Bool(bool value);
  bool Int(int value) { return integer(value); }
  bool Uint(unsigned value) { return integer(value); }
  bool Int64(int64_t value) { return integer(value); }
  bool Uint64(uint64_t value) { return value > uint64_t(INT64_MAX) ? scalar("number") : integer(int64_t(value)); }
  bool Double(double) { return scalar("number"); }
  bool RawNumber(const char*, unsigned, bool) { return false; }
  bool String(const char* text, unsigned length, bool copy);
  bool Key(const char* text, unsigned length, bool copy);
  bool StartObject();
  bool EndObject(unsigned members);
  bool StartArray();
  bool EndArray(unsigned items);

  /// Once the text is read whole: the members found by their numbers; false with fault().
  bool finish();
  const InputError& fault() const { return _fault; }
  void failOverrun();

private:
  // Where the walk is: what the open object or array is.
  enum class In : uint8_t { Document, Graph, Objects, Object, Edges, Edge, Numbers, Passed };
  // An object of "objects" or "edges" as read, its members by number.
  struct Read {
    int64_t gvid = -1;
    GraphvizGraph::Text name;
    bool has_name = false;
    int64_t tail = -1, head = -1;
    InputPosition at;
    GraphvizGraph::Attributes attributes;
    std::vector<int64_t> nodes, edges, subgraphs;
  };

  bool subgraphsNest();
  void markHtmlLabel(DotKind kind);
  bool scalar(const char* kind);
  bool integer(int64_t value);
  bool start(bool object);
  bool end();
  bool fail(uint64_t at, const std::string& message);
  bool failHere(const std::string& message);
  DotKind kindOfObject() const;
  void done();
  InputPosition placeOfValue();

  JsonText& _text;
  GraphvizGraph& _graph;
  InputError _fault;
  std::vector<In> _open;
  // The names of members met, each once, with what the walk makes of them
  // and their numbers among the attribute names of each kind; _key the
  // member being read.
  enum class Word : uint8_t {
    Other, Name, Gvid, Tail, Head, SubgraphCount, Directed, Strict, Objects, Edges, Nodes, Subgraphs, Label
  };
  static constexpr uint32_t no_number = uint32_t(-1);
  struct KnownKey {
    std::string name;
    Word word = Word::Other;
    uint32_t numbers[dot_kinds] = {no_number, no_number, no_number};
  };
  void meetKey(std::string_view name);
  const std::string& member() const { return _keys[_key].name; }
  Word word() const { return _keys[_key].word; }
  uint32_t nameNumber(DotKind kind);
  std::vector<KnownKey> _keys{KnownKey()};
  // The names again, in a deque so that they stay where they are as members are met.
  std::deque<std::string> _key_names;
  std::unordered_map<std::string_view, size_t> _key_numbers;
  size_t _key = 0;
  int64_t _passing = 0;
  int64_t _subgraph_count = 0;
  size_t _objects_read = 0;
  Read _read;
  std::vector<Read> _subgraphs, _nodes, _edges;
  std::vector<std::pair<std::string, GraphvizGraph::Text>> _graph_attributes;
  std::vector<int64_t>* _numbers = nullptr;
  uint64_t _last_end = 0;
};

#endif
