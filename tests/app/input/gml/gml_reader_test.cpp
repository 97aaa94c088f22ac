// GML files of every tool's dialect into the host graph: the grammar, the
// graphics of yEd, Cytoscape and Gephi, other tools' attributes, ids and
// edges, the faults with their places, and what networkx and igraph read
// of the same files.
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
#include "input/gml/GmlReader.h"

namespace {

using namespace testing_support;
using vlm::View;

// A GML file: a head of top-level keys, then the graph's content.
std::string gml(const std::string& content, const std::string& head = "") {
  return head + "graph [\n" + content + "]\n";
}

using Feature = ViewsCase;

// Each row of the features table runs as its own test, so one dialect that breaks does not hide
// the others.
class GmlFeature : public testing::TestWithParam<Feature> {};

// In the file's own units: the fit scales nothing, but gives what the file
// leaves out its visible defaults.
TEST_P(GmlFeature, GivesItsViews) {
  // Every row gets a graph of its own, so a property left by one dialect cannot satisfy the next.
  vlm::Graph graph;
  // A file that cannot be read ends the test here, because comparing the views of a half-read
  // graph would only bury the real fault.
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  // A row lists node views first and edge views second. Rows about edges leave the node list
  // empty, and rows about nodes leave out the edge list.
  expectViews(graph, GetParam().node, GetParam().edge);
}

const std::string two_nodes = "node [ id 1 ]\nnode [ id 2 ]\n";

// yEd's node graphics: the centre, y downwards, the box, the type, colours.
const std::string yed_node =
    "node [ id 0 label \"Start\"\n"
    "  graphics [ x 10.5 y 20 w 30 h 40 type \"roundrectangle\" fill \"#FFCC00\" outline \"#336699\" outlineWidth 2 ]\n"
    "  LabelGraphics [ text \"Start\" fontSize 12 color \"#FF0000\" ]\n]\n";

// Colours come back with their alpha, so "#FFCC00" is expected as "#FFCC00FF". The y axis depends
// on the dialect: yEd's y 20 gives -20, while Gephi's y 53 stays 53 and its w 5, a radius, gives a
// size of 10. Without a Creator the keys z and d mark Gephi: w 3 with d 3 gives 6, but w 3 without
// d stays 3. The last test of the file also hands this table to networkx and igraph, so a new row
// is compared with them too.
const std::vector<Feature> features = {
    {"YedGraphicsCentreYDown", gml(yed_node, "Creator \"yFiles\"\nVersion \"2.17\"\n"),
     {{View::Layout, "10.5,-20"}, {View::Size, "30,40"}, {View::Shape, "2D - Rounded Box"},
      {View::Color, "#FFCC00FF"}, {View::BorderColor, "#336699FF"}, {View::BorderWidth, "2"},
      {View::Label, "Start"}, {View::LabelColor, "#FF0000FF"}}},
    {"CytoscapeGraphicsAndItsOutlineWidth",
     gml("node [ root_index -3 id -3 label \"c\"\n  graphics [ x -37 y 72.5 w 35 h 25 fill \"#ff9999\" "
         "type \"round_rect\" outline \"#666666\" outline_width 1.5 ] ]\n",
         "Creator \"Cytoscape\"\n"),
     {{View::Layout, "-37,-72.5"}, {View::Size, "35,25"}, {View::Shape, "2D - Rounded Box"},
      {View::Color, "#FF9999FF"}, {View::BorderWidth, "1.5"}, {View::Label, "c"}}},
    {"GephiSizeIsARadiusAndYUp",
     gml("node [ id 1 label \"g\" graphics [ x -26 y 53 z 0 w 5 h 5 d 5 fill \"#c0c0c0\" ] ]\n", "Creator \"Gephi\"\n"),
     {{View::Layout, "-26,53"}, {View::Size, "10,10"}, {View::Color, "#C0C0C0FF"}}},
    {"GephiToldByTheDepthOfItsGraphics", gml("node [ id 1 graphics [ x 1 y 2 z 0 w 3 h 3 d 3 ] ]\n"),
     {{View::Layout, "1,2"}, {View::Size, "6,6"}}},
    {"GraphicsOfAnUnknownToolAreYedsAndCytoscapes", gml("node [ id 1 graphics [ x 1 y 2 w 3 h 4 width 0.5 ] ]\n"),
     {{View::Layout, "1,-2"}, {View::Size, "3,4"}, {View::BorderWidth, "0.5"}}},
    {"GmlsOwnOvalAndAWidthWithoutHeight", gml("node [ id 1 graphics [ type \"oval\" w 3 ] ]\n"),
     {{View::Shape, "2D - Circle"}, {View::Size, "3,3"}}},
    {"CytoscapesVee", gml("node [ id 1 graphics [ type \"VEE\" ] ]\n"), {{View::Shape, "2D - Triangle"}}},
    {"YedsOctagon", gml("node [ id 1 graphics [ type \"octagon\" ] ]\n"), {{View::Shape, "2D - Hexagone"}}},
    {"YedsTypeWithSpacesAndCapitals", gml("node [ id 1 graphics [ type \"Star 5\" ] ]\n"),
     {{View::Shape, "2D - Star"}}},
    {"CytoscapesTypeWithSpaces", gml("node [ id 1 graphics [ type \"Round Rect\" ] ]\n"),
     {{View::Shape, "2D - Rounded Box"}}},
    {"NetworkxPlainKeysYUp",
     gml("node [ id 0 label \"a\" x 0.5 y 1.0 color \"lightblue\" size 3 club \"Mr. Hi\" ]\n"),
     {{View::Layout, "0.5,1"}, {View::Size, "3,3"}, {View::Color, "#ADD8E6FF"}, {View::Label, "a"}}},
    {"IgraphPlainKeysYDown",
     gml("node [ id 0 name \"a\" x 0.5 y 1 color \"red\" ]\n", "Creator \"igraph version 0.10.2\"\nVersion 1\n"),
     {{View::Layout, "0.5,-1"}, {View::Color, "#FF0000FF"}}},
    {"RedGreenBlueKeys", gml("node [ id 0 r 10 g 20 b 30 ]\n"), {{View::Color, "#0A141EFF"}}},
    {"LabelGraphicsTextBeforeTheLabelKey", gml("node [ id 0 LabelGraphics [ text \"shown\" ] label \"key\" ]\n"),
     {{View::Label, "shown"}}},
    {"EntitiesAndUtf8",
     gml("node [ id 0 label \"&auml;&#246;&#x00FC;&amp;\xC3\xA9&unknown;&#0;&AMP;\" ]\n"),
     {{View::Label, "\xC3\xA4\xC3\xB6\xC3\xBC&\xC3\xA9&unknown;&#0;&AMP;"}}},
    {"StringsOverLinesAndCommentsEverywhere",
     gml("# a comment [ ] \"\n node [ # here too\n id 0 label \"two\nlines\" ]\n", "# made by hand\n"),
     {{View::Label, "two\nlines"}}},
    {"EdgeColourWidthAndBendsWithoutTheEndsOfItsLine",
     gml("node [ id 1 graphics [ x 0 y 0 w 10 h 10 ] ]\nnode [ id 2 graphics [ x 100 y 0 w 10 h 10 ] ]\n"
         "edge [ source 1 target 2 graphics [ fill \"#0000FF\" width 2 Line [ point [ x 4 y 5 ] "
         "point [ x 50 y 40 ] point [ x 60.5 y 40 ] point [ x 100 y 0 ] ] ] ]\n"),
     {},
     {{View::Layout, "50,-40 60.5,-40"}, {View::Color, "#0000FFFF"}}},
    {"BendsOfGephiAreYUp",
     gml("node [ id 1 graphics [ x 0 y 0 z 0 w 1 h 1 d 1 ] ]\n" + std::string("node [ id 2 ]\n") +
         "edge [ source 1 target 2 graphics [ Line [ point [ x 9 y 9 ] ] ] ]\n"),
     {},
     {{View::Layout, "9,9"}}},
    {"EdgeColourKey", gml(two_nodes + "edge [ source 1 target 2 color \"#00FF00\" ]\n"), {},
     {{View::Color, "#00FF00FF"}}},
};

// The strings that rows are built from stand above the table, because objects of one source file
// are initialised from top to bottom. A row that used a string defined further down would read it
// before it exists.
INSTANTIATE_TEST_SUITE_P(Dialects, GmlFeature, testing::ValuesIn(features), caseName<Feature>);

// Nodes are numbered by their place in the file, not by their id: the ids 7, 3, "s" and 9 become
// the nodes 0, 1, 2 and 3. Integer and string ids may stand side by side, and the order of the
// keys inside a node or an edge does not matter.
TEST(GmlReader, NodesByIdInFileOrderAndEdgesBySourceAndTarget) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(gml("directed 1\nnode [ id 7 label \"seven\" ]\nnode [ label \"three\" id 3 ]\n"
                              "node [ id \"s\" label \"string\" ]\n"
                              "edge [ source 3 target 7 ]\nedge [ target \"s\" source 7 ]\n"
                              "edge [ source 9 target 3 ]\nnode [ id 9 label \"late\" ]\n"),
                          graph));
  // The counts are asserted before values are fetched, since the lines below use the nodes 0 to 3
  // and the edges 0 to 2 by number.
  ASSERT_EQ(graph.numberOfNodes(), 4u);
  auto& labels = *graph.getProperty<vlm::StringProperty>("viewLabel");
  EXPECT_EQ(labels.getNodeValue(vlm::node(0)), "seven");
  EXPECT_EQ(labels.getNodeValue(vlm::node(1)), "three");
  EXPECT_EQ(labels.getNodeValue(vlm::node(3)), "late");
  ASSERT_EQ(graph.numberOfEdges(), 3u);
  // Source 3 is the second node of the file and target 7 the first, so the edge runs from node 1
  // to node 0.
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(0)));
  // This edge gives its target before its source. The ends still go by key: source 7 is node 0 and
  // target "s" is node 2.
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(2)));
  // An edge that names a node declared after it is made once the graph is read.
  EXPECT_EQ(graph.ends(vlm::edge(2)), std::make_pair(vlm::node(3), vlm::node(1)));
}

