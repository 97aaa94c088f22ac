// Cytoscape's SIF into the host graph: sources, interactions and targets,
// the separator told from the first line, the faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "input/sif/SifReader.h"

namespace {

using namespace testing_support;

// Each row gives a text with the labels and edges expected of it, both joined by blanks in the
// order of their making.
class Sif : public testing::TestWithParam<GraphCase> {};

TEST_P(Sif, GivesItsNodesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("sif", GetParam().text, graph));
  EXPECT_EQ(nodeLabels(graph), GetParam().nodes);
  EXPECT_EQ(edgeEnds(graph), GetParam().edges);
}

// A line makes one edge from its source to each target, so "a pp b c" gives a-b and a-c, and a
// name alone makes a node without edges. Nodes come in the order of first mention. The byte order
// mark is a literal of its own because the "a" after it would otherwise be read as part of the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, Sif,
    testing::Values(GraphCase{"BlankSeparated", "a pp b c\nb  pd   c\nd\n", "a b c d", "a-b a-c b-c"},
                    GraphCase{"TabsKeepSpacesInNames", "heat shock\tpp\tHSP 70\tp53\nlone node\n",
                              "heat shock HSP 70 p53 lone node", "heat shock-HSP 70 heat shock-p53"},
                    GraphCase{"TabsAtTheEndsOfLines", "a\tpp\tb\t\n\nc\t\n", "a b c", "a-b"},
                    GraphCase{"CrLfAndAByteOrderMark", "\xEF\xBB\xBF" "a pp b\r\nb pp a\r\n", "a b", "a-b b-a"}),
    caseName<GraphCase>);

TEST(SifReader, TheInteractionIsAnEdgeProperty) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readFrom("sif", "a pp b c\nb pd c\n", graph, &warnings));
  auto& interaction = property<vlm::StringProperty>(graph, "interaction");
  // Edge 0 is a-b and edge 1 a-c, so this checks that the second target has its line's interaction
  // too.
  EXPECT_EQ(interaction.getEdgeValue(vlm::edge(1)), "pp");
  EXPECT_EQ(interaction.getEdgeValue(vlm::edge(2)), "pd");
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

using Fault = TextFault;

class SifFault : public testing::TestWithParam<Fault> {};

TEST_P(SifFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("sif", GetParam().text), GetParam().fault); }

// A missing target is reported where it would stand, just after "c pp" at column 5. A tab that
// ends a line is passed over, but nothing between two tabs is a fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, SifFault,
    testing::Values(Fault{"InteractionWithoutTarget", "a pp b\nc pp\n", "2:5: the interaction \"pp\" has no target after it"},
                    Fault{"EmptyNameBetweenTabs", "a\tpp\tb\nc\t\tb\n", "2:3: an empty name between two tabs"}),
    caseName<Fault>);

}  // namespace
