#ifndef CYTOSCAPEELEMENTS_H
#define CYTOSCAPEELEMENTS_H

#include "CytoscapeStyle.h"
#include "JsonElements.h"

/// Cytoscape's elements, as Cytoscape writes a .cyjs and Cytoscape.js its
/// JSON: {"data": {"id": ..., "name": ...}, "position": {"x": ..., "y": ...}}
/// for a node, {"data": {"source": ..., "target": ...}} for an edge, each
/// with its classes and its own style. Positions are the model's, y down
/// as on a screen; the name (or else the label) of the data is the label;
/// every member of the data is a property. A document with a style array
/// (Cytoscape.js's) is drawn as its style says.
class CytoscapeElements : public JsonElements {
public:
  explicit CytoscapeElements(GraphBuilder& builder);

  bool node(const JsonElement& element, JsonPlaces& places, InputError& error) override;
  bool nodeOrEdge(const JsonElement& element, JsonPlaces& places, InputError& error) override;
  bool styleRule(const JsonElement& rule, JsonPlaces& places, InputError& error) override;
  void styleSheet() override { _style.beginSheet(); }
  bool finish(InputError& error) override;

protected:
  bool endsOf(const JsonElement& element, Ends& ends, JsonPlaces& places, InputError& error) override;
  bool edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) override;

private:
  bool position(vlm::node n, const JsonElement& element, JsonPlaces& places, InputError& error);
  bool coordinate(const JsonElement& element, const JsonValue& position, const char* name, float& value,
                  JsonPlaces& places, InputError& error);
  void styleOf(bool of_node, uint32_t id, const JsonElement& element);

  CytoscapeStyle _style;
};

#endif