// The first value of a key settles the class of its property. The 3 makes count an integer
// property, so the later 4.5 does not fit and is passed over with a warning, while the file as a
// whole is still read.
TEST(GmlReader, OtherKeysArePropertiesOfTheTypeOfTheirFirstValue) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(gml("node [ id 0 club \"Mr. Hi\" count 3 share 0.5 pos [ x 1 ] ]\n"
                              "node [ id 1 count 4.5 share 2 weight NAN ]\n"
                              "edge [ source 0 target 1 weight 1.E-05 id 12 ]\n"
                              "edge [ source 1 target 0 weight +INF ]\n"),
                          graph, &warnings));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "club").getNodeValue(vlm::node(0)), "Mr. Hi");
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "count").getNodeValue(vlm::node(0)), 3);
  // The other way round a value does fit: 0.5 made share a double property, and the later integer
  // 2 is stored as 2.0.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "share").getNodeValue(vlm::node(1)), 2.0);
  // The number in the file is written 1.E-05, a point with no digits after it and then an
  // exponent, and it must still be read as one number.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 1e-5);
  // Only a node's id names something that edges refer to. On an edge, id is a plain attribute like
  // any other.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "id").getEdgeValue(vlm::edge(0)), 12);
  // A list under an unknown key has no single value to store, so no property is made for it.
  EXPECT_FALSE(graph.existProperty("pos"));
  // The second warning is counted here, but its text is not compared.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "3 values passed over, the first \"4.5\" of \"count\" at 3:19: \"count\" holds integers: unexpected "
            "text after the value");
}

