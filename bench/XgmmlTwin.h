#ifndef BENCH_XGMMLTWIN_H
#define BENCH_XGMMLTWIN_H

#include <ostream>

#include "GraphGen.h"

namespace graphgen {

/// The benchmark drawing as Cytoscape 3 exports a network with its view in
/// XGMML: each node's <att> values, then its graphics (centre with y down,
/// box, nearest type, fill, outline and border width) with its label, label
/// colour, font size and transparency as visual properties within; each
/// edge's values and graphics (width and fill).
void writeXgmml(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
