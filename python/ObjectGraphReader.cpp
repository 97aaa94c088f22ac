/*
 * Fills the host graph from an ObjectGraph in a fixed sequence: the elements, a key for each
 * attribute with values, the values, then the positions given as pairs, and last the table's
 * finish. Values travel as text, through buffers reused from one element to the next, from the
 * Python-backed columns into the AttributeTable. The first fault ends the run with a message, and
 * what was built until then stays in the graph.
 */
#include "ObjectGraphReader.h"

#include <Python.h>


#include <vlm/Graph.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/PropertyKinds.h"

using ValueSyntax::ValueError;
using Role = AttributeTable::Role;

namespace {

// A colour as "#RRGGBBAA", the form every colour property reads.
void setHexText(const vlm::Color& color, std::string& text) {
  // After assign, index 0 keeps its '#' and each channel fills two places, high half first: a red
  // of 200 is 12 * 16 + 8, so text[1] is 'C' and text[2] is '8'.
  static const char digits[] = "0123456789ABCDEF";
  const unsigned char channels[4] = {color.getR(), color.getG(), color.getB(), color.getA()};
  text.assign(9, '#');
  for (size_t i = 0; i < 4; ++i) {
    text[1 + 2 * i] = digits[channels[i] >> 4];
    text[2 + 2 * i] = digits[channels[i] & 15];
  }
}

}  // namespace

ObjectGraphReader::ObjectGraphReader(ObjectGraph& graph, GraphBuilder& builder)
    : _graph(graph), _builder(builder), _table(builder, graph.rules) {}

bool ObjectGraphReader::read(InputError& error) {
  // Elements come first because the values are set on nodes and edges by number, which must exist
  // by then.
  addElements();
  if (!declareKeys(error)) return false;
  for (const Key& key : _keys)
    if (!setValues(key, error)) return false;
  if (!setPositions(error)) return false;
  _table.finish();
  return true;
}

void ObjectGraphReader::addElements() {
  vlm::Graph& graph = _builder.graph();
  graph.reserve(_graph.nodes, _graph.edges.size());
  for (size_t i = 0; i < _graph.nodes; ++i) graph.addNode();
  for (const auto& edge : _graph.edges) _builder.addEdge(vlm::node(edge.first), vlm::node(edge.second));
}

// Each attribute a key of its tool's GraphML; positions given as pairs
// stand where our own layout key would.
bool ObjectGraphReader::declareKeys(InputError& error) {
  for (const auto& column : _graph.columns) {
    // A column without a single value makes no key, so it declares no property and is no candidate
    // for a view.
    if (!column->anyValue()) continue;
    const std::string& name = column->name();
    const bool of_nodes = column->ofNodes();
    Key key{column.get()};
    ValueKind declared;
    // Our own view names take their view's class whatever the values are.
    if (column->declaredKind(declared) || PropertyKinds::viewKind(name, declared)) {
      std::string problem;
      key.attribute = _table.declare(name, of_nodes, !of_nodes, declared, problem);
      if (!key.attribute) {
        error.message = "the attribute " + quoted(name) + " of the " + (of_nodes ? "nodes " : "edges ") + problem;
        return false;
      }
      key.kind = key.attribute->column->kind();
    } else {
      // With no class from the values or the name, the attribute can only stand in for a view; its
      // key keeps the kind String, so its values are asked for as plain texts.
      key.attribute = _table.declareStandIn(name, of_nodes, !of_nodes);
    }
    _keys.push_back(key);
  }
  if (_graph.positions) _table.viewGivenOtherwise(vlm::View::Layout, true);
  _table.chooseStandIns(_graph.conventions);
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
  const bool colour = _graph.colour_texts && key.attribute->column && key.kind == ValueKind::Color;
  for (size_t i = 0; i < count; ++i) {
    // False has two meanings here: without a Python error the element has no value and is passed
    // over, with one the value is a fault. The error is cleared before the message is made, so
    // that no exception stays pending behind the InputError.
    if (!column.text(i, key.kind, _text)) {
      if (!PyErr_Occurred()) continue;
      PyErr_Clear();
      return fail(error, of_nodes, i, column.shown(i), column.name(), "the value cannot be read");
    }
    ValueError fault;
    // The colour is parsed here and put back as hex, so the table below sees one form whatever the
    // data used.
    if (colour) {
      vlm::Color value;
      if (!parseColorText(_text, value, fault)) return fail(error, of_nodes, i, _text, column.name(), fault.message);
      setHexText(value, _text);
    }
    // The number passed in is ignored: the element being set, i, is what a message has to name.
    const auto where = [&](size_t) { return _graph.described(of_nodes, i); };
    const bool set = of_nodes ? _table.set(*key.attribute, vlm::node(uint32_t(i)), _text, fault, where)
                              : _table.set(*key.attribute, vlm::edge(uint32_t(i)), _text, fault, where);
    if (!set) {
      error.message = _graph.described(of_nodes, i) + ": " + fault.message;
      return false;
    }
  }
  return true;
}

bool ObjectGraphReader::setPositions(InputError& error) {
  if (!_graph.positions) return true;
  // The index of a position is the node's number; a node without a pair is skipped and gets no
  // layout from here.
  for (size_t i = 0; i < _graph.positions->size(); ++i) {
    if (!_graph.positions->texts(i, _text, _y_text)) continue;
    const vlm::node n(static_cast<uint32_t>(i));
    ValueError fault;
    if (!_table.setRole(Role::LayoutX, n, _text, fault)) return fail(error, true, i, _text, "pos", fault.message);
    if (!_table.setRole(Role::LayoutY, n, _y_text, fault))
      return fail(error, true, i, _y_text, "pos", fault.message);
  }
  return true;
}

// Returns false in every case, so that a caller can report a fault and leave in one statement.
bool ObjectGraphReader::fail(InputError& error, bool of_nodes, size_t i, const std::string& value,
                             const std::string& what, const std::string& message) {
  error.message = _graph.described(of_nodes, i) + ": " + valueFault(value, what, message);
  return false;
}
