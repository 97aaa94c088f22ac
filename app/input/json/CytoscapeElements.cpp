/*
 * Reads Cytoscape nodes and edges into the GraphBuilder one element at a time: ids and ends come
 * from the data object, its members become properties, and a node's label and position go straight
 * to the views. Classes, an element's own style and the rules of the style array are only gathered
 * in _style as they arrive. finish() applies them after the base class has finished, because
 * selectors and mappers look at the whole graph and its properties.
 */
#include "CytoscapeElements.h"

#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "JsonPlaces.h"

CytoscapeElements::CytoscapeElements(GraphBuilder& builder) : JsonElements(builder) {}

bool CytoscapeElements::node(const JsonElement& element, JsonPlaces& places, InputError& error) {
  const JsonValue* data = nullptr;
  if (!objectMember(element, element.root(), "data", data, places, error)) return false;
  vlm::node n;
  // The order of the || matters: n is set and data is dereferenced only once addNode has
  // succeeded.
  if (!addNode(element, data ? element.member(*data, "id") : nullptr, "data.id", "a node without data.id", places, n,
               error) ||
      !_attributes.set(n, element, *data, {}, places, error))
    return false;
  // Cytoscape labels a node by its name; Cytoscape.js JSON often calls it label.
  const JsonValue* label = element.member(*data, "name");
  // A name that isName turns down gives way to label; when both are turned down, no label is set
  // here.
  if (!JsonElement::isName(label)) label = element.member(*data, "label");
  if (JsonElement::isName(label)) _builder.views().setNode<vlm::View::Label>(n, std::string(element.text(*label)));
  if (!position(n, element, places, error)) return false;
  styleOf(true, n.id, element);
  return true;
}

// An element of a list of both: its group, or an edge when its data name
// a source and a target, as Cytoscape.js tells them.
bool CytoscapeElements::nodeOrEdge(const JsonElement& element, JsonPlaces& places, InputError& error) {
  const JsonValue* group = element.member(element.root(), "group");
  // A null group counts as none, and the data then decides.
  if (group && group->kind != JsonValue::Kind::Null) {
    // A group that is not a string leaves name empty, as "" does, so the message then tells the
    // kind instead of quoting a text.
    const std::string_view name = group->kind == JsonValue::Kind::String ? element.text(*group) : "";
    if (name == "nodes") return node(element, places, error);
    if (name == "edges") return edge(element, places, error);
    error = {places.placeOf(group->offset), "an element's group is \"nodes\" or \"edges\", not " +
                                                (name.empty() ? std::string(describedKind(group->kind)) : quoted(name))};
    return false;
  }
  const JsonValue* data = element.member(element.root(), "data");
  // Both members must be there, whatever their values: data with a source but no target goes to
  // node().
  const bool edge_data = data && data->kind == JsonValue::Kind::Object && element.member(*data, "source") &&
                         element.member(*data, "target");
  return edge_data ? edge(element, places, error) : node(element, places, error);
}

bool CytoscapeElements::styleRule(const JsonElement& rule, JsonPlaces&, InputError&) {
  // A rule that cannot be read does not fail the document; _style counts it for a warning.
  _style.addRule(rule);
  return true;
}

bool CytoscapeElements::finish(InputError& error) {
  if (!JsonElements::finish(error)) return false;
  _style.apply(_builder);
  return true;
}

bool CytoscapeElements::endsOf(const JsonElement& element, Ends& ends, JsonPlaces& places, InputError& error) {
  const JsonValue* data = nullptr;
  if (!objectMember(element, element.root(), "data", data, places, error)) return false;
  if (!data) {
    error = {places.placeOf(element.root().offset), "an edge without data"};
    return false;
  }
  ends.source = element.member(*data, "source");
  ends.target = element.member(*data, "target");
  return true;
}

bool CytoscapeElements::edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) {
  const JsonValue* data = element.member(element.root(), "data");
  // data is dereferenced without a check, so this must run only for an element whose data endsOf
  // has found. The two names left out are the edge's ends, which endsOf has taken already.
  if (!_attributes.set(e, element, *data, {"source", "target"}, places, error)) return false;
  styleOf(false, e.id, element);
  return true;
}

// The model position, y down as Cytoscape draws it: read negated, so that
// the export, which draws y up, shows what Cytoscape shows.
bool CytoscapeElements::position(vlm::node n, const JsonElement& element, JsonPlaces& places, InputError& error) {
  const JsonValue* position = nullptr;
  if (!objectMember(element, element.root(), "position", position, places, error)) return false;
  // Without a position the layout is not touched, whereas an empty position object puts the node
  // at 0, 0.
  if (!position) return true;
  float x = 0, y = 0;
  if (!coordinate(element, *position, "x", x, places, error) || !coordinate(element, *position, "y", y, places, error))
    return false;
  // 0 - y gives plain 0 for a y of 0, where -y would give -0; a y of 40 becomes -40.
  _builder.views().setNode<vlm::View::Layout>(n, vlm::Coord(x, 0 - y, 0));
  return true;
}

// A coordinate of a position; one left out is 0.
bool CytoscapeElements::coordinate(const JsonElement& element, const JsonValue& position, const char* name,
                                   float& value, JsonPlaces& places, InputError& error) {
  const JsonValue* coordinate = element.member(position, name);
  // value stays as the caller set it, which is how a missing or null coordinate becomes 0.
  if (!coordinate || coordinate->kind == JsonValue::Kind::Null) return true;
  ValueSyntax::ValueError fault;
  if (coordinate->kind != JsonValue::Kind::Number) {
    error = {places.placeOf(coordinate->offset),
             std::string("the position's ") + name + " is a number, not " + describedKind(coordinate->kind)};
    return false;
  }
  if (ValueSyntax::parseDrawingNumber(element.text(*coordinate), value, fault)) return true;
  // The fault's offset counts within the number's text, so offsetIn has to turn it into one of the
  // document first.
  error = {places.placeOf(offsetIn(*coordinate, fault.offset)),
           valueFault(element.text(*coordinate), std::string("position.") + name, fault.message)};
  return false;
}

void CytoscapeElements::styleOf(bool of_node, uint32_t id, const JsonElement& element) {
  if (const JsonValue* classes = element.member(element.root(), "classes"))
    _style.addClasses(of_node, id, element, *classes);
  // A null style is skipped here because addBypass would report it as a value not read. Null
  // classes need no such test, as addClasses takes only strings and lists.
  if (const JsonValue* style = element.member(element.root(), "style"))
    if (style->kind != JsonValue::Kind::Null) _style.addBypass(of_node, id, element, *style);
}
