// GXL files into the host graph: nodes, edges that name later nodes, typed
// attributes, positions of Graphviz's and of plain x and y, the faults with
// their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "PlainGraphReading.h"
#include "input/gxl/GxlReader.h"

namespace {

using namespace testing_support;
using vlm::View;

// Three lines come before the graph's content, so its first character is at 4:1; the places
// expected below count from there. The xlink prefix is declared here for the rows that use
// xlink:href.
std::string gxl(const std::string& graph, const std::string& mode = "directed") {
  return "<?xml version=\"1.0\"?>\n<gxl xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<graph id=\"G\" edgemode=\"" +
         mode + "\">\n" + graph + "</graph>\n</gxl>\n";
}

// Name and value go in unescaped, so a value holding < or & would change the markup.
std::string attr(const std::string& name, const std::string& type, const std::string& value) {
  return "<attr name=\"" + name + "\"><" + type + ">" + value + "</" + type + "></attr>";
}

class Gxl : public testing::TestWithParam<GraphCase> {};

TEST_P(Gxl, GivesItsNodesAndEdges) {
  vlm::Graph graph;
  ASSERT_TRUE(readFrom("gxl", GetParam().text, graph));
  EXPECT_EQ(nodeLabels(graph), GetParam().nodes);
  EXPECT_EQ(edgeEnds(graph), GetParam().edges);
}

// In EdgesBeforeTheirNodes the edge from a to b comes first in the file but is expected second: it
// has to wait until b is read, while the edge from b to a has both its ends at once. In
// LabelAttributes the label "One" takes the place of the id, and n2, which has none, falls back on
// its id. The nested node x, the rel and the second graph add nothing.
INSTANTIATE_TEST_SUITE_P(
    Forms, Gxl,
    testing::Values(
        GraphCase{"IdsAreLabels", gxl("<node id=\"a\"/><node id=\"b\"/><edge from=\"a\" to=\"b\"/>"), "a b", "a-b"},
        GraphCase{"EdgesBeforeTheirNodes",
                  gxl("<node id=\"a\"/><edge id=\"e\" from=\"a\" to=\"b\" isdirected=\"true\">" + attr("w", "int", "3") +
                      "</edge><node id=\"b\"/><edge from=\"b\" to=\"a\"/>"),
                  "a b", "b-a a-b"},
        GraphCase{"LabelAttributes", gxl("<node id=\"n1\">" + attr("label", "string", "One") + "</node><node id=\"n2\"/>"),
                  "One n2", ""},
        GraphCase{"TypesAndNestedGraphsPassedOver",
                  gxl("<type xlink:href=\"schema.gxl#G\"/><attr name=\"g\"><int>1</int></attr>"
                      "<node id=\"a\"><type xlink:href=\"#T\"/><graph id=\"inner\"><node id=\"x\"/></graph></node>"
                      "<rel id=\"r\"><relend target=\"a\"/></rel>"),
                  "a", ""},
        GraphCase{"OnlyTheFirstGraph",
                  "<gxl><graph id=\"one\"><node id=\"a\"/></graph><graph id=\"two\"><node id=\"b\"/></graph></gxl>", "a",
                  ""}),
    caseName<GraphCase>);

TEST(GxlReader, AttributesArePropertiesOfTheirTypes) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readFrom("gxl", 
      gxl("<node id=\"a\">" + attr("count", "int", "7") + attr("ratio", "float", "0.25") + attr("on", "bool", "true") +
          attr("kind", "enum", "big") + "<attr name=\"page\"><locator xlink:href=\"http://x/a\"/></attr>" +
          "<attr name=\"list\"><seq><int>1</int><int>2</int></seq></attr></node>"
          "<node id=\"b\"/><edge from=\"a\" to=\"b\">" + attr("name", "string", "tie") + "</edge>"),
      graph, &warnings));
  const vlm::node a(0);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "count").getNodeValue(a), 7);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "ratio").getNodeValue(a), 0.25);
  // A bool is kept as an integer, true as 1.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "on").getNodeValue(a), 1);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "kind").getNodeValue(a), "big");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "page").getNodeValue(a), "http://x/a");
  EXPECT_EQ(property<vlm::StringProperty>(graph, "name").getEdgeValue(vlm::edge(0)), "tie");
  // The seq costs one warning and its items are not read as values; the attributes around it are
  // kept.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "1 value of seq, set, bag or tup passed over, the first of \"list\" at 4:237"}));
}

