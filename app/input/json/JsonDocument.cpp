#include "JsonDocument.h"

#include <optional>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"
#include "JsonBounds.h"
#include "JsonText.h"

namespace {

using Kind = JsonValue::Kind;

// Reported for a document that is a bare scalar, for a first node with no telling member, and at
// the end when no member for elements was found.
const char* const none_of_the_forms =
    "this JSON is none of the forms read: Cytoscape's elements (\"elements\", or an array of elements with \"data\"), "
    "networkx's node-link data (\"nodes\" with an \"id\", and \"links\") or graphology's (\"nodes\" with a \"key\", "
    "and \"edges\")";

// The form a node element is of, by its members.
std::optional<JsonForm> formOfNode(const JsonElement& element) {
  // The order matters when members overlap: {"key": "0", "id": 5} is Graphology because "key" is
  // tested before "id", and a "data" member outweighs both.
  const JsonValue& root = element.root();
  if (element.member(root, "data") || element.member(root, "position") || element.member(root, "group"))
    return JsonForm::Cytoscape;
  if (element.member(root, "key")) return JsonForm::Graphology;
  if (element.member(root, "id")) return JsonForm::NodeLink;
  return std::nullopt;
}

// The form an edge element is of, when its members tell it: ends alone do
// not, nor a key, which networkx's links of a multigraph have too.
std::optional<JsonForm> formOfEdge(const JsonElement& element) {
  const JsonValue& root = element.root();
  if (element.member(root, "data")) return JsonForm::Cytoscape;
  if (element.member(root, "attributes") || element.member(root, "undirected")) return JsonForm::Graphology;
  return std::nullopt;
}

}  // namespace

JsonDocument::JsonDocument(JsonText& text, GraphBuilder& builder) : _text(text), _builder(builder) {}

JsonDocument::~JsonDocument() = default;

bool JsonDocument::Null() { return scalar(Kind::Null, {}, _text.tokenAfter(_last_end)); }
bool JsonDocument::Bool(bool value) {
  return scalar(value ? Kind::True : Kind::False, value ? std::string_view("true") : std::string_view("false"),
                _text.tokenAfter(_last_end));
}
// A number is read from its text as the file writes it, which the text
// keeps: what the reader made of it is not needed.
bool JsonDocument::Int(int) { return number(); }
bool JsonDocument::Uint(unsigned) { return number(); }
bool JsonDocument::Int64(int64_t) { return number(); }
bool JsonDocument::Uint64(uint64_t) { return number(); }
bool JsonDocument::Double(double) { return number(); }
// Only with numbers as text, which the reader is not asked for.
bool JsonDocument::RawNumber(const char*, unsigned, bool) { return false; }

bool JsonDocument::number() {
  // The start must be looked up before scalar() runs, since done() then moves _last_end past this
  // number.
  const uint64_t at = _text.tokenAfter(_last_end);
  const std::string_view text = _text.takenSince(at);
  return withinValueBound(text.size(), "number", at) && scalar(Kind::Number, text, at);
}

bool JsonDocument::String(const char* text, unsigned length, bool) {
  const uint64_t at = _text.tokenAfter(_last_end);
  return withinValueBound(length, "string", at) && scalar(Kind::String, {text, length}, at);
}

bool JsonDocument::Key(const char* text, unsigned length, bool) {
  // Names are many: where a name begins is looked for only when it is too long.
  if (length > input_bounds::value_bytes) return withinValueBound(length, "name", _text.tokenAfter(_last_end));
  if (_passing == 0) {
    if (_in_element)
      _element.name({text, length});
    else if (!documentMember({text, length}))
      return false;
  }
  done();
  return true;
}

// A member of an object above the elements; false when the object has one of that name.
bool JsonDocument::documentMember(std::string_view name) {
  _member.assign(name.data(), name.size());
  if (_names.empty() || _names.back().insert(_member).second) return true;
  return secondMember(_member, _text.tokenAfter(_last_end));
}

