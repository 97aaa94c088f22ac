/*
 * Fills the host graph from an ObjectGraph in four steps: elements, keys, attribute values,
 * positions. Each column with values becomes a Key, which can lead to a property, to a role among
 * the other tools' names, or to both, and every value then travels as text to the targets its key
 * has. The text buffers are members, reused from one value to the next. The first fault stops the
 * reading and leaves its message in the InputError.
 */
#include "ObjectGraphReader.h"

#include <Python.h>


#include <vlm/Graph.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/PropertyKinds.h"

using ValueSyntax::ValueError;
using Role = OtherToolKeys::Role;

namespace {

// A colour as "#RRGGBBAA", the form every colour property reads.
void setHexText(const vlm::Color& color, std::string& text) {
  // Each channel becomes two digits, the high half first: 200 is 12 * 16 + 8, so "C8". Red fills
  // places 1 and 2, alpha 7 and 8.
  static const char digits[] = "0123456789ABCDEF";
  const unsigned char channels[4] = {color.getR(), color.getG(), color.getB(), color.getA()};
  text.assign(9, '#');
  for (size_t i = 0; i < 4; ++i) {
    text[1 + 2 * i] = digits[channels[i] >> 4];
    text[2 + 2 * i] = digits[channels[i] & 15];
  }
}

}  // namespace

ObjectGraphReader::ObjectGraphReader(ObjectGraph& graph, GraphBuilder& builder) : _graph(graph), _builder(builder) {}

// The order matters: values need the elements and the resolved keys, and positions are set through
// the same role table that resolveKeys prepares. Shape warnings are collected after all values
// have been seen.
bool ObjectGraphReader::read(InputError& error) {
  addElements();
  if (!resolveKeys(error)) return false;
  for (const Key& key : _keys)
    if (!setValues(key, error)) return false;
  if (!setPositions(error)) return false;
  const std::string shapes = _other_tools.warning();
  if (!shapes.empty()) _builder.warn(shapes);
  return true;
}

// Elements are added in the order of the ObjectGraph, because setValues and setPositions later
// address them by that same index.
void ObjectGraphReader::addElements() {
  vlm::Graph& graph = _builder.graph();
  graph.reserve(_graph.nodes, _graph.edges.size());
  for (size_t i = 0; i < _graph.nodes; ++i) graph.addNode();
  for (const auto& edge : _graph.edges) _builder.addEdge(vlm::node(edge.first), vlm::node(edge.second));
}

bool ObjectGraphReader::hasKey(const std::string& name, bool of_nodes) const {
  // Positions given as pairs stand where our own layout key would.
  if (of_nodes && _graph.positions && name == vlm::viewProperty(vlm::View::Layout).name) return true;
  // A column without a single value does not count as a key, just as resolveKeys passes over it.
  for (const auto& column : _graph.columns)
    if (column->ofNodes() == of_nodes && column->anyValue() && column->name() == name) return true;
  return false;
}

// As the GraphML reader resolves its keys: properties, the views our own
// names keep, then the other tools' names that stand in for the rest.
bool ObjectGraphReader::resolveKeys(InputError& error) {
  DrawingViews& views = _builder.views();
  for (const auto& column : _graph.columns) {
    if (!column->anyValue()) continue;
    Key key{column.get()};
    // Filled by declaredKind, or by viewKind when the values declare no kind. If neither knows
    // one, the key gets no property but is still kept, as it may have a role.
    ValueKind declared;
    // Our own view names take their view's class whatever the values are.
    if (column->declaredKind(declared) || PropertyKinds::viewKind(column->name(), declared)) {
      key.kind = _builder.kinds().kindFor(column->name(), declared);
      std::string problem;
      key.property = _builder.column(column->name(), key.kind, problem);
      if (!key.property) {
        error.message = "the attribute " + quoted(column->name()) + " of the " +
                        (column->ofNodes() ? "nodes " : "edges ") + problem;
        return false;
      }
      for (const vlm::ViewProperty& view : vlm::view_properties)
        if (column->name() == view.name) views.keepOwn(view.view, column->ofNodes());
    }
    _keys.push_back(key);
  }
  // This waits until the loop has recorded in views which of our own view names are present, and
  // it asks hasKey about the remaining names. Roles can be looked up only after the choice.
  _other_tools.choose([this](const std::string& name, bool of_nodes) { return hasKey(name, of_nodes); }, views);
  if (_graph.drawn_by_igraph) {
    _other_tools.setYDown(true);
    if (_other_tools.hasSquareSize()) views.hints().sizes_in_picture_units = true;
  }
  for (Key& key : _keys) key.role = _other_tools.roleOf(key.column->name(), key.column->ofNodes());
  std::string problem;
  if (!_builder.requirementsMet(problem)) {
    error.message = problem;
    return false;
  }
  return true;
}

bool ObjectGraphReader::setValues(const Key& key, InputError& error) {
  const AttributeColumn& column = *key.column;
  const bool of_nodes = column.ofNodes();
  const size_t count = of_nodes ? _graph.nodes : _graph.edges.size();
  const bool colour = _graph.colour_texts && key.property && key.kind == ValueKind::Color;
  for (size_t i = 0; i < count; ++i) {
    // No text and no Python error means that the element lacks this attribute, which is skipped.
    // With an error set, the value exists but cannot be read, and the whole reading fails.
    if (!column.text(i, key.kind, _text)) {
      if (!PyErr_Occurred()) continue;
      PyErr_Clear();
      return fail(error, of_nodes, i, column.shown(i), column.name(), "the value cannot be read");
    }
    ValueError fault;
    if (colour) {
      vlm::Color value;
      if (!parseColorText(_text, value, fault)) return fail(error, of_nodes, i, _text, column.name(), fault.message);
      // The parsed colour replaces the original text, so both the property and the role below
      // receive the hexadecimal form.
      setHexText(value, _text);
    }
    bool ok = true;
    if (of_nodes) {
      const vlm::node n(static_cast<uint32_t>(i));
      // The role is tried only when the property took the value, so fault describes the first
      // failure.
      ok = (!key.property || _builder.setValue(*key.property, n, _text, fault)) &&
           (key.role == Role::None || _other_tools.set(key.role, &n, _text, fault));
    } else {
      const vlm::edge e(static_cast<uint32_t>(i));
      ok = (!key.property || _builder.setValue(*key.property, e, _text, fault)) &&
           (key.role == Role::None || _other_tools.set(key.role, e, _text, fault));
    }
    if (!ok) return fail(error, of_nodes, i, _text, column.name(), fault.message);
  }
  return true;
}

bool ObjectGraphReader::setPositions(InputError& error) {
  if (!_graph.positions) return true;
  for (size_t i = 0; i < _graph.positions->size(); ++i) {
    if (!_graph.positions->texts(i, _text, _y_text)) continue;
    const vlm::node n(static_cast<uint32_t>(i));
    ValueError fault;
    // A pair is set as two separate coordinates, so a message can show the one that was refused.
    // Nodes without a position are skipped above.
    if (!_other_tools.set(Role::LayoutX, &n, _text, fault))
      return fail(error, true, i, _text, "pos", fault.message);
    if (!_other_tools.set(Role::LayoutY, &n, _y_text, fault))
      return fail(error, true, i, _y_text, "pos", fault.message);
  }
  return true;
}

bool ObjectGraphReader::fail(InputError& error, bool of_nodes, size_t i, const std::string& value,
                             const std::string& what, const std::string& message) {
  // The result is false in every case, so that callers can return it directly.
  error.message = _graph.described(of_nodes, i) + ": " + valueFault(value, what, message);
  return false;
}
