// The drawing a DOT file gives: what each attribute of a node, an edge and
// a cluster makes of the view properties, in the file's own units (points).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"
#include "input/dot/DotReader.h"

#include "DrawingReading.h"
#include "GzipText.h"
#include "OtherToolReading.h"

using namespace testing_support;

namespace {

using vlm::View;

// Feeds small DOT texts to the reader and compares the views it leaves on the graph. The first
// table pairs statements about one node, a, with the views they must give: each row is wrapped in
// a digraph, read into a fresh graph and checked. The separate tests cover edge routes and
// colours, scale, cluster boxes, encodings, warnings and gzip. They address nodes and edges by
// number, so the order in which the text first brings them up decides what is looked at. The last
// table asks only whether a text's opening word marks it as DOT.
struct NodeCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
  // and digits, as gtest requires.
  const char* name;
  // The body of a digraph named G, which is why \G in a label reads as "G". Each row makes a
  // before any other node.
  const char* statements;
  // Lists just the views that the row's attributes bear on, not the full set.
  std::vector<ViewIs> views;
};

// gtest finds this by the namespace of its argument; without it a failing row would be printed as
// raw bytes.
void PrintTo(const NodeCase& row, std::ostream* os) { *os << row.name; }

class DotNode : public testing::TestWithParam<NodeCase> {};

