// Matrix Market files as adjacency matrices: coordinate and array forms,
// their fields and symmetries, the faults with their places and the bound
// of a declared size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "PlainJudgeReading.h"
#include "input/matrixmarket/MatrixMarketReader.h"

namespace {

using namespace testing_support;

class MatrixMarket : public testing::TestWithParam<GraphCase> {};

// The labels are the numbers of the nodes from 1, since the format names none, and the edges
// follow the order of the entries in the file.
TEST_P(MatrixMarket, GivesItsNodesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("matrixmarket", GetParam().text, graph));
  EXPECT_EQ(nodeLabels(graph), GetParam().nodes);
  EXPECT_EQ(edgeEnds(graph), GetParam().edges);
}

// A square matrix has one node per row; a rectangular one has its rows first and then its columns,
// so with 2 rows and 3 columns the entry "1 3" joins node 1 to node 2 + 3 = 5. Symmetric forms
// give one edge per stored entry, without a mirrored one. Arrays run down the columns and zeros
// make no edge: 0, 1.5, 2, 0 are the cells (1,1), (2,1), (1,2), (2,2), hence "2-1 1-2". A
// symmetric 3 by 3 array lists six cells, a skew-symmetric one only the three below the diagonal.
const std::vector<GraphCase> matrices = {
    GraphCase{"CoordinateRealGeneral",
                  "%%MatrixMarket matrix coordinate real general\n% a comment\n%\n3 3 3\n1 2 0.5\n2 3 1e-3\n3 1 -2\n",
                  "1 2 3", "1-2 2-3 3-1"},
        GraphCase{"PatternSymmetricWithADiagonal",
                  "%%MatrixMarket matrix coordinate pattern symmetric\n4 4 3\n2 1\n3 3\n4 2\n", "1 2 3 4",
                  "2-1 3-3 4-2"},
        GraphCase{"IntegerSkewSymmetric", "%%matrixmarket MATRIX Coordinate Integer Skew-Symmetric\n3 3 1\n3 1 -4\n",
                  "1 2 3", "3-1"},
        GraphCase{"RectangularIsTwoMode", "%%MatrixMarket matrix coordinate pattern general\n2 3 3\n1 1\n1 3\n2 2\n",
                  "1 2 3 4 5", "1-3 1-5 2-4"},
        GraphCase{"NodesNoEntryNames", "%%MatrixMarket matrix coordinate pattern general\n5 5 1\n2 4\n", "1 2 3 4 5",
                  "2-4"},
        GraphCase{"ArrayGeneralRunsDownColumns",
                  "%%MatrixMarket matrix array real general\n2 2\n0\n1.5\n2\n0\n", "1 2", "2-1 1-2"},
        GraphCase{"ArraySymmetricKeepsTheLowerTriangle",
                  "%%MatrixMarket matrix array integer symmetric\n3 3\n0\n1\n0\n0\n2\n0\n", "1 2 3", "2-1 3-2"},
        GraphCase{"ArraySkewSymmetricWithoutItsDiagonal",
                  "%%MatrixMarket matrix array real skew-symmetric\n3 3\n1\n0\n-1\n", "1 2 3", "2-1 3-2"},
        GraphCase{"BlankLinesAndCrLf", "%%MatrixMarket matrix coordinate pattern general\r\n\r\n2 2 1\r\n\r\n1 2\r\n",
                  "1 2", "1-2"}};

INSTANTIATE_TEST_SUITE_P(Forms, MatrixMarket, testing::ValuesIn(matrices), caseName<GraphCase>);

