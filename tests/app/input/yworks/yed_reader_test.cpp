// yEd's GraphML: the realizers of nodes and edges read into the view
// properties, the nearest glyph of each shape, and the faults of values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "OtherToolReading.h"
#include "input/drawing/InputBounds.h"
#include "input/yworks/YedGraphics.h"

using testing_support::caseName;
using testing_support::edgeView;
using testing_support::expectViews;
using testing_support::FaultCase;
using testing_support::faultOf;
using testing_support::nodeView;
using testing_support::readDrawing;
using testing_support::ViewIs;
using vlm::View;

namespace {

// These keys carry no attr.name, only the type of graphics they hold, so the reader has to know
// them by yfiles.type. The ids g and e are what yedFile puts on its data elements. Both keys stay
// on one line without a line break, since the faults expected below count the lines of the file.
const std::string yed_keys =
    "<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/><key id=\"e\" for=\"edge\" yfiles.type=\"edgegraphics\"/>";

// Node a's data on line 6, node b, and an edge from a to b with its data
// on the line after the node's data; more keys on line 3.
std::string yedFile(const std::string& node_data, const std::string& edge_data = "", const std::string& keys = "") {
  return "<?xml version=\"1.0\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/graphml\">\n" +
         yed_keys + keys + "\n<graph edgedefault=\"directed\">\n<node id=\"a\"><data key=\"g\">\n" + node_data +
         "\n</data></node><node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"e\">\n" + edge_data +
         "\n</data></edge></graph></graphml>\n";
}

// The opening tag is 13 characters long, so the first child starts at column 14. The faults that
// begin with 6:14 rest on this; another wrapper would move all of those columns.
std::string shapeNode(const std::string& children) { return "<y:ShapeNode>" + children + "</y:ShapeNode>"; }

// The graphics of a node or an edge, and the views they give.
struct ViewCase {
  // Becomes part of the test's name through caseName, so it has to be unique within its
  // instantiation and may hold only letters, digits and underscores, as googletest demands.
  const char* name;
  // Pasted between the tags of the data element: YedNode gives it to node a, YedEdge to the edge.
  // One struct serves both suites, so the suite decides whose views are meant.
  std::string data;
  // A case lists the views it is about, which need not be all that its data gives: GenericEdge has
  // two bends but names no Layout.
  std::vector<ViewIs> views;
};

// googletest finds this by the type of its argument when it prints a parameter, so it must stay in
// the namespace of the struct. Without it a failure would show the bytes of the object instead of
// the name of the case.
void PrintTo(const ViewCase& row, std::ostream* os) { *os << row.name; }

// Empty, since each test builds its own graph and nothing is shared between cases. The class is
// still needed, as its name ties TEST_P to the instantiations.
class YedNode : public testing::TestWithParam<ViewCase> {};

TEST_P(YedNode, GivesItsViews) {
  vlm::Graph graph;
  // An assertion and not an expectation: if the file is refused, the views of a half-read graph
  // would only add misleading failures.
  ASSERT_TRUE(readDrawing(yedFile(GetParam().data), graph));
  expectViews(graph, GetParam().views);
}

// The two realizers differ in every part, so a mix of them would show. Counted from 0, active 1
// picks the second: its centre is 10 + 50/2 = 35 and 20 + 50/2 = 45, written 35,-45. It has no
// y:Shape, so a rounded box in the result would have leaked from the first realizer.
const std::string open_and_closed =
    "<y:ProxyAutoBoundsNode><y:Realizers active=\"1\">"
    "<y:GroupNode><y:Geometry x=\"0\" y=\"0\" width=\"200\" height=\"100\"/><y:NodeLabel>Group</y:NodeLabel>"
    "<y:Shape type=\"roundrectangle\"/></y:GroupNode>"
    "<y:GroupNode><y:Geometry x=\"10\" y=\"20\" width=\"50\" height=\"50\"/><y:Fill color=\"#F5F5F5\"/>"
    "<y:NodeLabel>Folder</y:NodeLabel></y:GroupNode>"
    "</y:Realizers></y:ProxyAutoBoundsNode>";

// The file gives the upper left corner with y downwards, the view the centre with y upwards: 125 +
// 30/2 = 140 and 100 + 40/2 = 120 make 140,-120. A transparent fill keeps its tint and loses its
// alpha, while hasColor false clears all four channels. The first label that is visible and not
// blank wins, and its colour comes with it. In the table, only the outer box counts, 0 + 4/2 = 2
// and 0 + 2/2 = 1; the row's box would have given 13.5,-13.5.
INSTANTIATE_TEST_SUITE_P(
    Features, YedNode,
    testing::Values(
        ViewCase{"BoxCornerGivesTheCentreWithYNegated",
                 shapeNode("<y:Geometry height=\"40.0\" width=\"30.0\" x=\"125.0\" y=\"100.0\"/>"),
                 {{View::Layout, "140,-120"}, {View::Size, "30,40"}}},
        ViewCase{"Fill", shapeNode("<y:Fill color=\"#FFCC00\" transparent=\"false\"/>"), {{View::Color, "#FFCC00FF"}}},
        ViewCase{"FillWithAlpha", shapeNode("<y:Fill color=\"#FFCC0080\"/>"), {{View::Color, "#FFCC0080"}}},
        ViewCase{"TransparentFill", shapeNode("<y:Fill color=\"#FFCC00\" transparent=\"true\"/>"),
                 {{View::Color, "#FFCC0000"}}},
        ViewCase{"FillWithoutColour", shapeNode("<y:Fill hasColor=\"false\" transparent=\"false\"/>"),
                 {{View::Color, "#00000000"}}},
        ViewCase{"GradientTakesItsFirstColour", shapeNode("<y:Fill color=\"#E8EEF7\" color2=\"#B7C9E3\"/>"),
                 {{View::Color, "#E8EEF7FF"}}},
        ViewCase{"Border", shapeNode("<y:BorderStyle color=\"#336699\" raised=\"false\" type=\"line\" width=\"2.5\"/>"),
                 {{View::BorderColor, "#336699FF"}, {View::BorderWidth, "2.5"}}},
        ViewCase{"BorderWithoutColour", shapeNode("<y:BorderStyle hasColor=\"false\" type=\"line\" width=\"1.0\"/>"),
                 {{View::BorderColor, "#00000000"}, {View::BorderWidth, "1"}}},
        ViewCase{"DashedBorderDrawnSolid", shapeNode("<y:BorderStyle color=\"#000000\" type=\"dashed\" width=\"3\"/>"),
                 {{View::BorderColor, "#000000FF"}, {View::BorderWidth, "3"}}},
        ViewCase{"Label", shapeNode("<y:NodeLabel fontSize=\"13\" textColor=\"#0000FF\" visible=\"true\">Start</y:NodeLabel>"),
                 {{View::Label, "Start"}, {View::LabelColor, "#0000FFFF"}}},
        ViewCase{"LabelTextBeforeItsModel",
                 shapeNode("<y:NodeLabel modelName=\"custom\">\n  3<y:LabelModel>\n  <y:SmartNodeLabelModel distance=\"4.0\"/>"
                           "</y:LabelModel><y:ModelParameter><y:SmartNodeLabelModelParameter labelRatioX=\"0.0\"/>"
                           "</y:ModelParameter></y:NodeLabel>"),
                 {{View::Label, "3"}}},
        ViewCase{"LabelOnLines", shapeNode("<y:NodeLabel><![CDATA[two\nlines]]></y:NodeLabel>"),
                 {{View::Label, "two\nlines"}}},
        ViewCase{"FirstVisibleLabelWithText",
                 shapeNode("<y:NodeLabel visible=\"false\" textColor=\"#FF0000\">hidden</y:NodeLabel>"
                           "<y:NodeLabel hasText=\"false\"/><y:NodeLabel> </y:NodeLabel>"
                           "<y:NodeLabel textColor=\"#00FF00\">shown</y:NodeLabel><y:NodeLabel>next</y:NodeLabel>"),
                 {{View::Label, "shown"}, {View::LabelColor, "#00FF00FF"}}},
        ViewCase{"RectangleWithoutShape", shapeNode(""), {{View::Shape, "2D - Square"}}},
        ViewCase{"ActiveRealizerOfAGroupNode", open_and_closed,
                 {{View::Layout, "35,-45"}, {View::Size, "50,50"}, {View::Label, "Folder"},
                  {View::Color, "#F5F5F5FF"}, {View::Shape, "2D - Square"}}},
        ViewCase{"FirstRealizerWithoutActive",
                 "<y:ProxyAutoBoundsNode><y:Realizers><y:GroupNode><y:Geometry x=\"0\" y=\"0\" width=\"200\" "
                 "height=\"100\"/><y:NodeLabel>Group</y:NodeLabel><y:Shape type=\"roundrectangle\"/></y:GroupNode>"
                 "<y:GroupNode><y:NodeLabel>Folder</y:NodeLabel></y:GroupNode></y:Realizers></y:ProxyAutoBoundsNode>",
                 {{View::Layout, "100,-50"}, {View::Label, "Group"}, {View::Shape, "2D - Rounded Box"}}},
        ViewCase{"OnlyTheRealizersOwnChildren",
                 "<y:TableNode configuration=\"YED_TABLE_NODE\"><y:Geometry x=\"0\" y=\"0\" width=\"4\" height=\"2\"/>"
                 "<y:Table><y:Rows><y:Row id=\"row_0\"><y:Geometry x=\"9\" y=\"9\" width=\"9\" height=\"9\"/>"
                 "<y:NodeLabel>row</y:NodeLabel></y:Row></y:Rows></y:Table></y:TableNode>",
                 {{View::Layout, "2,-1"}, {View::Label, ""}}},
        ViewCase{"ElementsOfOtherNamespacesPassedOver",
                 shapeNode("<z:Geometry xmlns:z=\"urn:z\" x=\"8\" y=\"8\" width=\"2\" height=\"2\"/>"
                           "<y:Geometry x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>"),
                 {{View::Layout, "2,-2"}}}),
    caseName<ViewCase>);

struct GlyphCase {
  const char* name;
  std::string data;
  // Spelled exactly as the Shape view gives it, Hexagone and Pentagone included; a corrected
  // spelling here would fail the comparison.
  std::string glyph;
};

void PrintTo(const GlyphCase& row, std::ostream* os) { *os << row.name; }

class YedGlyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(YedGlyph, IsTheNearest) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(yedFile(GetParam().data), graph));
  // Node 0 is node a, the first node in the file and the one that carries the data.
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), GetParam().glyph);
}

