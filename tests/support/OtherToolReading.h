#ifndef OTHERTOOLREADING_H
#define OTHERTOOLREADING_H

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingReading.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"
#include "input/drawing/GraphBuilder.h"
#include "input/graphml/GraphmlReader.h"
#include "input/drawing/PropertyKinds.h"
#include "input/xml/XmlEventReader.h"

namespace testing_support {

/// Reads a file in process as the program does, but in the file's own
/// units; the fault as "line:column: message" when it fails.
inline testing::AssertionResult readDrawing(const std::string& xml, vlm::Graph& graph,
                                            std::vector<std::string>* warnings = nullptr) {
  DrawingReader reader;
  testing::AssertionResult read = readInto(xml, graph, reader);
  if (warnings) *warnings = reader.warnings();
  return read;
}

/// The fault of a file that should be refused, as "line:column: message".
inline std::string faultOf(const std::string& xml) {
  vlm::Graph graph;
  const testing::AssertionResult read = readDrawing(xml, graph);
  return read ? std::string("read without a fault") : std::string(read.message());
}

/// One GraphML data reader alone, for what it records beside the graph.
template <typename Content>
struct DataContentReading {
  vlm::Graph graph;
  PropertyKinds kinds;
  XmlEventReader xml;
  GraphBuilder builder{graph, kinds};
  Content content{xml, builder};
  GraphmlReader reader{xml, builder, {&content}};

  testing::AssertionResult read(const std::string& text) {
    MemorySource source(text);
    if (xml.read(source, reader)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << xml.error().message;
  }
  DrawingViews& views() { return builder.views(); }
};

inline std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

inline std::string colorText(const vlm::Color& color) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.getR(), color.getG(), color.getB(), color.getA());
  return text;
}

inline std::string coordText(const vlm::Coord& c) { return numberText(c.getX()) + "," + numberText(c.getY()); }

/// A view of node n as text: a position "x,y", a size "w,h", a colour
/// "#RRGGBBAA", a glyph by name, a number, a label as it stands.
inline std::string nodeView(vlm::Graph& graph, vlm::View view, vlm::node n) {
  const char* name = vlm::viewProperty(view).name;
  switch (view) {
    case vlm::View::Layout:
      return coordText(graph.getProperty<vlm::LayoutProperty>(name)->getNodeValue(n));
    case vlm::View::Size: {
      const vlm::Size size = graph.getProperty<vlm::SizeProperty>(name)->getNodeValue(n);
      return numberText(size.getW()) + "," + numberText(size.getH());
    }
    case vlm::View::Color:
    case vlm::View::LabelColor:
    case vlm::View::BorderColor:
      return colorText(graph.getProperty<vlm::ColorProperty>(name)->getNodeValue(n));
    case vlm::View::Shape:
      return vlm::GlyphManager::getInst().glyphName(graph.getProperty<vlm::IntegerProperty>(name)->getNodeValue(n));
    case vlm::View::Label:
      return graph.getProperty<vlm::StringProperty>(name)->getNodeValue(n);
    case vlm::View::BorderWidth:
    case vlm::View::Rotation:
      return numberText(graph.getProperty<vlm::DoubleProperty>(name)->getNodeValue(n));
  }
  return "";
}

/// A view of edge e as text: bends "x,y x,y", an edge shape by name, a colour.
inline std::string edgeView(vlm::Graph& graph, vlm::View view, vlm::edge e) {
  const char* name = vlm::viewProperty(view).name;
  if (view == vlm::View::Layout) {
    std::string bends;
    for (const vlm::Coord& bend : graph.getProperty<vlm::LayoutProperty>(name)->getEdgeValue(e))
      bends += (bends.empty() ? "" : " ") + coordText(bend);
    return bends;
  }
  if (view == vlm::View::Shape)
    return vlm::GlGraphStaticData::edgeShapeName(graph.getProperty<vlm::IntegerProperty>(name)->getEdgeValue(e));
  if (view == vlm::View::Color) return colorText(graph.getProperty<vlm::ColorProperty>(name)->getEdgeValue(e));
  return "";
}

/// An expected view of the first node or edge.
struct ViewIs {
  vlm::View view;
  std::string text;
};

/// Expects each view of the first node, then each of the first edge.
inline void expectViews(vlm::Graph& graph, const std::vector<ViewIs>& node_views,
                        const std::vector<ViewIs>& edge_views = {}) {
  for (const ViewIs& expected : node_views)
    EXPECT_EQ(nodeView(graph, expected.view, vlm::node(0)), expected.text) << vlm::viewProperty(expected.view).name;
  for (const ViewIs& expected : edge_views)
    EXPECT_EQ(edgeView(graph, expected.view, vlm::edge(0)), expected.text) << vlm::viewProperty(expected.view).name;
}

/// A text and what it gives the views of its first node and its first edge.
struct ViewsCase {
  const char* name;
  std::string text;
  std::vector<ViewIs> node;
  std::vector<ViewIs> edge = {};
};

inline void PrintTo(const ViewsCase& row, std::ostream* os) { *os << row.name; }

/// A text to be refused and its fault as "line:column: message".
struct TextFault {
  const char* name;
  std::string text;
  std::string fault;
};

inline void PrintTo(const TextFault& row, std::ostream* os) { *os << row.name; }

/// A file to be refused, made of the data of its first node and edge, and
/// its fault as "line:column: message".
struct FaultCase {
  const char* name;
  std::string node_data;
  std::string edge_data;
  std::string fault;
};

inline void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }

/// A case's test name: its row's name.
template <typename Row>
std::string caseName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

}  // namespace testing_support

#endif
