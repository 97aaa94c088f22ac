#ifndef NODELINKELEMENTS_H
#define NODELINKELEMENTS_H

#include "JsonElements.h"

/// networkx's node-link data (node_link_data), which d3's drawings read
/// too: nodes {"id": ..., attributes...}, links (or edges) {"source": ...,
/// "target": ..., attributes...} that name nodes by id or, as networkx 1
/// and d3 wrote them, by their index in the list of nodes. Other tools'
/// plain names (x and y, pos, size, color, label) stand in for the views,
/// y up as networkx's drawings have it.
class NodeLinkElements : public JsonElements {
public:
  explicit NodeLinkElements(GraphBuilder& builder);

  bool node(const JsonElement& element, JsonPlaces& places, InputError& error) override;

protected:
  bool endsOf(const JsonElement& element, Ends& ends, JsonPlaces& places, InputError& error) override;
  bool edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) override;
  vlm::node byIndex(const JsonValue& end, std::string_view text) const override;
};

#endif