// The type serves as the name of the case too, so it may hold only letters, digits and
// underscores. Types with dashes or spaces need a GlyphCase written out with a name of its own, as
// the last cases of the Shapes suite have.
GlyphCase shaped(const char* type, const char* glyph) {
  return GlyphCase{type, shapeNode(std::string("<y:Shape type=\"") + type + "\"/>"), glyph};
}

// The name is given apart because configurations contain dots, which a test name may not. The
// element is closed at once, without a y:Shape, so the glyph can come from the configuration
// alone.
GlyphCase configured(const char* name, const char* configuration, const char* glyph) {
  return GlyphCase{name, std::string("<y:GenericNode configuration=\"") + configuration + "\"/>", glyph};
}

// With neither children nor configuration, the element's name is all the reader has to go by,
// which shows what each realizer falls back to.
GlyphCase realizer(const char* element, const char* glyph) {
  return GlyphCase{element, std::string("<y:") + element + "/>", glyph};
}

// Where no glyph matches, a near one stands in: an octagon becomes a hexagon, every star the one
// star, and slanted boxes and fat arrows the square. Letter case, dashes and underscores do not
// count, so Round-Rectangle_ compares as roundrectangle. A space does count, so "round rectangle"
// is as unknown as "blob" and ends as the square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, YedGlyph,
    testing::Values(shaped("rectangle", "2D - Square"), shaped("roundrectangle", "2D - Rounded Box"),
                    shaped("ellipse", "2D - Circle"), shaped("triangle", "2D - Triangle"),
                    shaped("diamond", "2D - Diamond"), shaped("hexagon", "2D - Hexagone"),
                    shaped("octagon", "2D - Hexagone"), shaped("parallelogram", "2D - Square"),
                    shaped("parallelogram2", "2D - Square"), shaped("trapezoid", "2D - Square"),
                    shaped("trapezoid2", "2D - Square"), shaped("rectangle3d", "3D - Cube"),
                    shaped("star5", "2D - Star"), shaped("star6", "2D - Star"), shaped("star8", "2D - Star"),
                    shaped("fatarrow", "2D - Square"), shaped("fatarrow2", "2D - Square"),
                    GlyphCase{"CaseAndDashesAside", shapeNode("<y:Shape type=\"Round-Rectangle_\"/>"),
                              "2D - Rounded Box"},
                    GlyphCase{"SpacesNotAside", shapeNode("<y:Shape type=\"round rectangle\"/>"), "2D - Square"},
                    GlyphCase{"UnknownShape", shapeNode("<y:Shape type=\"blob\"/>"), "2D - Square"}),
    caseName<GlyphCase>);

