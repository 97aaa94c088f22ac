#ifndef GRAPHTOOLGRAPH_H
#define GRAPHTOOLGRAPH_H

#include <pybind11/pybind11.h>

#include "ObjectGraph.h"

/// graph-tool's graphs as ObjectGraphs, read as its save("g.graphml")
/// writes them: the vertices and edges of the graph's view in its order,
/// every vertex and edge property map a property of its type, vectors and
/// objects as the texts its writer makes; pos and graph_draw's other
/// property names stand in for the views.
namespace GraphToolGraph {

/// Whether the object is a graph-tool Graph (or a GraphView).
bool isGraphTool(pybind11::handle graph);
/// pos, a vertex property map or an N x 2 array, stands for the graph's
/// own "pos". Throws ValueError for what it cannot take.
ObjectGraph fromGraphTool(pybind11::handle graph, pybind11::handle pos);

}  // namespace GraphToolGraph

#endif
