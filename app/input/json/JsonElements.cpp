/*
 * Turns whole elements into nodes and edges of the builder, leaving to each form where ids, ends
 * and values are found. An edge is made at once when both ends are known; otherwise it is copied
 * and waits until finish, unless the nodes are already complete, when it is a fault. Ends are
 * looked up by id first, and by index only once no more nodes can come.
 */
#include "JsonElements.h"

#include "CytoscapeElements.h"
#include "GraphologyElements.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "JsonPlaces.h"
#include "NodeLinkElements.h"

JsonElements::JsonElements(GraphBuilder& builder) : _builder(builder), _attributes(builder) {}

JsonElements::~JsonElements() = default;

// A form that does not tell the two apart takes the element as a node.
bool JsonElements::nodeOrEdge(const JsonElement& element, JsonPlaces& places, InputError& error) {
  return node(element, places, error);
}

bool JsonElements::styleRule(const JsonElement&, JsonPlaces&, InputError&) { return true; }

vlm::node JsonElements::byIndex(const JsonValue&, std::string_view) const { return vlm::node(); }

// An index is tried only after the nodes are read. Before that, a later node could still have this
// text as its id: an end 2 must not settle for the node at index 2 when one with id 2 follows.
vlm::node JsonElements::endNode(const JsonValue& end, std::string_view text) const {
  const vlm::node n = _builder.findNode(text);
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
  // The checks run in this order so that both ends are known to be present, and strings or
  // numbers, before they are dereferenced below.
  if (!endsOf(element, ends, places, error) || !checkEnd(ends.source, "source", element, places, error) ||
      !checkEnd(ends.target, "target", element, places, error))
    return false;
  // The text is compared without its kind, so 1 and "1" name the same node, while 1 and 1.0 are
  // different texts.
  const std::string_view source_id = element.text(*ends.source);
  const std::string_view target_id = element.text(*ends.target);
  const vlm::node source = endNode(*ends.source, source_id);
  const vlm::node target = endNode(*ends.target, target_id);
  if (source.isValid() && target.isValid())
    return edgeValues(_builder.addEdge(source, target), element, places, error);
  if (_nodes_read) {
    const bool source_missing = !source.isValid();
    // When both ends are missing, the source is the one reported.
    const JsonValue& missing = source_missing ? *ends.source : *ends.target;
    error = {places.placeOf(missing.offset), std::string("the edge's ") + (source_missing ? "source " : "target ") +
                                                 quoted(element.text(missing)) + " is no node of the file"};
    return false;
  }
  // Everything is copied, as the caller reuses the element for the next one. The kinds of the ends
  // are kept because byIndex() is given them.
  _waiting.push_back(Waiting{std::string(source_id), std::string(target_id),
                             ends.source->kind == JsonValue::Kind::Number,
                             ends.target->kind == JsonValue::Kind::Number, places.placeOf(element.root().offset),
                             element});
  return true;
}

// Edges that waited are added after those made at once, so the order of edges can differ from the
// file's; among themselves they keep it.
bool JsonElements::finish(InputError& error) {
  // Set before the loop, since endNode() tries indexes only with it. The list of nodes may never
  // have signalled its end, as with a mixed list.
  _nodes_read = true;
  for (const Waiting& waiting : _waiting)
    if (!makeWaiting(waiting, error)) return false;
  _waiting.clear();
  // Comes after the loop, because the waiting edges have their values read there.
  _attributes.warn();
  return true;
}

// An edge that waited, with its values; a fault in them is placed at the edge.
bool JsonElements::makeWaiting(const Waiting& waiting, InputError& error) {
  JsonValue source_end, target_end;
  source_end.kind = waiting.source_number ? JsonValue::Kind::Number : JsonValue::Kind::String;
  target_end.kind = waiting.target_number ? JsonValue::Kind::Number : JsonValue::Kind::String;
  const vlm::node source = endNode(source_end, waiting.source);
  const vlm::node target = endNode(target_end, waiting.target);
  if (!source.isValid() || !target.isValid()) {
    const bool source_missing = !source.isValid();
    error = {waiting.at, std::string("the edge's ") + (source_missing ? "source " : "target ") +
                             quoted(source_missing ? waiting.source : waiting.target) + " is no node of the file"};
    return false;
  }
  FixedPlace at_edge(waiting.at);
  return edgeValues(_builder.addEdge(source, target), waiting.element, at_edge, error);
}

// The builder refuses the id with a problem text, to which this adds the place of the id.
bool JsonElements::addNode(const JsonElement& element, const JsonValue& id, JsonPlaces& places, vlm::node& n,
                           InputError& error) {
  std::string problem;
  if (_builder.addNode(element.text(id), n, problem)) return true;
  error = {places.placeOf(id.offset), problem};
  return false;
}

// Checks the id before it is used: a string or number goes on to the other addNode(), no id is
// reported at the element's start, and any other value, null included, at that value.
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
  // A null counts as no member, so callers have one case to handle: found is either an object or
  // nullptr when this returns true.
  if (found->kind == JsonValue::Kind::Null) {
    found = nullptr;
    return true;
  }
  error = {places.placeOf(found->offset),
           "\"" + shown(name) + "\" is an object, not " + describedKind(found->kind)};
  return false;
}

// The result keeps a reference to builder, which must outlive it.
std::unique_ptr<JsonElements> makeElements(JsonForm form, GraphBuilder& builder) {
  switch (form) {
    case JsonForm::Cytoscape: return std::make_unique<CytoscapeElements>(builder);
    case JsonForm::NodeLink: return std::make_unique<NodeLinkElements>(builder);
    case JsonForm::Graphology: return std::make_unique<GraphologyElements>(builder);
  }
  return nullptr;
}
