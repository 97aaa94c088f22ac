// The three forms of JSON drawing, each told by its structure, into the
// host graph: what each form's elements give the views, element by element.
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

using FormCase = ViewsCase;

class JsonForm : public testing::TestWithParam<FormCase> {};

// The views of the first node and the first edge, in the file's own units.
TEST_P(JsonForm, GivesTheViewsOfItsElements) {
  const FormCase& row = GetParam();
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(row.text, graph, &warnings));
  EXPECT_EQ(warnings, std::vector<std::string>());
  expectViews(graph, row.node, row.edge);
}

const char* const two_nodes_and_a_link =
    R"(], "links": [{"source": "a", "target": "b", "color": "darkred"}]})";

INSTANTIATE_TEST_SUITE_P(
    Forms, JsonForm,
    testing::Values(
        FormCase{"NodeLinkPlainNames",
                 R"({"directed": false, "multigraph": false, "graph": {}, "nodes": [)"
                 R"({"x": 1.5, "y": -2, "size": 3, "color": "#ff8000", "label": "A", "id": "a"}, {"id": "b"})" +
                     std::string(two_nodes_and_a_link),
                 {{View::Layout, "1.5,-2"}, {View::Size, "3,3"}, {View::Color, "#FF8000FF"}, {View::Label, "A"}},
                 {{View::Color, "#8B0000FF"}}},
        FormCase{"NodeLinkPosAsNetworkxKeepsLayouts",
                 R"({"nodes": [{"pos": [0.25, -0.5], "id": "a"}, {"pos": [1, 2, 3], "id": "b"})" +
                     std::string(two_nodes_and_a_link),
                 {{View::Layout, "0.25,-0.5"}}, {}},
        FormCase{"NodeLinkXAndYOverPos",
                 R"({"nodes": [{"pos": [9, 9], "x": 1, "y": 2, "id": "a"}, {"id": "b"})" +
                     std::string(two_nodes_and_a_link),
                 {{View::Layout, "1,2"}}, {}},
        FormCase{"NodeLinkNumbersAsText",
                 R"({"nodes": [{"X": "4", "Y": "5e-1", "width": 2, "height": "1", "id": "a"}, {"id": "b"})" +
                     std::string(two_nodes_and_a_link),
                 {{View::Layout, "4,0.5"}, {View::Size, "2,1"}}, {}},
        FormCase{"NodeLinkColourComponents",
                 R"({"nodes": [{"r": 10, "g": 20.4, "b": 255, "x": 0, "y": 0, "id": "a"}, {"id": "b"})" +
                     std::string(two_nodes_and_a_link),
                 {{View::Color, "#0A14FFFF"}}, {}},
        FormCase{"NodeLinkColoursAsCssWritesThem",
                 R"j({"nodes": [{"color": "rgb(0 128 255 / 50%)", "x": 0, "y": 0, "id": "a"}, {"id": "b"})j" +
                     std::string(two_nodes_and_a_link),
                 {{View::Color, "#0080FF80"}}, {}},
        FormCase{"NodeLinkNumberIdsAndEnds",
                 R"({"nodes": [{"id": 0, "label": 7, "x": 0, "y": 0}, {"id": 1}], "links": [{"source": 0, "target": 1}]})",
                 {{View::Label, "7"}}, {{View::Color, "#808080FF"}}},
        FormCase{"NodeLinkEdgesAsNetworkx3Names",
                 R"({"nodes": [{"id": "a", "x": 0, "y": 0}, {"id": "b"}], "edges": [{"source": "a", "target": "b", "colour": "#123"}]})",
                 {}, {{View::Color, "#112233FF"}}},
        FormCase{"GraphologyAttributes",
                 R"({"attributes": {}, "options": {"type": "mixed"}, "nodes": [{"key": "a", "attributes": )"
                 R"j({"x": 3, "y": 4, "size": 7, "color": "rgba(255, 0, 0, 0.5)", "label": "Aa"}}, {"key": "b"}],)j"
                 R"( "edges": [{"key": "e", "source": "a", "target": "b", "attributes": {"color": "#0f08"}}]})",
                 {{View::Layout, "3,4"}, {View::Size, "7,7"}, {View::Color, "#FF000080"}, {View::Label, "Aa"}},
                 {{View::Color, "#00FF0088"}}},
        FormCase{"GraphologyNamedColoursAndNumberKeys",
                 R"({"nodes": [{"key": 1, "attributes": {"color": "RebeccaPurple", "x": 0, "y": 0}}, {"key": 2}],)"
                 R"( "edges": [{"source": 1, "target": 2, "undirected": true}]})",
                 {{View::Color, "#663399FF"}}, {}},
        FormCase{"CytoscapeCyjs",
                 R"({"format_version": "1.0", "generated_by": "cytoscape-3.10.1", "target_cytoscapejs_version": "~2.1",)"
                 R"( "data": {"name": "net"}, "elements": {"nodes": [{"data": {"id": "1", "name": "YKR026C",)"
                 R"( "SUID": 1}, "position": {"x": 10.5, "y": 20}, "selected": false}, {"data": {"id": "2"}}],)"
                 R"( "edges": [{"data": {"id": "3", "source": "1", "target": "2", "interaction": "pp"}}]}})",
                 {{View::Layout, "10.5,-20"}, {View::Label, "YKR026C"}, {View::Size, "4,4"},
                  {View::Color, "#6699CCFF"}},
                 {{View::Color, "#808080FF"}}},
        FormCase{"CytoscapeLabelAndAPositionOfX",
                 R"({"elements": {"nodes": [{"data": {"id": "a", "label": "First"}, "position": {"x": 5}}]}})",
                 {{View::Layout, "5,0"}, {View::Label, "First"}}, {}},
        FormCase{"CytoscapeListOfElements",
                 R"([{"group": "edges", "data": {"source": "a", "target": "b"}}, {"data": {"id": "a", "name": "A"},)"
                 R"( "position": {"x": 1, "y": 2}}, {"group": "nodes", "data": {"id": "b"}, "position": {"x": 3, "y": 4}}])",
                 {{View::Layout, "1,-2"}, {View::Label, "A"}}, {}},
        FormCase{"CytoscapeElementsAsAList",
                 R"({"elements": [{"data": {"id": "a"}, "position": {"x": 1, "y": 1}}, {"data": {"id": "b"}},)"
                 R"( {"data": {"id": "e", "source": "a", "target": "b"}}]})",
                 {{View::Layout, "1,-1"}}, {}},
        FormCase{"NetworkxCytoscapeData",
                 R"({"data": [], "directed": false, "multigraph": false, "elements": {"nodes": [{"data": )"
                 R"({"id": "0", "value": 0, "name": "0"}, "position": {"x": 0, "y": 0}}, {"data": {"id": "1", "value": 1,)"
                 R"( "name": "1"}}], "edges": [{"data": {"weight": 2, "source": 0, "target": 1}}]}})",
                 {{View::Label, "0"}}, {}}),
    caseName<FormCase>);

