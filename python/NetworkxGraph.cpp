#include "NetworkxGraph.h"

#include <memory>
#include <unordered_map>

namespace py = pybind11;
using PythonValues::NumberStyle;

namespace {

std::string reprOf(py::handle object) { return py::repr(object).cast<std::string>(); }

// The attributes of one kind of element, as they come: a column for each
// name, a value slot for each element.
class ColumnsByName {
public:
  ColumnsByName(bool of_nodes, size_t count) : _of_nodes(of_nodes), _count(count) {}

  void add(size_t element, PyObject* attributes) {
    if (!PyDict_Check(attributes)) throw py::type_error("the networkx graph keeps its attributes in no dict");
    PyObject* name = nullptr;
    PyObject* value = nullptr;
    Py_ssize_t at = 0;
    _next = 0;
    while (PyDict_Next(attributes, &at, &name, &value)) {
      if (!PyUnicode_Check(name)) continue;
      std::vector<PyObject*>& values = slotsOf(name);
      values[element] = value;
    }
  }

  void moveInto(std::vector<std::unique_ptr<AttributeColumn>>& columns) {
    for (auto& entry : _order)
      columns.push_back(std::make_unique<AttributeColumn>(entry.first, _of_nodes, std::move(*entry.second), nullptr,
                                                          NumberStyle::Python));
  }

  /// The values of a name, taken out; empty when no element has it.
  std::vector<PyObject*> take(const std::string& name) {
    for (auto it = _order.begin(); it != _order.end(); ++it)
      if (it->first == name) {
        std::vector<PyObject*> values = std::move(*it->second);
        _by_name.erase(name);
        _order.erase(it);
        return values;
      }
    return {};
  }

private:
  std::vector<PyObject*>& slotsOf(PyObject* name) {
    // The elements' dicts mostly hold the same name objects in the same
    // order: the name expected next is looked at first, then any name
    // object met before, and only a new object by its text.
    if (_next < _met.size() && _met[_next].first == name) return *_met[_next++].second;
    const auto met = _by_object.find(name);
    if (met != _by_object.end()) {
      _next = met->second + 1;
      return *_met[met->second].second;
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(name, &size);
    std::string key(text ? text : "", size_t(text ? size : 0));
    auto found = _by_name.find(key);
    if (found == _by_name.end()) {
      auto values = std::make_unique<std::vector<PyObject*>>(_count, nullptr);
      found = _by_name.emplace(key, values.get()).first;
      _order.emplace_back(key, std::move(values));
    }
    _by_object.emplace(name, _met.size());
    _met.emplace_back(name, found->second);
    _next = _met.size();
    return *found->second;
  }

  bool _of_nodes;
  size_t _count;
  std::unordered_map<std::string, std::vector<PyObject*>*> _by_name;
  std::vector<std::pair<std::string, std::unique_ptr<std::vector<PyObject*>>>> _order;
  // Name objects in the order they were met, and where each is in it.
  std::vector<std::pair<PyObject*, std::vector<PyObject*>*>> _met;
  std::unordered_map<PyObject*, size_t> _by_object;
  size_t _next = 0;
};

// Node numbers with no Python object made for a node. Nodes that are the
// ints 0 to N-1 in order, as networkx's generators and its relabelling to
// integers make them, are their own numbers. Any other end is found
// through networkx's own dict of nodes by the node's attribute dict, the
// one object each node has of its own; should two nodes share a dict, the
// ends are looked up among the nodes themselves.
class NodeNumbers {
public:
  explicit NodeNumbers(PyObject* node_data) : _node_data(node_data) {}

  void add(PyObject* node, PyObject* data, uint32_t number) {
    long value = 0;
    _counted = _counted && intValue(node, value) && value == long(number);
    if (_by_key) return addKey(node, number);
    if (_by_data.emplace(data, number).second) return;
    _by_key = py::dict();
    for (size_t known = 0; known < _keys.size(); ++known) addKey(_keys[known], uint32_t(known));
    addKey(node, number);
  }
  void remember(PyObject* node) { _keys.push_back(node); }

  /// False when the graph has no such node.
  bool find(PyObject* node, uint32_t& number) const {
    long value = 0;
    if (_counted && intValue(node, value) && value >= 0 && size_t(value) < _keys.size()) {
      number = uint32_t(value);
      return true;
    }
    if (_by_key) {
      PyObject* found = PyDict_GetItemWithError(_by_key.ptr(), node);
      if (!found) return false;
      number = uint32_t(PyLong_AsUnsignedLong(found));
      return true;
    }
    PyObject* data = PyDict_GetItemWithError(_node_data, node);
    if (!data) return false;
    const auto found = _by_data.find(data);
    if (found == _by_data.end()) return false;
    number = found->second;
    return true;
  }

  const std::vector<PyObject*>& keys() const { return _keys; }

private:
  // The value of an int itself, not of a bool or numpy's integers, which
  // the dict of nodes finds.
  static bool intValue(PyObject* node, long& value) {
    if (!PyLong_CheckExact(node)) return false;
    int overflow = 0;
    value = PyLong_AsLongAndOverflow(node, &overflow);
    return !overflow;
  }

  void addKey(PyObject* node, uint32_t number) {
    if (PyDict_SetItem(_by_key.ptr(), node, py::int_(number).ptr()) != 0) throw py::error_already_set();
  }

