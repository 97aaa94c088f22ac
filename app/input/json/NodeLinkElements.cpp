/*
 * Reads elements that keep their attributes beside the id or the ends in one object, so each call
 * that sets attributes lists the names to leave out. Missing ends stay nullptr, which the base
 * class reports.
 */
#include "NodeLinkElements.h"

#include <vlm/Graph.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "JsonPlaces.h"

NodeLinkElements::NodeLinkElements(GraphBuilder& builder) : JsonElements(builder) {
  _attributes.standIn(false);
}

bool NodeLinkElements::node(const JsonElement& element, JsonPlaces& places, InputError& error) {
  vlm::node n;
  return addNode(element, element.member(element.root(), "id"), "id", "a node without an \"id\"", places, n,
                 error) &&
         _attributes.set(n, element, element.root(), {"id"}, places, error);
}

bool NodeLinkElements::endsOf(const JsonElement& element, Ends& ends, JsonPlaces&, InputError&) {
  ends.source = element.member(element.root(), "source");
  ends.target = element.member(element.root(), "target");
  return true;
}

// A multigraph's links have a key besides their ends.
bool NodeLinkElements::edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) {
  return _attributes.set(e, element, element.root(), {"source", "target", "key"}, places, error);
}

vlm::node NodeLinkElements::byIndex(const JsonValue& end, std::string_view text) const {
  // Ten digits at most keep the sum well within 64 bits; -1 or 2.5 fails at the character that is
  // no digit.
  if (end.kind != JsonValue::Kind::Number || text.empty() || text.size() > 10) return vlm::node();
  uint64_t index = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return vlm::node();
    index = index * 10 + uint64_t(c - '0');
  }
  vlm::Graph& graph = _builder.graph();
  // Node numbers follow the order in which nodes were added, so index 0 is the first of the list.
  return index < graph.numberOfNodes() ? vlm::node(uint32_t(index)) : vlm::node();
}
