#ifndef BENCH_GRAPHGENJSON_H
#define BENCH_GRAPHGENJSON_H

#include <ostream>

#include "GraphGen.h"

/// The benchmark drawings in the JSON forms other tools write.
namespace graphgen {

/// networkx's node-link data as json.dump writes it, on one line: each node
/// with x, y, size, color and label beside its id, each link with its colour.
void writeNodeLink(const GenGraph& g, std::ostream& os);
/// A Cytoscape .cyjs as Cytoscape exports it, indented: the ids, names and
/// positions (y down) of the nodes and the edges between them; no style.
void writeCytoscape(const GenGraph& g, std::ostream& os);

}  // namespace graphgen

#endif
