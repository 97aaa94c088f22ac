// XGMML files into the host graph as Cytoscape 2, Cytoscape 3 and
// Cytoscape Web write them: the graphics of nodes and edges as views, <att>
// values as properties, groups and sub-networks, a session's network and
// view files each alone, and the faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"

namespace {

using namespace testing_support;
using vlm::View;

const std::string xml_head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const std::string namespaces =
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns:cy=\"http://www.cytoscape.org\" "
    "xmlns=\"http://www.cs.rpi.edu/XGMML\"";

// A file whose root <graph> has the attributes, its body from line 3 on.
std::string xgmml(const std::string& body, const std::string& root_attributes = "directed=\"1\"") {
  return xml_head + "<graph label=\"network\" " + root_attributes + " " + namespaces + ">\n" + body + "</graph>\n";
}
std::string cytoscape3(const std::string& body) { return xgmml(body, "id=\"52\" cy:documentVersion=\"3.0\""); }

std::string node(const std::string& id, const std::string& content) {
  return "<node id=\"" + id + "\" label=\"" + id + "\">" + content + "</node>\n";
}
const std::string two_nodes = node("a", "<graphics x=\"1\" y=\"2\"/>") + node("b", "<graphics x=\"3\" y=\"4\"/>");

std::string labels(vlm::Graph& graph) {
  std::string all;
  for (const vlm::node n : graph.nodes()) all += (all.empty() ? "" : " ") + nodeView(graph, View::Label, n);
  return all;
}

std::string edgeEnds(vlm::Graph& graph) {
  std::string all;
  for (const vlm::edge e : graph.edges())
    all += (all.empty() ? "" : " ") + nodeView(graph, View::Label, graph.source(e)) + "-" +
           nodeView(graph, View::Label, graph.target(e));
  return all;
}

using Feature = ViewsCase;

class XgmmlFeature : public testing::TestWithParam<Feature> {};

// In the file's own units, y negated: Cytoscape's canvas has y down.
TEST_P(XgmmlFeature, GivesItsViews) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(GetParam().text, graph));
  expectViews(graph, GetParam().node, GetParam().edge);
}

