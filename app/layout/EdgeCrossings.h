#ifndef EDGECROSSINGS_H
#define EDGECROSSINGS_H

#include <cstdint>
#include <vector>

#include "GraphHierarchy.h"
#include "LayoutGraph.h"

/// How many pairs of edges of a layout cross, edges with a common end
/// never counted: a sweep along x compares only edges whose spans meet.
uint64_t edgeCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at);

/// The crossings of a layout too large to count them all, estimated:
/// `sample` edges spread evenly over the graph's, each against every edge,
/// scaled to the whole. What threads count adds up the same for any number.
double sampledCrossings(const Adjacency& graph, const std::vector<LayoutPoint>& at, uint32_t sample,
                        unsigned threads);

#endif
