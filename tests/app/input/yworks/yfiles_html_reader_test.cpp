// yFiles for HTML's GraphML: boxes, styles, labels and bends read into the
// view properties, colours in place or shared, and the faults of values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "OtherToolReading.h"
#include "input/drawing/InputBounds.h"
#include "input/yworks/YfilesHtmlGraphics.h"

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

std::string key(const char* id, const char* domain, const char* name) {
  return std::string("<key id=\"") + id + "\"" + (*domain ? std::string(" for=\"") + domain + "\"" : "") +
         " attr.name=\"" + name + "\" y:attr.uri=\"http://www.yworks.com/xml/yfiles-common/2.0/" + name + "\"/>";
}

const std::string html_keys = key("labels", "node", "NodeLabels") + key("geometry", "node", "NodeGeometry") +
                              key("style", "node", "NodeStyle") + key("bends", "edge", "EdgeGeometry") +
                              key("edgestyle", "edge", "EdgeStyle") + key("shared", "", "SharedData");

// Node n0's data on line 6, an edge from n0 to n1 with its data on line 8,
// what follows the graph on line 10; more keys on line 3.
std::string htmlFile(const std::string& node_data, const std::string& edge_data = "", const std::string& after = "",
                     const std::string& keys = "", const std::string& version = "3.0") {
  // The version goes into the namespaces of y and x, while that of yjs stays fixed. Other
  // prefixes, such as demo, are not declared here, so content that uses one has to declare it
  // itself. Line breaks within node_data or keys would shift the lines that the faults name.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"http://www.yworks.com/xml/yfiles-common/" +
         version + "\" xmlns:x=\"http://www.yworks.com/xml/yfiles-common/markup/" + version +
         "\" xmlns:yjs=\"http://www.yworks.com/xml/yfiles-for-html/2.0/xaml\">\n" + html_keys + keys +
         "\n<graph id=\"G\" edgedefault=\"directed\">\n<node id=\"n0\">\n" + node_data +
         "\n</node><node id=\"n1\"/><edge id=\"e0\" source=\"n0\" target=\"n1\">\n" + edge_data + "\n</edge></graph>\n" +
         after + "\n</graphml>\n";
}

// The length of the opening tag sets the columns of the faults: with the key geometry it takes 21
// characters, so the content starts at column 22; with style or bends it starts at 19, and with
// edgestyle at 23.
std::string data(const char* key, const std::string& content) {
  return std::string("<data key=\"") + key + "\">" + content + "</data>";
}

// The result is a whole data element for the level of the graphml element. Most cases pass it as
// the text after the graph, so that styles refer to objects the reader has not met yet.
std::string shared(const std::string& objects) { return data("shared", "<y:SharedData>" + objects + "</y:SharedData>"); }

// Object 2 takes its colour from object 1, so a border that refers to 2 is settled in two steps
// and must end as #336699FF with a width of 1.5. Object 3 is a complete style with a fill and a
// shape. Colours are written with alpha first here, and the views have it last: #FF336699 becomes
// #336699FF.
const std::string shared_colours = shared(
    "<yjs:SolidColorFill x:Key=\"1\" color=\"#FF336699\"/><yjs:Stroke x:Key=\"2\" fill=\"{y:GraphMLReference 1}\" "
    "thickness=\"1.5\"/><yjs:ShapeNodeStyle x:Key=\"3\" fill=\"#FFAA0000\" shape=\"DIAMOND\"/>");

struct Case {
  // Has to be unique in its instantiation and made of letters, digits and underscores, because it
  // ends up in the test's name.
  const char* name;
  std::string node_data;
  std::string edge_data;
  std::string after;
  std::vector<ViewIs> node_views;
  std::vector<ViewIs> edge_views;
};

// Lets googletest print a case by its name. It is found through the type of the argument, so it
// has to stay in the same namespace as the struct.
void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }

class YfilesHtml : public testing::TestWithParam<Case> {};

// Nodes and edge are checked in one body, so a case for the one leaves the data and the views of
// the other empty.
TEST_P(YfilesHtml, GivesTheViews) {
  const Case& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(htmlFile(row.node_data, row.edge_data, row.after), graph));
  expectViews(graph, row.node_views, row.edge_views);
}