TEST(JsonForms, EachElementChoosesItsOwnStandIns) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": "a", "x": 1, "y": 2}, {"id": "b", "pos": [3, 4]},)"
                          R"( {"id": "c", "X": 5, "Y": 6, "size": 2}, {"id": "d", "x": 7, "y": 8}]})",
                          graph));
  for (uint32_t i = 0; i < 4; ++i) {
    const std::string expected[] = {"1,2", "3,4", "5,6", "7,8"};
    EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(i)), expected[i]) << i;
  }
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(2)), "2,2");
}

// Every attribute is a property of its name, of the class of its first
// value; ids and ends are not attributes.
TEST(JsonForms, AttributesArePropertiesOfTheirValuesTypes) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": "a", "club": "Mr. Hi", "degree": 16, "core": true, "pos": [0, 0],)"
                          R"( "extra": {"deep": 1}, "none": null}, {"id": "b", "degree": "many", "core": false}],)"
                          R"( "links": [{"source": "a", "target": "b", "weight": 2.5}]})",
                          graph, &warnings));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "club").getNodeValue(vlm::node(0)), "Mr. Hi");
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "degree").getNodeValue(vlm::node(0)), 16);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "core").getNodeValue(vlm::node(0)), 1);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "core").getNodeValue(vlm::node(1)), 0);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 2.5);
  for (const char* not_a_property : {"id", "source", "target", "pos", "extra", "none"})
    EXPECT_FALSE(graph.existProperty(not_a_property)) << not_a_property;
  EXPECT_EQ(warnings, std::vector<std::string>{"1 value passed over, the first \"many\" of \"degree\" at 1:145: "
                                               "\"degree\" holds numbers, not a string"});
}

TEST(JsonForms, AttributesNamedAsViewPropertiesArePassedOver) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": "a", "viewColor": "#000000", "x": 0, "y": 0}]})", graph, &warnings));
  EXPECT_EQ(warnings, std::vector<std::string>{"the node attribute \"viewColor\" is passed over: it names a view "
                                               "property, which the file's form gives in its own way"});
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#6699CCFF");
}

// networkx's node-link data of networkx 1 and d3 name the ends of a link by
// the index of a node in the list of nodes, where no node has that id.
TEST(JsonForms, NodeLinkEndsMayBeIndexes) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": "a"}, {"id": "b"}, {"id": 0}], "links": [)"
                          R"({"source": 1, "target": 2}, {"source": 0, "target": "b"}]})",
                          graph));
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(2)));
  // The id 0 is a node's: the index comes second.
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(2), vlm::node(1)));
}