// The start of a configuration is compared exactly but the flowchart type after it loosely:
// Off_Page-Reference still gives the pentagon, whereas com.yworks.BPMN.Gateway with its capitals
// gives only the square. A flowchart type that is not known, a foreign configuration and a missing
// one all end as the square as well, and none of them is a fault.
INSTANTIATE_TEST_SUITE_P(
    Configurations, YedGlyph,
    testing::Values(configured("FlowchartStart", "com.yworks.flowchart.start1", "2D - Circle"),
                    configured("FlowchartTerminator", "com.yworks.flowchart.terminator", "2D - Rounded Box"),
                    configured("FlowchartProcess", "com.yworks.flowchart.process", "2D - Square"),
                    configured("FlowchartDecision", "com.yworks.flowchart.decision", "2D - Diamond"),
                    configured("FlowchartPreparation", "com.yworks.flowchart.preparation", "2D - Hexagone"),
                    configured("FlowchartDataBase", "com.yworks.flowchart.dataBase", "3D - Cylinder"),
                    configured("FlowchartOffPage", "com.yworks.flowchart.offPageReference", "2D - Pentagone"),
                    configured("FlowchartDelay", "com.yworks.flowchart.delay", "2D - Rounded Box"),
                    configured("FlowchartOfAnotherKind", "com.yworks.flowchart.newShape", "2D - Square"),
                    configured("Relationship", "com.yworks.entityRelationship.relationship", "2D - Diamond"),
                    configured("BpmnEvent", "com.yworks.bpmn.Event.withShadow", "2D - Circle"),
                    configured("BpmnGateway", "com.yworks.bpmn.Gateway.withShadow", "2D - Diamond"),
                    configured("Bevel", "BevelNode2", "2D - Rounded Box"),
                    configured("ShinyPlate", "ShinyPlateNode3", "2D - Rounded Box"),
                    configured("FlowchartTypeLetterCaseAndDashesAside", "com.yworks.flowchart.Off_Page-Reference",
                               "2D - Pentagone"),
                    configured("ConfigurationStartIsExact", "com.yworks.BPMN.Gateway", "2D - Square"),
                    configured("Unknown", "com.example.custom", "2D - Square"),
                    GlyphCase{"NoConfiguration", "<y:GenericNode/>", "2D - Square"}),
    caseName<GlyphCase>);

