#include "GraphologyElements.h"

#include "input/drawing/GraphBuilder.h"
#include "JsonPlaces.h"

GraphologyElements::GraphologyElements(GraphBuilder& builder) : JsonElements(builder) {
  _attributes.standIn(false);
  builder.views().hints().sizes_relative = true;
}

bool GraphologyElements::node(const JsonElement& element, JsonPlaces& places, InputError& error) {
  const JsonValue* key = element.member(element.root(), "key");
  if (!JsonElement::isName(key)) {
    error = {places.placeOf(key ? key->offset : element.root().offset),
             key ? std::string("a node's key is a string or a number, not ") + describedKind(key->kind)
                 : std::string("a node without a \"key\"")};
    return false;
  }
  vlm::node n;
  const JsonValue* attributes = nullptr;
  return addNode(element, *key, places, n, error) &&
         objectMember(element, element.root(), "attributes", attributes, places, error) &&
         (!attributes || _attributes.setNode(n, element, *attributes, {}, places, error));
}

bool GraphologyElements::endsOf(const JsonElement& element, Ends& ends, JsonPlaces&, InputError&) {
  ends.source = element.member(element.root(), "source");
  ends.target = element.member(element.root(), "target");
  return true;
}

bool GraphologyElements::edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places,
                                    InputError& error) {
  const JsonValue* attributes = nullptr;
  return objectMember(element, element.root(), "attributes", attributes, places, error) &&
         (!attributes || _attributes.setEdge(e, element, *attributes, {}, places, error));
}
