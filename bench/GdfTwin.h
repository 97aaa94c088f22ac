#ifndef BENCH_GDFTWIN_H
#define BENCH_GDFTWIN_H

#include <ostream>

#include "GraphGen.h"

namespace graphgen {

/// The benchmark drawing as Gephi exports it in GDF: each node's label in
/// quotes, its size (half the box's width) as width and height, its
/// position and its colour as 'r,g,b'; each edge's weight and colour.
void writeGdf(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