// The views are taken by value and moved into the case, so the lists written in the suites are not
// copied a second time. The edge gets neither data nor expected views.
Case nodeCase(const char* name, const std::string& node_data, std::vector<ViewIs> views, const std::string& after = "") {
  return Case{name, node_data, "", after, std::move(views), {}};
}

Case edgeCase(const char* name, const std::string& edge_data, std::vector<ViewIs> views, const std::string& after = "") {
  return Case{name, "", edge_data, after, {}, std::move(views)};
}

// Only the first of the two labels may count. It has a text, a colour and a font size of 14; the
// second has a text and no style. The colour #FF0000FF is opaque blue with alpha first, so the
// view is #0000FFFF; read with alpha last it would be red.
const std::string label_list =
    "<x:List><y:Label><y:Label.Text>Node 1</y:Label.Text><y:Label.LayoutParameter>"
    "<y:ExteriorLabelModelParameter Position=\"South\" Model=\"{y:GraphMLReference 9}\"/></y:Label.LayoutParameter>"
    "<y:Label.Style><yjs:DefaultLabelStyle horizontalTextAlignment=\"CENTER\" textFill=\"#FF0000FF\">"
    "<yjs:DefaultLabelStyle.font><yjs:Font fontSize=\"14\" lineSpacing=\"0.2\"/></yjs:DefaultLabelStyle.font>"
    "</yjs:DefaultLabelStyle></y:Label.Style></y:Label><y:Label><y:Label.Text>second</y:Label.Text></y:Label></x:List>";

// A shape style filled by the paint given.
std::string fill(const std::string& paint) {
  // Writes the fill as an element in the style instead of an attribute, which is the only form
  // that can hold a gradient in place.
  return "<yjs:ShapeNodeStyle><yjs:ShapeNodeStyle.fill>" + paint + "</yjs:ShapeNodeStyle.fill></yjs:ShapeNodeStyle>";
}

std::string stops(const std::string& content) {
  // A view holds one colour, so the cases expect the mean along the gradient. Each stop weighs
  // half the span to either neighbour, and the end stops also get the space out to 0 and 1. With
  // red at 0.2 and blue at 0.6, red gets 0.2 + 0.2 = 0.4 and blue 0.2 + 0.4 = 0.6, so 102 and 153,
  // or #660099FF.
  return "<yjs:LinearGradient.gradientStops>" + content + "</yjs:LinearGradient.gradientStops>";
}

// The node style of the flowchart demo.
std::string flowchart(const char* type) {
  // The namespace is declared on the element itself, because htmlFile does not know the prefix
  // demo. The shape has to come from the type attribute, as there is no shape attribute here.
  return std::string("<demo:FlowchartNodeStyle xmlns:demo=\"urn:demo\" type=\"") +
         type + "\" fill=\"#FFFFFFFF\"/>";
}