// The views of node a, whatever the statements make of it.
TEST_P(DotNode, TakesItsViewsFromItsAttributes) {
  vlm::Graph graph;
  const std::string text = std::string("digraph G {\n") + GetParam().statements + "\n}\n";
  // Stops the row here when the text is refused, since views of a half-read graph would only add
  // noise, and shows the text that failed.
  ASSERT_TRUE(readInto(text, graph)) << text;
  expectViews(graph, GetParam().views);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, DotNode,
    testing::Values(
        NodeCase{"Defaults",
                 "a [pos=\"10,-20!\"]",
                 {{View::Layout, "10,-20"}, {View::Size, "54,36"}, {View::Shape, "2D - Circle"},
                  {View::Color, "#D3D3D300"}, {View::BorderColor, "#000000FF"}, {View::BorderWidth, "1"},
                  {View::Label, "a"}, {View::LabelColor, "#000000FF"}, {View::Rotation, "0"}}},
        NodeCase{"SizeInInches", "a [width=2, height=0.25]", {{View::Size, "144,18"}}},
        NodeCase{"CircleIsRegular", "a [shape=circle, width=2, height=0.25]", {{View::Size, "144,144"}}},
        NodeCase{"CircleWithoutSize", "a [shape=circle]", {{View::Size, "36,36"}}},
        NodeCase{"PointIsTheSmaller", "a [shape=point, width=2, height=0.25]",
                 {{View::Size, "18,18"}, {View::Color, "#000000FF"}, {View::Label, ""}}},
        NodeCase{"PointWithoutSize", "a [shape=point]", {{View::Size, "3.6,3.6"}}},
        NodeCase{"GrowsToItsLabelWithoutSize", "a [shape=box, label=\"a rather long label\", fontsize=10]",
                 {{View::Size, "110.84,36"}}},
        NodeCase{"FixedSizeDoesNotGrow", "a [shape=box, label=\"a rather long label\", fixedsize=true]",
                 {{View::Size, "54,36"}}},
        NodeCase{"GivenSizeStays", "a [shape=box, label=\"a rather long label\", width=0.5]", {{View::Size, "36,36"}}},
        NodeCase{"FilledTakesFillcolor", "a [style=filled, fillcolor=red, color=blue]",
                 {{View::Color, "#FF0000FF"}, {View::BorderColor, "#0000FFFF"}}},
        NodeCase{"FilledTakesColorWithoutFillcolor", "a [style=filled, color=blue]",
                 {{View::Color, "#0000FFFF"}, {View::BorderColor, "#0000FFFF"}}},
        NodeCase{"FilledIsLightgreyWithoutColours", "a [style=\"rounded, filled\"]", {{View::Color, "#D3D3D3FF"}}},
        NodeCase{"UnfilledHasNoFill", "a [fillcolor=red]", {{View::Color, "#FF000000"}}},
        NodeCase{"FillWithAlpha", "a [style=filled, fillcolor=\"#11223380\"]", {{View::Color, "#11223380"}}},
        NodeCase{"ColourListGivesItsFirst", "a [style=filled, fillcolor=\"yellow:blue\", color=\"red;0.5:green\"]",
                 {{View::Color, "#FFFF00FF"}, {View::BorderColor, "#FF0000FF"}}},
        NodeCase{"ColourScheme", "a [style=filled, colorscheme=blues9, fillcolor=9, color=\"/reds9/9\"]",
                 {{View::Color, "#08306BFF"}, {View::BorderColor, "#67000DFF"}}},
        NodeCase{"SchemeAfterTheColour", "a [style=filled, fillcolor=2]; a [colorscheme=greens3]",
                 {{View::Color, "#A1D99BFF"}}},
        NodeCase{"PenWidth", "a [penwidth=2.5]", {{View::BorderWidth, "2.5"}}},
        NodeCase{"BoldIsTwo", "a [style=bold]", {{View::BorderWidth, "2"}}},
        NodeCase{"LineWidthOfTheStyle", "a [style=\"setlinewidth(4)\", penwidth=3]", {{View::BorderWidth, "4"}}},
        NodeCase{"NoPeripheryNoBorder", "a [peripheries=0, color=red]", {{View::BorderColor, "#FF000000"}}},
        NodeCase{"PlaintextHasNoFigure", "a [shape=plaintext]",
                 {{View::Shape, "2D - Square"}, {View::Color, "#D3D3D300"}, {View::BorderColor, "#00000000"}}},
        NodeCase{"PlaintextFilledIsABox", "a [shape=none, style=filled]",
                 {{View::Color, "#D3D3D3FF"}, {View::BorderColor, "#00000000"}}},
        NodeCase{"InvisibleIsUnseen", "a [style=\"filled,invis\", fontcolor=red]",
                 {{View::Color, "#D3D3D300"}, {View::BorderColor, "#00000000"}, {View::LabelColor, "#FF000000"}}},
        NodeCase{"FontColour", "a [fontcolor=\"0 1 1\"]", {{View::LabelColor, "#FF0000FF"}}},
        NodeCase{"PosAtTheDrawingBound", "a [pos=\"1e36,-1e36\"]", {{View::Layout, "1e+36,-1e+36"}}},
        NodeCase{"InvertedTriangle", "a [shape=invtriangle]", {{View::Shape, "2D - Triangle"}, {View::Rotation, "180"}}},
        NodeCase{"TriangleUpsideDown", "a [shape=triangle, orientation=180]", {{View::Rotation, "180"}}},
        NodeCase{"OtherOrientationsStayUpright", "a [shape=triangle, orientation=30]", {{View::Rotation, "0"}}},
        NodeCase{"PolygonBySides", "a [shape=polygon, sides=5]", {{View::Shape, "2D - Pentagone"}}},
        NodeCase{"PolygonOfManySides", "a [shape=polygon, sides=12]", {{View::Shape, "2D - Circle"}}},
        NodeCase{"RoundedBox", "a [shape=box, style=rounded]", {{View::Shape, "2D - Rounded Box"}}},
        NodeCase{"Mrecord", "a [shape=Mrecord, label=\"{x|y}\"]", {{View::Shape, "2D - Rounded Box"}, {View::Label, "x | y"}}},
        NodeCase{"RecordLaterReadsItsLabelAgain", "a [label=\"<p> x|y\"]; a [shape=record]", {{View::Label, "x | y"}}},
        NodeCase{"Box3d", "a [shape=box3d]", {{View::Shape, "3D - Cube"}}},
        NodeCase{"Star", "a [shape=star]", {{View::Shape, "2D - Star"}}},
        NodeCase{"Cylinder", "a [shape=cylinder]", {{View::Shape, "3D - Cylinder"}}},
        NodeCase{"LabelEscapes", "a [label=\"\\N of \\G\\nline\"]", {{View::Label, "a of G line"}}},
        NodeCase{"HtmlLabel", "a [label=<<b>x</b> &amp; y>]", {{View::Label, "x & y"}}},
        NodeCase{"EmptyLabel", "a [label=\"\"]", {{View::Label, ""}}},
        // As Graphviz fills an HTML-like label's table.
        NodeCase{"HtmlTableFillsAPlaintext",
                 "a [shape=plaintext, label=<<TABLE BORDER=\"0\" BGCOLOR=\"lightblue\"><TR><TD>x</TD></TR></TABLE>>]",
                 {{View::Color, "#ADD8E6FF"}, {View::BorderColor, "#00000000"}, {View::Label, "x"}}},
        NodeCase{"HtmlTableFillsANodeWithoutFill",
                 "a [shape=box, fillcolor=red, label=<<table bgcolor='#00FF0080'><tr><td>x</td></tr></table>>]",
                 {{View::Color, "#00FF0080"}, {View::BorderColor, "#000000FF"}}},
        NodeCase{"HtmlTablesFirstCellWithoutATableColour",
                 "a [shape=none, label=<<TABLE><TR><TD BGCOLOR=\"yellow:blue\">x</TD><TD BGCOLOR=\"red\">y</TD></TR>"
                 "</TABLE>>]",
                 {{View::Color, "#FFFF00FF"}}},
        NodeCase{"HtmlTableWithinACellIsNotTheOutermost",
                 "a [shape=none, label=<<TABLE><TR><TD><TABLE BGCOLOR=\"red\"><TR><TD>x</TD></TR></TABLE></TD></TR>"
                 "</TABLE>>]",
                 {{View::Color, "#D3D3D300"}}},
        NodeCase{"HtmlTableUnderTheNodesOwnFill",
                 "a [style=filled, fillcolor=palegreen, label=<<TABLE BGCOLOR=\"pink\"><TR><TD>x</TD></TR></TABLE>>]",
                 {{View::Color, "#98FB98FF"}}},
        NodeCase{"HtmlTableInTheNodesColourScheme",
                 "a [shape=none, colorscheme=blues9, label=<<TABLE BGCOLOR=\"9\"><TR><TD>x</TD></TR></TABLE>>]",
                 {{View::Color, "#08306BFF"}}},
        NodeCase{"DefaultsOfItsScope", "node [shape=box, style=filled]; subgraph s { node [fillcolor=red]; a }",
                 {{View::Shape, "2D - Square"}, {View::Color, "#FF0000FF"}}},
        NodeCase{"EmptyValueGivesTheDefaultBack", "node [shape=box, color=red]; a [shape=\"\", color=\"\"]",
                 {{View::Shape, "2D - Circle"}, {View::BorderColor, "#000000FF"}}},
        NodeCase{"MadeByAnEdgeThenGiven", "a -> b; a [shape=diamond, pos=\"1,2\"]",
                 {{View::Shape, "2D - Diamond"}, {View::Layout, "1,2"}, {View::Label, "a"}}}),
    [](const testing::TestParamInfo<NodeCase>& info) { return std::string(info.param.name); });

