// GDF files into the host graph as Gephi's importer reads them: the
// columns of nodedef> and edgedef> with their types, quoted values, Gephi's
// own columns as views, visibility, nodes that only edges name, and the
// faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "input/gdf/GdfReader.h"

namespace {

using namespace testing_support;
using vlm::View;

// As Gephi's export writes a drawing: every node's label, size, position and colour.
const std::string gephi_nodes =
    "nodedef>name VARCHAR,label VARCHAR,width DOUBLE,height DOUBLE,x DOUBLE,y DOUBLE,color VARCHAR\n";
// Both header lines end with a line break, so rows can be appended directly. The order of values
// in a row has to follow the columns named here.
const std::string gephi_edges = "edgedef>node1 VARCHAR,node2 VARCHAR,directed BOOLEAN,weight DOUBLE,color VARCHAR\n";

// Joins the node labels with blanks in the graph's order. A node without a label at the end still
// adds its blank, which is how a test can see that it exists.
std::string labels(vlm::Graph& graph) {
  std::string all;
  for (const vlm::node n : graph.nodes()) all += (all.empty() ? "" : " ") + nodeView(graph, View::Label, n);
  return all;
}

// What the reader warns of, besides a drawing without positions.
testing::AssertionResult readWarned(const std::string& text, vlm::Graph& graph, std::vector<std::string>& warnings) {
  DrawingReader reader;
  testing::AssertionResult read = readInto(text, graph, reader);
  // Taken whether or not the reading succeeded, and replacing what the caller's vector held, so
  // one vector can serve several readings.
  warnings = warningsBesidesNoPositions(reader);
  return read;
}

using Feature = ViewsCase;

class GdfFeature : public testing::TestWithParam<Feature> {};

// In the file's own units: y up, as Gephi draws it, and each width a radius.
TEST_P(GdfFeature, GivesItsViews) {
  // The expected views are those of the first node and the first edge of each text. Rows that
  // leave the edge list out expect nothing of edges.
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  expectViews(graph, GetParam().node, GetParam().edge);
}

// Sizes are twice the width, since the width is a radius: 10.0 gives "20,20", and 3 gives "6,6"
// even beside a height of 40. Colours are decimal components turned to hex with full opacity
// added: 51,102,153 becomes #336699FF. A quote mark opens a quoted value only at the value's
// start, so O'Brien is kept as it stands, while a comma inside quotes does not end the value.
const std::vector<Feature> features = {
    {"GephisExport",
     gephi_nodes + "1,'Myriel',10.0,10.0,-182.36,120.45,'153,153,153'\n2,'Napoleon',5.0,5.0,-100.0,80.0,'255,0,0'\n" +
         gephi_edges + "1,2,false,1.0,'51,102,153'\n",
     {{View::Label, "Myriel"}, {View::Size, "20,20"}, {View::Layout, "-182.36,120.45"}, {View::Color, "#999999FF"}},
     {{View::Color, "#336699FF"}}},
    {"GuessFileWithoutTypes", "nodedef>name,x,y,label\nv1,3,4,first node\nv2,0,0,second\n",
     {{View::Layout, "3,4"}, {View::Label, "first node"}}},
    {"ColumnNamesInAnyLetterCase", "NODEDEF>Name VARCHAR,X DOUBLE,Y DOUBLE,Color VARCHAR,Label VARCHAR\na,1,2,'0,0,255',A\n",
     {{View::Layout, "1,2"}, {View::Color, "#0000FFFF"}, {View::Label, "A"}}},
    {"DoubleQuotesAndCommasWithin", "nodedef>name VARCHAR,label VARCHAR\n\"a\",\"Hugo, Victor\"\n",
     {{View::Label, "Hugo, Victor"}}},
    {"BlanksAroundValuesAndCrLf", "nodedef> name VARCHAR , x DOUBLE , y DOUBLE\r\n a , 1.5 , -2 \r\n\r\n",
     {{View::Layout, "1.5,-2"}}},
    {"HeightIsReadAndIgnored", "nodedef>name VARCHAR,width DOUBLE,height DOUBLE\na,3,40\n", {{View::Size, "6,6"}}},
    {"QuotesWithinAPlainValue", "nodedef>name VARCHAR,label VARCHAR\na,O'Brien\n", {{View::Label, "O'Brien"}}},
    {"Utf8Labels", "nodedef>name VARCHAR,label VARCHAR\na,'Mlle Baptistine \xC3\x89t\xC3\xA9'\n",
     {{View::Label, "Mlle Baptistine \xC3\x89t\xC3\xA9"}}},
};

INSTANTIATE_TEST_SUITE_P(Files, GdfFeature, testing::ValuesIn(features), caseName<Feature>);

// Columns with no meaning of their own become properties typed by the header; a length as in
// VARCHAR(255) does not matter. The second row leaves number and text cells empty, which must not
// be a fault.
TEST(GdfReader, OtherColumnsArePropertiesOfTheirTypes) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readWarned("nodedef>name VARCHAR(255),class INT,score DOUBLE,seen BOOLEAN,note VARCHAR,when DATE\n"
                          "a,3,0.5,true,'x, y',2024-01-01\nb,,,false,,\n"
                          "edgedef>node1 VARCHAR,node2 VARCHAR,weight DOUBLE,label VARCHAR,directed BOOLEAN\n"
                          "a,b,2.5,'knows',true\n",
                          graph, warnings));
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "class").getNodeValue(vlm::node(0)), 3);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "score").getNodeValue(vlm::node(0)), 0.5);
  // Booleans are held as integers, true as 1.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "seen").getNodeValue(vlm::node(0)), 1);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "note").getNodeValue(vlm::node(0)), "x, y");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "when").getNodeValue(vlm::node(0)), "2024-01-01");
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 2.5);
  // On edges a label is an ordinary property, whereas on nodes the column of that name fills the
  // label view.
  EXPECT_EQ(property<vlm::StringProperty>(graph, "label").getEdgeValue(vlm::edge(0)), "knows");
  // Gephi's own columns are views, not properties.
  EXPECT_FALSE(graph.existProperty("directed"));
  EXPECT_FALSE(graph.existProperty("name"));
  // DATE is not among the known types, so the column is kept as text with a warning. Its place is
  // that of the column's name, column 76 of the header, and not of the type word.
  EXPECT_EQ(warnings, std::vector<std::string>{"1 column type read as text, the first \"DATE\" of \"when\" at 1:76; the "
                                               "types read are VARCHAR, CHAR, TEXT, BOOLEAN, BOOL, INTEGER, INT, "
                                               "TINYINT, SMALLINT, BIGINT, LONG, FLOAT, DOUBLE or REAL"});
}

