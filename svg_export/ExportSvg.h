#ifndef EXPORTSVG_H
#define EXPORTSVG_H

#include <QHash>
#include <QString>
#include <QXmlStreamWriter>

#include "RepresentExport.h"
#include "SvgFigures.h"
#include "SvgStreamWriter.h"

/// Writes the drawing as one SVG 1.1 document, held in memory until getData.
class ExportSvg : public RepresentExport {
public:
  ExportSvg();
  ExportSvg(const ExportSvg&) = delete;
  ExportSvg& operator=(const ExportSvg&) = delete;

  /// Room for the document of a graph of this many elements, so that the
  /// text is not copied while it grows.
  void reserveFor(unsigned int nodes, unsigned int edges);

  void writeHeader(vlm::BoundingBox& bb) override;
  void writeEnd() override;
  void groupNode() override;
  void groupEdge() override;
  void endGroupNode() override;
  void endGroupEdge() override;
  void representExportNode(unsigned int id, const QString& type, const QString& label,
                           const vlm::Color& labelcolor, const vlm::Coord& coord, const vlm::Size& size,
                           const vlm::Color& color, const vlm::Color& borderColor, double borderwidth,
                           double rotation) override;
  void representExportEdge(unsigned int id, const QString& type, const std::vector<vlm::Coord>& bends,
                           const vlm::Coord& node_source, const vlm::Coord& node_target,
                           const vlm::Color& color, double width) override;
  void getData(std::ostream& os) const override;

private:
  SvgDocument<SvgStreamWriter> document() { return SvgDocument<SvgStreamWriter>(_out); }
  /// The figures of a glyph name, tested once per writer for the names it remembers.
  SvgFigures::Glyph glyphOf(const QString& type);

  QXmlStreamWriter res;
  QString _outs;
  SvgStreamWriter _out;
  QHash<QString, SvgFigures::Glyph> _glyphs;
};

#endif