// A pos is a chain of cubic Bezier pieces sharing their ends, so it has 4, 7, 10 and so on points.
// What is kept depends on whether the pieces are straight.
TEST(DotReader, StraightRoutesAreLinesOthersPolylinesOrCurves) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto("graph G {\n"
                       "  a [pos=\"0,0\"]; b [pos=\"100,0\"]; c [pos=\"100,100\"];\n"
                       "  a -- b [pos=\"27,0 40,0 60,0 73,0\"];\n"
                       "  a -- c [pos=\"20,20 30,20 40,20 50,20 60,32 70,44 80,56\"];\n"
                       "  b -- c [pos=\"e,100,80 105,20 140,40 140,60 105,80\"];\n"
                       "  c -- c [pos=\"90,115 70,140 130,140 110,115\"];\n"
                       "  a -- c;\n"
                       "}\n",
                       graph));
  // The graph is not strict, so the second a -- c stays an edge of its own beside the first.
  ASSERT_EQ(graph.numberOfEdges(), 5u);
  // The route runs along the line from a to b, both at height 0, so it needs no bends.
  EXPECT_EQ(edgeView(graph, View::Layout, vlm::edge(0)), "");
  EXPECT_EQ(edgeView(graph, View::Shape, vlm::edge(1)), "Polyline");
  // Seven points are two pieces, 20,20 to 50,20 and 50,20 to 80,56. The control points of each lie
  // on its line, so only the three ends remain as bends.
  EXPECT_EQ(edgeView(graph, View::Layout, vlm::edge(1)), "20,20 50,20 80,56");
  EXPECT_EQ(edgeView(graph, View::Shape, vlm::edge(2)), "Bezier Curve");
  // From the centre straight to the route, along it in quadratic pieces, straight on to the centre.
  const std::string curve = edgeView(graph, View::Layout, vlm::edge(2));
  // The first route point comes twice, 105,20 and 105,20 again; the comparison stops within the
  // second.
  EXPECT_EQ(curve.substr(0, 12), "105,20 105,2");
  // The last bend is the end of the route itself, 105,80, and not the arrow tip 100,80 that the
  // "e," prefix gives.
  EXPECT_EQ(curve.substr(curve.size() - 6), "105,80");
  EXPECT_EQ(edgeView(graph, View::Shape, vlm::edge(3)), "Bezier Curve");
  // A loop has both ends at the same centre, so without bends there would be nothing to see; the
  // exact points are left open.
  EXPECT_NE(edgeView(graph, View::Layout, vlm::edge(3)), "");
  // An edge without a pos gets no bends, even where a parallel edge has some.
  EXPECT_EQ(edgeView(graph, View::Layout, vlm::edge(4)), "");
}

