#ifndef GRAPHOLOGYELEMENTS_H
#define GRAPHOLOGYELEMENTS_H

#include "JsonElements.h"

/// graphology's serialisation (graph.export()), which sigma.js draws:
/// nodes {"key": ..., "attributes": {x, y, size, color, label...}}, edges
/// {"source": ..., "target": ..., "attributes": {...}}. sigma.js keeps
/// larger y higher on the screen, draws colours as CSS writes them, and
/// its size is a radius in pixels of the screen whatever the layout's
/// extent: it sets proportions between nodes only.
class GraphologyElements : public JsonElements {
public:
  explicit GraphologyElements(GraphBuilder& builder);

  bool node(const JsonElement& element, JsonPlaces& places, InputError& error) override;

protected:
  bool endsOf(const JsonElement& element, Ends& ends, JsonPlaces& places, InputError& error) override;
  bool edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) override;
};

#endif