// The box gives 10 + 30/2 = 25 and 20 + 40/2 = 40, written 25,-40. With stops at 0, 0.5 and 1, red
// weighs 0.25 and blue 0.75, so 64 and 191 make #4000BFFF. A clear stop halves the alpha but adds
// no tint: the mean stays pure green at alpha 80. A stop without an offset counts as standing at
// 0. The arrow's red fill must not be taken for the colour of the edge.
INSTANTIATE_TEST_SUITE_P(
    Features, YfilesHtml,
    testing::Values(
        nodeCase("RectGivesTheCentreWithYNegated", data("geometry", "<y:RectD X=\"10\" Y=\"20\" Width=\"30\" Height=\"40\"/>"),
                 {{View::Layout, "25,-40"}, {View::Size, "30,40"}}),
        nodeCase("ShapeStyleInArgb",
                 data("style", "<yjs:ShapeNodeStyle fill=\"#80FF8C00\" stroke=\"#FF000000\" shape=\"ELLIPSE\"/>"),
                 {{View::Color, "#FF8C0080"}, {View::BorderColor, "#000000FF"}, {View::Shape, "2D - Circle"}}),
        nodeCase("ShapeStyleInRgb", data("style", "<yjs:ShapeNodeStyle fill=\"#336699\"/>"),
                 {{View::Color, "#336699FF"}, {View::Shape, "2D - Square"}}),
        nodeCase("ColourNames", data("style", "<yjs:ShapeNodeStyle fill=\"DarkOrange\" stroke=\"BLACK\"/>"),
                 {{View::Color, "#FF8C00FF"}, {View::BorderColor, "#000000FF"}}),
        nodeCase("ShapeNamesOfEveryVersion", data("style", "<yjs:ShapeNodeStyle shape=\"round-rectangle\"/>"),
                 {{View::Shape, "2D - Rounded Box"}}),
        nodeCase("FillAndStrokeAsElements",
                 data("style", "<yjs:ShapeNodeStyle shape=\"HEXAGON\"><yjs:ShapeNodeStyle.fill>"
                               "<yjs:SolidColorFill color=\"#FF00FF00\"/></yjs:ShapeNodeStyle.fill>"
                               "<yjs:ShapeNodeStyle.stroke><yjs:Stroke fill=\"#FF0000FF\" thickness=\"3\"/>"
                               "</yjs:ShapeNodeStyle.stroke></yjs:ShapeNodeStyle>"),
                 {{View::Color, "#00FF00FF"}, {View::BorderColor, "#0000FFFF"}, {View::BorderWidth, "3"},
                  {View::Shape, "2D - Hexagone"}}),
        nodeCase("SharedColours",
                 data("style", "<yjs:ShapeNodeStyle fill=\"{y:GraphMLReference 1}\" stroke=\"{y:GraphMLReference 2}\"/>"),
                 {{View::Color, "#336699FF"}, {View::BorderColor, "#336699FF"}, {View::BorderWidth, "1.5"}},
                 shared_colours),
        nodeCase("SharedStyle", data("style", "<y:GraphMLReference ResourceKey=\"3\"/>"),
                 {{View::Color, "#AA0000FF"}, {View::Shape, "2D - Diamond"}}, shared_colours),
        nodeCase("SharedColourAsElement",
                 data("style", "<yjs:ShapeNodeStyle><yjs:ShapeNodeStyle.fill><y:GraphMLReference ResourceKey=\"1\"/>"
                               "</yjs:ShapeNodeStyle.fill></yjs:ShapeNodeStyle>"),
                 {{View::Color, "#336699FF"}}, shared_colours),
        nodeCase("LinearGradientIsTheMeanOfItsStops",
                 data("style", fill("<yjs:LinearGradient startPoint=\"0,0\" endPoint=\"0,1\">" +
                                    stops("<yjs:GradientStop color=\"#FFFF0000\" offset=\"0\"/>"
                                          "<yjs:GradientStop color=\"#FF0000FF\" offset=\"1\"/>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#800080FF"}}),
        nodeCase("StopsWeighedByTheirSpans",
                 data("style", fill("<yjs:LinearGradient>" +
                                    stops("<yjs:GradientStop color=\"#FFFF0000\" offset=\"0\"/>"
                                          "<yjs:GradientStop color=\"#FF0000FF\" offset=\"0.5\"/>"
                                          "<yjs:GradientStop color=\"#FF0000FF\" offset=\"1\"/>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#4000BFFF"}}),
        nodeCase("StopsInAnyOrderWithTheEndsPadded",
                 data("style", fill("<yjs:LinearGradient>" +
                                    stops("<x:List><yjs:GradientStop color=\"#FF0000FF\" offset=\"0.6\"/>"
                                          "<yjs:GradientStop color=\"#FFFF0000\" offset=\"0.2\"/></x:List>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#660099FF"}}),
        nodeCase("ClearStopsGiveAlphaButNoTint",
                 data("style", fill("<yjs:LinearGradient>" +
                                    stops("<yjs:GradientStop color=\"#00FFFFFF\" offset=\"0\"/>"
                                          "<yjs:GradientStop color=\"#FF00FF00\" offset=\"1\"/>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#00FF0080"}}),
        nodeCase("SharedRadialGradientWithASharedStop",
                 data("style", "<yjs:ShapeNodeStyle fill=\"{y:GraphMLReference g}\"/>"),
                 {{View::Color, "#808080FF"}},
                 shared("<yjs:RadialGradient x:Key=\"g\" center=\"0.5,0.5\" radius=\"0.5\">"
                        "<yjs:RadialGradient.gradientStops><y:GraphMLReference ResourceKey=\"s\"/>"
                        "<yjs:GradientStop color=\"BLACK\" offset=\"1\"/></yjs:RadialGradient.gradientStops>"
                        "</yjs:RadialGradient><yjs:GradientStop x:Key=\"s\" color=\"#FFFFFFFF\"/>")),
        nodeCase("GradientOfTheBorder",
                 data("style", "<yjs:ShapeNodeStyle><yjs:ShapeNodeStyle.stroke><yjs:Stroke thickness=\"2\">"
                               "<yjs:Stroke.fill><yjs:LinearGradient>" +
                                   stops("<yjs:GradientStop color=\"#FF000000\" offset=\"0\"/>"
                                         "<yjs:GradientStop color=\"#FF00FF00\" offset=\"1\"/>") +
                                   "</yjs:LinearGradient></yjs:Stroke.fill></yjs:Stroke></yjs:ShapeNodeStyle.stroke>"
                                   "</yjs:ShapeNodeStyle>"),
                 {{View::BorderColor, "#008000FF"}, {View::BorderWidth, "2"}}),
        nodeCase("FlowchartTerminator", data("style", flowchart("terminator")), {{View::Shape, "2D - Rounded Box"}}),
        nodeCase("FlowchartDecision", data("style", flowchart("decision")), {{View::Shape, "2D - Diamond"}}),
        nodeCase("FlowchartProcess", data("style", flowchart("process")), {{View::Shape, "2D - Square"}}),
        nodeCase("FlowchartData", data("style", flowchart("data")), {{View::Shape, "2D - Square"}}),
        nodeCase("FlowchartDocument", data("style", flowchart("document")), {{View::Shape, "2D - Square"}}),
        nodeCase("FlowchartDatabaseInAnyLetterCase", data("style", flowchart("DataBase")),
                 {{View::Shape, "3D - Cylinder"}}),
        nodeCase("FlowchartStart", data("style", flowchart("start1")), {{View::Shape, "2D - Circle"}}),
        nodeCase("FlowchartOffPageReference", data("style", flowchart("off_page_reference")),
                 {{View::Shape, "2D - Pentagone"}}),
        nodeCase("FirstLabel", data("labels", label_list), {{View::Label, "Node 1"}, {View::LabelColor, "#0000FFFF"}}),
        nodeCase("LabelColourShared",
                 data("labels", "<x:List><y:Label><y:Label.Text> a </y:Label.Text><y:Label.Style><yjs:DefaultLabelStyle "
                                "textFill=\"{y:GraphMLReference 1}\"/></y:Label.Style></y:Label></x:List>"),
                 {{View::Label, "a"}, {View::LabelColor, "#336699FF"}}, shared_colours),
        edgeCase("PolylineStroke", data("edgestyle", "<yjs:PolylineEdgeStyle stroke=\"#FF663300\"/>"),
                 {{View::Color, "#663300FF"}, {View::Shape, "Polyline"}}),
        edgeCase("StrokeAsElementNotTheArrow",
                 data("edgestyle", "<yjs:PolylineEdgeStyle><yjs:PolylineEdgeStyle.stroke><yjs:Stroke fill=\"#80000000\" "
                                   "thickness=\"2\"/></yjs:PolylineEdgeStyle.stroke><yjs:PolylineEdgeStyle.targetArrow>"
                                   "<yjs:Arrow type=\"TRIANGLE\" fill=\"#FFFF0000\"/></yjs:PolylineEdgeStyle.targetArrow>"
                                   "</yjs:PolylineEdgeStyle>"),
                 {{View::Color, "#00000080"}}),
        edgeCase("SharedStroke", data("edgestyle", "<yjs:PolylineEdgeStyle stroke=\"{y:GraphMLReference 2}\"/>"),
                 {{View::Color, "#336699FF"}}, shared_colours),
        edgeCase("Bends", data("bends", "<x:List><y:Bend Location=\"10,20\"/><y:Bend Location=\"30,-5.5\"/></x:List>"),
                 {{View::Layout, "10,-20 30,5.5"}}),
        edgeCase("BezierStyle", data("edgestyle", "<yjs:BezierEdgeStyle stroke=\"#FF000000\"/>"),
                 {{View::Shape, "Bezier Curve"}})),
    caseName<Case>);

// A reference to the shared data may stand wherever a value may: as an
// attribute named as the property, or as an element in the property's
// element, of every object and of a label.
const std::string shared_places = shared(
    "<yjs:SolidColorFill x:Key=\"1\" color=\"#FF336699\"/>"
    "<x:List x:Key=\"stops\"><yjs:GradientStop color=\"{y:GraphMLReference 1}\" offset=\"0\"/></x:List>"
    "<yjs:DefaultLabelStyle x:Key=\"label\" textFill=\"#FF00AA00\"/>");

// Each place is tried in both forms, the attribute and the element, for a stop's colour, the list
// of stops and a label's style. The shared list holds a stop whose colour is itself a reference to
// object 1, so those cases follow two references in a row. A single stop fills the whole gradient,
// hence #336699FF unchanged. The keys stops and label show that a key need not be a number.
INSTANTIATE_TEST_SUITE_P(
    SharedReferences, YfilesHtml,
    testing::Values(
        nodeCase("StopColourAttribute",
                 data("style", fill("<yjs:LinearGradient>" +
                                    stops("<yjs:GradientStop color=\"{y:GraphMLReference 1}\" offset=\"0\"/>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#336699FF"}}, shared_places),
        nodeCase("StopColourElement",
                 data("style", fill("<yjs:LinearGradient>" +
                                    stops("<yjs:GradientStop offset=\"0\"><yjs:GradientStop.color>"
                                          "<y:GraphMLReference ResourceKey=\"1\"/></yjs:GradientStop.color>"
                                          "</yjs:GradientStop>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#336699FF"}}, shared_places),
        nodeCase("StopsAttribute",
                 data("style", fill("<yjs:LinearGradient gradientStops=\"{y:GraphMLReference stops}\"/>")),
                 {{View::Color, "#336699FF"}}, shared_places),
        nodeCase("StopsElement",
                 data("style", fill("<yjs:LinearGradient>" + stops("<y:GraphMLReference ResourceKey=\"stops\"/>") +
                                    "</yjs:LinearGradient>")),
                 {{View::Color, "#336699FF"}}, shared_places),
        nodeCase("LabelStyleAttribute",
                 data("labels", "<x:List><y:Label Style=\"{y:GraphMLReference label}\"><y:Label.Text>a</y:Label.Text>"
                                "</y:Label></x:List>"),
                 {{View::LabelColor, "#00AA00FF"}}, shared_places),
        nodeCase("LabelStyleElement",
                 data("labels", "<x:List><y:Label><y:Label.Text>a</y:Label.Text><y:Label.Style>"
                                "<y:GraphMLReference ResourceKey=\"label\"/></y:Label.Style></y:Label></x:List>"),
                 {{View::LabelColor, "#00AA00FF"}}, shared_places)),
    caseName<Case>);

TEST(YfilesHtmlGraphics, ALabelsFontMayBeShared) {
  testing_support::DataContentReading<YfilesHtmlGraphics> reading;
  // The font stands after the graph, so its size can be known only once the shared data has been
  // read, long after the label itself.
  ASSERT_TRUE(reading.read(htmlFile(data("labels", "<x:List><y:Label><y:Label.Text>a</y:Label.Text><y:Label.Style>"
                                                   "<yjs:DefaultLabelStyle font=\"{y:GraphMLReference f}\"/>"
                                                   "</y:Label.Style></y:Label></x:List>"),
                                    "", shared("<yjs:Font x:Key=\"f\" fontSize=\"22\"/>"))));
  // The size serves as a hint for the scale and is no view, which is why this case reads through
  // the graphics class and not through the YfilesHtml suite.
  EXPECT_EQ(reading.views().hints().label_font_sizes, std::vector<float>{22});
}

TEST(YfilesHtmlGraphics, SharedDataBeforeTheGraphServesToo) {
  std::string file = htmlFile(data("style", "<yjs:ShapeNodeStyle fill=\"{y:GraphMLReference 1}\"/>"));
  // The space in the searched text matters: without it the search would stop at the graphml tag,
  // which begins with the same letters, and the data would land before the root element.
  file.insert(file.find("<graph "), shared_colours + "\n");
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(file, graph));
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#336699FF");
}

TEST(YfilesHtmlGraphics, EdgesBetweenPorts) {
  // The port is added after the node's data and inside node n0, where its name p0 has to be passed
  // over without disturbing the box that was read before it.
  std::string file = htmlFile(data("geometry", "<y:RectD X=\"0\" Y=\"0\" Width=\"2\" Height=\"2\"/>") +
                                  "<port name=\"p0\"/>",
                              data("edgestyle", "<yjs:PolylineEdgeStyle stroke=\"#FF112233\"/>"));
  // Has to match the text written by htmlFile to the letter. If it were not found, replace would
  // be given npos and throw.
  const std::string plain_edge = "<edge id=\"e0\" source=\"n0\" target=\"n1\">";
  file.replace(file.find(plain_edge), plain_edge.size(),
               "<edge id=\"e0\" source=\"n0\" target=\"n1\" sourceport=\"p0\" targetport=\"p0\">");
  // 15 is the length of the searched tag, which is replaced by an open element so that n1 can hold
  // a port of its own.
  file.replace(file.find("<node id=\"n1\"/>"), 15, "<node id=\"n1\"><port name=\"p0\"/></node>");
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(file, graph));
  ASSERT_EQ(graph.numberOfEdges(), 1u);
  // Both ports are called p0, so the name of a port alone cannot tell the nodes apart: the ends
  // have to come from source and target.
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(1)));
  EXPECT_EQ(edgeView(graph, View::Color, vlm::edge(0)), "#112233FF");
}

// The parameter is the version number that htmlFile writes into its namespaces, and the rest of
// the file is the same for each.
class YfilesHtmlVersion : public testing::TestWithParam<const char*> {};

TEST_P(YfilesHtmlVersion, IsRead) {
  vlm::Graph graph;
  // The empty arguments are there only to reach the last parameter. Width and height differ, so an
  // exchange of the two would show: 2/2 = 1 and 4/2 = 2 give 1,-2.
  ASSERT_TRUE(readDrawing(htmlFile(data("geometry", "<y:RectD X=\"0\" Y=\"0\" Width=\"2\" Height=\"4\"/>"), "", "", "",
                                   GetParam()),
                          graph));
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "1,-2");
}

// Elements are compared by namespace as well as name, so a version the reader did not accept would
// leave the layout unset and fail the check.
INSTANTIATE_TEST_SUITE_P(Namespaces, YfilesHtmlVersion, testing::Values("2.0", "3.0", "4.0"));

TEST(YfilesHtmlGraphics, FontSizesAndStrokeWidthsForTheScale) {
  testing_support::DataContentReading<YfilesHtmlGraphics> reading;
  // The edge's width comes through a reference: stroke 2 has a thickness of 1.5, and it stands
  // after the graph.
  ASSERT_TRUE(reading.read(htmlFile(data("labels", label_list),
                                    data("edgestyle", "<yjs:PolylineEdgeStyle stroke=\"{y:GraphMLReference 2}\"/>"),
                                    shared_colours)));
  // One size for two labels: the second label has no font and is not the one shown, so it must not
  // add an entry.
  EXPECT_EQ(reading.views().hints().label_font_sizes, std::vector<float>{14});
  EXPECT_EQ(reading.views().hints().edge_widths, std::vector<float>{1.5});
}

TEST(YfilesHtmlGraphics, WhatIsNotUnderstoodGivesNothing) {
  testing_support::DataContentReading<YfilesHtmlGraphics> reading;
  // Each value here is well formed but beyond what the views can express: a colour function, a
  // static member, an unknown shape, a gradient without stops, a label without text and a foreign
  // edge style. The reading must still succeed. A colour in the # form with a wrong number of
  // digits is a fault instead, as the fault cases show.
  ASSERT_TRUE(reading.read(htmlFile(
      data("style", "<yjs:ShapeNodeStyle fill=\"rgba(0,0,0,0.5)\" stroke=\"{x:Static Member=yjs:Stroke.WHITE}\" shape=\"CLOUD\">"
                    "<yjs:ShapeNodeStyle.fill><yjs:LinearGradient/></yjs:ShapeNodeStyle.fill></yjs:ShapeNodeStyle>") +
          data("labels", "<x:List><y:Label><y:Label.Style><demo:LabelStyle xmlns:demo=\"urn:demo\"/></y:Label.Style>"
                         "</y:Label></x:List>"),
      data("edgestyle", "<demo:RoutingStyle xmlns:demo=\"urn:demo\" curved=\"true\"/>"))));
  // A second reading, because the file above has only one styled node. A type attribute alone must
  // not give a shape: it counts in the flowchart style, while this style has another name.
  testing_support::DataContentReading<YfilesHtmlGraphics> other_type;
  ASSERT_TRUE(other_type.read(htmlFile(data("style", "<demo:GatewayStyle xmlns:demo=\"urn:demo\" type=\"EXCLUSIVE\"/>"))));
  EXPECT_EQ(other_type.views().givenForNodes(View::Shape), 0u);
  DrawingViews& views = reading.views();
  // Counts the values given and does not look at the views themselves, since a view that was never
  // given could not be told from one set to its default. The name of the view is added to the
  // message, as the loop would otherwise hide which one failed.
  for (const View view : {View::Color, View::BorderColor, View::BorderWidth, View::Shape, View::Label, View::LabelColor})
    EXPECT_EQ(views.givenForNodes(view), 0u) << vlm::viewProperty(view).name;
  EXPECT_EQ(views.givenForEdges(View::Color), 0u);
  EXPECT_EQ(views.givenForEdges(View::Shape), 0u);
}

TEST(YfilesHtmlGraphics, KeysOfItsMarkupPassedOverAndTypedOnesKept) {
  // The first three keys have no attr.type and hold markup, so they make no property, not even
  // where data or a default is present. Expanded has a type and is kept, although its address is
  // of the same family.
  const std::string keys =
      key("tags", "all", "UserTags") + key("state", "node", "NodeViewState") +
      "<key id=\"portstyle\" for=\"port\" attr.name=\"PortStyle\" y:attr.uri=\"http://www.yworks.com/xml/yfiles-common/"
      "2.0/PortStyle\"><default><x:Static Member=\"y:VoidPortStyle.Instance\"/></default></key>"
      "<key id=\"expanded\" for=\"node\" attr.type=\"boolean\" attr.name=\"Expanded\" y:attr.uri=\"http://www.yworks."
      "com/xml/yfiles-common/2.0/folding/Expanded\"><default>true</default></key>";
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(htmlFile(data("tags", "<x:List><x:String>tag</x:String></x:List>") +
                                       data("state", "<y:NodeViewState><y:NodeViewState.Layout/></y:NodeViewState>") +
                                       data("expanded", "false"),
                                   "", "", keys),
                          graph));
  EXPECT_FALSE(graph.existProperty("UserTags"));
  EXPECT_FALSE(graph.existProperty("NodeViewState"));
  EXPECT_FALSE(graph.existProperty("PortStyle"));
  // An assertion, because the two reads below need the property to exist.
  ASSERT_TRUE(graph.existProperty("Expanded"));
  // The boolean is stored as an integer. Node 0 has false of its own, which gives 0, and node 1
  // has no data and takes the default true, which gives 1; together they show that the node's own
  // value goes before the default.
  EXPECT_EQ(graph.getProperty<vlm::IntegerProperty>("Expanded")->getNodeValue(vlm::node(0)), 0);
  EXPECT_EQ(graph.getProperty<vlm::IntegerProperty>("Expanded")->getNodeValue(vlm::node(1)), 1);
}