// JavaScript's and Python's readers keep the last of two members of one
// name, others the first: the safe reading is none.
bool JsonDocument::secondMember(std::string_view name, uint64_t at) {
  return fail(at, "a second member \"" + shown(name) + "\" in this object: readers differ on which of the two counts");
}

// Where the name of the member whose value starts there starts: before
// the ":" and the blanks around it, the string of the name.
uint64_t JsonDocument::nameBefore(uint64_t value) const {
  uint64_t at = value;
  auto blanksBack = [&] {
    while (at > 0 && ascii_text::isLineBlankOrBreak(_text.byteAt(at - 1))) --at;
  };
  blanksBack();
  if (at > 0 && _text.byteAt(at - 1) == ':') --at;
  blanksBack();
  // The closing quote, then the opening one: a quote after an even run of backslashes.
  if (at == 0 || _text.byteAt(at - 1) != '"') return value;
  for (uint64_t quote = at - 1; quote > 0; --quote) {
    if (_text.byteAt(quote - 1) != '"') continue;
    uint64_t backslashes = 0;
    while (quote - 1 >= backslashes + 1 && _text.byteAt(quote - 2 - backslashes) == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote - 1;
  }
  return value;
}

bool JsonDocument::StartObject() { return start(Kind::Object); }
bool JsonDocument::StartArray() { return start(Kind::Array); }
bool JsonDocument::EndObject(unsigned) { return end(); }
bool JsonDocument::EndArray(unsigned) { return end(); }

bool JsonDocument::withinValueBound(size_t length, const char* what, uint64_t at) {
  if (length <= input_bounds::value_bytes) return true;
  return fail(at, input_bounds::valueTooLong(std::string("the ") + what));
}

// Ends the handling of a token. Inside an element the text is kept from the element's start,
// otherwise only from here on. Callers must therefore have set or cleared _in_element, and begun
// the element, before they come here.
void JsonDocument::done() {
  _last_end = _text.Tell();
  _text.keepFrom(_in_element ? _element.root().offset : _last_end);
}

// Records the fault and returns false, so that a handler can return the result directly and stop
// the reader.
bool JsonDocument::fail(uint64_t at, const std::string& message) {
  _fault = {_text.placeOf(at), message};
  return false;
}

bool JsonDocument::scalar(Kind kind, std::string_view text, uint64_t at) {
  bool ok = true;
  if (_in_element && _passing == 0) {
    // The 2 counts the quotes. "ab" takes 4 bytes for a text of 2 and is exact; "a\n" written with
    // its escape takes 5 bytes for a text of 2 and is not, so places within it cannot be computed.
    // An escape is longer than what it decodes to, so the lengths cannot agree by chance.
    const bool exact = kind != Kind::String || _text.Tell() - at == text.size() + 2;
    _element.value(kind, text, at, exact);
  } else if (_passing == 0) {
    ok = scalarOutsideElements(kind, at);
  }
  done();
  return ok;
}

// A string, number, true, false or null where the document's structure
// has no element: a fault where it wants an object or an array.
bool JsonDocument::scalarOutsideElements(Kind kind, uint64_t at) {
  if (_open.empty()) return fail(at, none_of_the_forms);
  switch (_open.back()) {
    case Holds::Document:
      if (_member == "directed" && (kind == Kind::True || kind == Kind::False))
        _builder.views().hints().edges_directed = kind == Kind::True;
      else if (_member == "style" && kind == Kind::String)
        _builder.warn("the style is given as text, which is not read: styles are read from an array of rules");
      else if (_member == "elements" || _member == "nodes" || _member == "edges" || _member == "links")
        return notAnArray(_member, kind, at);
      return true;
    case Holds::ElementsObject:
      return _member == "nodes" || _member == "edges" ? notAnArray(_member, kind, at) : true;
    case Holds::Nodes:
    case Holds::Edges:
    case Holds::NodesAndEdges:
      return notAnElement(_open.back(), kind, at);
    case Holds::StyleRules:
      return true;
  }
  return true;
}

bool JsonDocument::start(Kind kind) {
  const uint64_t at = _text.Tell() - 1;
  if (++_depth > input_bounds::nesting_depth)
    return fail(at, "the document nests objects and arrays deeper than " +
                        std::to_string(input_bounds::nesting_depth));
  bool ok = true;
  if (_passing > 0) {
    ++_passing;
  } else if (_in_element) {
    _element.value(kind, {}, at, true);
  } else if (_open.empty()) {
    _root_seen = true;
    _root_place = _text.placeOf(at);
    if (kind == Kind::Object) {
      _open.push_back(Holds::Document);
      _names.emplace_back();
    } else {
      // A list of elements, as Cytoscape.js takes them.
      _holds_elements = true;
      decide(JsonForm::Cytoscape);
      ok = openElements(Holds::NodesAndEdges, at);
    }
  } else {
    ok = startIn(_open.back(), kind, at);
  }
  done();
  return ok;
}

bool JsonDocument::startIn(Holds holds, Kind kind, uint64_t at) {
  switch (holds) {
    case Holds::Document: return startMember(kind, at, false);
    case Holds::ElementsObject: return startMember(kind, at, true);
    case Holds::Nodes:
    case Holds::Edges:
    case Holds::NodesAndEdges:
    case Holds::StyleRules:
      // A list among the style rules is skipped, but a list among nodes or edges is a fault.
      if (kind != Kind::Object) {
        if (holds != Holds::StyleRules) return notAnElement(holds, kind, at);
        _passing = 1;
        return true;
      }
      // All three are set before start() calls done(), which reads the new element's offset to
      // know what text to keep.
      _in_element = true;
      _element_group = holds;
      _element.begin(at);
      return true;
  }
  return true;
}

// A member of the top object, or of its "elements" object, that is an
// object or a list: where the elements are, or something passed over.
bool JsonDocument::startMember(Kind kind, uint64_t at, bool in_elements_object) {
  if (!in_elements_object && _member == "elements") {
    _holds_elements = true;
    decide(JsonForm::Cytoscape);
    if (kind == Kind::Array) return openElements(Holds::NodesAndEdges, at);
    _open.push_back(Holds::ElementsObject);
    _names.emplace_back();
    return true;
  }
  const bool links = !in_elements_object && _member == "links";
  if (_member == "nodes" || _member == "edges" || links) {
    if (kind != Kind::Array) return notAnArray(_member, kind, at);
    _holds_elements = true;
    if (links) decide(JsonForm::NodeLink);
    return openElements(_member == "nodes" ? Holds::Nodes : Holds::Edges, at);
  }
  if (!in_elements_object && _member == "style" && kind == Kind::Array && (!_elements || _form == JsonForm::Cytoscape)) {
    decide(JsonForm::Cytoscape);
    _elements->styleSheet();
    _open.push_back(Holds::StyleRules);
    return true;
  }
  _passing = 1;
  return true;
}

// The nodes stand in one array, and the edges: a second of either is no
// more of the first.
bool JsonDocument::openElements(Holds holds, uint64_t at) {
  const bool nodes = holds != Holds::Edges, edges = holds != Holds::Nodes;
  for (const bool second : {nodes && _nodes_from, edges && _edges_from})
    if (second)
      return fail(at, std::string("a second array of ") + (nodes && _nodes_from ? "nodes" : "edges") +
                          ", after the one at " + placeText(nodes && _nodes_from ? *_nodes_from : *_edges_from) +
                          ": a drawing holds its nodes in one array, and its edges");
  if (nodes) _nodes_from = _text.placeOf(at);
  if (edges) _edges_from = _text.placeOf(at);
  _open.push_back(holds);
  return true;
}

bool JsonDocument::end() {
  --_depth;
  bool ok = true;
  if (_passing > 0) {
    --_passing;
  } else if (_in_element) {
    if (_element.end()) ok = endElement();
  } else if (!_open.empty()) {
    const Holds closed = _open.back();
    _open.pop_back();
    if (closed == Holds::Document || closed == Holds::ElementsObject) _names.pop_back();
    if (closed == Holds::Nodes && _elements) _elements->nodesRead();
  }
  done();
  return ok;
}

bool JsonDocument::endElement() {
  _in_element = false;
  const uint64_t at = _element.root().offset;
  if (const JsonValue* second = _element.secondMember())
    return secondMember(_element.nameOf(*second), nameBefore(second->offset));
  bool ok;
  if (_element_group == Holds::StyleRules)
    ok = _elements->styleRule(_element, _text, _fault);
  else if (!_elements)
    ok = decideByElement(_element_group, _element, at);
  else
    ok = element(_element, _element_group, _text);
  std::string problem;
  if (ok && !_builder.valuesWithinBound(_text.Tell(), problem)) return fail(at, problem);
  return ok;
}

bool JsonDocument::element(const JsonElement& element, Holds group, JsonPlaces& places) {
  switch (group) {
    case Holds::Nodes: return _elements->node(element, places, _fault);
    case Holds::Edges: return _elements->edge(element, places, _fault);
    default: return _elements->nodeOrEdge(element, places, _fault);
  }
}

// The first element of a document whose form is not told yet tells it:
// a node always, an edge when its members do; the edges that do not wait.
bool JsonDocument::decideByElement(Holds group, const JsonElement& element, uint64_t at) {
  const std::optional<JsonForm> form = group == Holds::Nodes ? formOfNode(element) : formOfEdge(element);
  if (!form) {
    if (group == Holds::Nodes) return fail(at, none_of_the_forms);
    const uint64_t bytes = sizeof(Undecided) + element.heldBytes();
    _undecided_bytes += bytes;
    std::string problem;
    if (!_builder.holdForLater(bytes, problem)) return fail(at, problem);
    _undecided.push_back(Undecided{_text.placeOf(at), element});
    return true;
  }
  decide(*form);
  return this->element(element, group, _text) && replayUndecided();
}

void JsonDocument::decide(JsonForm form) {
  // The first decision stands, and later calls change nothing. Members that name another form are
  // then read by the one already chosen.
  if (_elements) return;
  _form = form;
  _elements = makeElements(form, _builder);
}

bool JsonDocument::replayUndecided() {
  for (const Undecided& undecided : _undecided) {
    FixedPlace at_edge(undecided.at);
    if (!_elements->edge(undecided.element, at_edge, _fault)) return false;
  }
  _undecided.clear();
  _builder.letGo(_undecided_bytes);
  _undecided_bytes = 0;
  return true;
}

bool JsonDocument::notAnElement(Holds holds, Kind kind, uint64_t at) {
  const char* what = holds == Holds::Nodes ? "a node" : holds == Holds::Edges ? "an edge" : "an element";
  return fail(at, std::string(what) + " is an object, not " + describedKind(kind));
}

bool JsonDocument::notAnArray(std::string_view member, Kind kind, uint64_t at) {
  const std::string what = member == "elements" ? "an object or an array" : "an array";
  return fail(at, "\"" + std::string(member) + "\" is " + what + ", not " + describedKind(kind));
}

void JsonDocument::failOverrun() {
  if (_in_element)
    fail(_element.root().offset, "the element takes more than " + input_bounds::inWords(json_bounds::element_bytes) +
                                     " of the file, the most one node, edge or rule of a style may take");
  else
    fail(_text.tokenAfter(_last_end), input_bounds::valueTooLong("the value"));
}

// Must run after the last event and before the drawing is used, since edges may still be waiting
// here or in the form.
bool JsonDocument::finish() {
  if (!_holds_elements) {
    _fault = {_root_place, none_of_the_forms};
    return false;
  }
  // No form means that no node was read, as the first node either decides it or fails. Edges with
  // bare ends are then taken as node-link data.
  if (!_elements && !_undecided.empty()) {
    decide(JsonForm::NodeLink);
    if (!replayUndecided()) return false;
  }
  // An empty "nodes" list alone leaves _elements unset, which is no fault in itself; the builder's
  // requirements are still checked.
  if (_elements && !_elements->finish(_fault)) return false;
  std::string problem;
  if (!_builder.requirementsMet(problem)) return fail(_text.endOffset(), problem);
  return true;
}
