#ifndef TABLEREADING_H
#define TABLEREADING_H

#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "input/DrawingFormats.h"
#include "input/DrawingReader.h"
#include "input/bytes/ByteSource.h"

namespace testing_support {

/// The name a node table read beside a table of edges has in faults.
inline const char* const node_table_name = "nodes.csv";

/// A table of edges, with a table of its nodes beside it when nodes is not
/// empty, read as the program reads them with --from csv (as_csv) or by
/// their content, in the file's own units: the fault as "LINE:COLUMN:
/// message", or "nodes.csv:LINE:COLUMN: message" for the node table's.
inline testing::AssertionResult readTable(const std::string& edges, const std::string& nodes, vlm::Graph& graph,
                                          std::vector<std::string>* warnings = nullptr, bool as_csv = true) {
  DrawingReader reader;
  if (as_csv) reader.setFormatChoice({formatNamed(drawingFormats(), "csv"), ""});
  MemorySource node_source(nodes);
  if (!nodes.empty()) reader.setNodeTable(node_source, node_table_name);
  testing::AssertionResult read = readInto(edges, graph, reader);
  if (warnings) *warnings = reader.warnings();
  if (read || reader.error().file.empty()) return read;
  return testing::AssertionFailure() << reader.error().file << ":" << read.message();
}

/// The value of a property of integers, reals or texts, as text.
template <typename Element>
std::string valueText(vlm::PropertyInterface* property, Element element) {
  auto value = [element](auto* typed) {
    if constexpr (std::is_same_v<Element, vlm::node>)
      return typed->getNodeValue(element);
    else
      return typed->getEdgeValue(element);
  };
  if (auto* integers = dynamic_cast<vlm::IntegerProperty*>(property)) return std::to_string(value(integers));
  if (auto* reals = dynamic_cast<vlm::DoubleProperty*>(property)) return numberText(value(reals));
  if (auto* texts = dynamic_cast<vlm::StringProperty*>(property)) return value(texts);
  return "?";
}

/// The graph as text: the nodes' labels in their order, the edges by the
/// labels of their ends, then each property ("nodes.group" or
/// "edges.weight") with its class and its values: "a b c | a>b b>c |
/// edges.weight (DoubleProperty): 1.5 2".
inline std::string graphText(vlm::Graph& graph, const std::vector<std::string>& properties = {}) {
  auto* labels = graph.getProperty<vlm::StringProperty>("viewLabel");
  auto label = [labels](vlm::node n) { return labels ? labels->getNodeValue(n) : std::to_string(n.id); };
  std::string text;
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) text += (i ? " " : "") + label(vlm::node(i));
  text += " |";
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    text += " " + label(ends.first) + ">" + label(ends.second);
  }
  for (const std::string& named : properties) {
    const bool of_nodes = named.rfind("nodes.", 0) == 0;
    vlm::PropertyInterface* property = graph.getProperty(named.substr(named.find('.') + 1));
    text += " | " + named;
    if (!property) {
      text += " none";
      continue;
    }
    text += std::string(" (") + property->getTypename() + "):";
    const uint32_t count = of_nodes ? graph.numberOfNodes() : graph.numberOfEdges();
    for (uint32_t i = 0; i < count; ++i)
      text += " " + (of_nodes ? valueText(property, vlm::node(i)) : valueText(property, vlm::edge(i)));
  }
  return text;
}

}  // namespace testing_support

#endif
