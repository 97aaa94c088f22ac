#ifndef BENCH_PAJEKTWIN_H
#define BENCH_PAJEKTWIN_H

#include <ostream>

#include "GraphGen.h"

namespace graphgen {

/// The benchmark drawing as a Pajek .net: vertex lines with the label, the
/// position in the unit square (y downwards), the nearest shape, colours of
/// Pajek's palette, border width and size factors; the edges with their colours.
void writePajek(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
