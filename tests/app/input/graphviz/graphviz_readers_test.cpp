// Graphviz's plain and JSON outputs, written by hand as Graphviz writes
// them: how each is told from DOT and the JSON forms, what its lines and
// members give the drawing, and every fault with its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "OtherToolReading.h"
#include "input/graphviz/GraphvizJsonReader.h"
#include "input/graphviz/PlainReader.h"

namespace {

using testing_support::expectViews;
using testing_support::faultOf;
using testing_support::nodeView;
using testing_support::readDrawing;
using testing_support::ViewIs;
using testing_support::ViewsCase;
using Fault = testing_support::TextFault;

// The line ends with its own newline, so cases can set it straight before an edge or a second
// node. Its place of 1,2 inches and size of 0.75 by 0.5 become the 72,144 and 54,36 points
// expected below, at 72 points to the inch.
const std::string plain_node = "node a 1 2 0.75 0.5 a solid ellipse black lightgrey\n";

std::string plain(const std::string& lines) { return "graph 1 3 2.5\n" + lines + "stop\n"; }

std::string json(const std::string& members) {
  return "{\n  \"name\": \"G\",\n  \"directed\": true,\n  \"strict\": false,\n" + members + "\n}\n";
}

// One row holds the beginning of a file and the answer expected from each reader. No row expects
// both to claim the text, and a row with both false belongs to DOT or to another tool's format.
struct Head {
  const char* name;
  std::string text;
  bool plain;
  bool json;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Head.
// Without it a failing row would be printed as the raw bytes of the struct instead of its name.
void PrintTo(const Head& row, std::ostream* os) { *os << row.name; }

class GraphvizOutputTold : public testing::TestWithParam<Head> {};

TEST_P(GraphvizOutputTold, ByItsFirstBytes) {
  // Both readers are asked about every row, so a head taken by the wrong reader fails as well as
  // one that its own reader misses. Several texts break off in the middle of a line or an object:
  // the answer must come from the beginning alone, without a complete file.
  EXPECT_EQ(PlainReader::startsFile(GetParam().text), GetParam().plain);
  EXPECT_EQ(GraphvizJsonReader::startsFile(GetParam().text), GetParam().json);
}

// A graph named 1 and even "graph 1 2 3 {}" begin like plain's header, so the word and its numbers
// do not settle it: in the rows told as plain the line ends after the third number, with or
// without a carriage return. For JSON, a "name" followed by "directed" is told as Graphviz's,
// while "directed" first, or "name" followed by "elements", is not. The quoted name shows that
// escaped quotes must not end the name early.
INSTANTIATE_TEST_SUITE_P(
    Heads, GraphvizOutputTold,
    testing::Values(Head{"Plain", "graph 1 4.2778 3.3056\nnode a", true, false},
                    Head{"PlainWithCrLf", "graph 0.5127 31.208 9.5\r\n", true, false},
                    Head{"DotOfAGraphNamedByANumber", "graph 1 {\n a -- b\n}\n", false, false},
                    Head{"DotOfNumbers", "graph 1 2 3 {}", false, false},
                    Head{"GmlGraph", "graph [\n node [ id 1 ]\n]\n", false, false},
                    Head{"GraphvizJson", "{\n  \"name\": \"G\",\n  \"directed\": true,", false, true},
                    Head{"GraphvizJsonOfAQuotedName", "{\"name\": \"a \\\"b\\\"\", \"directed\": false}", false, true},
                    Head{"NetworkxNodeLink", "{\"directed\": false, \"multigraph\": false, \"graph\": {}}", false, false},
                    Head{"CytoscapeWithAName", "{\"name\": \"net\", \"elements\": {}}", false, false}),
    [](const testing::TestParamInfo<Head>& info) { return std::string(info.param.name); });

class PlainDrawing : public testing::TestWithParam<ViewsCase> {};

// The first node and edge of a plain file, in points as DOT has them.
TEST_P(PlainDrawing, IsTheDrawingOfItsLines) {
  vlm::Graph graph;
  // This has to stop the test at once, as the views of a graph that was not read would only add
  // misleading failures.
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  // A case lists just the views it is about. One that leaves out its edge list, or gives an empty
  // node list, expects nothing of that element.
  expectViews(graph, GetParam().node, GetParam().edge);
}

// A node's fields run name, x, y, width, height, label, style, shape, color, fill color, so in a
// row of colours the first is the border and the second the fill. An H S V colour takes three
// fields, which moves the start of the next one. In the labelled edge the count 4 takes the eight
// numbers after it, then come the label lbl, its place 1.1 1.5, the style and the color. An
// invisible edge is expected with an alpha of zero, not left out.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainDrawing,
    testing::Values(
        ViewsCase{"InchesAsPoints", plain(plain_node),
                  {{vlm::View::Layout, "72,144"}, {vlm::View::Size, "54,36"}, {vlm::View::Label, "a"},
                   {vlm::View::Shape, "2D - Circle"}}},
        // Plain writes black and light grey where the node has no colours: a point is filled black, as Graphviz fills it.
        ViewsCase{"PointWithoutColours", plain("node p 1 1 0.05 0.05 \"\" solid point black lightgrey\n"),
                  {{vlm::View::Color, "#000000FF"}, {vlm::View::BorderColor, "#000000FF"}}},
        ViewsCase{"FillColourAlone", plain("node a 1 1 0.75 0.5 a filled box black yellow\n"),
                  {{vlm::View::Color, "#FFFF00FF"}, {vlm::View::BorderColor, "#000000FF"},
                   {vlm::View::Shape, "2D - Square"}}},
        ViewsCase{"ColourAloneFills", plain("node a 1 1 0.75 0.5 a filled box red red\n"),
                  {{vlm::View::Color, "#FF0000FF"}, {vlm::View::BorderColor, "#FF0000FF"}}},
        // Colours of H S V take three fields each.
        ViewsCase{"HsvColours", plain("node a 1 1 0.75 0.5 a filled box 0.000 1.000 1.000 0.333 1.000 1.000\n"),
                  {{vlm::View::Color, "#00FF00FF"}, {vlm::View::BorderColor, "#FF0000FF"}}},
        ViewsCase{"HsvColourAndAName", plain("node a 1 1 0.75 0.5 a filled box 0.000 1.000 1.000 blue\n"),
                  {{vlm::View::Color, "#0000FFFF"}, {vlm::View::BorderColor, "#FF0000FF"}}},
        // A label keeps DOT's escapes and quoting; \N was the node's name already.
        ViewsCase{"QuotedLabelWithEscapes", plain("node \"a b\" 1 1 0.75 0.5 \"say \\\"hi\\\"\\nb\" solid box black lightgrey\n"),
                  {{vlm::View::Label, "say \"hi\" b"}}},
        ViewsCase{"HtmlLabel", plain("node a 1 1 0.75 0.5 <<b>bold</b>> solid plaintext black lightgrey\n"),
                  {{vlm::View::Label, "bold"}}},
        ViewsCase{"RecordLabel", plain("node r 1 1 1.5 0.5 \"<f0> left|<f1> right\" solid record black lightgrey\n"),
                  {{vlm::View::Label, "left | right"}}},
        // plain-ext names the ports of an edge's ends; an edge's label and its place come before its style.
        ViewsCase{"PortsAndAnEdgeLabel",
                  plain(plain_node + "node b 1 1 0.75 0.5 b solid ellipse black lightgrey\n"
                                     "edge a:s b:n 4 1 2 1 1.7 1 1.3 1 1 lbl 1.1 1.5 dashed \"#ff0000\"\n"),
                  {{vlm::View::Layout, "72,144"}},
                  {{vlm::View::Color, "#FF0000FF"}}},
        ViewsCase{"InvisibleEdge",
                  plain(plain_node + "edge a a 4 1 2 1.5 2.5 0.5 2.5 1 2 invis black\n"), {},
                  {{vlm::View::Color, "#00000000"}}}),
    [](const testing::TestParamInfo<ViewsCase>& info) { return std::string(info.param.name); });

// Both the plain and the JSON rows below run through this one fixture. The prefix of each
// instantiation keeps their names apart, so a name such as EdgeOfAnUnknownNode may stand in both
// tables but not twice in one.
class GraphvizOutputFault : public testing::TestWithParam<Fault> {};

// The whole text is compared, line, column and wording, so a changed message in a reader has to be
// changed here too.
TEST_P(GraphvizOutputFault, SaysWhatAndWhere) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Columns count from 1 and point at the field where reading stopped: two points need four numbers,
// so "2 1 1 2 solid" fails at "solid", column 18. A route is the exception, as its place is
// counted in the converted text from the column of the point count: that is column 10, "72,144 "
// is seven characters long, and the second point is told at 17, though 1e40 stands at 16.
INSTANTIATE_TEST_SUITE_P(
    Plain, GraphvizOutputFault,
    testing::Values(
        Fault{"NoStop", "graph 1 3 2.5\n" + plain_node, "3:1: the file ends before \"stop\", the last line of plain"},
        Fault{"TextAfterStop", plain(plain_node) + "node\n", "4:1: text after \"stop\", the last line of plain"},
        Fault{"UnknownLine", plain("foo 1\n"), "2:1: expected a line of plain: \"node\", \"edge\" or \"stop\""},
        Fault{"NumberOfNoNumber", plain("node a x 2 0.75 0.5 a solid ellipse black lightgrey\n"),
              "2:8: expected the node's x, a number"},
        Fault{"NoFillColour", plain("node a 1 2 0.75 0.5 a solid ellipse black\n"),
              "2:37: expected the node's color and fill color"},
        Fault{"NodeTwice", plain(plain_node + plain_node), "3:6: a second line of the node \"a\""},
        Fault{"EdgeOfAnUnknownNode", plain(plain_node + "edge a b 4 1 1 1 1 1 1 1 1 solid black\n"),
              "3:8: the edge names the node \"b\", which no line before it gives"},
        Fault{"NoPoints", plain(plain_node + "edge a a 0 solid black\n"), "3:10: expected the number of points, a count"},
        Fault{"TooFewPoints", plain(plain_node + "edge a a 2 1 1 2 solid black\n"),
              "3:18: expected the y of a point, a number"},
        Fault{"EdgeWithoutColour", plain(plain_node + "edge a a 1 1 1 solid\n"),
              "3:16: expected the edge's style and color, after its label and its place if it has one"},
        Fault{"UnclosedQuote", plain("node a 1 2 0.75 0.5 \"a solid ellipse black lightgrey\n"),
              "2:21: the quoted string has no closing double quote"},
        Fault{"UnknownColour", plain("node a 1 2 0.75 0.5 a solid ellipse blak lightgrey\n"),
              "2:37: the value \"blak\" of \"color\": Graphviz knows no colour \"blak\"; colours are X11 names "
              "(lightblue2), /scheme/name (/blues9/3), #RRGGBB, #RRGGBBAA or H,S,V"},
        Fault{"PositionBeyondTheDrawing", plain("node a 1e40 2 0.75 0.5 a solid ellipse black lightgrey\n"),
              "2:8: the value \"7.2e+41,144\" of \"pos\": coordinates and sizes are within -1e+36 to 1e+36"},
        // A route's points are told as DOT writes them, the place of a fault counted within that text.
        Fault{"RouteBeyondTheDrawing", plain(plain_node + "edge a a 4 1 2 1e40 2 1 2 1 2 solid black\n"),
              "3:17: the value \"72,144 7.2e+41,144 72,144 72,144\" of \"pos\": coordinates and sizes are within "
              "-1e+36 to 1e+36"},
        Fault{"RouteOfNoCubicPieces", plain(plain_node + "edge a a 2 1 2 1 2 solid black\n"),
              "3:10: the value \"72,144 72,144\" of \"pos\": this spline has 2 points; a spline of cubic Bézier "
              "pieces has 3n+1 (4, 7, 10...)"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

const std::string one_node = "  \"objects\": [{\"_gvid\": 0, \"name\": \"a\", \"pos\": \"1,2\"}]";

// A fault of a whole object is placed at its opening brace, column 15 on the "objects" line, and a
// fault within a value at the character itself: the x of "1,x" is column 51. The first
// _subgraph_cnt objects are subgraphs and the rest are nodes, so the cases about members have to
// give that count. The two subgraphs that name each other must end in a fault rather than in
// endless descent.
INSTANTIATE_TEST_SUITE_P(
    Json, GraphvizOutputFault,
    testing::Values(
        Fault{"BadPosition", json("  \"objects\": [{\"_gvid\": 0, \"name\": \"a\", \"pos\": \"1,x\"}]"),
              "5:51: the value \"1,x\" of \"pos\": expected a number: a node's pos is x,y, maybe with a ! after it"},
        Fault{"NodeWithoutName", json("  \"objects\": [{\"_gvid\": 0}]"), "5:15: a node of \"objects\" without a name"},
        Fault{"TwoNodesOfOneNumber",
              json("  \"objects\": [{\"_gvid\": 0, \"name\": \"a\"},\n {\"_gvid\": 0, \"name\": \"b\"}]"),
              "6:2: a second node with the _gvid 0"},
        Fault{"EdgeOfAnUnknownNode",
              json(one_node + ",\n  \"edges\": [{\"_gvid\": 0, \"tail\": 0, \"head\": 5}]"),
              "6:13: the edge names the node 5, which \"objects\" has not"},
        Fault{"EdgeWithoutEnds", json(one_node + ",\n  \"edges\": [{\"_gvid\": 0}]"),
              "6:13: an edge without its tail and head"},
        Fault{"SubgraphOfAnUnknownNode",
              json("  \"_subgraph_cnt\": 1,\n  \"objects\": [{\"_gvid\": 0, \"name\": \"s\", \"nodes\": [4]}]"),
              "6:15: the subgraph \"s\" names the node 4, which the file has not"},
        Fault{"MemberNumberOfText",
              json("  \"_subgraph_cnt\": 1,\n  \"objects\": [{\"_gvid\": 0, \"name\": \"s\", \"nodes\": [\"a\"]}]"),
              "6:51: expected a _gvid number, not a string"},
        Fault{"SubgraphsWithinEachOther",
              json("  \"_subgraph_cnt\": 2,\n  \"objects\": [{\"_gvid\": 0, \"name\": \"s\", \"subgraphs\": [1]},\n"
                   "  {\"_gvid\": 1, \"name\": \"t\", \"subgraphs\": [0]}]"),
              "6:15: the subgraphs nest deeper than 1000, or within each other"},
        Fault{"ObjectOfAnArray", json("  \"objects\": [[1]]"), "5:15: an object of \"objects\" is an object, not an array"},
        Fault{"Syntax", json("  \"objects\": [{\"_gvid\": 0, \"name\": \"a\",}]"),
              "5:40: expected the name of a member, in double quotes"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// -Tjson's drawing operations are passed over; a label is HTML by its tags.
TEST(GraphvizJson, DrawingOperationsPassedOverAndHtmlLabelsTold) {
  vlm::Graph graph;
  // The third label passes through two layers of escapes: the C++ literal gives two backslashes,
  // JSON makes them one, and the reader is left with \N, which stands for the node's name.
  ASSERT_TRUE(readDrawing(json("  \"_draw_\": [{\"op\": \"c\", \"grad\": \"none\", \"color\": \"#fffffe00\"}],\n"
                               "  \"bb\": \"0,0,100,100\",\n  \"xdotversion\": \"1.7\",\n  \"_subgraph_cnt\": 0,\n"
                               "  \"objects\": [{\"_gvid\": 0, \"name\": \"a\", \"label\": \"<b>bold</b> <i>x</i>\", "
                               "\"pos\": \"1,2\", \"_draw_\": [{\"op\": \"e\", \"rect\": [1, 2, 27, 18]}]},\n"
                               "  {\"_gvid\": 1, \"name\": \"r\", \"label\": \"<f0> a|<f1> b\", \"shape\": \"record\"},\n"
                               "  {\"_gvid\": 2, \"name\": \"t\", \"label\": \"<f0> a\\\\N\"}]"),
                          graph));
  EXPECT_EQ(nodeView(graph, vlm::View::Label, vlm::node(0)), "bold x");
  // The same kind of <f0> is a port here, because the shape is a record, and is dropped from the
  // text.
  EXPECT_EQ(nodeView(graph, vlm::View::Label, vlm::node(1)), "a | b");
  // Without the record shape <f0> is neither a port nor an HTML tag, so it stays as text, and \N
  // has become the name t.
  EXPECT_EQ(nodeView(graph, vlm::View::Label, vlm::node(2)), "<f0> at");
}

// As -Tdot writes it: a cluster's box and members first, then the other
// nodes, a node with edges from earlier ones just before the first such edge.
TEST(GraphvizJson, NodesInTheOrderOfTheDot) {
  vlm::Graph graph;
  // The file's own order of nodes is a, b, c, d, which differs from the expected one, so a reader
  // that merely kept the order of "objects" would fail. The second edge runs back to a, which is
  // placed by then, and must not move it.
  ASSERT_TRUE(readDrawing(json("  \"bb\": \"0,0,100,100\",\n  \"_subgraph_cnt\": 2,\n  \"objects\": [\n"
                               "  {\"_gvid\": 0, \"name\": \"cluster_x\", \"bb\": \"0,0,50,50\", \"nodes\": [4]},\n"
                               "  {\"_gvid\": 1, \"name\": \"%3\", \"bb\": \"0,0,100,100\", \"nodes\": [2, 3]},\n"
                               "  {\"_gvid\": 2, \"name\": \"a\", \"pos\": \"1,1\"},\n"
                               "  {\"_gvid\": 3, \"name\": \"b\", \"pos\": \"2,2\"},\n"
                               "  {\"_gvid\": 4, \"name\": \"c\", \"pos\": \"3,3\"},\n"
                               "  {\"_gvid\": 5, \"name\": \"d\", \"pos\": \"4,4\"}],\n"
                               "  \"edges\": [{\"_gvid\": 0, \"tail\": 2, \"head\": 5}, {\"_gvid\": 1, \"tail\": 3, \"head\": 2}]"),
                          graph));
  // Each position is different, so the list of places tells which node stands where. The cluster's
  // box counts as a node at the middle of its bb, 25,25 for 0,0,50,50. Comparing the whole list
  // also catches a node too many, such as one for the subgraph %3.
  std::vector<std::string> places;
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) places.push_back(nodeView(graph, vlm::View::Layout, vlm::node(i)));
  // The anonymous subgraph is all the graph has: it is not written, and
  // its nodes come in their own order; d, after a's edge to it, before b.
  EXPECT_EQ(places, (std::vector<std::string>{"25,25", "3,3", "1,1", "4,4", "2,2"}));
}

}  // namespace
