#ifndef NETWORKXGRAPH_H
#define NETWORKXGRAPH_H

#include <pybind11/pybind11.h>

#include "ObjectGraph.h"

/// networkx's graphs as ObjectGraphs, read as its write_graphml writes them.
namespace NetworkxGraph {

/// Whether the object is a networkx graph.
bool isNetworkx(pybind11::handle graph);
/// Node and edge attributes; pos, a mapping from nodes to pairs, or else
/// the nodes' "pos" attributes that are pairs, the positions. Throws
/// ValueError for what it cannot take.
ObjectGraph fromNetworkx(pybind11::handle graph, pybind11::handle pos);

}  // namespace NetworkxGraph

#endif