TEST(DotReader, EdgesTakeTheirFirstColourAndGiveTheirPenWidths) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto("digraph G { edge [color=\"red:blue\"]; a -> b; b -> c [penwidth=3, colorscheme=set13, "
                       "color=2]; c -> a [style=invis] }",
                       graph, reader));
  // Comes from the edge default "red:blue", of which the first colour counts.
  EXPECT_EQ(edgeView(graph, View::Color, vlm::edge(0)), "#FF0000FF");
  // The edge's own color=2 replaces the default and is looked up in its colorscheme, where set13
  // has #377EB8 second.
  EXPECT_EQ(edgeView(graph, View::Color, vlm::edge(1)), "#377EB8FF");
  // An invisible edge keeps the default's red and loses only its alpha.
  EXPECT_EQ(edgeView(graph, View::Color, vlm::edge(2)), "#FF000000");
}

TEST(DotReader, FontSizesAndPenWidthsSetTheScale) {
  // Labels 1.5 units high and edges half a unit wide: the geometric mean of 1.5/15 and 0.5/2 is 0.158.
  vlm::Graph graph;
  DrawingReader reader;
  // Read through the reader as constructed, with its fit left on; AGzippedFileIsReadAsItsText
  // turns the fit off to get the file's own numbers.
  MemorySource source(
      "digraph { node [fontsize=15, fixedsize=true]; edge [penwidth=2]; a [pos=\"100,0\"]; b [pos=\"0,100\", label=\"\"]; "
      "a -> b }");
  ASSERT_TRUE(reader.read(source, graph));
  // The square root of 0.1 times 0.25 is 0.158114, and 100 times that is 15.8114.
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "15.8114,0");
  // Sizes take the same factor as positions: 54 and 36, the default size in points, become 8.538
  // and 5.692. fixedsize keeps the label from widening the box first.
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(0)), "8.53815,5.6921");
}

// A cluster with a box becomes a node of its own, numbered when its subgraph is met and so ahead
// of its members. The node numbers below rest on that order.
TEST(DotReader, ClusterBoxesComeBeforeTheirMembers) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto("digraph G {\n"
                       "  graph [fontsize=20, bgcolor=\"\"];\n"
                       "  subgraph cluster_a {\n"
                       "    graph [bb=\"0,0,100,50\", style=filled, color=blue, fillcolor=yellow, label=\"in \\G\"];\n"
                       "    a [pos=\"50,25\"];\n"
                       "    subgraph cluster_b { graph [bb=\"10,10,40,40\", pencolor=red, bgcolor=green, style=rounded] b }\n"
                       "  }\n"
                       "  subgraph cluster_c { c }\n"
                       "  subgraph plain { graph [bb=\"0,0,1,1\"] d }\n"
                       "}\n",
                       graph));
  // cluster_a, a, cluster_b, b, c, d: a subgraph without a box, or that is no cluster, draws nothing.
  ASSERT_EQ(graph.numberOfNodes(), 6u);
  // The centre of the box 0,0,100,50, while its extent gives the size in the next check.
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "50,25");
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(0)), "100,50");
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), "2D - Square");
  // With style=filled the fillcolor fills the box, and color=blue is left for the border.
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#FFFF00FF");
  EXPECT_EQ(nodeView(graph, View::BorderColor, vlm::node(0)), "#0000FFFF");
  // Inside a cluster \G stands for the cluster's name, not for the name of the whole graph.
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), "in cluster_a");
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(1)), "a");
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(2)), "2D - Rounded Box");
  // This cluster's style is rounded without filled, so bgcolor fills it. DOT's green is the X11
  // one, #00FF00, unlike the SVG green 0,128,0.
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(2)), "#00FF00FF");
  // pencolor wins over the color=blue set in the enclosing cluster.
  EXPECT_EQ(nodeView(graph, View::BorderColor, vlm::node(2)), "#FF0000FF");
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(3)), "b");
}

