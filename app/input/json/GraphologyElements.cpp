/*
 * Reads graphology nodes and edges, whose attributes sit in an object of their own that may be
 * missing. The constructor makes these attributes stand in for views as well, and does so before
 * the first element because _attributes keeps the roles it has chosen.
 */
#include "GraphologyElements.h"

#include "input/drawing/GraphBuilder.h"
#include "JsonPlaces.h"

GraphologyElements::GraphologyElements(GraphBuilder& builder) : JsonElements(builder) {
  _attributes.standIn(false);
  builder.views().hints().sizes_relative = true;
}

bool GraphologyElements::node(const JsonElement& element, JsonPlaces& places, InputError& error) {
  vlm::node n;
  const JsonValue* attributes = nullptr;
  // Each && guards the next step: n is set by addNode, and attributes is read only once
  // objectMember has accepted it.
  return addNode(element, element.member(element.root(), "key"), "key", "a node without a \"key\"", places, n,
                 error) &&
         objectMember(element, element.root(), "attributes", attributes, places, error) &&
         (!attributes || _attributes.set(n, element, *attributes, {}, places, error));
}

bool GraphologyElements::endsOf(const JsonElement& element, Ends& ends, JsonPlaces&, InputError&) {
  // A missing end stays null in ends, and the result is still true.
  ends.source = element.member(element.root(), "source");
  ends.target = element.member(element.root(), "target");
  return true;
}

bool GraphologyElements::edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places,
                                    InputError& error) {
  const JsonValue* attributes = nullptr;
  return objectMember(element, element.root(), "attributes", attributes, places, error) &&
         (!attributes || _attributes.set(e, element, *attributes, {}, places, error));
}