const std::vector<Feature> features = {
    {"Cytoscape2Graphics",
     xgmml(node("a", "<att type=\"string\" name=\"canonicalName\" value=\"a\"/>"
                     "<graphics type=\"ELLIPSE\" h=\"40.0\" w=\"60.0\" x=\"-100.0\" y=\"-50.0\" fill=\"#ff9999\" "
                     "width=\"2\" outline=\"#666666\" cy:nodeTransparency=\"1.0\" cy:nodeLabelFont=\"Default-0-12\" "
                     "cy:borderLineType=\"solid\"/>") +
           node("b", "<graphics x=\"0\" y=\"0\"/>") +
           "<edge label=\"a (pp) b\" source=\"a\" target=\"b\"><graphics width=\"1\" fill=\"#0000ff\" "
           "cy:sourceArrow=\"0\" cy:targetArrow=\"3\"/></edge>\n"),
     {{View::Layout, "-100,50"}, {View::Size, "60,40"}, {View::Shape, "2D - Circle"}, {View::Color, "#FF9999FF"},
      {View::BorderColor, "#666666FF"}, {View::BorderWidth, "2"}, {View::Label, "a"}},
     {{View::Color, "#0000FFFF"}}},
    {"Cytoscape2TransparencyFromZeroToOne",
     xgmml(node("a", "<graphics x=\"0\" y=\"0\" fill=\"#102030\" cy:nodeTransparency=\"0.5\"/>")),
     {{View::Color, "#10203080"}}},
    {"CytoscapeWebTransparencyAndLabel",
     xgmml(node("a", "<graphics type=\"ROUNDRECT\" x=\"0\" y=\"0\" fill=\"#102030\" cy:nodeTransparency=\"0.8\" "
                     "cy:nodeLabel=\"Alpha\"/>"),
           ""),
     {{View::Color, "#102030CC"}, {View::Shape, "2D - Rounded Box"}, {View::Label, "Alpha"}}},
    {"Cytoscape3TransparencyFromZeroTo255",
     cytoscape3(node("a", "<graphics x=\"0\" y=\"0\" fill=\"#102030\" cy:nodeTransparency=\"128\"/>")),
     {{View::Color, "#10203080"}}},
    {"Cytoscape3VisualPropertiesWithinTheGraphics",
     cytoscape3(node("a", "<graphics type=\"ROUND_RECTANGLE\" h=\"35.0\" w=\"35.0\" x=\"14.5\" y=\"-27\" "
                          "fill=\"#FF9999\" width=\"0.0\" outline=\"#CCCCCC\" z=\"0.0\">"
                          "<att name=\"NODE_LABEL\" value=\"YKR026C\" type=\"string\" cy:type=\"String\"/>"
                          "<att name=\"NODE_LABEL_COLOR\" value=\"#333333\" type=\"string\"/>"
                          "<att name=\"NODE_LABEL_FONT_SIZE\" value=\"12\" type=\"string\"/>"
                          "<att name=\"NODE_TRANSPARENCY\" value=\"51\" type=\"string\"/>"
                          "<att name=\"NODE_BORDER_TRANSPARENCY\" value=\"0\" type=\"string\"/>"
                          "<att name=\"NODE_BORDER_LINE_TYPE\" value=\"SOLID\" type=\"string\"/></graphics>")),
     {{View::Layout, "14.5,27"}, {View::Size, "35,35"}, {View::Shape, "2D - Rounded Box"},
      {View::Label, "YKR026C"}, {View::LabelColor, "#333333FF"}, {View::Color, "#FF999933"},
      {View::BorderColor, "#CCCCCC00"}, {View::BorderWidth, "0"}}},
    {"ShapesOfEachCytoscape",
     xgmml(node("a", "<graphics type=\"rect_3d\" x=\"0\" y=\"0\"/>")), {{View::Shape, "3D - Cube"}}},
    {"VeeIsATriangle", xgmml(node("a", "<graphics type=\"VEE\" x=\"0\" y=\"0\"/>")), {{View::Shape, "2D - Triangle"}}},
    {"OctagonIsAHexagon", xgmml(node("a", "<graphics type=\"OCTAGON\"/>")), {{View::Shape, "2D - Hexagone"}}},
    {"OneSideOfTheBoxIsTheOther", xgmml(node("a", "<graphics w=\"7\"/>")), {{View::Size, "7,7"}}},
    {"GraphicsBeforeTheValues",
     xgmml(node("a", "<graphics x=\"5\" y=\"6\"/><att name=\"label\" type=\"string\" value=\"other\"/>")),
     {{View::Layout, "5,-6"}, {View::Label, "a"}}},
    {"FileWithoutNamespace",
     xml_head + "<graph label=\"old\">\n<node id=\"a\" label=\"A\"><graphics x=\"1\" y=\"1\"/></node>\n</graph>\n",
     {{View::Layout, "1,-1"}, {View::Label, "A"}}},
};

INSTANTIATE_TEST_SUITE_P(Cytoscapes, XgmmlFeature, testing::ValuesIn(features), caseName<Feature>);

