// Pajek files into the host graph: vertex lines with their drawing
// parameters, arcs, edges, their lists and matrices, the faults with their
// places, and what networkx and igraph read of the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingReading.h"
#include "JudgeReading.h"
#include "OtherToolReading.h"
#include "TestFolders.h"
#include "input/pajek/PajekReader.h"

namespace {

using namespace testing_support;
using vlm::View;

using Feature = ViewsCase;

// Each row of the table below becomes a test of its own. A row holds a file's text and the views
// expected of it, so a new drawing parameter is covered by adding a row, not a test body.
class PajekFeature : public testing::TestWithParam<Feature> {};

// In the file's own units: the fit scales no coordinate, but sizes and
// border widths are factors of the standard node's 4 and 0.25.
TEST_P(PajekFeature, GivesItsViews) {
  vlm::Graph graph;
  // The fatal form stops the test here when the file is refused, so no views are looked up in a
  // graph that was not fully read.
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  expectViews(graph, GetParam().node, GetParam().edge);
}

std::string vertices(const std::string& first_line) { return "*Vertices 2\n" + first_line + "\n2 \"other\"\n"; }

// The first braces after a text are the views of a node, the second those of an edge. In
// EveryParameter, y 0.2 becomes -0.2 because the host's y grows upwards, bw 2 gives 2 x 0.25 =
// 0.5, and the factors 2 and 3 give 2 x 4 = 8 and 3 x 4 = 12. A factor left out counts as 1, so
// x_fact 0.5 alone gives 2,4. Pajek's palette goes before the SVG names: its Green is #00FF00,
// where SVG has #008000. The shape "empty" makes fill and border transparent even when ic names a
// colour.
const std::vector<Feature> features = {
    {"EveryParameter",
     vertices("1 \"Ada\" 0.1 0.2 0.5 box ic Red bc Black bw 2 x_fact 2 y_fact 3 lc Blue phi 30 fos 12"),
     {{View::Label, "Ada"}, {View::Layout, "0.1,-0.2"}, {View::Shape, "2D - Square"}, {View::Color, "#FF0000FF"},
      {View::BorderColor, "#000000FF"}, {View::BorderWidth, "0.5"}, {View::Size, "8,12"},
      {View::LabelColor, "#0000FFFF"}}},
    {"PaletteNamesInAnyLetterCase", vertices("1 \"a\" 0.5 0.5 ic cadetblue bc GRAY"),
     {{View::Color, "#616EC4FF"}, {View::BorderColor, "#808080FF"}}},
    {"PalettesGreenBeforeSvgs", vertices("1 \"a\" 0.5 0.5 ic Green"), {{View::Color, "#00FF00FF"}}},
    {"ColoursAsIgraphWritesThem", vertices("1 \"1\" 0.5 1 ic \"#00ff80\" bc \"lightblue\""),
     {{View::Color, "#00FF80FF"}, {View::BorderColor, "#ADD8E6FF"}}},
    {"OnlyAWidthFactor", vertices("1 \"a\" 0 0 ellipse x_fact 0.5"), {{View::Size, "2,4"}, {View::Shape, "2D - Circle"}}},
    {"Diamond", vertices("1 \"a\" 0 0 Diamond"), {{View::Shape, "2D - Diamond"}}},
    {"Triangle", vertices("1 \"a\" 0 0 triangle"), {{View::Shape, "2D - Triangle"}}},
    {"Cross", vertices("1 \"a\" 0 0 cross"), {{View::Shape, "2D - Cross"}}},
    {"EmptyDrawsNoFigure", vertices("1 \"a\" 0 0 empty ic Red"),
     {{View::Color, "#00000000"}, {View::BorderColor, "#00000000"}}},
    {"NetworkxUnquotedLabelAndItsAttributes", "*vertices 2\n1 a 0.1 1.0 ellipse club \"Mr. Hi\"\n2 b\xC3\xA9 0 0\n",
     {{View::Label, "a"}, {View::Layout, "0.1,-1"}}},
    {"TimesOfATemporalNetworkPassedOver", vertices("1 \"a\" 0.5 0.5 [1-5] ic Red [7-*]"),
     {{View::Color, "#FF0000FF"}}},
    {"LabelWithBlanksAndNoCoordinates", vertices("1 \"two words\""), {{View::Label, "two words"}}},
    {"CommentsBlankLinesAndCrLf", "% made by hand\r\n\r\n*Vertices 2\r\n% a comment\r\n1 \"a\" 0.25 0.75\r\n\r\n",
     {{View::Label, "a"}, {View::Layout, "0.25,-0.75"}}},
    {"ArcWeightAndColour", vertices("1 \"a\" 0 0") + "*Arcs\n1 2 1.5 c Blue w 3 l \"x\"\n", {},
     {{View::Color, "#0000FFFF"}}},
};

// gtest requires the names that caseName gives to be unique within the suite and made of letters,
// digits and underscores, so a new row needs a name that keeps to this.
INSTANTIATE_TEST_SUITE_P(Parameters, PajekFeature, testing::ValuesIn(features), caseName<Feature>);

// Lists the edges by ascending id as "source-target", with 1 added to each node id to give back
// the file's vertex numbers. Both the order in which edges were made and their direction show in
// the result: an edge line "3 1" must come out as 3-1, not 1-3.
std::string edgeList(vlm::Graph& graph) {
  std::string list;
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    // The blank goes before each entry but the first, so a graph without edges gives an empty
    // string and no list ends in a blank.
    list += (list.empty() ? "" : " ") + std::to_string(ends.first.id + 1) + "-" + std::to_string(ends.second.id + 1);
  }
  return list;
}

