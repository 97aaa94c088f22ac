// LEDA graphs into the host graph: nodes and their labels, edges and their
// information, the faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "PlainJudgeReading.h"
#include "input/leda/LedaReader.h"

namespace {

using namespace testing_support;

std::string leda(const std::string& types, const std::string& rest) { return "LEDA.GRAPH\n" + types + "\n" + rest; }

class Leda : public testing::TestWithParam<GraphCase> {};

// Both expectations compare one joined string: labels in node order, ends in edge order. A label
// with a space in it is not set apart, so the nodes "a", "b c" and "d" read "a b c d".
TEST_P(Leda, GivesItsNodesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("leda", GetParam().text, graph));
  EXPECT_EQ(nodeLabels(graph), GetParam().nodes);
  EXPECT_EQ(edgeEnds(graph), GetParam().edges);
}

// Kept as a named list because the comparison with networkx at the end writes out the same cases.
// A node with empty information is labelled by its number counted from 1, so two empty ones before
// "x" give "1 2 x". An edge keeps the order of its line even in an undirected graph: "2 1 0" over
// p and q gives "q-p".
const std::vector<GraphCase> leda_graphs = {
    GraphCase{"AsIgraphWritesIt",
                  leda("string\ndouble", "-2\n# Vertices\n3\n|{a}|\n|{b c}|\n|{d}|\n# Edges\n3\n1 2 0 |{1.5}|\n1 3 0 |{3}|\n2 3 0 |{2}|\n"),
                  "a b c d", "a-b c a-d b c-d"},
        GraphCase{"EmptyLabelsAreNumbers", leda("void\nvoid", "-1\n3\n|{}|\n|{}|\n|{x}|\n2\n1 2 0 |{}|\n2 3 0 |{}|\n"),
                  "1 2 x", "1-2 2-x"},
        GraphCase{"BlankLinesCommentsAndIndent",
                  "# made by hand\n\nLEDA.GRAPH\n string\n int\n\n -1\n 2\n |{p}|\n |{q}|\n 1\n 2 1 0 |{7}|\n", "p q", "q-p"},
        GraphCase{"NoNodes", leda("void\nvoid", "-2\n0\n0\n"), "", ""}};

INSTANTIATE_TEST_SUITE_P(Forms, Leda, testing::ValuesIn(leda_graphs), caseName<GraphCase>);

TEST(LedaReader, EdgeInformationIsAWeightOrALabel) {
  vlm::Graph weights, labels;
  ASSERT_TRUE(readFrom("leda", leda("string\nint", "-1\n2\n|{a}|\n|{b}|\n1\n1 2 0 |{-4}|\n"), weights));
  EXPECT_EQ(property<vlm::IntegerProperty>(weights, "weight").getEdgeValue(vlm::edge(0)), -4);
  ASSERT_TRUE(readFrom("leda", leda("void\nstring", "-1\n2\n|{}|\n|{}|\n1\n1 2 0 |{likes it}|\n"), labels));
  EXPECT_EQ(property<vlm::StringProperty>(labels, "label").getEdgeValue(vlm::edge(0)), "likes it");
}

TEST(LedaReader, TheDirectionIsTheHeaders) {
  EXPECT_EQ(directionFrom("leda", leda("void\nvoid", "-1\n0\n0\n")), "directed");
  EXPECT_EQ(directionFrom("leda", leda("void\nvoid", "-2\n0\n0\n")), "undirected");
}

TEST(LedaReader, IsToldByItsBanner) {
  // A byte order mark, comment lines and blank lines may precede the banner.
  for (const char* head : {"LEDA.GRAPH\nstring", "# comment\n\nLEDA.GRAPH", "\xEF\xBB\xBF" "LEDA.GRAPH"})
    EXPECT_TRUE(LedaReader::startsFile(head)) << head;
  // The banner counts only in capitals, in full and outside a comment.
  for (const char* head : {"leda.graph", "# LEDA.GRAPH", "LEDA", "GRAPH"}) EXPECT_FALSE(LedaReader::startsFile(head)) << head;
}

using Fault = TextFault;

class LedaFault : public testing::TestWithParam<Fault> {};

// The whole text is compared, LINE:COLUMN included, both counted from 1; rewording a message in
// the reader means changing it here too.
TEST_P(LedaFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("leda", GetParam().text), GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Faults, LedaFault,
    testing::Values(
        Fault{"DirectionOfNoKind", leda("void\nvoid", "1\n"),
              "4:1: expected -1 for a directed graph or -2 for an undirected one, not \"1\""},
        Fault{"NodeCountNotANumber", leda("void\nvoid", "-1\nthree\n"), "5:1: expected the number of nodes, not \"three\""},
        Fault{"NodeWithoutBraces", leda("void\nvoid", "-1\n1\nx\n"), "6:1: expected information in \"|{\" and \"}|\", not \"x\""},
        Fault{"TextAfterTheInformation", leda("void\nvoid", "-1\n1\n|{x}| y\n"), "6:6: unexpected text after the information"},
        Fault{"FewerNodesThanCounted", leda("void\nvoid", "-1\n3\n|{}|\n"), "5:1: the graph has 3 nodes, but the file ends after 1"},
        Fault{"EdgeLineShort", leda("void\nvoid", "-1\n1\n|{}|\n1\n1 1\n"), "8:4: an edge's line is \"SOURCE TARGET REVERSAL |{INFO}|\""},
        Fault{"EdgeEndBeyondTheNodes", leda("void\nvoid", "-1\n2\n|{}|\n|{}|\n1\n1 3 0 |{}|\n"),
              "9:3: expected the number of a node, from 1 to 2, not \"3\""},
        Fault{"WeightNotANumber", leda("void\ndouble", "-1\n1\n|{}|\n1\n1 1 0 |{x}|\n"),
              "8:9: the value \"x\" of \"weight\": expected a number"},
        Fault{"FewerEdgesThanCounted", leda("void\nvoid", "-1\n1\n|{}|\n5\n1 1 0 |{}|\n"),
              "7:1: the graph has 5 edges, but the file ends after 1"},
        Fault{"ALineAfterTheEdges", leda("void\nvoid", "-1\n1\n|{}|\n1\n1 1 0 |{}|\n1 1 0 |{}|\n"),
              "9:1: a line after the graph's 1 edges"},
        Fault{"CountFarBeyondTheFile", leda("void\nvoid", "-1\n4000000000\n|{}|\n"),
              "5:1: the graph has 4000000000 nodes, but the file ends after 1"}),
    caseName<Fault>);

// Every file above that networkx reads, and the examples.
TEST(LedaReader, ReadsWhatNetworkxReads) {
  const std::vector<std::string> files = judgedFiles(freshFolder("leda"), ".gw", leda_graphs);
  const PlainComparison comparison = compareWithPlainJudges("leda", files);
  // Without a judge to compare with, the test is skipped with the reason instead of failing.
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // The lower bound keeps the test from passing when hardly any file was really compared.
  EXPECT_GE(comparison.compared, 3u) << "the files are read by a tool";
}

}  // namespace
