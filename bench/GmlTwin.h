#ifndef BENCH_GMLTWIN_H
#define BENCH_GMLTWIN_H

#include <ostream>

#include "GraphGen.h"

namespace graphgen {

/// The benchmark drawing as GML in yEd's form: graphics with each node's
/// centre (y downwards), box, nearest type, fill, outline and its width,
/// LabelGraphics with the label, edges with their colour and bends as Line points.
void writeGml(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
