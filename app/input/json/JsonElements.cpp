/*
 * Turns node and edge elements into nodes and edges of the builder's graph, leaving the steps that
 * differ by form to virtual methods. An edge gets its ends from endsOf, reduces them to id text
 * and looks them up; when both are found it is added and edgeValues fills it in, otherwise the
 * builder and _waiting each hold a part of it under the same number. Until _nodes_read is set an
 * unknown end may still turn up; afterwards it is tried as an index too. finish comes last, since
 * it makes the edges still waiting.
 */
#include "JsonElements.h"

#include <charconv>
#include <cmath>

#include "CytoscapeElements.h"
#include "GraphologyElements.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "JsonPlaces.h"
#include "NodeLinkElements.h"

namespace {

// A number's id as JavaScript's String() and Python's equality take it:
// 1, 1.0 and 1e0 are one id. A whole number written without a fraction
// or an exponent stays as it stands, as Python keeps it exactly.
std::string_view numberId(std::string_view text, std::string& scratch) {
  // The view returned points into text or into scratch, so both must outlive it. "-0" has neither
  // a point nor an exponent and would pass the next test as it stands, as an id other than "0".
  if (text == "-0") return "0";
  if (text.find_first_of(".eE") == std::string_view::npos) return text;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  char digits[32];
  // Below 2 to the 53rd a double holds whole numbers exactly and the cast to int64_t fits: 1e3
  // becomes "1000" and -0.0 becomes "0". Other values get the shortest text that reads back the
  // same, so 2.50 and 2.5 are both "2.5".
  if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
    scratch = std::to_string(int64_t(value));
    return scratch;
  }
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  scratch.assign(digits, written.ptr);
  return scratch;
}

}  // namespace

JsonElements::JsonElements(GraphBuilder& builder) : _builder(builder), _attributes(builder) {}

std::string_view JsonElements::idOf(const JsonElement& element, const JsonValue& id, std::string& scratch) {
  const std::string_view text = element.text(id);
  return id.kind == JsonValue::Kind::Number ? numberId(text, scratch) : text;
}

JsonElements::~JsonElements() = default;

bool JsonElements::nodeOrEdge(const JsonElement& element, JsonPlaces& places, InputError& error) {
  return node(element, places, error);
}

bool JsonElements::styleRule(const JsonElement&, JsonPlaces&, InputError&) { return true; }

vlm::node JsonElements::byIndex(const JsonValue&, std::string_view) const { return vlm::node(); }

vlm::node JsonElements::endNode(const JsonValue& end, std::string_view text) const {
  const vlm::node n = _builder.findNode(text);
  // An index is tried only once the nodes are read, because a later node may have the number as
  // its id: with ids 5 and 0, an end 0 means the second node, not the one at index 0.
  return n.isValid() || !_nodes_read ? n : byIndex(end, text);
}

bool JsonElements::checkEnd(const JsonValue* end, const char* which, const JsonElement& element,
                            JsonPlaces& places, InputError& error) {
  if (JsonElement::isName(end)) return true;
  if (!end)
    error = {places.placeOf(element.root().offset), std::string("an edge without a ") + which};
  else
    error = {places.placeOf(end->offset), std::string("the edge's ") + which + " is a string or a number, not " +
                                              describedKind(end->kind)};
  return false;
}