TEST(XgmmlReader, AttValuesArePropertiesOfTheirTypes) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(
      xgmml(node("a", "<att type=\"integer\" name=\"degree\" value=\"3\"/><att type=\"real\" name=\"score\" "
                      "value=\"-0.25\"/><att type=\"boolean\" name=\"selected\" value=\"true\"/>"
                      "<att name=\"shared name\" value=\"A\" type=\"string\" cy:type=\"String\"/>"
                      "<att name=\"aliases\" type=\"list\"><att type=\"string\" value=\"x\"/></att>"
                      "<graphics x=\"0\" y=\"0\"/>") +
            node("b", "<att type=\"boolean\" name=\"selected\" value=\"0\"/><att type=\"real\" name=\"degree\" "
                      "value=\"2.5\"/><graphics x=\"1\" y=\"1\"/>") +
            "<edge source=\"a\" target=\"b\"><att type=\"string\" name=\"interaction\" value=\"pp\"/>"
            "<att type=\"real\" name=\"weight\" value=\"1.5\"/></edge>\n"),
      graph, &warnings));
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "degree").getNodeValue(vlm::node(0)), 3);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "score").getNodeValue(vlm::node(0)), -0.25);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "selected").getNodeValue(vlm::node(0)), 1);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "selected").getNodeValue(vlm::node(1)), 0);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "shared name").getNodeValue(vlm::node(0)), "A");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "interaction").getEdgeValue(vlm::edge(0)), "pp");
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 1.5);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "1 value passed over, the first \"2.5\" of \"degree\" at 4:71: \"degree\" holds integers: "
                          "unexpected text after the value",
                          "1 list attribute passed over, the first \"aliases\" at 3:230"}));
}

// A collapsed group is drawn as its node, its members, nested in it without
// graphics, not at all; an expanded one as its members, not its node.
TEST(XgmmlReader, GroupsAreDrawnAsCytoscapeShowsThem) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(
      xgmml(node("outside", "<graphics x=\"0\" y=\"0\"/>") +
            node("collapsed", "<att><graph>\n" + node("m1", "") + node("m2", "") +
                                  "<edge source=\"m1\" target=\"m2\"/>\n</graph></att>"
                                  "<graphics type=\"RECTANGLE\" x=\"10\" y=\"0\"/>") +
            node("expanded", "<att><graph>\n" + node("e1", "<graphics x=\"20\" y=\"0\"/>") +
                                 "<node xlink:href=\"#outside\"/>\n</graph></att>") +
            "<edge source=\"outside\" target=\"collapsed\"/>\n<edge source=\"m1\" target=\"outside\"/>\n"
            "<edge source=\"e1\" target=\"outside\"/>\n<edge source=\"expanded\" target=\"outside\"/>\n"),
      graph, &warnings));
  EXPECT_EQ(labels(graph), "outside collapsed e1");
  EXPECT_EQ(edgeEnds(graph), "outside-collapsed e1-outside");
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(1)), "2D - Square");
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "3 nodes without graphics not drawn, the first \"m1\" at 5:1, as Cytoscape shows a collapsed "
                          "group's members: the file's other nodes have graphics",
                          "3 edges of nodes not drawn passed over, the first naming \"m1\" at 7:1"}));
}

// Nodes without graphics that come before the first with graphics are left
// out too, and an edge that waited for one of them with it.
TEST(XgmmlReader, NodesHeldBeforeTheFirstGraphicsAreLeftOutWithTheirWaitingEdges) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(xgmml("<edge source=\"late\" target=\"a\"/>\n<edge source=\"b\" target=\"a\"/>\n" +
                                node("hidden", "") + node("a", "<graphics x=\"0\" y=\"0\"/>") + node("late", "") +
                                node("b", "<graphics x=\"1\" y=\"0\"/>")),
                          graph, &warnings));
  EXPECT_EQ(labels(graph), "a b");
  EXPECT_EQ(edgeEnds(graph), "b-a");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[1], "1 edge of a node not drawn passed over, the first naming \"late\" at 3:1");
}