// A group node is a square here too: its rounded corners come from a y:Shape inside it, as
// FirstRealizerWithoutActive shows, and not from the element itself.
INSTANTIATE_TEST_SUITE_P(Realizers, YedGlyph,
                         testing::Values(realizer("ImageNode", "2D - Square"), realizer("SVGNode", "2D - Square"),
                                         realizer("TableNode", "2D - Square"), realizer("GroupNode", "2D - Square")),
                         caseName<GlyphCase>);

// Every realizer has the same parts.
class YedRealizer : public testing::TestWithParam<const char*> {};

// One body is run for each element name, so a realizer that the reader left out fails under its
// own parameter. The name is also the text of the label, which ties the label that was read to the
// element tested.
TEST_P(YedRealizer, GivesBoxFillBorderAndLabel) {
  const std::string element = std::string("y:") + GetParam();
  vlm::Graph graph;
  // The corner is negative on both axes to check the signs: -10 + 20/2 = 0, and -20 + 10/2 = -15,
  // which turns into 15. The element name is used in both the opening and the closing tag, so the
  // file stays well formed for each parameter.
  ASSERT_TRUE(readDrawing(yedFile("<" + element + "><y:Geometry x=\"-10\" y=\"-20\" width=\"20\" height=\"10\"/>"
                                  "<y:Fill color=\"#CCCCFF\" transparent=\"false\"/><y:BorderStyle color=\"#112233\" "
                                  "width=\"2\"/><y:NodeLabel>" + GetParam() + "</y:NodeLabel></" + element + ">"),
                          graph));
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "0,15");
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(0)), "20,10");
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#CCCCFFFF");
  EXPECT_EQ(nodeView(graph, View::BorderColor, vlm::node(0)), "#112233FF");
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), GetParam());
}

// No name generator is given, so googletest names these tests by their index. The parameters are
// bare pointers, which is sound here because string literals live as long as the program.
INSTANTIATE_TEST_SUITE_P(Elements, YedRealizer,
                         testing::Values("ShapeNode", "GenericNode", "GenericGroupNode", "ImageNode", "SVGNode",
                                         "TableNode", "GroupNode"));