TEST(GxlReader, PositionsOfGraphvizAreInPointsAndItsSizesInInches) {
  vlm::Graph graph;
  // At 72 points to the inch, width 1 and height 0.5 become 72 and 36, while pos is in points
  // already and stays as it is. The "!" after the position is accepted and dropped. Height stands
  // before width here, yet the size is given width first.
  ASSERT_TRUE(readFrom("gxl", 
      gxl("<node id=\"a\">" + attr("height", "string", "0.5") + attr("pos", "string", "37.5,162!") +
          attr("width", "string", "1") + attr("color", "string", "red") + "</node>"),
      graph));
  expectViews(graph, {{View::Layout, "37.5,162"}, {View::Size, "72,36"}, {View::Color, "#FF0000FF"}, {View::Label, "a"}});
}

TEST(GxlReader, PositionsOfXAndY) {
  vlm::Graph graph;
  // Unlike a Graphviz pos with its width and height, these numbers are taken without conversion: y
  // keeps its sign, and the single size 3 serves as both width and height.
  ASSERT_TRUE(readFrom("gxl", 
      gxl("<node id=\"a\">" + attr("x", "float", "1.5") + attr("y", "float", "-2") + attr("size", "float", "3") + "</node>"),
      graph));
  expectViews(graph, {{View::Layout, "1.5,-2"}, {View::Size, "3,3"}});
}

// The two default modes count as the direction they name, and a graph without an edgemode, as in
// the last case, is directed.
TEST(GxlReader, TheDirectionIsTheEdgemodes) {
  EXPECT_EQ(directionFrom("gxl", gxl("", "directed")), "directed");
  EXPECT_EQ(directionFrom("gxl", gxl("", "defaultdirected")), "directed");
  EXPECT_EQ(directionFrom("gxl", gxl("", "undirected")), "undirected");
  EXPECT_EQ(directionFrom("gxl", gxl("", "defaultundirected")), "undirected");
  EXPECT_EQ(directionFrom("gxl", "<gxl><graph id=\"g\"/></gxl>"), "directed");
}

using Fault = TextFault;

class GxlFault : public testing::TestWithParam<Fault> {};

TEST_P(GxlFault, IsRefusedAtItsPlace) { EXPECT_EQ(faultFrom("gxl", GetParam().text), GetParam().fault); }

// Faults of structure are placed at the tag: after a first node of 14 characters the edge without
// a to is at 4:15. Faults of a value are placed where its reading stops: "1.5" begins at column 34
// and fails at the point, 35, and "12" fills 39 and 40, so the missing comma is reported at 41. An
// edge to an unknown node can be refused only once every node is read, but it still carries its
// own place, 5:1.
INSTANTIATE_TEST_SUITE_P(
    Faults, GxlFault,
    testing::Values(
        Fault{"NodeWithoutId", gxl("<node/>"), "4:1: a <node> without an id"},
        Fault{"NodeTwice", gxl("<node id=\"a\"/>\n<node id=\"a\"/>"), "5:1: a second node with the id \"a\""},
        Fault{"EdgeWithoutTo", gxl("<node id=\"a\"/><edge from=\"a\"/>"), "4:15: an <edge> without a to"},
        Fault{"EdgeToNoNode", gxl("<node id=\"a\"/>\n<edge from=\"a\" to=\"b\"/>"),
              "5:1: the edge's target \"b\" is no node of the file"},
        Fault{"AttrWithoutName", gxl("<node id=\"a\"><attr><int>1</int></attr></node>"), "4:14: an <attr> without a name"},
        Fault{"ValueOfNoType", gxl("<node id=\"a\"><attr name=\"n\"><number>1</number></attr></node>"),
              "4:29: an <attr>'s value is one of bool, int, float, string, enum, locator, seq, set, bag and tup, not <number>"},
        Fault{"IntNotAnInteger", gxl("<node id=\"a\">" + attr("n", "int", "1.5") + "</node>"),
              "4:35: the value \"1.5\" of \"n\": unexpected text after the value"},
        Fault{"PosNotAPoint", gxl("<node id=\"a\">" + attr("pos", "string", "12") + "</node>"),
              "4:41: the value \"12\" of \"pos\": expected \",\": a coordinate is x,y or x,y,z"},
        Fault{"NoGraph", "<gxl></gxl>", "1:6: the file holds no <graph>"}),
    caseName<Fault>);

}  // namespace
