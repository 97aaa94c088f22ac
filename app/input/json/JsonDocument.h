#ifndef JSONDOCUMENT_H
#define JSONDOCUMENT_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "input/drawing/InputError.h"
#include "JsonElement.h"
#include "JsonElements.h"

class GraphBuilder;
class JsonText;

/// The walk through a JSON drawing as RapidJSON's SAX reader reports it:
/// where the document keeps its nodes, edges and style (the top object's
/// "nodes", "edges" or "links" and "style", or "elements", an object of
/// nodes and edges or a list of both; or a list of elements itself), each
/// element held whole and handed to its form, told by the document's
/// structure: Cytoscape's, networkx's node-link data or graphology's.
/// What holds none of them is passed over.
class JsonDocument {
public:
  JsonDocument(JsonText& text, GraphBuilder& builder);
  ~JsonDocument();

  // RapidJSON's handler; false stops the reading, with fault() set.
  bool Null();
  bool Bool(bool value);
  bool Int(int);
  bool Uint(unsigned);
  bool Int64(int64_t);
  bool Uint64(uint64_t);
  bool Double(double);
  bool RawNumber(const char*, unsigned, bool);
  bool String(const char* text, unsigned length, bool copy);
  bool Key(const char* text, unsigned length, bool copy);
  bool StartObject();
  bool EndObject(unsigned members);
  bool StartArray();
  bool EndArray(unsigned items);

  /// Once the text is read whole: the last steps of the drawing; false with fault().
  bool finish();
  const InputError& fault() const { return _fault; }

  /// Where the text ran on too long without an end, for the fault of the
  /// bound: an element's start or the value's.
  void failOverrun();

private:
  // What an open array or object holds.
  enum class Holds { Document, ElementsObject, Nodes, Edges, NodesAndEdges, StyleRules };

  bool scalar(JsonValue::Kind kind, std::string_view text, uint64_t at);
  bool scalarOutsideElements(JsonValue::Kind kind, uint64_t at);
  bool number();
  bool start(JsonValue::Kind kind);
  bool startIn(Holds holds, JsonValue::Kind kind, uint64_t at);
  bool startMember(JsonValue::Kind kind, uint64_t at, bool in_elements_object);
  bool end();
  bool endElement();
  bool element(const JsonElement& element, Holds group, JsonPlaces& places);
  bool decideByElement(Holds group, const JsonElement& element, uint64_t at);
  void decide(JsonForm form);
  bool replayUndecided();
  bool notAnElement(Holds holds, JsonValue::Kind kind, uint64_t at);
  bool notAnArray(std::string_view member, JsonValue::Kind kind, uint64_t at);
  bool fail(uint64_t at, const std::string& message);
  bool documentMember(std::string_view name);
  bool secondMember(std::string_view name, uint64_t at);
  uint64_t nameBefore(uint64_t value) const;
  bool openElements(Holds holds, uint64_t at);
  bool withinValueBound(size_t length, const char* what, uint64_t at);
  void done();

  JsonText& _text;
  GraphBuilder& _builder;
  std::unique_ptr<JsonElements> _elements;
  JsonForm _form = JsonForm::Cytoscape;
  InputError _fault;
  // The open arrays and objects above any element, the member being read
  // at the top, and how deep a value passed over nests.
  std::vector<Holds> _open;
  // The names of the members of each object open above any element.
  std::vector<std::unordered_set<std::string>> _names;
  // Where the arrays of nodes and of edges start, once one has.
  std::optional<InputPosition> _nodes_from, _edges_from;
  std::string _member;
  int64_t _passing = 0;
  int64_t _depth = 0;
  bool _root_seen = false;
  InputPosition _root_place;
  // The document has a member that holds elements, or is a list of them.
  bool _holds_elements = false;
  // The element being read, and what it is.
  bool _in_element = false;
  Holds _element_group = Holds::Nodes;
  JsonElement _element;
  // Edges read before any node told the form, with their places.
  struct Undecided {
    InputPosition at;
    JsonElement element;
  };
  std::vector<Undecided> _undecided;
  uint64_t _undecided_bytes = 0;
  // Where the last value reported ended.
  uint64_t _last_end = 0;
};

#endif