// A session's network file holds no graphics: every node is drawn, in file
// order, and its sub-networks only refer to them.
TEST(XgmmlReader, SessionNetworkFileIsDrawnWhole) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(
      cytoscape3("<att name=\"networkMetadata\"><rdf:RDF><rdf:Description rdf:about=\"http://www.cytoscape.org/\">"
                 "<dc:type>Protein-Protein Interaction</dc:type></rdf:Description></rdf:RDF></att>\n"
                 "<edge id=\"9\" label=\"b (pp) a\" source=\"2\" target=\"1\" cy:directed=\"1\">"
                 "<att name=\"interaction\" value=\"pp\" type=\"string\"/></edge>\n"
                 "<node id=\"1\" label=\"a\"><att name=\"name\" value=\"a\" type=\"string\"/></node>\n"
                 "<node id=\"2\" label=\"b\"/>\n"
                 "<att><graph id=\"53\" label=\"sub\" cy:registered=\"1\"><node xlink:href=\"#1\"/>"
                 "<node xlink:href=\"#2\"/><edge xlink:href=\"#9\"/></graph></att>\n"),
      graph, reader));
  EXPECT_EQ(labels(graph), "a b");
  EXPECT_EQ(edgeEnds(graph), "b-a");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "name").getNodeValue(vlm::node(0)), "a");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "interaction").getEdgeValue(vlm::edge(0)), "pp");
  EXPECT_EQ(warningsBesidesNoPositions(reader), std::vector<std::string>());
}

// Its view file names the network's edges by id, not their ends: alone, it
// gives the nodes' drawing.
TEST(XgmmlReader, SessionViewFileAloneGivesTheNodes) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(
      xgmml("<graphics><att name=\"NETWORK_BACKGROUND_PAINT\" value=\"#FFFFFF\" type=\"string\"/></graphics>\n"
            "<node id=\"2024\" label=\"a\" cy:nodeId=\"1\"><graphics x=\"5\" y=\"5\" w=\"10\" h=\"10\"/></node>\n"
            "<edge id=\"2040\" label=\"b (pp) a\" cy:edgeId=\"9\"><graphics width=\"2.0\" fill=\"#333333\"/></edge>\n",
            "id=\"2000\" cy:view=\"1\" cy:networkId=\"52\" cy:documentVersion=\"3.0\""),
      graph, &warnings));
  EXPECT_EQ(graph.numberOfNodes(), 1u);
  EXPECT_EQ(graph.numberOfEdges(), 0u);
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(0)), "5,-5");
  EXPECT_EQ(warnings, std::vector<std::string>{"1 edge of the view passed over, the first at 5:1: a session's view "
                                               "file names its network's edges, not their ends"});
}

TEST(XgmmlReader, UnknownTypesArePassedOverWithAWarning) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(xgmml(node("a", "<graphics type=\"BLOB\" x=\"0\" y=\"0\"/>") +
                                node("b", "<graphics type=\"cloud\" x=\"0\" y=\"0\"/>")),
                          graph, &warnings));
  EXPECT_EQ(warnings, std::vector<std::string>{"2 node types of graphics passed over, the first \"BLOB\" at 3:24; "
                                               "such nodes keep the default glyph"});
}

// The root <graph> is XGMML's in its namespace or in none; GraphML's and
// GXL's roots are their own.
struct Root {
  const char* name;
  std::string text;
  std::string fault;
};
void PrintTo(const Root& row, std::ostream* os) { *os << row.name; }

class XgmmlRoot : public testing::TestWithParam<Root> {};

