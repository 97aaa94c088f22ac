#ifndef REPRESENTEXPORT_H
#define REPRESENTEXPORT_H

#include <ostream>
#include <vector>

#include <QString>

#include <vlm/BoundingBox.h>
#include <vlm/Color.h>
#include <vlm/Vec3f.h>

/// The output representation that the graph walk drives: a header with the
/// box of the drawing, every edge, every node, the end; then the text.
struct RepresentExport {
  virtual ~RepresentExport() = default;

  virtual void writeHeader(vlm::BoundingBox& bb) = 0;
  virtual void writeEnd() = 0;
  virtual void groupNode() = 0;
  virtual void groupEdge() = 0;
  virtual void endGroupNode() = 0;
  virtual void endGroupEdge() = 0;
  virtual void representExportNode(unsigned int id, const QString& type, const QString& label,
                                   const vlm::Color& labelcolor, const vlm::Coord& coord,
                                   const vlm::Size& size, const vlm::Color& color,
                                   const vlm::Color& borderColor, double borderwidth,
                                   double rotation) = 0;
  virtual void representExportEdge(unsigned int id, const QString& type,
                                   const std::vector<vlm::Coord>& bends,
                                   const vlm::Coord& node_source, const vlm::Coord& node_target,
                                   const vlm::Color& color, double width) = 0;
  virtual void getData(std::ostream& os) const = 0;
};

#endif
