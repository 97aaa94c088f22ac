// Every fault of a delimited table with its place: a ragged row, a bad
// number, a node the node table does not hold, the grammar's faults, and
// those of the node table, which name it.
#include <gtest/gtest.h>

#include <string>

#include <vlm/Graph.h>

#include "OtherToolReading.h"
#include "TableReading.h"
#include "input/drawing/InputBounds.h"

namespace {

using namespace testing_support;

// An empty nodes text means that no node table is given, so a row that needs a table without
// content uses "\n" instead. Faults found in the node table start with its name, nodes.csv, and
// those of the edge table with the line.
struct TableFault {
  const char* name;
  std::string edges;
  std::string nodes;
  std::string fault;
};

void PrintTo(const TableFault& row, std::ostream* os) { *os << row.name; }

class TableFaults : public testing::TestWithParam<TableFault> {};

TEST_P(TableFaults, SaysWhatAndWhere) {
  vlm::Graph graph;
  const testing::AssertionResult read = readTable(GetParam().edges, GetParam().nodes, graph);
  // A table read without a fault ends the test here, as there is no message to compare.
  ASSERT_FALSE(read);
  EXPECT_EQ(read.message(), GetParam().fault);
}

std::string rows(const std::string& row, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += row;
  return text;
}

// Columns are counted in characters, not bytes: the two letters of the last row take 5 bytes but 2
// columns, so the c after the closing quote stands at 2:7 and not at 2:10. Header names are
// compared without regard to letter case, which makes "source" a second "Source".
const TableFault grammar[] = {
    {"QuoteNotClosed", "Source,Target\na,\"b\nc,d\n", "", "2:3: the quoted cell has no closing quote"},
    {"TextAfterAQuote", "Source,Target\n\"a\"x,b\n", "", "2:4: expected the delimiter or the end of the line after the quoted cell"},
    {"Empty", "", "", "1:1: the table holds no row"},
    {"OnlyBlankLines", "\n  \n\n", "", "4:1: the table holds no row"},
    {"ColumnWithoutAName", "Source,,Target\n", "", "1:8: a column without a name in the header"},
    {"ColumnNamedTwice", "Source,Target,source\n", "", "1:15: a second column named \"source\" in the header"},
    {"ColumnsCountCharacters", "Source,Target\n\xC3\xA9\xE6\x9D\xB1,\"b\"c\n", "",
     "2:7: expected the delimiter or the end of the line after the quoted cell"},
};

INSTANTIATE_TEST_SUITE_P(Grammar, TableFaults, testing::ValuesIn(grammar), caseName<TableFault>);

// A row that is too long is reported at its first surplus cell, one that is too short at its
// start. Without a header the first row sets the number of cells. A column named like a view
// property is read as that property's type, hence the integer expected of viewColor.
const TableFault edges[] = {
    {"RowTooLong", "Source,Target\na,b,c\n", "", "2:5: a row of 3 cells, but the header names 2 columns"},
    {"RowTooShort", "Source,Target,Weight\na,b,1\na,b\n", "", "3:1: a row of 2 cells, but the header names 3 columns"},
    {"EdgeListRowTooLongAfterTheRowsThatTellTheForm", rows("a,b\n", 64) + "a,b,c\n", "",
     "65:5: a row of 3 cells, but the first row has 2 cells"},
    {"BadWeight", "Source,Target,Weight\na,b,heavy\n", "", "2:5: the value \"heavy\" of \"weight\": expected a number"},
    {"WeightBeyondDouble", "Source,Target,Weight\na,b,1e999\n", "", "2:5: the value \"1e999\" of \"weight\": the number is out of range"},
    {"BadWeightAfterTheRowsThatTellTheForm", rows("a,b,1\n", 64) + "a,b,x\n", "",
     "65:5: the value \"x\" of \"weight\": expected a number"},
    {"EmptyEnd", "Source,Target\na,\n", "", "2:3: an empty cell where a node is named"},
    {"UnknownType", "Source,Target,Type\na,b,sideways\n", "", "2:5: the Type \"sideways\" is neither Directed nor Undirected"},
    {"ViewPropertyValue", "Source,Target,viewColor\na,b,banana\n", "",
     "2:5: the value \"banana\" of \"viewColor\": expected an integer"},
};

INSTANTIATE_TEST_SUITE_P(Edges, TableFaults, testing::ValuesIn(edges), caseName<TableFault>);

// The empty first cell of the header marks a matrix. Its other cells name the columns' nodes, and
// each row's first cell has to be one of them, once only.
const TableFault matrices[] = {
    {"BadCell", ";A;B\nA;0;x\nB;0;0\n", "", "2:5: the cell \"x\": expected a number"},
    {"RaggedRow", ";A;B\nA;0;1;0\n", "", "2:7: a row of 4 cells, but the header names 3 columns"},
    {"RowOfNoColumn", ";A;B\nC;0;1\n", "", "2:1: the row's node \"C\" has no column"},
    {"RowTwice", ";A;B\nA;0;1\nA;1;0\n", "", "3:1: a second row of the node \"A\""},
    {"ColumnTwice", ";A;A\n", "", "1:4: a second column of the node \"A\""},
    {"ColumnWithoutAName", ";A;;B\n", "", "1:4: an empty cell where a node is named"},
};

INSTANTIATE_TEST_SUITE_P(Matrices, TableFaults, testing::ValuesIn(matrices), caseName<TableFault>);

// A table of just the ids a and b, so that q is the unknown node wherever an edge table, an
// adjacency list or a matrix names it.
const std::string two_nodes = "Id\na\nb\n";

// With a node table given, the edges may not bring in new nodes. Such a fault is placed in the
// table that names the node, while the message names the node table. An edge table of only a
// header is enough for the faults of the node table itself.
const TableFault node_tables[] = {
    {"UnknownSource", "Source,Target\nq,a\n", two_nodes, "2:1: \"q\" is none of the nodes of the node table nodes.csv"},
    {"UnknownTarget", "Source,Target\na,b\nb,q\n", two_nodes, "3:3: \"q\" is none of the nodes of the node table nodes.csv"},
    {"UnknownInAnAdjacencyList", "a;b;q\n", two_nodes, "1:5: \"q\" is none of the nodes of the node table nodes.csv"},
    {"UnknownInAMatrixHeader", ";a;q\n", two_nodes, "1:4: \"q\" is none of the nodes of the node table nodes.csv"},
    {"NoIdColumn", "Source,Target\n", "Name,Label\na,A\n",
     "nodes.csv:1:1: the node table's header names no Id column, or names a Source and a Target"},
    {"EmptyNodeTable", "Source,Target\n", "\n", "nodes.csv:2:1: the node table holds no row"},
    {"NodeTableRowTooShort", "Source,Target\n", "Id,Label\na\n", "nodes.csv:2:1: a row of 1 cell, but the header names 2 columns"},
    {"SecondNodeOfAnId", "Source,Target\n", "Id\na\nb\na\n", "nodes.csv:4:1: a second node with the id \"a\""},
    {"NodeWithoutAnId", "Source,Target\n", "Label,Id\nA,\n", "nodes.csv:2:3: a node without an id"},
    {"NodeTableQuoteNotClosed", "Source,Target\n", "Id,Label\na,\"A\n", "nodes.csv:2:3: the quoted cell has no closing quote"},
    {"CoordinateBeyondTheBound", "Source,Target\n", "Id,x,y\na,1e40,0\n",
     "nodes.csv:2:3: the value \"1e40\" of \"x\": coordinates and sizes are within -1e+36 to 1e+36"},
    {"NodeTableBesideATableOfNodes", "Id,Label\na,A\n", two_nodes,
     "1:1: this is a table of nodes, an Id and no Source or Target, and so is the node table"},
};

INSTANTIATE_TEST_SUITE_P(NodeTables, TableFaults, testing::ValuesIn(node_tables), caseName<TableFault>);

TEST(TableFaults, ACellBeyondTheValueBoundIsRefusedAtItsStart) {
  vlm::Graph graph;
  // One byte above the bound is the smallest cell refused. The place is that of the opening quote,
  // 2:3, not the point some 16 million characters later where the bound is passed.
  const testing::AssertionResult read =
      readTable("Source,Target\na,\"" + std::string(input_bounds::value_bytes + 1, 'x') + "\"\n", "", graph);
  ASSERT_FALSE(read);
  // Both sides would be plain character pointers without the std::string, and EXPECT_EQ would then
  // compare their addresses instead of the texts.
  EXPECT_EQ(std::string(read.message()), "2:3: the cell is longer than 16 MiB, the longest value read");
}

}  // namespace