TEST(DotReader, ReadsLatin1WhereTheGraphSaysSoAndStrayBytesAsLatin1) {
  vlm::Graph graph;
  DrawingReader reader;
  // A hex escape in C++ runs on over each hexadecimal digit that follows, so the character after
  // \xe9 in these texts must not be one.
  ASSERT_TRUE(readInto("digraph { charset=latin1; a [label=\"caf\xe9\"] }", graph, reader));
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), "caf\xc3\xa9");
  // A declared charset makes the conversion expected, so no warning about bytes may appear; the
  // missing positions are filtered out.
  EXPECT_TRUE(warningsBesidesNoPositions(reader).empty());

  vlm::Graph strays;
  DrawingReader stray_reader;
  ASSERT_TRUE(readInto("digraph {\n a [label=\"caf\xe9 cr\xc3\xa8me\"] }", strays, stray_reader));
  // Decided byte by byte within one string: the lone e9 becomes c3 a9, while c3 a8, already valid
  // UTF-8, stays as it is.
  EXPECT_EQ(nodeView(strays, View::Label, vlm::node(0)), "caf\xc3\xa9 cr\xc3\xa8me");
  EXPECT_EQ(warningsBesidesNoPositions(stray_reader),
            std::vector<std::string>{"bytes that are no UTF-8 are read as Latin-1, as Graphviz reads them, the first "
                                     "in the ID at 2:11; charset=latin1 on the graph says so for the whole file"});
}

TEST(DotReader, WarnsOfShapesGraphvizDoesNotKnowAndOfNumbersRunningIntoNames) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto("digraph { a [shape=Box]; b [shape=blob]; 2abc }", graph, reader));
  // Shape names are case-sensitive, so "Box" is unknown; it still comes out square because unknown
  // shapes are drawn as boxes.
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), "2D - Square");
  EXPECT_EQ(warningsBesidesNoPositions(reader),
            (std::vector<std::string>{
                "2 node shapes that Graphviz does not know, the first \"Box\", drawn as boxes, as Graphviz draws "
                "them",
                "a numeral that runs on into a name is read as two IDs, as Graphviz reads it, the first \"2\" at 1:42"}));
  // a, b and the two IDs that 2abc falls into, 2 and abc.
  EXPECT_EQ(graph.numberOfNodes(), 4u);
}

TEST(DotReader, AFileWithoutPositionsIsDrawnAtTheOrigin) {
  vlm::Graph graph;
  DrawingReader reader;
  MemorySource source("strict digraph { a -> b -> a }");
  ASSERT_TRUE(reader.read(source, graph));
  // Compares the unfiltered warnings, so this one must be the only one.
  EXPECT_EQ(reader.warnings(),
            std::vector<std::string>{"the file holds no node positions; every node is drawn at the origin"});
  // strict merges repeated edges, but in a digraph a -> b and b -> a differ, so both remain.
  EXPECT_EQ(graph.numberOfEdges(), 2u);
}

// As the program opens a file: inflated when it is gzip.
TEST(DotReader, AGzippedFileIsReadAsItsText) {
  const std::string compressed = gzipped("digraph { a [pos=\"1,2\", shape=box] }");
  std::unique_ptr<ByteSource> bytes = drawingBytes(std::make_unique<MemorySource>(compressed));
  vlm::Graph graph;
  DrawingReader reader;
  FitOptions as_read;
  // Keeps the position as written; with the automatic fit the reader may scale it.
  as_read.automatic = false;
  reader.setFit(as_read);
  ASSERT_TRUE(reader.read(*bytes, graph)) << reader.error().message;
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "1,2");
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), "2D - Square");
}

struct Head {
  const char* name;
  const char* text;
  bool dot;
};

class DotHead : public testing::TestWithParam<Head> {};

TEST_P(DotHead, IsToldByItsFirstWord) { EXPECT_EQ(DotReader::startsFile(GetParam().text), GetParam().dot); }

INSTANTIATE_TEST_SUITE_P(
    Heads, DotHead,
    testing::Values(Head{"Digraph", "digraph G {", true}, Head{"Graph", "graph{", true},
                    Head{"Strict", "strict graph {}", true}, Head{"AnyCase", "DiGraph G", true},
                    Head{"AfterComments", "// made by hand\n/* a\n b */ # x\n  digraph", true},
                    Head{"GraphmlIsNot", "<graphml>", false}, Head{"WordGoesOn", "graphs {}", false},
                    Head{"UnderscoreGoesOn", "digraph_x", false}, Head{"CommentNeverEnds", "/* graph", false},
                    Head{"Empty", "", false}, Head{"OnlyBlanks", " \n\t", false}),
    [](const testing::TestParamInfo<Head>& info) { return std::string(info.param.name); });

}  // namespace
