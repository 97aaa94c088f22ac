#ifndef IGRAPHGRAPH_H
#define IGRAPHGRAPH_H

#include <pybind11/pybind11.h>

#include "ObjectGraph.h"

/// igraph's graphs as ObjectGraphs, read as its write_graphml writes them.
namespace IgraphGraph {

/// Whether the object is an igraph Graph.
bool isIgraph(pybind11::handle graph);
/// Vertex and edge attributes; pos, a Layout or pairs, the positions.
/// Throws ValueError for what it cannot take.
ObjectGraph fromIgraph(pybind11::handle graph, pybind11::handle pos);

}  // namespace IgraphGraph

#endif
