// Edge lists and adjacency lists into the host graph: the nodes in the
// order they are named, the edges with their data, the faults with their
// places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "PlainJudgeReading.h"
#include "input/edgelist/AdjacencyListReader.h"
#include "input/edgelist/EdgeListReader.h"
#include "input/edgelist/LglReader.h"
#include "input/edgelist/MultilineAdjacencyListReader.h"

namespace {

using namespace testing_support;

// An empty fixture for each format keeps its table apart, so that the same suite label "Forms" can
// be used again below.
class EdgeList : public testing::TestWithParam<GraphCase> {};

// The format is named outright instead of being told from the text, since a line such as "a b"
// could belong to several of these formats.
TEST_P(EdgeList, GivesItsNodesAndEdges) { expectGraph("edgelist", GetParam()); }

// Nodes are listed in the order the text first names them: 10-3, 3-7, 7-10 gives "10 3 7". The
// bipartite row keeps the two columns apart, so "1 1" is an edge between two nodes both labelled
// 1, and three edges give four nodes. Repeated edges are kept and not merged. The table is used
// again by the comparisons with networkx and igraph at the end, so a row added here is also given
// to them.
const std::vector<GraphCase> edge_lists = {
    GraphCase{"SnapWithCommentsAndTabs",
                  "# Directed graph (each unordered pair of nodes is saved once): web.txt\n# Nodes: 3 Edges: 3\n"
                  "# FromNodeId\tToNodeId\n10\t3\n3\t7\n7\t10\n",
                  "10 3 7", "10-3 3-7 7-10"},
        GraphCase{"KonectWithWeightsAndTimes", "% asym positive\n% 3 3 3\n1 2 1 946684800\n2 3 4 946684801\n", "1 2 3",
                  "1-2 2-3"},
        GraphCase{"KonectBipartiteSetsApart", "% bip unweighted\n% 3 2 2\n1 1\n1 2\n2 1\n", "1 1 2 2", "1-1 1-2 2-1"},
        GraphCase{"IgraphNumbersFromZero", "0 1\n0 2\n2 1\n", "0 1 2", "0-1 0-2 2-1"},
        GraphCase{"NcolNamesAndWeights", "alpha beta 1.5\nbeta gamma\ngamma alpha 2\n", "alpha beta gamma",
                  "alpha-beta beta-gamma gamma-alpha"},
        GraphCase{"NetworkxDicts", "a b {'weight': 3}\nb c {}\n", "a b c", "a-b b-c"},
        GraphCase{"ALoneNodeOnItsLine", "a b\nc\n", "a b c", "a-b"},
        GraphCase{"SelfLoopsAndRepeatedEdges", "a a\na b\na b\n", "a b", "a-a a-b a-b"},
        GraphCase{"BlankLinesCrLfAndIndent", "\r\n  a  b \r\n\r\n\tb\tc\r\n", "a b c", "a-b b-c"},
        GraphCase{"AByteOrderMark", "\xEF\xBB\xBF" "a b\n", "a b", "a-b"},
        GraphCase{"NamesBeyondAscii", "\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1\n", "\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1",
                  "\xC3\xA9t\xC3\xA9-\xE6\x9D\xB1"},
        GraphCase{"NoLineBreakAtTheEnd", "a b", "a b", "a-b"}};

INSTANTIATE_TEST_SUITE_P(Forms, EdgeList, testing::ValuesIn(edge_lists), caseName<GraphCase>);

// Covers both ways an edge carries data: by column after a KONECT head line, where the third is
// the weight and the fourth the time, and by a Python dict.
TEST(EdgeListData, ColumnsAndDictsAreProperties) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readFrom("edgelist", "% sym weighted\n1 2 0.5 17\n2 3 -2 18\n", graph, &warnings));
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(1)), -2.0);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "time").getEdgeValue(vlm::edge(0)), 17.0);
  // The streamed message is evaluated only when the check fails, that is when there is a first
  // warning, so front() is not called on an empty vector.
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  vlm::Graph dicts;
  ASSERT_TRUE(readFrom("edgelist", 
      "a b {'weight': 3, 'name': 'it\\'s \\u00e9', 'on': True, 'ratio': 1e-05, 'color': 'red'}\n"
      "b c {'weight': 4, 'path': [1, 2], 'none': None}\n",
      dicts, &warnings));
  EXPECT_EQ(property<vlm::IntegerProperty>(dicts, "weight").getEdgeValue(vlm::edge(1)), 4);
  EXPECT_EQ(property<vlm::StringProperty>(dicts, "name").getEdgeValue(vlm::edge(0)), "it's \xC3\xA9");
  EXPECT_EQ(property<vlm::IntegerProperty>(dicts, "on").getEdgeValue(vlm::edge(0)), 1);
  EXPECT_EQ(property<vlm::DoubleProperty>(dicts, "ratio").getEdgeValue(vlm::edge(0)), 1e-05);
  // The key 'color' goes to the colour view, with full opacity added to the named red.
  EXPECT_EQ(edgeView(dicts, vlm::View::Color, vlm::edge(0)), "#FF0000FF");
  // The two values are the list and the None. Only the first is quoted with its place, column 27,
  // where its bracket opens.
  EXPECT_EQ(warnings, (std::vector<std::string>{"2 values that no property holds passed over, the first \"[1, 2]\" "
                                                "of \"path\" at 2:27: it is a container"}));
}

