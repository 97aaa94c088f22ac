#ifndef TOOLGRAPHS_H
#define TOOLGRAPHS_H

#include <pybind11/pybind11.h>

#include "ObjectGraph.h"

/// The graphs of the tools the module reads, as ObjectGraphs; each throws
/// pybind11's value_error (ValueError) for what it cannot take.
namespace ToolGraphs {

/// Whether the object is an igraph Graph, or a networkx graph.
bool isIgraph(pybind11::handle graph);
bool isNetworkx(pybind11::handle graph);

/// A networkx graph: node and edge attributes; pos, a mapping from nodes to
/// pairs, or else the nodes' "pos" attributes that are pairs, the positions.
ObjectGraph fromNetworkx(pybind11::handle graph, pybind11::handle pos);
/// An igraph graph: vertex and edge attributes; pos, a Layout or pairs,
/// the positions.
ObjectGraph fromIgraph(pybind11::handle graph, pybind11::handle pos);
/// Plain data: a mapping of "positions", "edges" and the views' arrays.
ObjectGraph fromPlainData(pybind11::handle data, pybind11::handle pos);

}  // namespace ToolGraphs

#endif