// None of these oddities refuses the file. An attribute that bears the name of a view would clash
// with what graphics give, so it is dropped, and the two unknown types "blob" and "cloud" share
// one warning that names the first.
TEST(GmlReader, UnknownTypesAndViewKeysArePassedOverWithAWarning) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(gml("node [ id 0 viewColor \"#FF0000\" graphics [ type \"blob\" ] ]\n"
                              "node [ id 1 graphics [ type \"cloud\" ] ]\n"),
                          graph, &warnings));
  // The whole list is compared, so the order of the warnings counts as well as their words.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "the node attribute \"viewColor\" is passed over: it names a view property, which graphics give",
                          "2 node types of graphics passed over, the first \"blob\"; such nodes keep the default glyph",
                          "the file holds no node positions; every node is drawn at the origin"}));
}

TEST(GmlReader, Latin1FromTheFirstByteThatIsNotUtf8) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  // A \x escape in C++ swallows every hexadecimal digit after it. "\xFCller" works because l is no
  // such digit; before a letter from a to f the literal would have to be split in two.
  ASSERT_TRUE(readDrawing(gml("node [ id 0 label \"\xC3\xA9\" ]\nnode [ id 1 label \"M\xFCller\" ]\n"
                              "node [ id 2 label \"\xC3\xA9\" ]\n"),
                          graph, &warnings));
  auto& labels = *graph.getProperty<vlm::StringProperty>("viewLabel");
  EXPECT_EQ(labels.getNodeValue(vlm::node(0)), "\xC3\xA9");
  // The byte FC is U+00FC in Latin-1, which UTF-8 writes as C3 BC.
  EXPECT_EQ(labels.getNodeValue(vlm::node(1)), "M\xC3\xBCller");
  // From there on every byte is a character of Latin-1.
  EXPECT_EQ(labels.getNodeValue(vlm::node(2)), "\xC3\x83\xC2\xA9");
  // Column 21 is the byte itself: the opening quote stands at 19 and the M at 20. Only the first
  // warning is compared here.
  EXPECT_EQ(warnings.front(), "the text is not UTF-8 at 3:21; from there on it is read as Latin-1");
}

