#ifndef FIGURETEXT_H
#define FIGURETEXT_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include <vlm/BoundingBox.h>
#include <vlm/Color.h>
#include <vlm/Vec3f.h>

#include "ExportSvg.h"

namespace testing_support {

/// The arguments of one node call; the defaults are the reference node of
/// the composite figures.
struct NodeArgs {
  unsigned int id = 7;
  QString type = QStringLiteral("3D - Star");
  QString label;
  vlm::Color labelcolor{255, 0, 0, 51};
  vlm::Coord coord{20, 10};
  vlm::Size size{72, 24};
  vlm::Color color{255, 128, 0, 128};
  vlm::Color borderColor{0, 0, 255, 51};
  double borderwidth = 1;
  double rotation = 30;
};

/// The arguments of one edge call; the defaults are the reference edge.
struct EdgeArgs {
  unsigned int id = 7;
  QString type = QStringLiteral("Polyline");
  std::vector<vlm::Coord> bends;
  vlm::Coord node_source{0, 0};
  vlm::Coord node_target{30, 0};
  vlm::Color color{255, 128, 0, 128};
  double width = 0.5;
};

namespace detail {

inline std::string textOf(const ExportSvg& svg) {
  std::ostringstream os;
  svg.getData(os);
  return os.str();
}

// Figures sit three levels deep (svg, frame group, edge or node group).
// Their lines lose that common indentation so that tables stay readable; a
// line without it is kept whole, so a wrong depth still shows.
inline std::string outdented(const std::string& text) {
  static const std::string indent(12, ' ');
  // The text starts with the break before the figure's first start tag.
  std::istringstream lines(text.empty() || text[0] != '\n' ? text : text.substr(1));
  std::string out, line;
  while (std::getline(lines, line)) {
    if (!out.empty()) out += '\n';
    out += line.compare(0, indent.size(), indent) == 0 ? line.substr(indent.size()) : line;
  }
  return out;
}

// What follows the group once it is closed, when the figure closed all it opened.
inline void expectBalanced(const std::string& tail) {
  EXPECT_EQ(tail, "\n        </g>\n    </g>\n</svg>\n") << "the figure left the group's nesting changed";
}

}  // namespace detail

/// The text one node call adds inside the node group of a document.
inline std::string nodeFigureText(const NodeArgs& a) {
  ExportSvg svg;
  vlm::BoundingBox bb;
  svg.writeHeader(bb);
  svg.groupNode();
  const std::string before = detail::textOf(svg);
  svg.representExportNode(a.id, a.type, a.label, a.labelcolor, a.coord, a.size, a.color, a.borderColor,
                          a.borderwidth, a.rotation);
  const std::string figure = detail::textOf(svg).substr(before.size());
  svg.endGroupNode();
  svg.writeEnd();
  detail::expectBalanced(detail::textOf(svg).substr(before.size() + figure.size()));
  return detail::outdented(figure);
}

/// The text one edge call adds inside the edge group of a document.
inline std::string edgeFigureText(const EdgeArgs& a) {
  ExportSvg svg;
  vlm::BoundingBox bb;
  svg.writeHeader(bb);
  svg.groupEdge();
  const std::string before = detail::textOf(svg);
  svg.representExportEdge(a.id, a.type, a.bends, a.node_source, a.node_target, a.color, a.width);
  const std::string figure = detail::textOf(svg).substr(before.size());
  svg.endGroupEdge();
  svg.writeEnd();
  detail::expectBalanced(detail::textOf(svg).substr(before.size() + figure.size()));
  return detail::outdented(figure);
}

}  // namespace testing_support

#endif
