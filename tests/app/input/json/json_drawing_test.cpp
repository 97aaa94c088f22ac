// The SVG of each example of a JSON form shows what its tool shows: the
// node centres where the tool draws them on the screen (Cytoscape's y
// down, networkx's and sigma.js's y up), up to one scale and a shift, the
// fills and the labels. The files are read here by Qt's JSON parser, apart
// from the reader under test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// A node as the tool draws it: its centre on the screen (y down), fill and label.
struct Drawn {
  double x = 0, y = 0;
  std::string fill;
  std::string label;
};

std::string rgb(int r, int g, int b) {
  return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

std::string rgbOfHex(const QString& hex) {
  const QString digits = hex.mid(1);
  return rgb(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
             digits.mid(4, 2).toInt(nullptr, 16));
}

// The visible default fill of a file that gives none.
const std::string default_fill = rgb(102, 153, 204);

// The nodes of our SVG, in order: the centre of each node's figure (its
// turn's centre) on the screen, its fill and its label.
std::vector<Drawn> nodesOfSvg(const std::string& svg) {
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  std::vector<Drawn> nodes;
  double tx = 0, ty = 0;
  int depth = 0, nodes_depth = -1;
  bool in_label = false;
  const QRegularExpression translate(R"(translate\(([-0-9.e]+),([-0-9.e]+)\) scale\(1,-1\))");
  const QRegularExpression rotate(R"(rotate\([-0-9.e]+,([-0-9.e]+),([-0-9.e]+)\))");
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      const QXmlStreamAttributes attributes = xml.attributes();
      const QString transform = attributes.value("transform").toString();
      if (depth == 2) {
        const QRegularExpressionMatch m = translate.match(transform);
        tx = m.captured(1).toDouble();
        ty = m.captured(2).toDouble();
      }
      if (xml.name() == u"g" && attributes.value("id") == u"nodes") nodes_depth = depth;
      if (nodes_depth > 0 && depth == nodes_depth + 1 && xml.name() == u"g") nodes.emplace_back();
      if (nodes_depth > 0 && depth == nodes_depth + 2 && !nodes.empty()) {
        if (xml.name() == u"text") {
          in_label = true;
        } else if (nodes.back().fill.empty()) {
          const QRegularExpressionMatch m = rotate.match(transform);
          nodes.back().x = tx + m.captured(1).toDouble();
          nodes.back().y = ty - m.captured(2).toDouble();
          nodes.back().fill = attributes.value("fill").toString().toStdString();
        }
      }
    } else if (xml.isEndElement()) {
      if (depth == nodes_depth) nodes_depth = -1;
      in_label = false;
      --depth;
    } else if (xml.isCharacters() && in_label) {
      nodes.back().label += xml.text().toString().toStdString();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return nodes;
}

std::vector<Drawn> exported(const std::string& example) {
  const fs::path svg = freshFolder() / "drawing.svg";
  const ToolRun run = velmoraExport({(fs::path(VLM_EXAMPLES_DIR) / example).string(), "-q", "-o", svg.string()});
  EXPECT_TRUE(run.succeeded()) << run.describe();
  return nodesOfSvg(readFile(svg));
}

QJsonDocument jsonOf(const std::string& example) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(readFile(fs::path(VLM_EXAMPLES_DIR) / example)), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return document;
}

// Our centres are the tool's under one scale and one shift; the fills and
// labels are the tool's.
void expectDrawnAsTheTool(const std::vector<Drawn>& ours, const std::vector<Drawn>& tools) {
  ASSERT_EQ(ours.size(), tools.size());
  ASSERT_GE(tools.size(), 2u);
  size_t far = 1;
  for (size_t i = 1; i < tools.size(); ++i)
    if (std::fabs(tools[i].x - tools[0].x) > std::fabs(tools[far].x - tools[0].x)) far = i;
  const double scale = (ours[far].x - ours[0].x) / (tools[far].x - tools[0].x);
  ASSERT_GT(scale, 0);
  double extent = 0;
  for (const Drawn& node : ours) extent = std::max({extent, std::fabs(node.x - ours[0].x), std::fabs(node.y - ours[0].y)});
  for (size_t i = 0; i < ours.size(); ++i) {
    EXPECT_NEAR(ours[i].x - ours[0].x, scale * (tools[i].x - tools[0].x), 1e-4 * extent) << "node " << i;
    EXPECT_NEAR(ours[i].y - ours[0].y, scale * (tools[i].y - tools[0].y), 1e-4 * extent) << "node " << i;
    EXPECT_EQ(ours[i].fill, tools[i].fill) << "node " << i;
    EXPECT_EQ(ours[i].label, tools[i].label) << "node " << i;
  }
}