TEST_P(XgmmlRoot, IsToldByItsNamespace) {
  const std::string fault = faultOf(GetParam().text);
  EXPECT_EQ(fault.substr(0, GetParam().fault.size()), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, XgmmlRoot,
    testing::Values(Root{"XgmmlNamespace", "<graph xmlns=\"http://www.cs.rpi.edu/XGMML\"/>", "read without a fault"},
                    Root{"NoNamespace", "<graph label=\"x\"><node id=\"a\"/></graph>", "read without a fault"},
                    Root{"GraphOfGraphml", "<graph xmlns=\"http://graphml.graphdrawing.org/xmlns\"/>",
                         "1:1: the root element is <graph> of the namespace "
                         "\"http://graphml.graphdrawing.org/xmlns\", not <graphml>"},
                    Root{"Gxl", "<gxl xmlns:xlink=\"http://www.w3.org/1999/xlink\"><graph id=\"g\"/></gxl>",
                         "read without a fault"}),
    caseName<Root>);

using Fault = TextFault;

class XgmmlFault : public testing::TestWithParam<Fault> {};

TEST_P(XgmmlFault, SaysWhatAndWhere) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Structure, XgmmlFault,
    testing::Values(
        Fault{"NodeWithoutId", xgmml("<node label=\"a\"/>\n"), "3:1: a <node> without an id"},
        Fault{"SecondNodeOfAnId", xgmml(two_nodes + "\n  " + node("a", "<graphics/>")),
              "6:3: a second node with the id \"a\""},
        Fault{"SecondIdOfANodeWithoutGraphics", xgmml(node("a", "") + node("a", "")),
              "4:1: a second node with the id \"a\""},
        Fault{"EdgeWithoutSource", xgmml(two_nodes + "<edge target=\"a\"/>\n"), "5:1: an <edge> without a source"},
        Fault{"EdgeWithoutTarget", xgmml(two_nodes + "<edge source=\"a\"/>\n"), "5:1: an <edge> without a target"},
        Fault{"EdgeNamingNoNode", xgmml(two_nodes + "<edge source=\"a\" target=\"ghost\"/>\n"),
              "5:1: the edge's target \"ghost\" is no node of the file"}),
    caseName<Fault>);

INSTANTIATE_TEST_SUITE_P(
    Values, XgmmlFault,
    testing::Values(
        Fault{"CoordinateOfNoNumber", xgmml(node("a", "<graphics x=\"1\" y=\"north\"/>")),
              "3:24: the value \"north\" of the attribute y of <graphics>: expected a number"},
        Fault{"CoordinateBeyondTheBound", xgmml(node("a", "<graphics x=\"2e36\"/>")),
              "3:24: the value \"2e36\" of the attribute x of <graphics>: coordinates and sizes are within -1e+36 to "
              "1e+36"},
        Fault{"NegativeWidth", xgmml(node("a", "<graphics w=\"-3\"/>")),
              "3:24: the value \"-3\" of the attribute w of <graphics>: sizes and widths are not negative"},
        Fault{"FillOfNoColour", xgmml(node("a", "<graphics fill=\"rose\"/>")),
              "3:24: the value \"rose\" of the attribute fill of <graphics>: expected a colour: an SVG colour name, "
              "#RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a"},
        Fault{"Cytoscape2TransparencyBeyondOne", xgmml(node("a", "<graphics cy:nodeTransparency=\"255\"/>")),
              "3:24: the value \"255\" of the attribute cy:nodeTransparency of <graphics>: a transparency of "
              "Cytoscape 2 and Cytoscape Web is within 0 to 1"},
        Fault{"Cytoscape3TransparencyBeyond255", cytoscape3(node("a", "<graphics cy:nodeTransparency=\"256\"/>")),
              "3:24: the value \"256\" of the attribute cy:nodeTransparency of <graphics>: a transparency of "
              "Cytoscape 3 is within 0 to 255"},
        Fault{"FontWithoutASize", xgmml(node("a", "<graphics cy:nodeLabelFont=\"SansSerif\"/>")),
              "3:24: the value \"SansSerif\" of the attribute cy:nodeLabelFont of <graphics>: a font is written "
              "NAME-STYLE-SIZE, its size a number"},
        Fault{"LabelColourOfNoColour",
              cytoscape3(node("a", "<graphics>\n  <att name=\"NODE_LABEL_COLOR\" value=\"#12\"/></graphics>")),
              "4:3: the value \"#12\" of \"NODE_LABEL_COLOR\": a colour in the # form has 6 or 8 hexadecimal digits"},
        Fault{"EdgeWidthOfNoNumber", xgmml(two_nodes + "<edge source=\"a\" target=\"b\"><graphics width=\"thin\"/>"
                                                       "</edge>\n"),
              "5:29: the value \"thin\" of the attribute width of <graphics>: expected a number"}),
    caseName<Fault>);

}  // namespace
