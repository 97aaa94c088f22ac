#include "NetworkxGraph.h"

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
    // Attribute names are mostly the same interned strings: looked up by identity first.
    if (name == _last_name) return *_last;
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(name, &size);
    std::string key(text ? text : "", size_t(text ? size : 0));
    auto found = _by_name.find(key);
    if (found == _by_name.end()) {
      auto values = std::make_unique<std::vector<PyObject*>>(_count, nullptr);
      found = _by_name.emplace(key, values.get()).first;
      _order.emplace_back(key, std::move(values));
    }
    _last_name = name;
    _last = found->second;
    return *_last;
  }

  bool _of_nodes;
  size_t _count;
  std::unordered_map<std::string, std::vector<PyObject*>*> _by_name;
  std::vector<std::pair<std::string, std::unique_ptr<std::vector<PyObject*>>>> _order;
  PyObject* _last_name = nullptr;
  std::vector<PyObject*>* _last = nullptr;
};

[[noreturn]] void badPosition(const std::string& node, py::handle value) {
  throw py::value_error(node + ": the position " + reprOf(value) + " is no pair of numbers");
}

}  // namespace

namespace NetworkxGraph {

bool isNetworkx(py::handle graph) {
  return py::hasattr(graph, "_node") && py::hasattr(graph, "_adj") && py::hasattr(graph, "is_multigraph") &&
         py::hasattr(graph, "is_directed");
}

ObjectGraph fromNetworkx(py::handle graph, py::handle pos) {
  ObjectGraph made;
  // networkx's own dicts: its node and edge views iterate them in Python code.
  const py::dict node_data = graph.attr("_node");
  const py::dict adjacency = graph.attr("_adj");
  const bool directed = graph.attr("is_directed")().cast<bool>();
  const bool multigraph = graph.attr("is_multigraph")().cast<bool>();
  made.nodes = node_data.size();
  ColumnsByName node_columns(true, made.nodes);
  py::dict index;
  py::list node_keys;
  {
    PyObject* node = nullptr;
    PyObject* data = nullptr;
    Py_ssize_t at = 0;
    for (size_t i = 0; PyDict_Next(node_data.ptr(), &at, &node, &data); ++i) {
      index[node] = py::int_(i);
      node_keys.append(node);
      node_columns.add(i, data);
    }
  }
  // The order of graph.edges(data=True, keys=True), which write_graphml
  // writes: each node's neighbours in turn, an undirected edge once, from
  // the first of its ends.
  std::vector<PyObject*> edge_data;
  py::list edge_ends;
  py::set seen;
  PyObject* node = nullptr;
  PyObject* neighbours = nullptr;
  Py_ssize_t at = 0;
  while (PyDict_Next(adjacency.ptr(), &at, &node, &neighbours)) {
    if (!PyDict_Check(neighbours)) throw py::type_error("the networkx graph keeps its neighbours in no dict");
    const uint32_t source = index[node].cast<uint32_t>();
    PyObject* neighbour = nullptr;
    PyObject* data = nullptr;
    Py_ssize_t next = 0;
    while (PyDict_Next(neighbours, &next, &neighbour, &data)) {
      if (!directed && PySet_Contains(seen.ptr(), neighbour) == 1) continue;
      PyObject* target_index = PyDict_GetItem(index.ptr(), neighbour);
      if (!target_index)
        throw py::value_error("the networkx graph's edges name a node it does not have: " + reprOf(neighbour));
      if (multigraph && !PyDict_Check(data)) throw py::type_error("the networkx graph keeps its edges in no dict");
      const uint32_t target = uint32_t(PyLong_AsUnsignedLong(target_index));
      PyObject* key = nullptr;
      PyObject* keyed = nullptr;
      Py_ssize_t k = 0;
      while (multigraph ? PyDict_Next(data, &k, &key, &keyed) : k++ == 0) {
        made.edges.emplace_back(source, target);
        edge_ends.append(py::make_tuple(py::handle(node), py::handle(neighbour)));
        edge_data.push_back(multigraph ? keyed : data);
      }
    }
    if (!directed) seen.add(node);
  }
  ColumnsByName edge_columns(false, edge_data.size());
  for (size_t i = 0; i < edge_data.size(); ++i) edge_columns.add(i, edge_data[i]);

  // pos passed in wins over the nodes' own; an attribute "pos" of pairs is
  // positions, not a property (write_graphml has no form for pairs).
  std::vector<PyObject*> own_positions = node_columns.take("pos");
  if (!pos.is_none() || !own_positions.empty()) {
    made.positions = std::make_unique<PositionColumn>(made.nodes, NumberStyle::Python);
    for (size_t i = 0; i < made.nodes; ++i) {
      py::object value;
      if (!pos.is_none()) {
        PyObject* found = PyObject_GetItem(pos.ptr(), node_keys[i].ptr());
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
  // The graph keeps the values alive; the lists keep the names of elements for messages.
  made.described = [node_keys, edge_ends](bool of_nodes, size_t i) {
    return of_nodes ? "node " + reprOf(node_keys[i]) : "edge " + reprOf(edge_ends[i]);
  };
  return made;
}

}  // namespace NetworkxGraph