TEST(JsonDrawing, NetworkxNodeLinkAsNetworkxDrawsIt) {
  std::vector<Drawn> tools;
  for (const QJsonValue node : jsonOf("networkx-karate.json").object()["nodes"].toArray()) {
    const QJsonObject attributes = node.toObject();
    const QJsonArray pos = attributes["pos"].toArray();
    // matplotlib's y up, on the screen down.
    tools.push_back({pos[0].toDouble(), -pos[1].toDouble(), rgbOfHex(attributes["color"].toString()),
                     attributes["label"].toString().toStdString()});
  }
  expectDrawnAsTheTool(exported("networkx-karate.json"), tools);
}

TEST(JsonDrawing, NetworkxCytoscapeDataAsCytoscapeDrawsIt) {
  std::vector<Drawn> tools;
  for (const QJsonValue node : jsonOf("networkx-florentine-cytoscape.json").object()["elements"].toObject()["nodes"].toArray()) {
    const QJsonObject position = node.toObject()["position"].toObject();
    tools.push_back({position["x"].toDouble(), position["y"].toDouble(), default_fill,
                     node.toObject()["data"].toObject()["name"].toString().toStdString()});
  }
  expectDrawnAsTheTool(exported("networkx-florentine-cytoscape.json"), tools);
}

TEST(JsonDrawing, CytoscapeCyjsAsCytoscapeDrawsIt) {
  std::vector<Drawn> tools;
  for (const QJsonValue node : jsonOf("cytoscape-yeast.cyjs").object()["elements"].toObject()["nodes"].toArray()) {
    const QJsonObject position = node.toObject()["position"].toObject();
    tools.push_back({position["x"].toDouble(), position["y"].toDouble(), default_fill,
                     node.toObject()["data"].toObject()["name"].toString().toStdString()});
  }
  expectDrawnAsTheTool(exported("cytoscape-yeast.cyjs"), tools);
}

// The style of the example, as Cytoscape.js computes it: enzymes a literal
// colour, metabolites their level mapped from 0..100 onto #d0e4f5..#08306b.
TEST(JsonDrawing, CytoscapeJsWithAStyleAsCytoscapeJsDrawsIt) {
  std::vector<Drawn> tools;
  for (const QJsonValue node : jsonOf("cytoscapejs-pathway.json").object()["elements"].toObject()["nodes"].toArray()) {
    const QJsonObject element = node.toObject();
    const QJsonObject data = element["data"].toObject();
    std::string fill = rgb(255, 204, 0);
    if (data["kind"] == QString("metabolite")) {
      const double t = data["level"].toDouble() / 100;
      auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
      fill = rgb(mix(0xd0, 0x08), mix(0xe4, 0x30), mix(0xf5, 0x6b));
    }
    tools.push_back({element["position"].toObject()["x"].toDouble(), element["position"].toObject()["y"].toDouble(),
                     fill, data["name"].toString().toStdString()});
  }
  expectDrawnAsTheTool(exported("cytoscapejs-pathway.json"), tools);
}

TEST(JsonDrawing, GraphologyAsSigmaDrawsIt) {
  std::vector<Drawn> tools;
  for (const QJsonValue node : jsonOf("graphology-sigma.json").object()["nodes"].toArray()) {
    const QJsonObject attributes = node.toObject()["attributes"].toObject();
    // sigma.js keeps larger y higher on the screen.
    tools.push_back({attributes["x"].toDouble(), -attributes["y"].toDouble(), rgbOfHex(attributes["color"].toString()),
                     attributes["label"].toString().toStdString()});
  }
  expectDrawnAsTheTool(exported("graphology-sigma.json"), tools);
}

}  // namespace