// A node that is not visible is drawn by no tool that honours the column:
// neither it nor its edges; a node that only an edge names is made.
TEST(GdfReader, HiddenNodesAreLeftOutAndNodesOnlyEdgesNameAreMade) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readWarned("nodedef>name VARCHAR,visible BOOLEAN,label VARCHAR\na,true,a\nh,false,h\nb,,b\n"
                          "edgedef>node1 VARCHAR,node2 VARCHAR,visible BOOLEAN\na,b\nh,a\nb,a,false\na,c\n",
                          graph, warnings));
  // The blank at the end stands for c, made from an edge and so without a label. The hidden h is
  // missing, and b is drawn because an empty visible cell does not hide it.
  EXPECT_EQ(labels(graph), "a b ");
  // Of four edges two remain: h,a has a hidden end and b,a is hidden itself. This is an ASSERT
  // because the next check uses edge 1, which must exist.
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  // Edge 1 is a,c. The hidden node took no number, so a, b and c are nodes 0, 1 and 2.
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(2)));
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "1 node not visible not drawn, the first \"h\" at 3:1, as Gephi hides them",
                          "2 edges not visible or of nodes not drawn passed over, the first at 7:1",
                          "1 node that only edges name made, the first \"c\" at 9:3, as Gephi makes them"}));
}

TEST(GdfReader, AFileWithoutNodesMakesThoseItsEdgesName) {
  vlm::Graph graph;
  // The name y stands in both edges but makes one node, hence three nodes for four ends. Here the
  // header has names without types as well.
  ASSERT_TRUE(readDrawing("edgedef>node1,node2\nx,y\ny,z\n", graph));
  EXPECT_EQ(graph.numberOfNodes(), 3u);
  EXPECT_EQ(graph.numberOfEdges(), 2u);
}

