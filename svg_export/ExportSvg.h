#ifndef EXPORTSVG_H
#define EXPORTSVG_H

#include <QString>
#include <QXmlStreamWriter>

#include "RepresentExport.h"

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
  /// What every figure of one node shares: centre, half extents and the texts of its style.
  struct NodeFrame {
    float x, y, w, h;
    QString qcolor, qcolorA, qcolor_border, qcolor_borderA;
    QString stroke_width, transform, id;
  };
  /// What every figure of one edge shares.
  struct EdgeStroke {
    QString width, qcolor, qcolorA, id;
  };

  void writeGroup(const QString& id, const QString& description);

  void writeLineFigure(const vlm::Coord& node_source, const vlm::Coord& node_target, const EdgeStroke& stroke);
  void writePolylineFigure(const std::vector<vlm::Coord>& bends, const vlm::Coord& node_source,
                           const vlm::Coord& node_target, const EdgeStroke& stroke);
  void writePathFigure(const std::vector<vlm::Coord>& bends, const vlm::Coord& node_source,
                       const vlm::Coord& node_target, const EdgeStroke& stroke);
  void writeEdgeClosingAttributes(const EdgeStroke& stroke);

  void writeNodeStyle(const NodeFrame& f);
  /// Opens an "ellipse" with its centre and radii.
  void startEllipse(double cx, double cy, double rx, double ry);
  void writeEllipseFigure(const NodeFrame& f);
  void writePolygonFigure(const NodeFrame& f, const QString& type);
  void writeRectFigure(const NodeFrame& f, const QString& type);
  void writeTreeComposite(const NodeFrame& f);
  void writeFixedFillPolygon(const QString& points, const QString& fill);
  void writeRingComposite(const NodeFrame& f);
  void writeCrossComposite(const NodeFrame& f);
  void writeFallbackCircle(const NodeFrame& f);
  void writeLabel(const NodeFrame& f, const QString& label, const vlm::Color& labelcolor);

  QXmlStreamWriter res;
  QString _outs;
};

#endif
