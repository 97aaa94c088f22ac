#ifndef EDGECROSSINGS_H
#define EDGECROSSINGS_H

#include <cstdint>
#include <vector>

#include "GraphHierarchy.h"
#include "LayoutGraph.h"

/// How many pairs of edges of a layout cross, edges with a common end
/// never counted: a sweep along x compares only edges whose spans meet.
uint64_t edgeCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at);

#endif