// A class apart from YedNode, though the parameter type is the same, so that edge cases can only
// be run by the body that puts the data on the edge.
class YedEdge : public testing::TestWithParam<ViewCase> {};

// Node a gets an empty data element, so any view found on the edge has come from the edge's own
// graphics.
TEST_P(YedEdge, GivesItsViews) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(yedFile("", GetParam().data), graph));
  // The empty list stands for the nodes; the edge's views are the third argument.
  expectViews(graph, {}, GetParam().views);
}

// The offsets sx to ty belong to the ends of the path and must not turn up among the bends. Only
// the points count, each with y negated: 10,20 gives 10,-20 and 30.5,-40 gives 30.5,40.
const std::string two_points = "<y:Path sx=\"15.0\" sy=\"0.0\" tx=\"-15.0\" ty=\"0.0\"><y:Point x=\"10\" y=\"20\"/>"
                               "<y:Point x=\"30.5\" y=\"-40\"/></y:Path>";
// Holds an arrow beside the line so that the cases show the colour being taken from y:LineStyle.
// The width has no view in these cases; it is checked as a hint for the scale further down.
const std::string line_style = "<y:LineStyle color=\"#FF0000\" type=\"line\" width=\"2.0\"/>"
                               "<y:Arrows source=\"none\" target=\"standard\"/>";

// The element's name decides the curve: arcs and quadratic curves are given as Bezier curves, the
// spline edge as a Catmull-Rom spline. An arc brings its control point as an ordinary y:Point, so
// 5,6 gives 5,-6 and the height and ratio of y:Arc add no bend. A path without points leaves the
// layout empty, which is a straight line.
INSTANTIATE_TEST_SUITE_P(
    Kinds, YedEdge,
    testing::Values(
        ViewCase{"PolyLineEdge", "<y:PolyLineEdge>" + two_points + line_style + "<y:BendStyle smoothed=\"false\"/></y:PolyLineEdge>",
                 {{View::Layout, "10,-20 30.5,40"}, {View::Shape, "Polyline"}, {View::Color, "#FF0000FF"}}},
        ViewCase{"StraightPolyLineEdge", "<y:PolyLineEdge><y:Path sx=\"0\" sy=\"0\" tx=\"0\" ty=\"0\"/></y:PolyLineEdge>",
                 {{View::Layout, ""}, {View::Shape, "Polyline"}}},
        ViewCase{"BezierEdge", "<y:BezierEdge>" + two_points + line_style + "</y:BezierEdge>",
                 {{View::Layout, "10,-20 30.5,40"}, {View::Shape, "Bezier Curve"}}},
        ViewCase{"SplineEdge", "<y:SplineEdge>" + two_points + "</y:SplineEdge>",
                 {{View::Layout, "10,-20 30.5,40"}, {View::Shape, "Catmull-Rom Spline"}}},
        ViewCase{"ArcEdgeWithItsControlPoint",
                 "<y:ArcEdge><y:Path sx=\"0\" sy=\"0\" tx=\"0\" ty=\"0\"><y:Point x=\"5\" y=\"6\"/></y:Path>" + line_style +
                     "<y:Arc height=\"-39.0\" ratio=\"-0.5\" type=\"fixedRatio\"/></y:ArcEdge>",
                 {{View::Layout, "5,-6"}, {View::Shape, "Bezier Curve"}}},
        ViewCase{"QuadCurveEdge", "<y:QuadCurveEdge straightness=\"0.1\">" + two_points + "</y:QuadCurveEdge>",
                 {{View::Layout, "10,-20 30.5,40"}, {View::Shape, "Bezier Curve"}}},
        ViewCase{"GenericEdge", "<y:GenericEdge configuration=\"com.yworks.edge.framed\">" + two_points + line_style +
                                    "</y:GenericEdge>",
                 {{View::Shape, "Polyline"}, {View::Color, "#FF0000FF"}}},
        ViewCase{"LineColourWithAlpha", "<y:PolyLineEdge><y:LineStyle color=\"#00FF0080\"/></y:PolyLineEdge>",
                 {{View::Color, "#00FF0080"}}}),
    caseName<ViewCase>);