using Fault = TextFault;

// Each row holds a text and the exact fault expected for it, place included.
class GmlFault : public testing::TestWithParam<Fault> {};

// Place and message are compared as one string, so a change to the wording or to the column fails
// the row.
TEST_P(GmlFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Opens the graph's list and then depth lists inside it, four characters each, and closes none.
// The text serves only for a fault that must be raised before the end of the file is reached.
std::string nested(int depth) {
  std::string text = "graph [\n";
  for (int i = 0; i < depth; ++i) text += "a [ ";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GmlFault,
    testing::Values(
        Fault{"NodeWithoutId", gml("node [ id 1 ]\n  node [ label \"x\" ]\n"), "3:3: a node without an id"},
        Fault{"IdTwice", gml("node [ id 1 ]\nnode [ label \"x\" id 1 ]\n"), "3:21: a second node with the id 1"},
        Fault{"StringIdTwice", gml("node [ id \"a\" ]\nnode [ id \"a\" ]\n"),
              "3:11: a second node with the id \"a\""},
        Fault{"RealId", gml("node [ id 1.5 ]\n"), "2:11: a node's id is an integer or a string, not the real 1.5"},
        Fault{"IdBeyond64Bits", gml("node [ id 99999999999999999999 ]\n"),
              "2:11: the id 99999999999999999999 is out of range"},
        Fault{"EdgeWithoutSource", gml(two_nodes + " edge [ target 1 ]\n"), "4:2: an edge without a source"},
        Fault{"EdgeToNoNode", gml(two_nodes + "edge [ source 1 target 5 ]\n"),
              "4:24: the edge's target 5 is no node of the file"},
        Fault{"EdgeFromNoStringNode", gml(two_nodes + "edge [ source \"x\" target 1 ]\n"),
              "4:15: the edge's source \"x\" is no node of the file"},
        Fault{"RealSource", gml(two_nodes + "edge [ source 1.0 target 1 ]\n"),
              "4:15: an edge's source is the id of a node, an integer or a string, not 1.0"},
        Fault{"StringWithoutClosingQuote", gml("node [ id 1 label \"open\n]\n"),
              "2:19: the string has no closing quote"},
        Fault{"FileEndsInAList", gml("node [ id 1\n").substr(0, 20), "3:1: the file ends inside the list of \"node\" "
                                                                     "that starts at 2:1"},
        Fault{"StrayBracket", "graph [ ]\n]\n", "2:1: a \"]\" that closes no list"},
        Fault{"KeyWithoutValue", gml("node [ id ]\n"),
              "2:11: the key \"id\" has no value: expected a number, a string or \"[\", not \"]\""},
        Fault{"ValueWithoutKey", gml("node [ id 1 2 ]\n"), "2:13: expected a key, not the integer 2"},
        Fault{"UnexpectedCharacter", gml("node [ id 1 ; ]\n"),
              "2:13: unexpected \";\": expected a key, a value, \"[\" or \"]\""},
        Fault{"UnexpectedCharacterBeyondAscii", gml("node [ \xC3\xA9t\xC3\xA9 1 ]\n"),
              "2:8: unexpected \"\xC3\xA9\": expected a key, a value, \"[\" or \"]\""},
        Fault{"ControlCharacter", gml("node [ \x01 ]\n"),
              "2:8: unexpected the control character U+0001: expected a key, a value, \"[\" or \"]\""},
        Fault{"NumberRunningOn", gml("node [ id 1 x 1.5.3 ]\n"),
              "2:18: expected a blank, \"[\" or \"]\" after the number \"1.5\""},
        Fault{"ExponentWithoutDigits", gml("node [ id 1 x 1e ]\n"), "2:15: the exponent of the number has no digits"},
        Fault{"GraphicsXNotANumber", gml("node [ id 1 graphics [ x \"left\" ] ]\n"),
              "2:26: the value \"left\" of \"x\" in graphics: expected a number"},
        Fault{"CoordinateBeyondTheBound", gml("node [ id 1 graphics [ x 1 y -2e36 ] ]\n"),
              "2:30: the value \"-2e36\" of \"y\" in graphics: coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"NegativeWidth", gml("node [ id 1 graphics [ w -3 ] ]\n"),
              "2:26: the value \"-3\" of \"w\" in graphics: sizes and widths are within 0 to 5e+35"},
        Fault{"BadFill", gml("node [ id 1 graphics [ fill \"#GG0000\" ] ]\n"),
              "2:29: the value \"#GG0000\" of \"fill\" in graphics: expected a hexadecimal digit"},
        Fault{"BadLabelColour", gml("node [ id 1 LabelGraphics [ color \"nocolour\" ] ]\n"),
              "2:35: the value \"nocolour\" of \"color\" in LabelGraphics: expected a colour: an SVG colour name, "
              "#RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a"},
        Fault{"PointWithoutY", gml(two_nodes + "edge [ source 1 target 2 graphics [ Line [\n  point [ x 1 ] ] ] ]\n"),
              "5:3: the point 1 of the edge's Line has no y"},
        Fault{"SecondGraph", "graph [ ]\n graph [ ]\n", "2:2: the file holds a second graph; only one is read"},
        Fault{"NoGraph", "Creator \"x\"\n", "2:1: the file holds no graph [ ]"},
        Fault{"ListsNestTooDeep", nested(1001), "2:3999: lists nest deeper than 1000 levels"}),
    caseName<Fault>);

// Telling the format needs more than the first word: a key must be followed by a value of the
// right sort. Blanks, line breaks and comments before or between them are skipped, and the case of
// the key does not matter.
TEST(GmlReader, IsToldByItsFirstKeys) {
  for (const char* head : {"graph [", "graph\n[", "  Creator \"yFiles\"", "Version 1", "# made\n# by hand\ngraph [",
                           "CREATOR \"x\""})
    EXPECT_TRUE(GmlReader::startsFile(head)) << head;
  // The near misses matter most here: "graph" with no bracket after it, "graphml" that merely
  // begins alike, and Creator with a number where a string belongs.
  for (const char* head : {"graphml", "graph", "graph x", "<graph [", "# only a comment", "digraph G {",
                           "*Vertices 3", "Creator 1"})
    EXPECT_FALSE(GmlReader::startsFile(head)) << head;
}

// Every file above that networkx or igraph reads, and the GML examples:
// the nodes, their order and the edges we read are what the tool reads.
TEST(GmlReader, ReadsWhatNetworkxAndIgraphRead) {
  // The files are put into a folder made anew for this test, so the comparison does not pick up
  // the rows of an earlier run.
  const std::vector<std::string> files = judgedFiles(freshFolder("gml"), ".gml", features);
  const JudgeComparison comparison = compareWithJudges("gml", files);
  // Where the other tools cannot judge, the test is skipped with the reason rather than failed, so
  // a run without them says nothing about agreement.
  if (!comparison.judged) GTEST_SKIP() << comparison.problem;
  // With 30 files the count must reach at least 31, so comparing each file once is not enough.
  // This guards against a comparison that passes because one tool read next to nothing.
  EXPECT_GT(comparison.compared, files.size()) << "most files are read by both tools";
}

}  // namespace