// Edges may come before the nodes they name, in a list of both or under a
// member that comes first: they are made after every other edge.
TEST(JsonForms, EdgesBeforeTheirNodesAreMadeOnceTheNodesAreRead) {
  vlm::Graph list;
  ASSERT_TRUE(readDrawing(R"([{"data": {"id": "e", "source": "a", "target": "b", "w": 1}},)"
                          R"( {"data": {"id": "a"}}, {"data": {"id": "b"}}, {"data": {"source": "b", "target": "a"}}])",
                          list));
  ASSERT_EQ(list.numberOfEdges(), 2u);
  EXPECT_EQ(list.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(0)));
  EXPECT_EQ(list.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(1)));
  EXPECT_EQ(property<vlm::DoubleProperty>(list, "w").getEdgeValue(vlm::edge(1)), 1);

  // Edges whose members do not tell the form wait for the nodes that do.
  vlm::Graph first;
  ASSERT_TRUE(readDrawing(R"({"edges": [{"source": "a", "target": "b"}], "nodes": [{"key": "a",)"
                          R"( "attributes": {"x": 1, "y": 2}}, {"key": "b"}]})",
                          first));
  ASSERT_EQ(first.numberOfEdges(), 1u);
  EXPECT_EQ(nodeView(first, View::Layout, vlm::node(0)), "1,2");
}

TEST(JsonForms, ADocumentWithoutElementsIsAnEmptyDrawing) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(R"({"nodes": [], "links": [], "graph": {"name": "none"}})", graph, reader));
  EXPECT_EQ(graph.numberOfNodes(), 0u);
  EXPECT_EQ(reader.warnings(),
            std::vector<std::string>{"the file holds no node positions; every node is drawn at the origin"});
}

TEST(JsonForms, JsonIsToldByItsFirstCharacter) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing("\xEF\xBB\xBF \r\n\t[]", graph));
  vlm::Graph objects;
  ASSERT_TRUE(readDrawing("\n\n  {\"elements\": []}", objects));
  // What does not start as JSON is taken for XML.
  EXPECT_EQ(faultOf("  \"text\""), "1:3: this is not well-formed XML (syntax error)");
}

}  // namespace

namespace {

// sigma.js draws a node's size in pixels of the screen whatever the extent
// of the layout: the sizes set proportions between nodes, the layout alone
// sets the scale (as for a layout without sizes), and the median node
// comes out as large as a default one.
TEST(JsonForms, GraphologySizesSetProportionsOnly) {
  const std::string json = R"({"nodes": [{"key": "a", "attributes": {"x": 0, "y": 0, "size": 1}},)"
                           R"( {"key": "b", "attributes": {"x": 0.5, "y": 0, "size": 2}},)"
                           R"( {"key": "c", "attributes": {"x": 0.5, "y": 1, "size": 4}}]})";
  vlm::Graph graph;
  DrawingReader reader;
  MemorySource source(json);
  ASSERT_TRUE(reader.read(source, graph));
  // Nearest neighbours 0.5, 0.5 and 1 apart: the median, 0.5, becomes 12 units.
  EXPECT_EQ(nodeView(graph, View::Layout, vlm::node(1)), "12,0");
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(0)), "2,2");
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(1)), "4,4");
  EXPECT_EQ(nodeView(graph, View::Size, vlm::node(2)), "8,8");

  // A scale of the user's applies to the sizes as they stand.
  vlm::Graph scaled;
  DrawingReader scaling;
  FitOptions twice;
  twice.automatic = false;
  twice.factor = 2;
  scaling.setFit(twice);
  MemorySource again(json);
  ASSERT_TRUE(scaling.read(again, scaled));
  EXPECT_EQ(nodeView(scaled, View::Layout, vlm::node(1)), "1,0");
  EXPECT_EQ(nodeView(scaled, View::Size, vlm::node(2)), "8,8");
}

}  // namespace

namespace {

// networkx numbers its nodes: ids that are a node's own position need no
// stored text, and any other order reads the same.
TEST(JsonForms, NumberIdsInAnyOrder) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": 2}, {"id": 1}, {"id": 0}, {"id": 3}],)"
                          R"( "links": [{"source": 0, "target": 2}, {"source": 1, "target": 3}, {"source": "3", "target": 1}]})",
                          graph));
  ASSERT_EQ(graph.numberOfEdges(), 3u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(2), vlm::node(0)));
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(1), vlm::node(3)));
  EXPECT_EQ(graph.ends(vlm::edge(2)), std::make_pair(vlm::node(3), vlm::node(1)));
  EXPECT_EQ(faultOf(R"({"nodes": [{"id": 1}, {"id": 0}, {"id": "1"}]})"), "1:41: a second node with the id \"1\"");
}

// As JavaScript's String() and Python's equality take them: 1.0 and 1e0 are 1.
TEST(JsonForms, NumberIdsAreTheirValues) {
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(R"({"nodes": [{"id": 1}, {"id": 2.5}, {"id": -0}], "links": [)"
                          R"({"source": 1.0, "target": 25e-1}, {"source": 10E-1, "target": 0.0}]})",
                          graph));
  ASSERT_EQ(graph.numberOfNodes(), 3u);
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(1)));
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(2)));
}

}  // namespace
