#ifndef PLAINGRAPHREADING_H
#define PLAINGRAPHREADING_H

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "input/DrawingFormats.h"
#include "input/DrawingReader.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/DrawingViews.h"

namespace testing_support {

/// Reads a text in the format --from calls from_name, as the program reads
/// it, in the file's own units; the fault as "line:column: message". The
/// warnings are those but the one of a file without node positions.
inline testing::AssertionResult readFrom(const std::string& from_name, const std::string& text, vlm::Graph& graph,
                                         std::vector<std::string>* warnings = nullptr) {
  const DrawingFormat* format = formatNamed(drawingFormats(), from_name);
  if (!format) return testing::AssertionFailure() << "no format is named " << from_name;
  DrawingReader reader;
  reader.setFormatChoice({format, ""});
  const testing::AssertionResult read = readInto(text, graph, reader);
  if (warnings) *warnings = warningsBesidesNoPositions(reader);
  return read;
}

/// The fault of a text that should be refused, as "line:column: message".
inline std::string faultFrom(const std::string& from_name, const std::string& text) {
  vlm::Graph graph;
  const testing::AssertionResult read = readFrom(from_name, text, graph);
  return read ? std::string("read without a fault") : std::string(read.message());
}

/// Whether the edges of a text read in the format named have a direction,
/// as the reading leaves the hints before the fit: "directed",
/// "undirected", or "unset" where the file does not say.
inline std::string directionFrom(const std::string& from_name, const std::string& text) {
  std::string direction = "not read";
  vlm::Graph graph;
  DrawingReader reader;
  reader.setFormatChoice({formatNamed(drawingFormats(), from_name), ""});
  reader.setStepBeforeFit([&direction](DrawingViews& views, std::vector<std::string>&) {
    const std::optional<bool> directed = views.hints().edges_directed;
    direction = !directed ? "unset" : *directed ? "directed" : "undirected";
  });
  const testing::AssertionResult read = readInto(text, graph, reader);
  return read ? direction : std::string(read.message());
}

/// The nodes by their labels, "a b c", and the edges by their ends' labels, "a-b b-c".
inline std::string nodeLabels(vlm::Graph& graph) {
  std::string listed;
  auto* labels = graph.getProperty<vlm::StringProperty>("viewLabel");
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    listed += (i ? " " : "") + (labels ? labels->getNodeValue(vlm::node(i)) : std::to_string(i));
  return listed;
}

inline std::string edgeEnds(vlm::Graph& graph) {
  std::string listed;
  auto* labels = graph.getProperty<vlm::StringProperty>("viewLabel");
  auto name = [&](vlm::node n) { return labels ? labels->getNodeValue(n) : std::to_string(n.id); };
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    listed += (i ? " " : "") + name(ends.first) + "-" + name(ends.second);
  }
  return listed;
}

/// A text, the nodes and the edges it gives.
struct GraphCase {
  const char* name;
  std::string text;
  std::string nodes;
  std::string edges;
};

inline void PrintTo(const GraphCase& row, std::ostream* os) { *os << row.name; }

/// Expects the text read in the format named to give the row's nodes and edges.
inline void expectGraph(const std::string& from_name, const GraphCase& row) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom(from_name, row.text, graph));
  EXPECT_EQ(nodeLabels(graph), row.nodes);
  EXPECT_EQ(edgeEnds(graph), row.edges);
}

}  // namespace testing_support

#endif