// The field in the banner, not the look of the number, picks the class of "weight": real gives a
// double property, integer an integer one.
TEST(MatrixMarketReader, WeightsTakeTheFieldsKind) {
  vlm::Graph real, integer;
  ASSERT_TRUE(readFrom("matrixmarket", "%%MatrixMarket matrix coordinate real general\n2 2 1\n1 2 2.5e-1\n", real));
  // 0.25 has an exact binary form, so comparing doubles for equality holds here.
  EXPECT_EQ(property<vlm::DoubleProperty>(real, "weight").getEdgeValue(vlm::edge(0)), 0.25);
  ASSERT_TRUE(readFrom("matrixmarket", "%%MatrixMarket matrix coordinate integer general\n2 2 1\n1 2 -7\n", integer));
  EXPECT_EQ(property<vlm::IntegerProperty>(integer, "weight").getEdgeValue(vlm::edge(0)), -7);
}

// Skew-symmetric counts as undirected as well, although its mirrored cells differ in sign.
TEST(MatrixMarketReader, AGeneralMatrixIsDirectedASymmetricOneNot) {
  // Only the general matrix uses this entry, which lies above the diagonal. The symmetric ones
  // write their own below it, as "2 1", and the real one adds a value because only a pattern goes
  // without.
  const std::string size = "2 2 1\n1 2\n";
  EXPECT_EQ(directionFrom("matrixmarket", "%%MatrixMarket matrix coordinate pattern general\n" + size), "directed");
  EXPECT_EQ(directionFrom("matrixmarket", "%%MatrixMarket matrix coordinate pattern symmetric\n2 2 1\n2 1\n"),
            "undirected");
  EXPECT_EQ(directionFrom("matrixmarket", "%%MatrixMarket matrix coordinate real skew-symmetric\n2 2 1\n2 1 1\n"),
            "undirected");
}

TEST(MatrixMarketReader, IsToldByItsBanner) {
  // Letter case is free and the banner word alone is enough: a bad or missing format, field or
  // symmetry is left to the reading, which can name its place. A byte order mark may come first.
  for (const char* head : {"%%MatrixMarket matrix coordinate real general", "%%matrixmarket", "\xEF\xBB\xBF%%MatrixMarket"})
    EXPECT_TRUE(MatrixMarketReader::startsFile(head)) << head;
  // Both percent signs are needed, at the very start: one sign, a space before them or a space
  // after them makes the line something else.
  for (const char* head : {"% MatrixMarket", "%MatrixMarket", " %%MatrixMarket", "% sym unweighted"})
    EXPECT_FALSE(MatrixMarketReader::startsFile(head)) << head;
}

using Fault = TextFault;

// A fixture of its own, since its cases pair a text with a fault where those of MatrixMarket carry
// nodes and edges.
class MatrixMarketFault : public testing::TestWithParam<Fault> {};

TEST_P(MatrixMarketFault, IsRefusedAtItsPlace) {
  EXPECT_EQ(faultFrom("matrixmarket", GetParam().text), GetParam().fault);
}

const std::string coordinate = "%%MatrixMarket matrix coordinate real general\n";