TEST(EdgeListData, ColumnsBeyondTheNamedOnesArePassedOver) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  // Without the KONECT head line the fourth column is not taken as a time. The warning counts
  // columns, not values: 2, 4 and 5 are three values passed over, but they stand in only two
  // columns, the fourth and the fifth.
  ASSERT_TRUE(readFrom("edgelist", "a b 1 2\nb c 3 4 5\n", graph, &warnings));
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "2 columns after the named ones passed over, the first \"2\" at 1:7"}));
}

using Fault = TextFault;

class EdgeListFault : public testing::TestWithParam<Fault> {};

// The whole message is compared, place included, so a change of wording in the reader has to be
// made in these rows too.
TEST_P(EdgeListFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("edgelist", GetParam().text), GetParam().fault); }

// The place is where reading could not go on, not always where the value starts: "heavy" is
// refused at its first letter, but "1.5kg" at column 8, the k after the number. An unclosed string
// is reported at its opening quote, an unclosed dict at the end of its line. Columns count
// characters: in the last row x is the 5th character though it is the 8th byte.
INSTANTIATE_TEST_SUITE_P(
    Faults, EdgeListFault,
    testing::Values(
        Fault{"WeightNotANumber", "a b 1\nb c heavy\n",
              "2:5: the value \"heavy\" of \"weight\": expected a number"},
        Fault{"WeightWithTextAfterIt", "a b 1.5kg\n",
              "1:8: the value \"1.5kg\" of \"weight\": unexpected text after the value"},
        Fault{"WeightBeyondDouble", "a b 1e999\n", "1:5: the value \"1e999\" of \"weight\": the number is out of range"},
        Fault{"DictNotClosed", "a b {'weight': 3\n", "1:17: expected \",\" or \"}\" after the value"},
        Fault{"DictKeyWithoutQuotes", "a b {weight: 3}\n", "1:6: expected a key in quotes"},
        Fault{"DictStringNotClosed", "a b {'name': 'x}\n", "1:14: the string has no closing quote"},
        Fault{"DictValueOfNoKind", "a b {'w': nothing}\n",
              "1:11: expected a value: a number, a string, True, False or None"},
        Fault{"ColumnsCountCharacters", "\xC3\xA9 \xE6\x9D\xB1 x\n", "1:5: the value \"x\" of \"weight\": expected a number"}),
    caseName<Fault>);

class AdjacencyList : public testing::TestWithParam<GraphCase> {};

TEST_P(AdjacencyList, GivesItsNodesAndEdges) { expectGraph("adjlist", GetParam()); }

// The first name on a line is joined to each name after it, so "a b c" gives a-b and a-c, and "d"
// alone gives a node without edges. A mark within a line ends it: in "a b # and c" the c is no
// neighbour, and the edge c-a comes from the next line.
const std::vector<GraphCase> adjacency_lists = {
    GraphCase{"AsNetworkxWritesIt", "#/usr/bin/prog\n# GMT date\n# \na b c\nb c\nc\nd\n", "a b c d",
                              "a-b a-c b-c"},
                    GraphCase{"CommentsAfterTheNames", "a b # and c\nc a\n", "a b c", "a-b c-a"}};

