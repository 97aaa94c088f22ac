#include "ExportSvg.h"

#include "SvgText.h"

namespace {

// Names beyond these many are tested each time, so that a caller with ever
// new names does not grow the table without end.
constexpr qsizetype remembered_glyph_names = 256;

}  // namespace

ExportSvg::ExportSvg() : res(&_outs), _out(res) { res.setAutoFormatting(true); }

void ExportSvg::reserveFor(unsigned int nodes, unsigned int edges) {
  // Generous: pages reserved but never written are not resident, while a
  // string that outgrows its room is copied and held twice for a moment.
  _outs.reserve(qsizetype(1024) + qsizetype(nodes) * 640 + qsizetype(edges) * 320);
}

void ExportSvg::writeHeader(vlm::BoundingBox& bb) { document().writeHeader(bb); }

void ExportSvg::writeEnd() { res.writeEndDocument(); }

void ExportSvg::groupNode() { document().writeGroup(Word::nodes, Word::nodes_description); }

void ExportSvg::groupEdge() { document().writeGroup(Word::edges, Word::edges_description); }

void ExportSvg::endGroupNode() { res.writeEndElement(); }

void ExportSvg::endGroupEdge() { res.writeEndElement(); }

void ExportSvg::getData(std::ostream& os) const { SvgText::writeUtf8(_outs, os); }

SvgFigures::Glyph ExportSvg::glyphOf(const QString& type) {
  const auto known = _glyphs.constFind(type);
  if (known != _glyphs.cend()) return *known;
  const SvgFigures::Glyph glyph = SvgFigures::glyphOf(type);
  if (_glyphs.size() < remembered_glyph_names) _glyphs.insert(type, glyph);
  return glyph;
}

void ExportSvg::representExportEdge(unsigned int id, const QString& type, const std::vector<vlm::Coord>& bends,
                                    const vlm::Coord& node_source, const vlm::Coord& node_target,
                                    const vlm::Color& color, double width) {
  // "Polyline", "Catmull-Rom Spline", and any name this writer does not know
  // are straight segments through the bends.
  document().writeEdge(EdgeFigure{id, SvgFigures::curvedEdge(type), bends, node_source, node_target, color, width});
}

void ExportSvg::representExportNode(unsigned int id, const QString& type, const QString& label,
                                    const vlm::Color& labelcolor, const vlm::Coord& coord, const vlm::Size& size,
                                    const vlm::Color& color, const vlm::Color& borderColor, double borderwidth,
                                    double rotation) {
  const NodeFigure f{id,
                     glyphOf(type),
                     coord.getX(),
                     coord.getY(),
                     float(size.getW() * 0.5),
                     float(size.getH() * 0.5),
                     color,
                     borderColor,
                     labelcolor,
                     borderwidth,
                     rotation};
  document().writeNode(f, label);
}