// Missing fields are placed one past the end of the line: the cut banner has 32 characters, hence
// 1:33. For an integer field "1.5" is read up to its point, so the fault is at column 6, while "x"
// fails at column 5 where it starts. Missing entries are noticed at the end of the file, on the
// line after the last one. An array of 10000 by 10000 is 100000000 cells, above the bound of
// 67108864, and is refused at its size line. The last case reports 1999999999 nodes, the highest
// its entry names, not the 2000000000 declared.
INSTANTIATE_TEST_SUITE_P(
    Faults, MatrixMarketFault,
    testing::Values(
        Fault{"BannerCutShort", "%%MatrixMarket matrix coordinate\n",
              "1:33: the first line is \"%%MatrixMarket matrix FORMAT FIELD SYMMETRY\""},
        Fault{"AVector", "%%MatrixMarket vector coordinate real general\n",
              "1:16: the file holds a \"vector\", not a matrix"},
        Fault{"FormatOfNoKind", "%%MatrixMarket matrix sparse real general\n",
              "1:23: the format \"sparse\" is neither coordinate nor array"},
        Fault{"Complex", "%%MatrixMarket matrix coordinate complex general\n",
              "1:34: a complex matrix is not read: an edge's weight is one number"},
        Fault{"SymmetryOfNoKind", "%%MatrixMarket matrix coordinate real upper\n",
              "1:39: the symmetry \"upper\" is none of general, symmetric, skew-symmetric or hermitian"},
        Fault{"PatternArray", "%%MatrixMarket matrix array pattern general\n",
              "1:29: an array holds numbers, not a pattern"},
        Fault{"SizeLineShort", coordinate + "3 3\n", "2:4: the size line is \"ROWS COLUMNS ENTRIES\""},
        Fault{"SizeNotANumber", coordinate + "3 x 1\n", "2:3: the number of columns \"x\" is no whole number"},
        Fault{"SymmetricNotSquare", "%%MatrixMarket matrix coordinate real symmetric\n2 3 0\n",
              "2:1: a symmetric matrix is square, not of 2 rows and 3 columns"},
        Fault{"EntryWithoutValue", coordinate + "3 3 1\n1 2\n", "3:4: an entry is \"ROW COLUMN VALUE\""},
        Fault{"RowZero", coordinate + "3 3 1\n0 2 1\n", "3:1: the row \"0\" is no number from 1"},
        Fault{"ColumnBeyondTheMatrix", coordinate + "3 3 1\n1 4 1\n", "3:3: the column 4 is beyond the matrix's 3 columns"},
        Fault{"ValueNotANumber", coordinate + "3 3 1\n1 2 x\n", "3:5: the value \"x\" of \"weight\": expected a number"},
        Fault{"IntegerValueOfAReal", "%%MatrixMarket matrix coordinate integer general\n3 3 1\n1 2 1.5\n",
              "3:6: the value \"1.5\" of \"weight\": unexpected text after the value"},
        Fault{"MoreEntriesThanDeclared", coordinate + "3 3 1\n1 2 1\n2 3 1\n",
              "4:1: the matrix holds more than its 1 entries"},
        Fault{"FewerEntriesThanDeclared", coordinate + "3 3 3\n1 2 1\n", "4:1: the matrix holds 1 of its 3 entries"},
        Fault{"NoSizeLine", coordinate + "% only comments\n", "3:1: the file ends before the matrix's size line"},
        Fault{"ArrayCellsBeyondItsSize", "%%MatrixMarket matrix array real general\n1 1\n1\n2\n",
              "4:1: the array holds more than its 1 rows of 1 columns"},
        Fault{"ArrayCellsShort", "%%MatrixMarket matrix array real general\n2 2\n1\n", "4:1: the array ends before its 2 rows of 2 columns are given"},
        Fault{"ArrayBeyondItsBound", "%%MatrixMarket matrix array real general\n10000 10000\n",
              "2:1: an array of 10000 rows and 10000 columns holds more than the 67108864 cells read"},
        Fault{"DeclaredSizeFarBeyondTheFile", coordinate + "2000000000 2000000000 0\n",
              "2:1: the matrix's 2000000000 nodes are more than a file of this size may hold"},
        Fault{"AnEntryNamingANodeFarBeyond", coordinate + "2000000000 2000000000 1\n1999999999 1 1\n",
              "3:1: the matrix's 1999999999 nodes are more than a file of this size may hold"}),
    caseName<Fault>);

// Every file above that networkx reads (through scipy's mmread: the square ones), and the examples.
TEST(MatrixMarketReader, ReadsWhatNetworkxReads) {
  // The cases above are reused as files, so a matrix added to the list is offered to this
  // comparison too.
  const std::vector<std::string> files = judgedFiles(freshFolder("matrixmarket"), ".mtx", matrices);
  const PlainComparison comparison = compareWithPlainJudges("matrixmarket", files);
  // A missing judge is no fault of the reader, so the test is skipped and says why.
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // Not each case has to be compared, as the rectangular one cannot be, but fewer than five would
  // mean that the comparison shows little.
  EXPECT_GE(comparison.compared, 5u) << "the files are read by a tool";
}

}  // namespace
