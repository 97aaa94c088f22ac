// Delimited tables into the host graph: Gephi's and Cytoscape's tables of
// edges, tables without a header, Gephi's adjacency lists and matrices, a
// table of nodes beside them, and the kinds their columns' values tell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/ViewProperties.h>

#include "OtherToolReading.h"
#include "TableReading.h"
#include "input/table/TableReader.h"

namespace {

using namespace testing_support;
using vlm::View;

// Reads small tables into a graph and compares the graph, written out as one line of text, with
// the line expected. Each TableCase is one run of TableForm, grouped by the form of the table:
// with a header, without one, a matrix, or beside a table of nodes. The single tests after them
// cover views, warnings and a long text, and TableContent checks separately whether the start of a
// text is enough to tell a table.
struct TableCase {
  const char* name;
  std::string edges;
  std::string nodes;
  std::vector<std::string> properties;
  std::string graph;
};

// GoogleTest finds this overload by the type's namespace and prints the name of a failing case
// instead of the bytes of the struct.
void PrintTo(const TableCase& row, std::ostream* os) { *os << row.name; }

class TableForm : public testing::TestWithParam<TableCase> {};

TEST_P(TableForm, GivesTheGraph) {
  const TableCase& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readTable(row.edges, row.nodes, graph));
  // The text holds the nodes, the edges and then the asked properties, split by " | ". Values are
  // set apart by one blank, so an empty one shows only as an extra blank: labels "ab" and "" read
  // "ab " before the next separator.
  EXPECT_EQ(graphText(graph, row.properties), row.graph);
}

// A column takes the narrowest kind that holds all its filled cells: 1 and -2 are integers, 1 and
// 0.5 reals, true and FALSE the integers 1 and 0, while x beside 3 makes text. 4000000000 is
// beyond a 32-bit int, so it turns its column into reals. An empty cell gives 0 or empty text. The
// weight is a real even where its cells are whole numbers.
const TableCase edge_tables[] = {
    {"Gephi", "Source,Target,Type,Id,Label,Weight\na,b,Directed,0,ab,1.5\nb,c,Directed,1,,2\n", "",
     {"edges.weight", "edges.label", "edges.id"},
     "a b c | a>b b>c | edges.weight (DoubleProperty): 1.5 2 | edges.label (StringProperty): ab  | edges.id "
     "(StringProperty): 0 1"},
    {"NamesInAnyLetterCaseAndSemicolons", "SOURCE;target;WEIGHT\nx;y;3\n", "", {"edges.weight"},
     "x y | x>y | edges.weight (DoubleProperty): 3"},
    {"CytoscapeWithTabs", "source\ttarget\tinteraction\na\tb\tpp\nb\tc\tpd\n", "", {"edges.interaction"},
     "a b c | a>b b>c | edges.interaction (StringProperty): pp pd"},
    {"ColumnsInAnyOrder", "Weight,Target,Source\n2,b,a\n", "", {"edges.weight"},
     "a b | a>b | edges.weight (DoubleProperty): 2"},
    {"OtherColumnsTellTheirKinds",
     "Source,Target,count,share,flag,note\na,b,1,0.5,true,x\nb,a,-2,1,FALSE,3\na,a,,,,\n", "",
     {"edges.count", "edges.share", "edges.flag", "edges.note"},
     "a b | a>b b>a a>a | edges.count (IntegerProperty): 1 -2 0 | edges.share (DoubleProperty): 0.5 1 0 | "
     "edges.flag (IntegerProperty): 1 0 0 | edges.note (StringProperty): x 3 "},
    {"ZeroAndOneAreIntegersNotBooleans", "Source,Target,seen\na,b,1\nb,a,0\n", "", {"edges.seen"},
     "a b | a>b b>a | edges.seen (IntegerProperty): 1 0"},
    {"IntegersBeyondIntAreReals", "Source,Target,big\na,b,1\nb,a,4000000000\n", "", {"edges.big"},
     "a b | a>b b>a | edges.big (DoubleProperty): 1 4e+09"},
    {"QuotedCells", "Source,Target,Label\n\"a,1\",\"b \"\"q\"\"\",\"two\nlines\"\n", "", {"edges.label"},
     "a,1 b \"q\" | a,1>b \"q\" | edges.label (StringProperty): two\nlines"},
    {"ByteOrderMarkCrLfAndBlankLines", "\xEF\xBB\xBFSource,Target\r\na,b\r\n\r\n  \r\nb,c\r\n", "", {},
     "a b c | a>b b>c"},
    {"BlanksAroundCells", "Source, Target ,Label\n a , b ,  \"c d\"  \n", "", {"edges.label"},
     "a b | a>b | edges.label (StringProperty): c d"},
    {"CommasInCellsOfATabTable", "Source\tTarget\nx,1\ty,2\n", "", {}, "x,1 y,2 | x,1>y,2"},
    {"UnicodeNames", "Source;Target\n\xC3\xA9t\xC3\xA9;\xE6\x9D\xB1\n", "", {}, "\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1 | \xC3\xA9t\xC3\xA9>\xE6\x9D\xB1"},
    {"HeaderOnly", "Source,Target\n", "", {}, " |"},
};