TEST(YfilesHtmlGraphics, ReferencesToKeysNotSharedGetOneWarning) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  // There are three references but only two different keys, as 7 is used by both the fill and the
  // edge's stroke. The file has no shared data at all, and the reading succeeds nevertheless.
  ASSERT_TRUE(readDrawing(htmlFile(data("geometry", "<y:RectD X=\"0\" Y=\"0\" Width=\"1\" Height=\"1\"/>") +
                                       data("style", "<yjs:ShapeNodeStyle fill=\"{y:GraphMLReference 7}\" "
                                                     "stroke=\"{y:GraphMLReference 8}\"/>"),
                                   data("edgestyle", "<yjs:PolylineEdgeStyle stroke=\"{y:GraphMLReference 7}\"/>")),
                          graph, &warnings));
  // The whole list is compared, so a warning for each reference would fail here. The number in the
  // text counts keys, not uses: 7 and 8 make 2.
  EXPECT_EQ(warnings, std::vector<std::string>{"styles refer to 2 keys that the y:SharedData of the file does not "
                                               "hold; what those would give is passed over"});
}

TEST(YfilesHtmlGraphics, ColoursThatReferToEachOtherEndWithoutOne) {
  vlm::Graph graph;
  // Colour a refers to b and b back to a, so following references without a limit would never
  // return. The test asks for two things: the reading comes to an end, and it succeeds, because
  // such a loop is not treated as a fault.
  ASSERT_TRUE(readDrawing(htmlFile(data("style", "<yjs:ShapeNodeStyle fill=\"{y:GraphMLReference a}\"/>"), "",
                                   shared("<yjs:SolidColorFill x:Key=\"a\" color=\"{y:GraphMLReference b}\"/>"
                                          "<yjs:SolidColorFill x:Key=\"b\" color=\"{y:GraphMLReference a}\"/>")),
                          graph));
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#000000FF");
}