INSTANTIATE_TEST_SUITE_P(Forms, AdjacencyList, testing::ValuesIn(adjacency_lists), caseName<GraphCase>);

class MultilineAdjacencyList : public testing::TestWithParam<GraphCase> {};

TEST_P(MultilineAdjacencyList, GivesItsNodesAndEdges) { expectGraph("multiline-adjlist", GetParam()); }

// The count after a node says how many of the following lines are its neighbours, and only that
// tells a neighbour's line from the next node's. After "a 2" the lines b and c are used up, so "b
// 1" starts a node of its own.
const std::vector<GraphCase> multiline_lists = {
    GraphCase{"AsNetworkxWritesIt", "# comment\na 2\nb {'weight': 1}\nc {}\nb 1\nc {}\nc 0\nd 0\n",
                              "a b c d", "a-b a-c b-c"},
                    GraphCase{"NeighboursWithoutData", "a 1\nb\n", "a b", "a-b"}};

INSTANTIATE_TEST_SUITE_P(Forms, MultilineAdjacencyList, testing::ValuesIn(multiline_lists), caseName<GraphCase>);

class MultilineFault : public testing::TestWithParam<Fault> {};

TEST_P(MultilineFault, IsRefusedAtItsPlace) {
  EXPECT_EQ(faultFrom("multiline-adjlist", GetParam().text), GetParam().fault);
}

// A list that ends too early is reported at the count that promised more, 1:3, and not at the end
// of the file. The blank line there is not counted as a neighbour, hence "after 1".
INSTANTIATE_TEST_SUITE_P(
    Faults, MultilineFault,
    testing::Values(
        Fault{"CountNotANumber", "a two\n", "1:3: the number of the node's neighbours \"two\" is no whole number"},
        Fault{"NodeWithoutCount", "a\n", "1:2: expected a node and the number of its neighbours, and nothing after them"},
        Fault{"FewerNeighboursThanCounted", "a 3\nb {}\n\n", "1:3: the node \"a\" has 3 neighbours, but the file ends after 1"},
        Fault{"BadData", "a 1\nb {'w' 1}\n", "2:8: expected \":\" after the key"}),
    caseName<Fault>);

class Lgl : public testing::TestWithParam<GraphCase> {};

TEST_P(Lgl, GivesItsNodesAndEdges) { expectGraph("lgl", GetParam()); }

// A line with the mark names a node, and the lines below it are that node's neighbours, each with
// an optional weight. The node d has none and is still made. The blank after the mark may be
// missing.
const std::vector<GraphCase> lgl_lists = {
    GraphCase{"AsIgraphWritesIt", "# a\nb 1.5\nc 2\n# b\nc 1\n# d\n", "a b c d",
                                                   "a-b a-c b-c"},
                                         GraphCase{"WithoutWeightsOrABlank", "#a\nb\n", "a b", "a-b"}};

INSTANTIATE_TEST_SUITE_P(Forms, Lgl, testing::ValuesIn(lgl_lists), caseName<GraphCase>);

class LglFault : public testing::TestWithParam<Fault> {};

TEST_P(LglFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("lgl", GetParam().text), GetParam().fault); }

// Something missing is placed just after what was read: the lone mark is at column 1, so its fault
// is at 1:2. Something too many is placed at its own start, as b at 1:5.
INSTANTIATE_TEST_SUITE_P(
    Faults, LglFault,
    testing::Values(Fault{"NeighbourFirst", "b\n# a\n", "1:1: a neighbour before any line \"# NODE\" names its node"},
                    Fault{"TwoNamesAfterTheMark", "# a b\n", "1:5: a line \"# NODE\" names one node, and nothing after it"},
                    Fault{"MarkWithoutAName", "#\n", "1:2: a line \"# NODE\" names one node, and nothing after it"},
                    Fault{"WeightNotANumber", "# a\nb x\n", "2:3: the value \"x\" of \"weight\": expected a number"}),
    caseName<Fault>);