INSTANTIATE_TEST_SUITE_P(EdgeTables, TableForm, testing::ValuesIn(edge_tables), caseName<TableCase>);

// The width of the rows and the third cell decide the form. Two cells are an edge, and a number in
// third place is its weight, but a name there makes a row a source followed by its targets, as do
// four cells even if all are numbers. Empty cells are skipped, so d;;a gives only d>a.
const TableCase without_headers[] = {
    {"EdgeList", "a,b\nb,c\nc,a\n", "", {}, "a b c | a>b b>c c>a"},
    {"EdgeListWithWeights", "a;b;1.5\nb;c;2\n", "", {"edges.weight"}, "a b c | a>b b>c | edges.weight (DoubleProperty): 1.5 2"},
    {"AdjacencyList", "a;b;c\nb;c\nc\nd;;a\n", "", {}, "a b c d | a>b a>c b>c d>a"},
    {"ANameThirdMakesAnAdjacencyList", "a,b,c\nb,c,a\n", "", {}, "a b c | a>b a>c b>c b>a"},
    {"RowsOfFourAreAnAdjacencyList", "1,2,3,4\n", "", {}, "1 2 3 4 | 1>2 1>3 1>4"},
    {"OneColumnIsLoneNodes", "a\nb\n", "", {}, "a b |"},
};

INSTANTIATE_TEST_SUITE_P(WithoutHeaders, TableForm, testing::ValuesIn(without_headers), caseName<TableCase>);

// The row is the source and the column the target; 0 and an empty cell mean no edge. If the cells
// mirror each other across the diagonal, each pair is kept once: A;B and B;A both hold 1 and give
// only A>B. Rows are matched by name, so B may come before A.
const TableCase matrices[] = {
    {"Directed", ";A;B;C\nA;0;1;0\nB;0;0;2.5\nC;1;0;0\n", "", {"edges.weight"},
     "A B C | A>B B>C C>A | edges.weight (DoubleProperty): 1 2.5 1"},
    {"SymmetricHoldsEachEdgeOnce", ";A;B;C\nA;1;1;0\nB;1;0;3\nC;0;3;0\n", "", {"edges.weight"},
     "A B C | A>A A>B B>C | edges.weight (DoubleProperty): 1 1 3"},
    {"RowsInAnyOrderAndEmptyCells", ",A,B\nB,2,\nA,,\n", "", {"edges.weight"},
     "A B | B>A | edges.weight (DoubleProperty): 2"},
    {"NodesWithoutEdges", ";A;B\nA;0;0\n", "", {}, "A B |"},
};

INSTANTIATE_TEST_SUITE_P(Matrices, TableForm, testing::ValuesIn(matrices), caseName<TableCase>);

// The node table sets the order of the nodes and may hold some without edges, such as c beside the
// matrix. Nodes are written by their label where they have one, so the edge c,a reads Gamma>Alpha
// while b keeps its id.
const TableCase node_tables[] = {
    {"NodesInTheirTablesOrder", "Source,Target\nc,a\n", "Id,Label,group\na,Alpha,g1\nb,,g2\nc,Gamma,g1\n",
     {"nodes.group", "nodes.label"},
     "Alpha b Gamma | Gamma>Alpha | nodes.group (StringProperty): g1 g2 g1 | nodes.label (StringProperty): Alpha  "
     "Gamma"},
    {"KindsOfNodeColumns", "Source;Target\n1;2\n", "Id;rank;score;hub\n1;3;0.25;true\n2;4;1e3;false\n",
     {"nodes.rank", "nodes.score", "nodes.hub"},
     "1 2 | 1>2 | nodes.rank (IntegerProperty): 3 4 | nodes.score (DoubleProperty): 0.25 1000 | nodes.hub "
     "(IntegerProperty): 1 0"},
    {"BesideAnAdjacencyList", "b;a\n", "Id\na\nb\n", {}, "a b | b>a"},
    {"BesideAMatrix", ";b;a\nb;0;1\na;0;0\n", "Id\na\nb\nc\n", {}, "a b c | b>a"},
    {"ATableOfNodesAlone", "Id,Label,group\na,A,1\nb,B,2\n", "", {"nodes.group"},
     "A B | | nodes.group (IntegerProperty): 1 2"},
};