TEST(GdfReader, WordsAfterAColumnsTypeArePassedOver) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readWarned("nodedef>name VARCHAR,style INT default 2\na,1\n", graph, warnings));
  // The place given is where the column starts, 22, although the words passed over come later in
  // the header.
  EXPECT_EQ(warnings, std::vector<std::string>{"1 column's words after its type passed over, the first \"default 2\" "
                                               "of \"style\" at 1:22: Gephi reads a column's name and type alone"});
}

TEST(GdfReader, Latin1FromTheFirstByteThatIsNotUtf8) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  // The byte C9 would open a two-byte sequence in UTF-8, but the letter t after it cannot continue
  // one, so the text stops being UTF-8 at column 4, just inside the quote. Read as Latin-1, C9 and
  // E9 are the accented letters whose UTF-8 forms the next check expects.
  ASSERT_TRUE(readWarned("nodedef>name VARCHAR,label VARCHAR\na,'\xC9t\xE9'\n", graph, warnings));
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(warnings, std::vector<std::string>{"the text is not UTF-8 at 2:4; from there on it is read as Latin-1"});
}

// Values that run across the pieces the text is read in, plain and quoted.
TEST(GdfReader, ValuesAcrossThePiecesOfTheTextAreReadWhole) {
  // One run puts the long part into the plain names, the other into the quoted labels, so both
  // ways of reading a value meet the ends of pieces. With 3000 rows of over 200 characters each
  // text is beyond 600,000 bytes.
  for (const bool long_names : {true, false}) {
    std::string text = "nodedef>name VARCHAR,label VARCHAR\n";
    const std::string long_part(200, 'x');
    for (int i = 0; i < 3000; ++i) {
      const std::string number = std::to_string(i);
      text += (long_names ? long_part + number : number) + ",'" + (long_names ? number : long_part + number) + "'\n";
    }
    vlm::Graph graph;
    ASSERT_TRUE(readDrawing(text, graph)) << (long_names ? "long names" : "long labels");
    ASSERT_EQ(graph.numberOfNodes(), 3000u);
    // ASSERT rather than EXPECT: one value cut or joined wrongly would probably upset many after
    // it, and the first is enough to find the cause.
    for (uint32_t i = 0; i < 3000; ++i)
      ASSERT_EQ(nodeView(graph, View::Label, vlm::node(i)), (long_names ? "" : long_part) + std::to_string(i));
  }
}

// Tries both sides of the limit: exactly 16 x 2^20 = 16,777,216 characters are read, one more is
// refused. The fault is placed at the value's start, column 3, which for a quoted value is its
// opening quote, and its wording tells the plain case from the quoted one.
TEST(GdfBounds, AValueBeyond16MiBIsRefusedAtItsStart) {
  const std::string label(size_t(16) << 20, 'x');
  EXPECT_EQ(faultOf("nodedef>name,label\na," + label + "\n"), "read without a fault");
  EXPECT_EQ(faultOf("nodedef>name,label\na," + label + "x\n"),
            "2:3: the value is longer than 16 MiB, the longest value read");
  EXPECT_EQ(faultOf("nodedef>name,label\na,'" + label + "x'\n"),
            "2:3: the text is longer than 16 MiB, the longest value read");
}

// A byte order mark, blank lines and letter case before or in the header do not hide it, and a
// file may begin with its edges. The > is required: the word nodedef alone is not enough.
TEST(GdfReader, IsToldByItsFirstHeader) {
  EXPECT_TRUE(GdfReader::startsFile("nodedef>name VARCHAR\n"));
  EXPECT_TRUE(GdfReader::startsFile("\xEF\xBB\xBF\r\n  \nNodeDef>name\n"));
  EXPECT_TRUE(GdfReader::startsFile("edgedef>node1,node2\n"));
  EXPECT_FALSE(GdfReader::startsFile("nodedef name\n"));
  EXPECT_FALSE(GdfReader::startsFile("name,x,y\n"));
}

using Fault = TextFault;

class GdfFault : public testing::TestWithParam<Fault> {};