// The expected node count includes vertices that have no line of their own, and the edges are
// written in the form edgeList gives.
struct Structure {
  const char* name;
  std::string text;
  unsigned nodes;
  std::string edges;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Structure.
// Without it a failing test would print the bytes of the struct instead of the row's name.
void PrintTo(const Structure& row, std::ostream* os) { *os << row.name; }

class PajekStructure : public testing::TestWithParam<Structure> {};

TEST_P(PajekStructure, GivesItsVerticesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  EXPECT_EQ(graph.numberOfNodes(), GetParam().nodes);
  // This also checks that nodes are made in the order of their numbers, not of their lines: in the
  // first row vertex 3 has its line before vertex 1, and the edges still come out as 1-4 4-3.
  EXPECT_EQ(edgeList(graph), GetParam().edges);
}

// A cell other than 0 makes an edge from its row's vertex to its column's. With "*Vertices 5 2"
// the 2 vertices of the first mode are the rows and the other 5 - 2 = 3 are the columns, numbered
// 3 to 5, so the row "1 0 1" gives 1-3 and 1-5. Cells are counted across line ends, so "0 1", "1"
// and "0" fill a matrix of 2 by 2. A line of a list names one source and then its targets. Without
// *Vertices the highest number named sets the count: "1 3" makes three nodes.
const std::vector<Structure> structures = {
    {"VerticesWithoutLinesAndOutOfOrder", "*Network net\n*Vertices 4\n3 \"c\"\n1 \"a\"\n*Edges\n1 4\n4 3\n", 4,
     "1-4 4-3"},
    {"ArcsThenEdges", "*Vertices 3\n*Arcs\n1 2\n2 3 2\n*Edges\n3 1\n", 3, "1-2 2-3 3-1"},
    {"ArcsAndEdgesLists", "*Vertices 4\n*Arcslist\n1 2 3 4\n*Edgeslist\n2 4\n", 4, "1-2 1-3 1-4 2-4"},
    {"Matrix", "*Vertices 3\n*Matrix\n0 1 0\n0 0 2.5\n1 0 0\n", 3, "1-2 2-3 3-1"},
    {"MatrixRunningOverLines", "*Vertices 2\n*Matrix\n0 1\n1\n0\n", 2, "1-2 2-1"},
    {"TwoModeMatrix", "*Vertices 5 2\n*Matrix\n1 0 1\n0 1 0\n", 5, "1-3 1-5 2-4"},
    {"WithoutVerticesTheirNumbersMakeThem", "*Edges\n1 3\n", 3, "1-3"},
    {"PartitionsOfAProjectPassedOver",
     "*Network a\n*Vertices 2\n*Edges\n1 2\n*Partition p\n*Vertices 2\n1\n2\n*Vector v\n*Vertices 2\n0.5\n1\n", 2,
     "1-2"},
    {"OnlyTheFirstNetwork", "*Network a\n*Vertices 2\n*Edges\n1 2\n*Network b\n*Vertices 5\n*Edges\n4 5\n", 2,
     "1-2"},
};

INSTANTIATE_TEST_SUITE_P(Sections, PajekStructure, testing::ValuesIn(structures), caseName<Structure>);

// Edge 0 comes from *Edges and edge 1 from the one matrix cell that is not 0, and both fill the
// same "weight" property. Parameters that are not Pajek's own, such as club and kind, become
// string properties of that name and raise no warning.
TEST(PajekReader, WeightsAndOtherToolsParametersAreProperties) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing("*Vertices 2\n1 a 0 0 ellipse club \"Mr. Hi\"\n*Edges\n1 2 1e-05 kind \"strong\"\n"
                          "*Matrix\n0 2\n0 0\n",
                          graph, &warnings));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "club").getNodeValue(vlm::node(0)), "Mr. Hi");
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 1e-5);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(1)), 2.0);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "kind").getEdgeValue(vlm::edge(0)), "strong");
  // The message is only built when the check fails, so front() is not called on an empty vector.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// igraph leaves out the lines of vertices without attributes: an edge may