// Checks the nesting of nodes: the group's graphics stand before its inner graph, so the values of
// the group must stay with node 0 while those of the member go to node 1.
TEST(YedGraphics, GroupNodeBeforeItsMembers) {
  vlm::Graph graph;
  // Active 0 picks the open state, whose centre is -30 + 140/2 = 40 and -60 + 100/2 = -10, written
  // 40,10. The closed state has another label and no shape, so picking it would fail on Label,
  // Layout and Shape alike.
  const std::string group =
      "<y:ProxyAutoBoundsNode><y:Realizers active=\"0\"><y:GroupNode><y:Geometry x=\"-30\" y=\"-60\" width=\"140\" "
      "height=\"100\"/><y:Fill color=\"#F5F5F5\" transparent=\"false\"/><y:BorderStyle color=\"#000000\" "
      "type=\"dashed\" width=\"1.0\"/><y:NodeLabel>Group 1</y:NodeLabel><y:Shape type=\"roundrectangle\"/>"
      "<y:State closed=\"false\"/></y:GroupNode><y:GroupNode><y:Geometry x=\"0\" y=\"60\" width=\"50\" "
      "height=\"50\"/><y:NodeLabel>Folder 1</y:NodeLabel><y:State closed=\"true\"/></y:GroupNode></y:Realizers>"
      "</y:ProxyAutoBoundsNode>";
  // The member's own corner is already in the coordinates of the whole drawing: 0 + 30/2 = 15 and
  // -40 + 30/2 = -25 give 15,25, with nothing added for the group around it.
  const std::string member = "<y:ShapeNode><y:Geometry x=\"0\" y=\"-40\" width=\"30\" height=\"30\"/>"
                             "<y:NodeLabel>inner</y:NodeLabel></y:ShapeNode>";
  // The pasted text closes node a's data, adds the inner graph, and opens a second data element
  // with key g for yedFile to close. Node a thus has two of them, and the blank second one must
  // not wipe out what the first gave.
  ASSERT_TRUE(readDrawing(yedFile(group + "</data><graph id=\"a:\" edgedefault=\"directed\"><node id=\"a::n0\">"
                                          "<data key=\"g\">" + member + "</data></node></graph><data key=\"g\">",
                                  "<y:PolyLineEdge/>"),
                          graph));
  // The three are a, a::n0 and b, numbered in the order of their opening tags, so the member comes
  // before b. Stopping here keeps the lines below from asking for a node that does not exist.
  ASSERT_EQ(graph.numberOfNodes(), 3u);
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), "Group 1");
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "40,10");
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), "2D - Rounded Box");
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#F5F5F5FF");
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(1)), "inner");
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(1)), "15,25");
}

TEST(YedGraphics, FontSizesAndLineWidthsForTheScale) {
  // Reads through the graphics class directly, because the hints for the scale are no properties
  // and could not be seen in a finished graph.
  testing_support::DataContentReading<YedGraphics> reading;
  ASSERT_TRUE(reading.read(yedFile(shapeNode("<y:NodeLabel fontSize=\"20\" visible=\"false\">hidden</y:NodeLabel>"
                                             "<y:NodeLabel fontSize=\"13\">shown</y:NodeLabel>"),
                                   "<y:PolyLineEdge><y:LineStyle color=\"#000000\" width=\"3.5\"/></y:PolyLineEdge>")));
  // The hidden label's size 20 must not be counted: only the label that is shown has a say in the
  // scale. Comparing floats for equality is fine here, since 13 and 3.5 are exact in binary.
  EXPECT_EQ(reading.views().hints().label_font_sizes, std::vector<float>{13});
  EXPECT_EQ(reading.views().hints().edge_widths, std::vector<float>{3.5});
  EXPECT_FALSE(reading.views().hints().sizes_in_picture_units);
}

TEST(YedGraphics, OwnViewKeysKeepPriority) {
  vlm::Graph graph;
  // The file's own view values stand after the graphics of node a, and the key with the default
  // before the edge, so the test covers both orders: what wins is the kind of key and not what was
  // read last.
  ASSERT_TRUE(readDrawing(
      yedFile(shapeNode("<y:Geometry x=\"0\" y=\"0\" width=\"2\" height=\"2\"/><y:Fill color=\"#FFCC00\"/>"
                        "<y:NodeLabel>theirs</y:NodeLabel>") +
                  "</data><data key=\"c\">#123456</data><data key=\"l\">ours</data><data key=\"g\">",
              "<y:PolyLineEdge><y:Path><y:Point x=\"1\" y=\"1\"/></y:Path></y:PolyLineEdge>",
              "<key id=\"c\" for=\"node\" attr.name=\"viewColor\"/><key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>"
              "<key id=\"b\" for=\"edge\" attr.name=\"viewLayout\"><default>7,7</default></key>"),
      graph));
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#123456FF");
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)), "ours");
  // A default of a key is enough to outrank the path's bend, which would have given 1,-1. The
  // value is also taken as written: the y of a view's own value is not negated.
  EXPECT_EQ(edgeView(graph, View::Layout, vlm::edge(0)), "7,7");
  // What the file gives under no own key comes from yEd's graphics.
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "1,-1");
  // The own key covers only the layout, so the edge's shape is still taken from the graphics:
  // priority is settled view by view and not for the element as a whole.
  EXPECT_EQ(edgeView(graph, View::Shape, vlm::edge(0)), "Polyline");
}

