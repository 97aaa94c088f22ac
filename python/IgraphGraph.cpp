/*
 * Reads an igraph graph through its Python methods into an ObjectGraph: the node count, the edge
 * list, a column for each vertex and edge attribute, and last the positions when pos is given. The
 * count is needed before the positions, which are checked against it. The ends of edges are taken
 * as node numbers unchanged.
 */
#include "IgraphGraph.h"

#include "NumericArray.h"

namespace py = pybind11;
using PythonValues::NumberStyle;

namespace {

// Every attribute of a sequence of vertices or edges, one column each.
void addColumns(py::handle sequence, bool of_nodes, std::vector<std::unique_ptr<AttributeColumn>>& columns) {
  for (py::handle name : sequence.attr("attributes")()) {
    const py::list values(sequence[name]);
    std::vector<PyObject*> slots(values.size());
    // These pointers are borrowed from the list, so the list itself is handed to the column beside
    // them.
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = values[i].ptr();
    columns.push_back(std::make_unique<AttributeColumn>(name.cast<std::string>(), of_nodes, std::move(slots),
                                                        values.ptr(), NumberStyle::Igraph));
  }
}

}  // namespace

namespace IgraphGraph {

bool isIgraph(py::handle graph) {
  return py::hasattr(graph, "vs") && py::hasattr(graph, "es") && py::hasattr(graph, "vcount") &&
         py::hasattr(graph, "get_edgelist");
}

ObjectGraph fromIgraph(py::handle graph, py::handle pos) {
  ObjectGraph made;
  made.conventions = igraph_conventions;
  made.nodes = graph.attr("vcount")().cast<size_t>();
  for (py::handle edge : graph.attr("get_edgelist")()) {
    const py::tuple ends = py::reinterpret_borrow<py::tuple>(edge);
    made.edges.emplace_back(ends[0].cast<uint32_t>(), ends[1].cast<uint32_t>());
  }
  addColumns(graph.attr("vs"), true, made.columns);
  addColumns(graph.attr("es"), false, made.columns);
  // With no nodes pos is not looked at, so an empty layout for an empty graph is no error.
  if (!pos.is_none() && made.nodes > 0) {
    // A Layout holds its coordinates as a list of lists.
    py::object coordinates = py::hasattr(pos, "coords") ? py::object(pos.attr("coords")) : py::reinterpret_borrow<py::object>(pos);
    NumericArray pairs;
    if (!pairs.readAny(coordinates.ptr())) {
      if (PyErr_Occurred()) throw py::error_already_set();
      throw py::value_error("pos: the positions are no sequence of pairs of numbers");
    }
    // More than two numbers a node pass this check, as in a layout of three dimensions, while 5
    // positions for 4 nodes are refused.
    if (pairs.width() < 2 || pairs.rows() != made.nodes)
      throw py::value_error("pos: " + std::to_string(pairs.rows()) + " positions of " +
                            std::to_string(pairs.width()) + " numbers for " + std::to_string(made.nodes) +
                            " nodes; pairs, one for each node, are needed");
    made.positions = std::make_unique<PositionColumn>(pairs, NumberStyle::Igraph);
  }
  made.described = ObjectGraph::numbered;
  return made;
}

}  // namespace IgraphGraph