// name a vertex far beyond the lines read so far, and is made, in its
// order, once the file is long enough to hold such a network.
TEST(PajekReader, EdgesNamingVerticesBeyondWhatIsReadSoFarKeepTheirOrder) {
  std::string text = "*Vertices 200000\n*Edges\n1 2\n1 200000\n";
  // These lines are the bulk that makes the file long enough for 200000 vertices: 20000 lines of 4
  // bytes are 80000 bytes. With far fewer of them the count would be refused, as in the tests of
  // faults.
  for (int i = 0; i < 20000; ++i) text += "3 4\n";
  text += "*Arcslist\n5 199999 6\n";
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(text, graph));
  EXPECT_EQ(graph.numberOfNodes(), 200000u);
  // One edge each from the first two lines, 20000 from the repeated line and two from the
  // *Arcslist line, 5 to 199999 and 5 to 6: 1 + 1 + 20000 + 2 = 20004.
  ASSERT_EQ(graph.numberOfEdges(), 20004u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(1)));
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(199999)));
  EXPECT_EQ(graph.ends(vlm::edge(2)), std::make_pair(vlm::node(2), vlm::node(3)));
  // Ids 0 and 1 are the first two edges and 2 to 20001 the repeated ones, so 20002 is the first of
  // the list. Vertex 199999 is node 199998, since ids start at 0.
  EXPECT_EQ(graph.ends(vlm::edge(20002)), std::make_pair(vlm::node(4), vlm::node(199998)));
}

// The bytes of a text as standard input or gzip give them: their size not
// known beforehand.
class UnsizedSource : public MemorySource {
public:
  using MemorySource::MemorySource;
  // A hint of 0 stands for an unknown size. The bytes are read as MemorySource gives them, so any
  // difference in the outcome comes from the hint alone.
  uint64_t sizeHint() const override { return 0; }
};

// Gives the fault as "line:column: message", the form in which faultOf's results are compared, so
// the sized and unsized readings of one text can be set side by side. A text that is read gives a
// sentence that matches no expected fault, and the comparison then fails showing it.
std::string unsizedFault(const std::string& text) {
  UnsizedSource source(text);
  vlm::Graph graph;
  DrawingReader reader;
  if (reader.read(source, graph)) return "read without a fault";
  return std::to_string(reader.error().position.line) + ":" + std::to_string(reader.error().position.column) + ": " +
         reader.error().message;
}

// What may follow a count is known of a file, and the lines that would
// wait for vertices it may never hold are refused before any waits; of a
// stream, only where it ends.
TEST(PajekReader, ACountBeyondWhatTheInputMayHoldIsRefusedBeforeLinesWait) {
  std::string text = "*Vertices 2000000000\n*Arcs\n";
  for (int i = 0; i < 1000; ++i) text += "1999999999 1999999998\n";
  // With the size known, the fault stands at the count itself, column 11 after "*Vertices ", and
  // the arcs play no part in it.
  EXPECT_EQ(faultOf(text),
            "1:11: the network's 2000000000 vertices are more than a file of this size may hold without their lines");
  // Two head lines and 1000 arcs, each ended by a newline, put the end of the text at 1003:1. The
  // place of the count follows in brackets, since that is the line a user has to change.
  EXPECT_EQ(unsizedFault(text), "1003:1: the file ends here: the network's 2000000000 vertices are more than a file "
                                "of this size may hold without their lines (1:11)");
  EXPECT_EQ(unsizedFault("*Arcs\n1 2\n3000000 1\n1 2\n"),
            "5:1: the file ends here: the network's 3000000 vertices are more than a file of this size may hold "
            "without their lines (3:1)");
}