bool JsonElements::edge(const JsonElement& element, JsonPlaces& places, InputError& error) {
  Ends ends;
  if (!endsOf(element, ends, places, error) || !checkEnd(ends.source, "source", element, places, error) ||
      !checkEnd(ends.target, "target", element, places, error))
    return false;
  std::string source_scratch, target_scratch;
  // Each end needs a scratch of its own, as both views are in use until the edge is made or handed
  // to the builder.
  const std::string_view source_id = idOf(element, *ends.source, source_scratch);
  const std::string_view target_id = idOf(element, *ends.target, target_scratch);
  const vlm::node source = endNode(*ends.source, source_id);
  const vlm::node target = endNode(*ends.target, target_id);
  if (source.isValid() && target.isValid())
    return edgeValues(_builder.addEdge(source, target), element, places, error);
  // Once every node is read, the fault is at the end that names none.
  const InputPosition at = _nodes_read ? InputPosition() : places.placeOf(element.root().offset);
  const EdgeEnd source_end = endOf(*ends.source, source_id, _nodes_read ? places.placeOf(ends.source->offset) : at);
  const EdgeEnd target_end = endOf(*ends.target, target_id, _nodes_read ? places.placeOf(ends.target->offset) : at);
  size_t waiting = 0;
  std::string problem;
  if (!_builder.waitEdge(source_end, target_end, sizeof(Waiting) + element.heldBytes(), waiting, problem)) {
    error = {places.placeOf(element.root().offset), problem};
    return false;
  }
  // Appended only after the builder has accepted the edge, because makeWaiting finds the element
  // by the builder's number: a refused edge in this list would shift those after it.
  _waiting.push_back(Waiting{element, places.placeOf(element.root().offset)});
  // With the nodes read there is nothing left to wait for, so the edge is resolved now and its
  // fault comes from here, not from finish.
  return _nodes_read ? makeWaiting(error) : true;
}

EdgeEnd JsonElements::endOf(const JsonValue& end, std::string_view id, InputPosition at) {
  return EdgeEnd{id, at, uint8_t(end.kind == JsonValue::Kind::Number)};
}

bool JsonElements::finish(InputError& error) {
  // Set before the waiting edges are made: without it endNode does not ask byIndex, and ends that
  // name a node by index would find none.
  _nodes_read = true;
  if (!makeWaiting(error)) return false;
  _attributes.warn();
  return true;
}

// The edges that waited, with their values; a fault in them is placed at the edge.
bool JsonElements::makeWaiting(InputError& error) {
  const bool made = _builder.makeWaitingEdges(
      [this](const EdgeEnd& end) {
        JsonValue value;
        // Only the kind is restored, from the flag that endOf stored. An override of byIndex has
        // to work from the kind and the text, not from the value's offset.
        value.kind = end.kind ? JsonValue::Kind::Number : JsonValue::Kind::String;
        return endNode(value, end.id);
      },
      [this](size_t waiting, vlm::edge e, InputError& fault) {
        FixedPlace at_edge(_waiting[waiting].at);
        return edgeValues(e, _waiting[waiting].element, at_edge, fault);
      },
      error);
  _waiting.clear();
  return made;
}

bool JsonElements::addNode(const JsonElement& element, const JsonValue& id, JsonPlaces& places, vlm::node& n,
                           InputError& error) {
  std::string problem, scratch;
  if (_builder.addNode(idOf(element, id, scratch), n, problem)) return true;
  error = {places.placeOf(id.offset), problem};
  return false;
}

bool JsonElements::addNode(const JsonElement& element, const JsonValue* id, const char* name, const char* missing,
                           JsonPlaces& places, vlm::node& n, InputError& error) {
  if (JsonElement::isName(id)) return addNode(element, *id, places, n, error);
  error = {places.placeOf(id ? id->offset : element.root().offset),
           id ? std::string("a node's ") + name + " is a string or a number, not " + describedKind(id->kind)
              : std::string(missing)};
  return false;
}

bool JsonElements::objectMember(const JsonElement& element, const JsonValue& object, std::string_view name,
                                const JsonValue*& found, JsonPlaces& places, InputError& error) {
  found = element.member(object, name);
  if (!found || found->kind == JsonValue::Kind::Object) return true;
  // A null counts as no member, so callers have one case to test: found is nullptr for both.
  if (found->kind == JsonValue::Kind::Null) {
    found = nullptr;
    return true;
  }
  error = {places.placeOf(found->offset),
           "\"" + shown(name) + "\" is an object, not " + describedKind(found->kind)};
  return false;
}

std::unique_ptr<JsonElements> makeElements(JsonForm form, GraphBuilder& builder) {
  switch (form) {
    case JsonForm::Cytoscape: return std::make_unique<CytoscapeElements>(builder);
    case JsonForm::NodeLink: return std::make_unique<NodeLinkElements>(builder);
    case JsonForm::Graphology: return std::make_unique<GraphologyElements>(builder);
  }
  return nullptr;
}
