#ifndef PLAINGRAPH_H
#define PLAINGRAPH_H

#include <pybind11/pybind11.h>

#include "ObjectGraph.h"

/// Plain data as ObjectGraphs: a mapping of "positions", "edges" and the
/// views' arrays, read as a GraphML file with keys of those names.
namespace PlainGraph {

/// Throws ValueError for what it cannot take.
ObjectGraph fromPlainData(pybind11::handle data, pybind11::handle pos);

}  // namespace PlainGraph

#endif