TEST(PajekReader, AStreamsLinesThatWaitAreMadeOnceItIsLongEnough) {
  std::string text = "*Vertices 200000\n*Edges\n1 200000\n";
  for (int i = 0; i < 20000; ++i) text += "3 4\n";
  UnsizedSource source(text);
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(reader.read(source, graph)) << reader.error().message;
  EXPECT_EQ(graph.numberOfNodes(), 200000u);
  ASSERT_EQ(graph.numberOfEdges(), 20001u);
  // The edge to vertex 200000 comes first in the text and has to wait, yet it keeps id 0, before
  // the 20000 edges whose vertices are near.
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(199999)));
}

// One file sets off four warnings. The *Vertices within *Partition belongs to that section and is
// no second *Vertices of the network, and "teal" is not counted among the colours passed over
// because it is an SVG name.
TEST(PajekReader, WarnsOfWhatItPassesOver) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing("*Vertices 3\n1 \"M\xFC\" 0 0 ic Marine\n2 \"b\" 1 1 ic Sky bc teal\n"
                          "*Partition p\n*Vertices 3\n1\n1\n2\n*Network second\n",
                          graph, &warnings));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(vlm::node(0)), "M\xC3\xBC");
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "1 section of the file passed over (partitions, vectors and others): only the network is read",
                          "the file holds more than one network; only the first is read",
                          "the text is not UTF-8 at 2:5; from there on it is read as Latin-1",
                          "2 colours passed over, the first \"Marine\" at 2:15: colours are names of Pajek's palette, "
                          "SVG colour names or #RRGGBB"}));
}

using Fault = TextFault;

class PajekFault : public testing::TestWithParam<Fault> {};

