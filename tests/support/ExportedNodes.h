#ifndef EXPORTEDNODES_H
#define EXPORTEDNODES_H

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace testing_support {

/// A node as a viewer of an exported document sees it: its centre on the
/// page (y growing downwards), its fill as "rgb(r,g,b)", its label.
struct ExportedNode {
  double x = 0, y = 0;
  std::string fill;
  std::string label;
};

/// The nodes of an exported document, in its order: each node's figure
/// carries its centre in its rotate(angle,cx,cy), in graph coordinates
/// under the frame's translate(tx,ty) scale(1,-1).
inline std::vector<ExportedNode> exportedNodes(const std::string& svg) {
  std::vector<ExportedNode> nodes;
  QXmlStreamReader xml(QString::fromStdString(svg));
  double tx = 0, ty = 0;
  bool in_nodes = false, awaiting_figure = false;
  int depth = 0, nodes_depth = 0;
  const QRegularExpression translate(R"(translate\(([-0-9.e]+),([-0-9.e]+)\))");
  const QRegularExpression rotate(R"(rotate\([-0-9.e]+,([-0-9.e]+),([-0-9.e]+)\))");
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      if (depth-- == nodes_depth) in_nodes = false;
      continue;
    }
    if (!xml.isStartElement()) continue;
    ++depth;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString transform = attributes.value(QLatin1String("transform")).toString();
    if (xml.name() == u"g" && nodes.empty() && !in_nodes) {
      const QRegularExpressionMatch frame = translate.match(transform);
      if (frame.hasMatch()) {
        tx = frame.captured(1).toDouble();
        ty = frame.captured(2).toDouble();
      }
      if (attributes.value(QLatin1String("id")) == u"nodes") {
        in_nodes = true;
        nodes_depth = depth;
      }
      continue;
    }
    if (!in_nodes) continue;
    if (xml.name() == u"text" && !nodes.empty()) {
      nodes.back().label = xml.readElementText().toStdString();
      --depth;
      continue;
    }
    // A node's figure has its id; a glyph of several figures is a group
    // with the id, whose first figure tells the centre and the fill.
    if (attributes.hasAttribute(QLatin1String("id"))) {
      nodes.emplace_back();
      awaiting_figure = true;
    }
    const QRegularExpressionMatch centre = rotate.match(transform);
    if (!awaiting_figure || !centre.hasMatch()) continue;
    awaiting_figure = false;
    nodes.back().x = centre.captured(1).toDouble() + tx;
    nodes.back().y = ty - centre.captured(2).toDouble();
    nodes.back().fill = attributes.value(QLatin1String("fill")).toString().toStdString();
  }
  return nodes;
}

/// A node as the tool that wrote the file draws it: its centre in the
/// tool's picture (y growing downwards), its fill, its label.
struct DrawnNode {
  std::string label;
  double x, y;
  std::string fill;
};

/// Expects the exported nodes to be the tool's, in order: the same labels
/// and fills, and centres that are the tool's scaled alike on both axes,
/// neither turned nor mirrored.
inline void expectDrawnAsTheToolDraws(const std::vector<ExportedNode>& ours, const std::vector<DrawnNode>& tools) {
  ASSERT_EQ(ours.size(), tools.size());
  size_t far = 1;
  for (size_t i = 1; i < tools.size(); ++i)
    if (std::fabs(tools[i].x - tools[0].x) > std::fabs(tools[far].x - tools[0].x)) far = i;
  const double scale = (ours[far].x - ours[0].x) / (tools[far].x - tools[0].x);
  EXPECT_GT(scale, 0);
  for (size_t i = 0; i < tools.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i) + " " + tools[i].label);
    EXPECT_EQ(ours[i].label, tools[i].label);
    EXPECT_EQ(ours[i].fill, tools[i].fill);
    const double tolerance = 1e-4 * std::fabs(scale) * (1 + std::fabs(tools[i].x) + std::fabs(tools[i].y));
    EXPECT_NEAR(ours[i].x - ours[0].x, scale * (tools[i].x - tools[0].x), tolerance);
    EXPECT_NEAR(ours[i].y - ours[0].y, scale * (tools[i].y - tools[0].y), tolerance);
  }
}

}  // namespace testing_support

#endif
