#ifndef BENCH_FLOORDOCUMENT_H
#define BENCH_FLOORDOCUMENT_H

#include <cstdint>

#include <vlm/BoundingBox.h>

#include "GraphGen.h"
#include "SvgDocument.h"

/// What the measuring writers share with the export: the export's document
/// of a generated drawing, written straight from its arrays by any writer
/// SvgDocument takes. No host graph, no walk, no virtual calls; the figures
/// of a glyph or edge-shape number are looked up in a table made once from
/// the export's own tests of their names.
namespace floor_document {

NodeFigure nodeFigure(const graphgen::GenNode& v, uint32_t id);
EdgeFigure edgeFigure(const graphgen::GenGraph& g, uint32_t id);

/// In the walk's order: the frame, every edge, every node, the end.
template <class Out>
void write(Out& out, const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  SvgDocument<Out> document(out);
  document.writeHeader(bb);
  document.writeGroup(Word::edges, Word::edges_description);
  for (size_t i = 0; i < g.edges.size(); ++i) document.writeEdge(edgeFigure(g, uint32_t(i)));
  out.end();
  document.writeGroup(Word::nodes, Word::nodes_description);
  for (size_t i = 0; i < g.nodes.size(); ++i) document.writeNode(nodeFigure(g.nodes[i], uint32_t(i)), g.nodes[i].label);
  out.end();
  out.endDocument();
}

}  // namespace floor_document

#endif