INSTANTIATE_TEST_SUITE_P(NodeTables, TableForm, testing::ValuesIn(node_tables), caseName<TableCase>);

// The plain view names of other tools stand in for the views, as in GraphML.
TEST(TableReader, NodeColumnsStandInForTheViews) {
  vlm::Graph graph;
  ASSERT_TRUE(readTable("Source,Target\na,b\n", "Id,Label,x,y,size,color,shape\na,A,1.5,-2,4,#ff000080,square\nb,B,0,0,1,red,o\n", graph));
  // These are the values of row a; its single size 4 serves as both width and height.
  expectViews(graph, {{View::Layout, "1.5,-2"}, {View::Size, "4,4"}, {View::Color, "#FF000080"},
                      {View::Shape, "2D - Square"}, {View::Label, "A"}});
}

TEST(TableReader, AColourNotReadIsPassedOverWithAWarningThatNamesTheNodeTable) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readTable("Source,Target\na,b\n", "Id,x,y,color\na,0,0,banana\nb,1,1,red\n", graph, &warnings));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].substr(0, 84),
            "1 value passed over in the drawing, the first \"banana\" of \"color\" at nodes.csv:2:7, ");
}

TEST(TableReader, TextThatIsNotUtf8IsReadAsLatin1WithAWarning) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readTable("Source,Target\nb\xE9la,b\n", "", graph, &warnings));
  EXPECT_EQ(graphText(graph), "b\xC3\xA9la b | b\xC3\xA9la>b");
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.front(), "the text is not UTF-8 at 2:2; from there on it is read as Latin-1");
}

// Cells run on across the pieces the text is read in.
TEST(TableReader, ATableOfManyPiecesIsReadWhole) {
  std::string text = "Source,Target,Label\n";
  for (int i = 0; i < 30000; ++i)
    text += "node" + std::to_string(i) + ",node" + std::to_string(i + 1) + ",\"edge \"\"" + std::to_string(i) + "\"\"\"\n";
  // Guards the test itself: the text must exceed 524288 bytes, or it might no longer span several
  // pieces.
  ASSERT_GT(text.size(), size_t(4) << 17);
  vlm::Graph graph;
  ASSERT_TRUE(readTable(text, "", graph));
  EXPECT_EQ(graph.numberOfNodes(), 30001u);
  ASSERT_EQ(graph.numberOfEdges(), 30000u);
  // Edges are numbered from 0 in the order of the rows, so 29999 is the last row, and its doubled
  // quotes have become single ones.
  EXPECT_EQ(graph.getProperty<vlm::StringProperty>("label")->getEdgeValue(vlm::edge(29999)), "edge \"29999\"");
}

// What tells a table by its content, without a name or --from.
struct StartCase {
  const char* name;
  std::string head;
  bool table;
};

void PrintTo(const StartCase& row, std::ostream* os) { *os << row.name; }

class TableContent : public testing::TestWithParam<StartCase> {};

TEST_P(TableContent, TellsATable) { EXPECT_EQ(TableReader::startsFile(GetParam().head), GetParam().table); }

// Without a name the bar is higher: the first filled line needs both source and target as cells,
// or an empty first cell before a comma or semicolon. Leading tabs do not count as a matrix, and
// the two names inside markup or DOT do not make a table.
const StartCase starts[] = {
    {"GephiHeader", "Source,Target,Weight\na,b,1\n", true},
    {"CytoscapeHeaderWithTabs", "source\ttarget\tinteraction\n", true},
    {"QuotedHeaderAfterAByteOrderMark", "\xEF\xBB\xBF\"Source\";\"Target\"\n", true},
    {"AfterBlankLines", "\n  \nsource,target\n", true},
    {"GephiMatrix", ";A;B;C\nA;0;1;0\n", true},
    {"MatrixWithCommas", ",A,B\n", true},
    {"OnlyASource", "Source,Weight\n", false},
    {"EdgeListWithoutHeader", "a,b\n", false},
    {"TabsBeforeAName", "\ta\tb\n", false},
    {"NodeTable", "Id,Label\n", false},
    {"Dot", "digraph { source -> target }", false},
    {"MarkupOfThoseNames", "<graph><key id=\"x\">,source,target,</key>", false},
    {"NoDelimiter", "source target\n", false},
};

INSTANTIATE_TEST_SUITE_P(Heads, TableContent, testing::ValuesIn(starts), caseName<StartCase>);

}  // namespace
