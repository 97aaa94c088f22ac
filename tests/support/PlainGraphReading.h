#ifndef PLAINGRAPHREADING_H
#define PLAINGRAPHREADING_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "input/DrawingReader.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/GraphBuilder.h"

namespace testing_support {

/// Reads a text with one reader, as the program reads a file of its
/// format, in the file's own units; the fault as "line:column: message".
/// The warnings are those but the one of a file without node positions.
template <typename Reader>
testing::AssertionResult readAs(const std::string& text, vlm::Graph& graph,
                                std::vector<std::string>* warnings = nullptr) {
  DrawingReader reader;
  FitOptions as_read;
  as_read.automatic = false;
  reader.setFit(as_read);
  const bool read = reader.build(graph, [&](GraphBuilder& builder, InputError& error) {
    MemorySource source(text);
    return Reader(builder).read(source, error);
  });
  if (warnings) *warnings = warningsBesidesNoPositions(reader);
  if (read) return testing::AssertionSuccess();
  return testing::AssertionFailure() << reader.error().position.line << ":" << reader.error().position.column << ": "
                                     << reader.error().message;
}

/// The same for an XML format, whose reader the file's root element chooses.
template <typename Reader>
testing::AssertionResult readXmlAs(const std::string& text, vlm::Graph& graph,
                                   std::vector<std::string>* warnings = nullptr) {
  DrawingReader reader;
  FitOptions as_read;
  as_read.automatic = false;
  reader.setFit(as_read);
  static const DrawingFormat format = xmlFormat<Reader>("format", "format", "root");
  MemorySource source(text);
  const bool read = reader.read(source, graph, DrawingFormats{&format, 1});
  if (warnings) *warnings = warningsBesidesNoPositions(reader);
  if (read) return testing::AssertionSuccess();
  return testing::AssertionFailure() << reader.error().position.line << ":" << reader.error().position.column << ": "
                                     << reader.error().message;
}

/// The fault of a text that should be refused, as "line:column: message".
template <typename Reader>
std::string faultAs(const std::string& text) {
  vlm::Graph graph;
  const testing::AssertionResult read = readAs<Reader>(text, graph);
  return read ? std::string("read without a fault") : std::string(read.message());
}

template <typename Reader>
std::string xmlFaultAs(const std::string& text) {
  vlm::Graph graph;
  const testing::AssertionResult read = readXmlAs<Reader>(text, graph);
  return read ? std::string("read without a fault") : std::string(read.message());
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

}  // namespace testing_support

#endif
