// UCINET DL files into the host graph: the header in each form it is
// written, full matrices, edge lists and node lists with labels listed,
// embedded or left out, the faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "PlainJudgeReading.h"
#include "input/ucinet/UcinetDlReader.h"

namespace {

using namespace testing_support;

class UcinetDl : public testing::TestWithParam<GraphCase> {};

TEST_P(UcinetDl, GivesItsNodesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("dl", GetParam().text, graph));
  EXPECT_EQ(nodeLabels(graph), GetParam().nodes);
  EXPECT_EQ(edgeEnds(graph), GetParam().edges);
}

const std::vector<GraphCase> dl_files = {
    GraphCase{"FullMatrixWithLabelsListed",
                  "dl n=3\nformat = fullmatrix\nlabels:\nann,bob,\"cy d\"\ndata:\n0 1 0\n0 0 1\n1 0 0\n", "ann bob cy d",
                  "ann-bob bob-cy d cy d-ann"},
        GraphCase{"DlAloneOnItsLineAsGephiWritesIt",
                  "dl\nformat = fullmatrix\nn = 3\nlabels embedded\ndata:\n a b c\na 0 1.5 0\nb 0 0 0\nc 2 0 0\n", "a b c",
                  "a-b c-a"},
        GraphCase{"FullMatrixWithoutLabelsRunningOverLines", "DL N=3 FORMAT=FULLMATRIX DATA:\n0 1 0 0\n0 1\n0 0 0\n",
                  "1 2 3", "1-2 2-3"},
        GraphCase{"EdgeListOfLabels", "DL N=4\nFORMAT = EDGELIST1\nLABELS EMBEDDED\nDATA:\nx y 2\ny z\n", "x y z 4",
                  "x-y y-z"},
        GraphCase{"EdgeListOfNumbersWithLabelsListed",
                  "dl n=3 format=edgelist1\nlabels:\np q r\ndata:\n1 3\n3 2 0.5\n", "p q r", "p-r r-q"},
        GraphCase{"NodeList", "dl n = 4, format = nodelist1\nlabels embedded:\ndata:\na b c\nb c\nd\n", "a b c d",
                  "a-b a-c b-c"},
        GraphCase{"NodeListOfNumbers", "dl n=3 format=nodelist1\ndata:\n1 2 3\n3 1\n", "1 2 3", "1-2 1-3 3-1"},
        GraphCase{"LabelsOnSeveralLines", "dl n=4\nlabels:\na b\nc\nd\ndata:\n0 0 0 1\n0 0 0 0\n0 0 0 0\n0 0 0 0\n",
                  "a b c d", "a-d"},
        GraphCase{"RowAndColumnLabelsOfOneMode",
                  "dl n=2\nrow labels:\na b\ncolumn labels:\na b\ndata:\n0 1\n0 0\n", "a b", "a-b"}};

INSTANTIATE_TEST_SUITE_P(Forms, UcinetDl, testing::ValuesIn(dl_files), caseName<GraphCase>);

TEST(UcinetDlReader, MatrixNumbersAreWeights) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("dl", "dl n=2\ndata:\n0 2.5\n-1 0\n", graph));
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 2.5);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(1)), -1.0);
}

TEST(UcinetDlReader, ItsTiesAreDirected) { EXPECT_EQ(directionFrom("dl", "dl n=2\ndata:\n0 1\n0 0\n"), "directed"); }

TEST(UcinetDlReader, IsToldByItsFirstWord) {
  for (const char* head : {"dl n=3", "DL\nformat", "  \n\tDl N = 3", "\xEF\xBB\xBF" "dl", "dl,n=3"})
    EXPECT_TRUE(UcinetDlReader::startsFile(head)) << head;
  for (const char* head : {"dlx", "d l", "# dl", "data:"}) EXPECT_FALSE(UcinetDlReader::startsFile(head)) << head;
}

using Fault = TextFault;

class UcinetDlFault : public testing::TestWithParam<Fault> {};

TEST_P(UcinetDlFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("dl", GetParam().text), GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Faults, UcinetDlFault,
    testing::Values(
        Fault{"UnknownSetting", "dl n=3 size=4\n", "1:8: expected N =, FORMAT =, LABELS or DATA: in the header, not \"size\""},
        Fault{"SettingWithoutValue", "dl n\n", "1:5: expected \"=\" and a value after \"n\""},
        Fault{"CountNotANumber", "dl n=three\n", "1:6: the value of \"n\", \"three\", is no whole number"},
        Fault{"FormatNotRead", "dl n=3 format=lowerhalf\n",
              "1:15: the format \"lowerhalf\" is not read: fullmatrix, edgelist1 and nodelist1 are"},
        Fault{"TwoModes", "dl nr=2, nc=3\n", "1:4: a two-mode DL (NR =, NC =) is not read"},
        Fault{"LabelsBeforeTheCount", "dl\nlabels:\na b\n", "2:7: the labels come before N =, which says how many there are"},
        Fault{"LabelTwice", "dl n=3\nlabels:\na b a\n", "3:5: a second node labelled \"a\""},
        Fault{"QuoteNotClosed", "dl n=2\nlabels:\n\"a b\n", "3:1: the text in quotes has no closing quote on its line"},
        Fault{"NoCount", "dl\ndata:\n", "2:1: the header has no N ="},
        Fault{"NoData", "dl n=2\n", "2:1: the file ends before the header's DATA:"},
        Fault{"MatrixNumberNotANumber", "dl n=2\ndata:\n0 1\nx 0\n", "4:1: the number \"x\": expected a number"},
        Fault{"MatrixRowsBeyond", "dl n=1\ndata:\n0\n1\n", "4:1: the matrix holds more than its 1 rows of 1 numbers"},
        Fault{"MatrixRowsShort", "dl n=2\ndata:\n0 1\n", "4:1: the matrix ends before its 2 rows of 2 numbers are given"},
        Fault{"RowLabelOfNoColumn", "dl n=2\nlabels embedded\ndata:\na b\nc 0 1\n", "5:1: the row's label \"c\" is no column's"},
        Fault{"EdgeNumberBeyondTheNodes", "dl n=2 format=edgelist1\ndata:\n1 3\n",
              "3:3: expected the number of a node, from 1 to 2, not \"3\""},
        Fault{"EdgeLabelsBeyondTheCount", "dl n=2 format=edgelist1\nlabels embedded\ndata:\na b\nb c\n",
              "5:3: the label \"c\" is beyond the network's 2 nodes"},
        Fault{"EdgeLineTooLong", "dl n=3 format=edgelist1\ndata:\n1 2 1 3\n", "3:7: a line of an edge list is \"FROM TO [WEIGHT]\""},
        Fault{"WeightNotANumber", "dl n=3 format=edgelist1\ndata:\n1 2 x\n",
              "3:5: the value \"x\" of \"weight\": expected a number"},
        Fault{"CountFarBeyondTheFile", "dl n=2000000000 format=edgelist1\ndata:\n1 2\n",
              "1:6: the network's 2000000000 nodes are more than a file of this size may hold"}),
    caseName<Fault>);

// Every file above that igraph reads, and the examples.
TEST(UcinetDlReader, ReadsWhatIgraphReads) {
  const std::vector<std::string> files = judgedFiles(freshFolder("ucinet"), ".dl", dl_files);
  const PlainComparison comparison = compareWithPlainJudges("dl", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  EXPECT_GE(comparison.compared, 2u) << "the files are read by a tool";
}

}  // namespace