TEST(YedGraphics, KeysWithoutNameNeverBecomeProperties) {
  vlm::Graph graph;
  // Four keys have no attr.name: g, e, r and p. Two data elements with plain text are set between
  // the graphics of node a, one of them over two lines. The key Description, with a capital, is
  // for the graph and has no data.
  ASSERT_TRUE(readDrawing(
      yedFile("<y:ShapeNode/></data><data key=\"d\">a node\nof two lines</data><data key=\"u\">http://example.org/a"
              "</data><data key=\"g\">",
              "<y:PolyLineEdge/>",
              "<key for=\"graphml\" id=\"r\" yfiles.type=\"resources\"/><key for=\"port\" id=\"p\" "
              "yfiles.type=\"portgraphics\"/><key attr.name=\"url\" attr.type=\"string\" for=\"node\" id=\"u\"/>"
              "<key attr.name=\"description\" attr.type=\"string\" for=\"node\" id=\"d\"/>"
              "<key attr.name=\"Description\" attr.type=\"string\" for=\"graph\" id=\"t\"/>"),
      graph));
  // What remains once the view properties are taken out are the properties made from the file's
  // keys, so one wrongly made from a nameless key would show up here by its name.
  std::vector<std::string> others;
  for (const std::string& name : graph.getProperties())
    if (std::none_of(std::begin(vlm::view_properties), std::end(vlm::view_properties),
                     [&name](const vlm::ViewProperty& view) { return name == view.name; }))
      others.push_back(name);
  // The list is compared in order: description comes first although url is declared before it.
  // Description, the key for the graph, must not appear.
  EXPECT_EQ(others, (std::vector<std::string>{"description", "url"}));
  EXPECT_EQ(graph.getProperty<vlm::StringProperty>("description")->getNodeValue(vlm::node(0)), "a node\nof two lines");
}

TEST(YedGraphics, ResourcesAfterTheGraphPassedOver) {
  vlm::Graph graph;
  std::string file = yedFile(shapeNode("<y:Geometry x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>"), "",
                             "<key for=\"graphml\" id=\"r\" yfiles.type=\"resources\"/>");
  // The text goes in right before the closing tag, after the graph has ended. The markup inside
  // the resource is escaped and so reaches the reader as text. The search has to succeed, since
  // insert throws when given npos.
  file.insert(file.find("</graphml>"), "<data key=\"r\"><y:Resources><y:Resource id=\"1\">&lt;svg/&gt;</y:Resource>"
                                        "</y:Resources></data>");
  ASSERT_TRUE(readDrawing(file, graph));
  // The node's box is checked as well, so passing over the resources must not lose what was read
  // before them: 0 + 2/2 = 1 on both axes gives 1,-1.
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "1,-1");
}

class YedFault : public testing::TestWithParam<FaultCase> {};