  PyObject* _node_data;
  bool _counted = true;
  std::unordered_map<PyObject*, uint32_t> _by_data;
  py::object _by_key;
  std::vector<PyObject*> _keys;
};

[[noreturn]] void badPosition(const std::string& node, py::handle value) {
  throw py::value_error(node + ": the position " + reprOf(value) + " is no pair of numbers");
}

[[noreturn]] void unknownEnd(PyObject* node) {
  if (PyErr_Occurred()) throw py::error_already_set();
  throw py::value_error("the networkx graph's edges name a node it does not have: " + reprOf(node));
}

}  // namespace

namespace NetworkxGraph {

bool isNetworkx(py::handle graph) {
  return py::hasattr(graph, "_node") && py::hasattr(graph, "_adj") && py::hasattr(graph, "is_multigraph") &&
         py::hasattr(graph, "is_directed");
}

ObjectGraph fromNetworkx(py::handle graph, py::handle pos) {
  ObjectGraph made;
  // networkx's own dicts, walked through the C API: its node and edge
  // views iterate them in Python code. The graph keeps every object that
  // is only borrowed here.
  const py::dict node_data = graph.attr("_node");
  const py::dict adjacency = graph.attr("_adj");
  const bool directed = graph.attr("is_directed")().cast<bool>();
  const bool multigraph = graph.attr("is_multigraph")().cast<bool>();
  made.nodes = node_data.size();
  ColumnsByName node_columns(true, made.nodes);
  auto numbers = std::make_shared<NodeNumbers>(node_data.ptr());
  {
    PyObject* node = nullptr;
    PyObject* data = nullptr;
    Py_ssize_t at = 0;
    for (uint32_t i = 0; PyDict_Next(node_data.ptr(), &at, &node, &data); ++i) {
      numbers->add(node, data, i);
      numbers->remember(node);
      node_columns.add(i, data);
    }
  }
  // The order of graph.edges(data=True, keys=True), which write_graphml
  // writes: each node's neighbours in turn, an undirected edge once, from
  // the first of its ends.
  std::vector<PyObject*> edge_data;
  std::vector<bool> seen(directed ? 0 : made.nodes, false);
  PyObject* node = nullptr;
  PyObject* neighbours = nullptr;
  Py_ssize_t at = 0;
  while (PyDict_Next(adjacency.ptr(), &at, &node, &neighbours)) {
    if (!PyDict_Check(neighbours)) throw py::type_error("the networkx graph keeps its neighbours in no dict");
    uint32_t source = 0;
    if (!numbers->find(node, source)) unknownEnd(node);
    PyObject* neighbour = nullptr;
    PyObject* data = nullptr;
    Py_ssize_t next = 0;
    while (PyDict_Next(neighbours, &next, &neighbour, &data)) {
      uint32_t target = 0;
      if (!numbers->find(neighbour, target)) unknownEnd(neighbour);
      if (!directed && seen[target]) continue;
      if (multigraph && !PyDict_Check(data)) throw py::type_error("the networkx graph keeps its edges in no dict");
      PyObject* key = nullptr;
      PyObject* keyed = nullptr;
      Py_ssize_t k = 0;
      while (multigraph ? PyDict_Next(data, &k, &key, &keyed) : k++ == 0) {
        made.edges.emplace_back(source, target);
        edge_data.push_back(multigraph ? keyed : data);
      }
    }
    if (!directed) seen[source] = true;
  }
  ColumnsByName edge_columns(false, edge_data.size());
  for (size_t i = 0; i < edge_data.size(); ++i) edge_columns.add(i, edge_data[i]);

  // pos passed in wins over the nodes' own; an attribute "pos" of pairs is
  // positions, not a property (write_graphml has no form for pairs).
  const std::vector<PyObject*>& node_keys = numbers->keys();
  std::vector<PyObject*> own_positions = node_columns.take("pos");
  if (!pos.is_none() || !own_positions.empty()) {
    made.positions = std::make_unique<PositionColumn>(made.nodes, NumberStyle::Python);
    for (size_t i = 0; i < made.nodes; ++i) {
      py::object value;
      if (!pos.is_none()) {
        PyObject* found = PyObject_GetItem(pos.ptr(), node_keys[i]);
        if (!found) {
          PyErr_Clear();
          continue;
        }
        value = py::reinterpret_steal<py::object>(found);
      } else if (own_positions[i]) {
        value = py::reinterpret_borrow<py::object>(own_positions[i]);
      } else {
        continue;
      }
      if (value.is_none()) continue;
      double x = 0, y = 0;
      if (!PythonValues::pairOf(value.ptr(), x, y)) badPosition("node " + reprOf(node_keys[i]), value);
      made.positions->set(i, x, y);
    }
  }
  node_columns.moveInto(made.columns);
  edge_columns.moveInto(made.columns);
  // An edge is named by its ends, as networkx names it: "edge ('a', 'b')".
  auto ends = std::make_shared<std::vector<std::pair<uint32_t, uint32_t>>>(made.edges);
  made.described = [numbers, ends](bool of_nodes, size_t i) {
    const std::vector<PyObject*>& keys = numbers->keys();
    if (of_nodes) return "node " + reprOf(keys[i]);
    const auto& edge = (*ends)[i];
    return "edge " + reprOf(py::make_tuple(py::handle(keys[edge.first]), py::handle(keys[edge.second])));
  };
  return made;
}

}  // namespace NetworkxGraph