// Unlike the edge list tests no format is named, so these texts must also be recognised as GDF
// from their start, even those whose header is at fault.
TEST_P(GdfFault, SaysWhatAndWhere) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Faults of a whole header are placed at its start, faults of a column or value at that item.
// Column names are compared without regard to case, so X is a second x, at column 31. An empty
// column is placed where its name would start, 22, and a repeated node at its name after the
// indent, 3:3.
INSTANTIATE_TEST_SUITE_P(
    Structure, GdfFault,
    testing::Values(
        Fault{"NodesAfterEdges", "edgedef>node1,node2\na,b\nnodedef>name\n",
              "3:1: nodedef> after edgedef>: the nodes come first"},
        Fault{"SecondEdgedef", "nodedef>name\na\nedgedef>node1,node2\nedgedef>node1,node2\n",
              "4:1: a second edgedef>"},
        Fault{"NoNameColumn", "nodedef>label VARCHAR,x DOUBLE\n", "1:1: nodedef> has no column name, the nodes' ids"},
        Fault{"NoEndColumns", "nodedef>name\na\nedgedef>node1 VARCHAR,weight DOUBLE\n",
              "3:1: edgedef> has no column node1 and node2, the edges' ends"},
        Fault{"SecondColumnOfAName", "nodedef>name VARCHAR,x DOUBLE,X DOUBLE\n",
              "1:31: a second column \"X\" in nodedef>"},
        Fault{"ColumnWithoutAName", "nodedef>name VARCHAR,,x DOUBLE\n", "1:22: a column of nodedef> without a name"},
        Fault{"MoreValuesThanColumns", "nodedef>name,label\na,b,c\n",
              "2:5: the line holds more values than the 2 columns of nodedef>"},
        Fault{"QuoteNotClosed", "nodedef>name,label\na,'Hugo, Victor\n",
              "2:3: the text in quotes has no closing quote on its line"},
        Fault{"TextAfterTheClosingQuote", "nodedef>name,label\na,'Hugo' Victor\n",
              "2:10: expected a comma or the end of the line after the text in quotes"},
        Fault{"NodeWithoutAName", "nodedef>label,name\nx\n", "2:1: a node without a name"},
        Fault{"SecondNodeOfAName", "nodedef>name\na\n  a\n", "3:3: a second node with the id \"a\""},
        Fault{"EdgeWithoutNode2", "nodedef>name\na\nedgedef>node1,node2\na,\n", "4:3: an edge without node2"}),
    caseName<Fault>);

// The width bound is half the coordinate bound because the width is doubled into a size: 5e35
// gives 1e36, while 6e35 would give 1.2e36. Columns count characters here too: in the row with
// accented letters the name takes 5 columns and the comma the 6th, so the point in 3.5 is at
// column 8, where the integer ends.
INSTANTIATE_TEST_SUITE_P(
    Values, GdfFault,
    testing::Values(
        Fault{"CoordinateOfNoNumber", "nodedef>name,x DOUBLE,y DOUBLE\na,1,2y\n",
              "2:6: the value \"2y\" of \"y\": unexpected text after the value"},
        Fault{"CoordinateBeyondTheBound", "nodedef>name,x\na,-3e36\n",
              "2:3: the value \"-3e36\" of \"x\": coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"ColourOfNoColour", "nodedef>name,color\na,'300,0,0'\n",
              "2:3: the value \"300,0,0\" of \"color\": the colour component 300 is not within 0 to 255"},
        Fault{"NegativeWidth", "nodedef>name,width DOUBLE\na,-1\n",
              "2:3: the value \"-1\" of \"width\": sizes are not negative"},
        Fault{"WidthBeyondTheBound", "nodedef>name,width DOUBLE\na,6e35\n",
              "2:3: the value \"6e35\" of \"width\": sizes are within 0 to 5e+35"},
        Fault{"IntegerOfNoInteger", "nodedef>name,class INTEGER\n\xC3\xA9l\xC3\xA8ve,3.5\n",
              "2:8: the value \"3.5\" of \"class\": unexpected text after the value"},
        Fault{"VisibleOfNoBoolean", "nodedef>name,visible BOOLEAN\na,yes\n",
              "2:3: the value \"yes\" of \"visible\": expected true, false, 1 or 0"},
        Fault{"DirectedOfNoBoolean", "edgedef>node1,node2,directed BOOLEAN\na,b,'maybe'\n",
              "2:5: the value \"maybe\" of \"directed\": expected true, false, 1 or 0"}),
    caseName<Fault>);

}  // namespace