TEST_P(YedFault, StopsAtItsTag) {
  // The whole message is compared, line and column included, so a change of wording in the reader
  // or of the tags written by yedFile has to be carried over to the cases below.
  EXPECT_EQ(faultOf(yedFile(GetParam().node_data, GetParam().edge_data)), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Values, YedFault,
    testing::Values(
        FaultCase{"Number", shapeNode("<y:Geometry x=\"12a\" y=\"0\" width=\"1\" height=\"1\"/>"), "",
                  "6:14: the value \"12a\" of the attribute x of <Geometry>: unexpected text after the value"},
        FaultCase{"HexDigit", shapeNode("<y:Fill color=\"#FFCG00\"/>"), "",
                  "6:14: the value \"#FFCG00\" of the attribute color of <Fill>: expected a hexadecimal digit"},
        FaultCase{"ColourLength", shapeNode("<y:Fill color=\"#FFCC0\"/>"), "",
                  "6:14: the value \"#FFCC0\" of the attribute color of <Fill>: a colour in the # form has 6 or 8 "
                  "hexadecimal digits"},
        FaultCase{"TagOverSeveralLines",
                  "<y:ShapeNode>\n  <y:Geometry x=\"0\"\n    y=\"up\" width=\"1\" height=\"1\"/></y:ShapeNode>", "",
                  "7:3: the value \"up\" of the attribute y of <Geometry>: expected a number"},
        FaultCase{"Boolean", shapeNode("<y:Fill color=\"#FFCC00\" transparent=\"maybe\"/>"), "",
                  "6:14: the value \"maybe\" of the attribute transparent of <Fill>: expected true, false, 1 or 0"},
        FaultCase{"FontSize", shapeNode("<y:NodeLabel fontSize=\"big\">a</y:NodeLabel>"), "",
                  "6:14: the value \"big\" of the attribute fontSize of <NodeLabel>: expected a number"},
        FaultCase{"CentreBeyondTheBound", shapeNode("<y:Geometry x=\"1e36\" y=\"0\" width=\"1e36\" height=\"1\"/>"), "",
                  "6:14: the centre of this box lies beyond -1e+36 to 1e+36"},
        FaultCase{"BendWithoutY", "", "<y:PolyLineEdge><y:Path><y:Point x=\"1\"/></y:Path></y:PolyLineEdge>",
                  "8:25: a <Point> without the attribute y"},
        FaultCase{"BendBeyondTheBound", "", "<y:PolyLineEdge><y:Path><y:Point x=\"2e36\" y=\"0\"/></y:Path></y:PolyLineEdge>",
                  "8:25: the value \"2e36\" of the attribute x of <Point>: coordinates and sizes are within -1e+36 to "
                  "1e+36"},
        FaultCase{"LineWidth", "", "<y:PolyLineEdge><y:LineStyle width=\"1,5\"/></y:PolyLineEdge>",
                  "8:17: the value \"1,5\" of the attribute width of <LineStyle>: unexpected text after the value"},
        FaultCase{"ActiveRealizerNotAmongThem",
                  "<y:ProxyAutoBoundsNode><y:Realizers active=\"2\"><y:GroupNode/><y:GroupNode/></y:Realizers>"
                  "</y:ProxyAutoBoundsNode>",
                  "", "6:24: the active realizer 2 is not among the 2 realizers of this group node"},
        FaultCase{"ActiveRealizerBelowZero",
                  "<y:ProxyAutoBoundsNode><y:Realizers active=\"-1\"><y:GroupNode/></y:Realizers></y:ProxyAutoBoundsNode>",
                  "", "6:24: the value \"-1\" of the attribute active of <Realizers>: realizers are counted from 0"},
        FaultCase{"ActiveRealizerNotANumber",
                  "<y:ProxyAutoBoundsNode><y:Realizers active=\"first\"><y:GroupNode/></y:Realizers>"
                  "</y:ProxyAutoBoundsNode>",
                  "", "6:24: the value \"first\" of the attribute active of <Realizers>: expected an integer"}),
    caseName<FaultCase>);

// A label's text in two parts around one of its elements is one value,
// bounded as one.
std::string labelInParts(size_t first, size_t second) {
  // The empty element in the middle makes the reader receive the text in separate pieces. The
  // parts use different letters, and each may be within the bound while their sum is not.
  return shapeNode("<y:NodeLabel>" + std::string(first, 'a') + "<y:LabelModel/>" + std::string(second, 'b') +
                   "</y:NodeLabel>");
}

TEST(YedGraphics, LabelInPartsIsBoundedAsOneValue) {
  // The bound has to be even for two halves to add up to it exactly. At 16 MiB, each half is
  // 8,388,608 bytes.
  const size_t half = input_bounds::value_bytes / 2;
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(yedFile(labelInParts(half, half)), graph));
  // Exactly the bound is still accepted, and nothing is lost or added where the two parts join.
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)).size(), input_bounds::value_bytes);
  // One byte more is refused, although neither part comes near the bound alone; a check of each
  // piece by itself would let this pass. The column is left open, and only the line is fixed.
  EXPECT_THAT(faultOf(yedFile(labelInParts(half, half + 1))),
              testing::MatchesRegex("6:[0-9]+: this label is longer than 16 MiB, the longest value read"));
}

}  // namespace