class YfilesHtmlFault : public testing::TestWithParam<FaultCase> {};

TEST_P(YfilesHtmlFault, StopsAtItsTag) {
  // Compares the full text with its position, so the cases depend on the layout of htmlFile as
  // well as on the wording of the reader.
  EXPECT_EQ(faultOf(htmlFile(GetParam().node_data, GetParam().edge_data)), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Values, YfilesHtmlFault,
    testing::Values(
        FaultCase{"Number", data("geometry", "<y:RectD X=\"1x\" Y=\"0\" Width=\"1\" Height=\"1\"/>"), "",
                  "6:22: the value \"1x\" of the attribute X of <RectD>: unexpected text after the value"},
        FaultCase{"MissingHeight", data("geometry", "<y:RectD X=\"1\" Y=\"0\" Width=\"1\"/>"), "",
                  "6:22: a <RectD> without the attribute Height"},
        FaultCase{"Colour", data("style", "<yjs:ShapeNodeStyle fill=\"#FF00\"/>"), "",
                  "6:19: the value \"#FF00\" of the attribute fill of <ShapeNodeStyle>: a colour in the # form has 6 "
                  "or 8 hexadecimal digits"},
        FaultCase{"StopOffset",
                  data("style", "<yjs:ShapeNodeStyle><yjs:ShapeNodeStyle.fill><yjs:LinearGradient><yjs:LinearGradient."
                                "gradientStops><yjs:GradientStop color=\"#FF000000\" offset=\"half\"/>"
                                "</yjs:LinearGradient.gradientStops></yjs:LinearGradient></yjs:ShapeNodeStyle.fill>"
                                "</yjs:ShapeNodeStyle>"),
                  "", "6:118: the value \"half\" of the attribute offset of <GradientStop>: expected a number"},
        FaultCase{"Thickness", "", data("edgestyle", "<yjs:Stroke fill=\"#FF000000\" thickness=\"thin\"/>"),
                  "8:23: the value \"thin\" of the attribute thickness of <Stroke>: expected a number"},
        FaultCase{"Bend", "", data("bends", "<y:Bend Location=\"1;2\"/>"),
                  "8:19: the value \"1;2\" of the attribute Location of <Bend>: expected \",\": a coordinate is x,y or "
                  "x,y,z"}),
    caseName<FaultCase>);

// A label's text in two parts around an element is one value, bounded as one.
std::string labelInParts(size_t first, size_t second) {
  // Here the element stands inside the label's text itself and not beside it, so the text before
  // and after it has to be joined. The letters differ from part to part, so the join can be told
  // in a failure.
  return data("labels", "<x:List><y:Label><y:Label.Text>" + std::string(first, 'a') + "<x:Static/>" +
                            std::string(second, 'b') + "</y:Label.Text></y:Label></x:List>");
}

TEST(YfilesHtmlGraphics, LabelInPartsIsBoundedAsOneValue) {
  // Two halves have to add up to the bound exactly, which holds as long as the bound is an even
  // number of bytes.
  const size_t half = input_bounds::value_bytes / 2;
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(htmlFile(labelInParts(half, half)), graph));
  // Checks the size and not the text, since a failed comparison would print 16 MiB. A label of
  // exactly the bound has to come through whole.
  EXPECT_EQ(nodeView(graph, View::Label, vlm::node(0)).size(), input_bounds::value_bytes);
  EXPECT_THAT(faultOf(htmlFile(labelInParts(half, half + 1))),
              testing::MatchesRegex("6:[0-9]+: this label is longer than 16 MiB, the longest value read"));
}

}  // namespace