TEST_P(PajekFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Places count lines and columns from 1 and point at the first character of the word at fault: in
// " 3 4" the vertex 4 stands at 4:4. When something is lacking, the place is that of the word left
// alone, such as an x without its y, or the point where the input ends: 5:1 after a closing
// newline, 4:2 after a last line "1" without one. A matrix cut short by another section is
// reported at that section's line.
INSTANTIATE_TEST_SUITE_P(
    Faults, PajekFault,
    testing::Values(
        Fault{"VertexBeyondTheCount", "*Vertices 3\n*Edges\n1 2\n 3 4\n",
              "4:4: the network has 3 vertices; there is no vertex 4"},
        Fault{"VertexZero", "*Vertices 3\n0 \"a\"\n", "2:1: vertices are numbered from 1"},
        Fault{"VertexNotANumber", "*Vertices 3\n*Arcs\n1 \"b\"\n", "3:3: expected the number of a vertex, not \"b\""},
        Fault{"SecondLineOfAVertex", "*Vertices 3\n2 \"a\"\n2 \"b\"\n", "3:1: a second line of vertex 2"},
        Fault{"SecondVertices", "*Vertices 3\n*Vertices 3\n", "2:1: a second *Vertices in the network"},
        Fault{"VerticesWithoutTheirCount", "*Vertices many\n", "1:11: *Vertices is followed by the number of vertices"},
        Fault{"FirstModeBeyondTheCount", "*Vertices 3 4\n",
              "1:13: the vertices of the first mode are a number from 0 to 3"},
        Fault{"XWithoutY", "*Vertices 3\n1 \"a\" 0.5 box\n", "2:7: a vertex's x has no y after it"},
        Fault{"CoordinateBeyondTheBound", "*Vertices 3\n1 \"a\" 0.5 -1e37\n",
              "2:11: the number \"-1e37\": coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"CoordinateNotANumber", "*Vertices 3\n1 \"a\" 0.5 0.5x\n",
              "2:14: the number \"0.5x\": unexpected text after the value"},
        Fault{"ParameterWithoutValue", "*Vertices 3\n1 \"a\" 0 0 ic\n", "2:11: the parameter \"ic\" has no value after it"},
        Fault{"NegativeFactor", "*Vertices 3\n1 \"a\" 0 0 x_fact -2\n", "2:18: the parameter's value \"-2\" is below 0"},
        Fault{"FactorNotANumber", "*Vertices 3\n1 \"a\" 0 0 bw wide\n", "2:14: the number \"wide\": expected a number"},
        Fault{"UnclosedQuote", "*Vertices 3\n1 \"a 0 0\n2 \"b\"\n", "2:3: the text in quotes has no closing quote on its line"},
        Fault{"LineBeforeAnySection", "*Network n\n1 2\n",
              "2:1: a line before any section: a network starts with *Vertices, *Arcs or *Edges"},
        Fault{"ArcOfOneVertex", "*Vertices 3\n*Arcs\n  1\n", "3:3: an arc or an edge names two vertices"},
        Fault{"BadWeight", "*Vertices 3\n*Arcs\n1 2 1.5.1\n", "3:8: the value \"1.5.1\" of \"weight\": unexpected text after the value"},
        Fault{"MatrixTooLarge", "*Vertices 2\n*Matrix\n0 1\n1 0\n1\n", "5:1: the matrix holds more than its 2 rows of 2 numbers"},
        Fault{"MatrixNotANumber", "*Vertices 2\n*Matrix\n0 x\n", "3:3: the number \"x\": expected a number"},
        Fault{"MatrixCutShort", "*Vertices 3\n*Matrix\n0 1 0\n1 0 1\n",
              "5:1: the file ends after 2 of the matrix's 3 rows of 3 numbers"},
        Fault{"MatrixCutShortWithinARow", "*Vertices 2\n*Matrix\n0 1\n1",
              "4:2: the file ends after 1 row and 1 number of the matrix's 2 rows of 2 numbers"},
        Fault{"MatrixEndingBeforeTheNextSection", "*Vertices 2\n*Matrix\n0 1\n*Partition p\n1\n2\n",
              "4:1: the matrix ends after 1 of its 2 rows of 2 numbers"},
        Fault{"TwoModeMatrixCutShort", "*Vertices 5 2\n*Matrix\n0 1 0\n",
              "4:1: the file ends after 1 of the matrix's 2 rows of 3 numbers"},
        Fault{"MatrixWithoutVertices", "*Edges\n1 2\n*Matrix\n", "3:1: a *Matrix without *Vertices before it"},
        Fault{"CountBelowVerticesNamedBefore", "*Edges\n1 5\n*Vertices 3\n",
              "3:11: the network has 3 vertices, but vertex 5 is named before"},
        Fault{"TooManyVerticesWithoutLines", "*Vertices 100000000\n",
              "1:11: the network's 100000000 vertices are more than a file of this size may hold without their lines"},
        Fault{"AnEdgeNamingMoreVerticesThanTheFileHolds", "*Edges\n1 2\n1 3555555\n2 1\n",
              "3:3: the network's 3555555 vertices are more than a file of this size may hold without their lines"}),
    caseName<Fault>);

TEST(PajekReader, IsToldByItsFirstSection) {
  // Blank lines and comments before the first section are passed over, and letter case does not
  // matter.
  for (const char* head : {"*Vertices 3", "*vertices 3", "% made by\n%hand\n\n*Network x", "*Arcs\n1 2", "*EDGES",
                           "  \r\n*Edgeslist\n"})
    EXPECT_TRUE(PajekReader::startsFile(head)) << head;
  // A section's name has to match as a whole word. *Matrix does not tell a Pajek file, in keeping
  // with the reader, which refuses a matrix without *Vertices before it.
  for (const char* head : {"*Verticesx", "Vertices 3", "*Matrix", "% only a comment", "graph [", "*Partition p"})
    EXPECT_FALSE(PajekReader::startsFile(head)) << head;
}

// Every file above that networkx or igraph reads, and the Pajek examples.
TEST(PajekReader, ReadsWhatNetworkxAndIgraphRead) {
  // The rows of both tables are written out as files here, so a row added above is also put before
  // networkx and igraph.
  const std::vector<std::string> files = judgedFiles(freshFolder("pajek"), ".net", features, structures);
  const JudgeComparison comparison = compareWithJudges("pajek", files);
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // Guards against a comparison that passes because the tools refused nearly everything. The
  // division rounds down: of 25 files at least 13 have to be compared.
  EXPECT_GT(comparison.compared, files.size() / 2) << "most files are read by a tool";
}

}  // namespace