// Only the head of the file counts: the same words after the first edge leave the direction unset.
// Formats without such a head, ncol and adjlist here, stay unset too.
TEST(EdgeListReader, TheDirectionIsWhatSnapOrKonectSays) {
  EXPECT_EQ(directionFrom("edgelist", "# Directed graph: a.txt\n1 2\n"), "directed");
  EXPECT_EQ(directionFrom("edgelist", "# Undirected graph: a.txt\n1 2\n"), "undirected");
  EXPECT_EQ(directionFrom("edgelist", "% asym unweighted\n1 2\n"), "directed");
  EXPECT_EQ(directionFrom("edgelist", "% sym unweighted\n1 2\n"), "undirected");
  EXPECT_EQ(directionFrom("edgelist", "1 2\n# Directed graph\n"), "unset");
  EXPECT_EQ(directionFrom("ncol", "a b 1\n"), "unset");
  EXPECT_EQ(directionFrom("adjlist", "a b\n"), "unset");
}

TEST(EdgeListReader, IsToldBySnapsAndKonectsFirstLine) {
  // Some of these heads end without a line break, so a first line must be recognised even when the
  // text stops there.
  for (const char* head : {"# Directed graph (each unordered pair of nodes is saved once): web-Google.txt\n0\t1",
                           "# Undirected graph: roadNet-CA.txt", "% sym unweighted\n1 2", "% asym positive",
                           "% bip unweighted"})
    EXPECT_TRUE(EdgeListReader::startsFile(head)) << head;
  // The near misses fix how strict the check is: "% sym" lacks the second word, "% symmetric" only
  // begins like a known one, and a Matrix Market file also opens with a percent sign.
  for (const char* head : {"0 1\n", "# Nodes: 3", "% sym", "% symmetric unweighted", "%%MatrixMarket matrix", "a b"})
    EXPECT_FALSE(EdgeListReader::startsFile(head)) << head;
}

// Every file above that networkx or igraph reads, and the examples.
TEST(EdgeListReader, ReadsWhatNetworkxAndIgraphRead) {
  // The same texts are given to other tools and the results compared, which guards against a table
  // that merely repeats the reader's own mistake.
  const std::vector<std::string> files = judgedFiles(freshFolder("edgelist"), ".edgelist", edge_lists);
  const PlainComparison comparison = compareWithPlainJudges("edgelist", files);
  // Where no judge could be run the test is skipped with the reason, so a machine without these
  // tools does not fail.
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // The lower bound keeps the test from passing when the tools refuse nearly everything and little
  // is compared; the table alone has twelve rows.
  EXPECT_GE(comparison.compared, 10u) << "the files are read by a tool";
}

// Every file above that igraph reads, and the examples.
TEST(EdgeListReader, ReadsAsNcolWhatIgraphReads) {
  // The edge list table again under another extension. The bound is lower here, 8 instead of 10,
  // so fewer of the files need to be readable as ncol.
  const std::vector<std::string> files = judgedFiles(freshFolder("ncol"), ".ncol", edge_lists);
  const PlainComparison comparison = compareWithPlainJudges("ncol", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  EXPECT_GE(comparison.compared, 8u) << "the files are read by a tool";
}

// Every file above that networkx reads, and the examples.
TEST(AdjacencyListReader, ReadsWhatNetworkxReads) {
  const std::vector<std::string> files = judgedFiles(freshFolder("adjlist"), ".adjlist", adjacency_lists);
  const PlainComparison comparison = compareWithPlainJudges("adjlist", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // The table has two rows, so the bound is met by them alone if networkx reads both; the same
  // holds for the two tests below.
  EXPECT_GE(comparison.compared, 2u) << "the files are read by a tool";
}

// Every file above that networkx reads, and the examples.
TEST(MultilineAdjacencyListReader, ReadsWhatNetworkxReads) {
  const std::vector<std::string> files = judgedFiles(freshFolder("multiline"), ".multiline_adjlist", multiline_lists);
  const PlainComparison comparison = compareWithPlainJudges("multiline-adjlist", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  EXPECT_GE(comparison.compared, 2u) << "the files are read by a tool";
}

// Every file above that igraph reads, and the examples.
TEST(LglReader, ReadsWhatIgraphReads) {
  const std::vector<std::string> files = judgedFiles(freshFolder("lgl"), ".lgl", lgl_lists);
  const PlainComparison comparison = compareWithPlainJudges("lgl", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  EXPECT_GE(comparison.compared, 2u) << "the files are read by a tool";
}

}  // namespace
