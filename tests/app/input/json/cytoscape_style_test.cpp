// Cytoscape.js JSON drawn as its style says: Cytoscape.js's defaults where
// the document has a style array, the rules in order, each element's own
// style over them; literal values and data() and mapData() mappers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "input/drawing/DrawingViews.h"

namespace {

using namespace testing_support;
using vlm::View;

// Three nodes a, b and c (c of the class "hub", a and c with a weight), an
// edge from a to b and one from b to c of the class "heavy", and the style.
std::string styled(const std::string& style, const std::string& bypass = "") {
  // The bypass text is spliced in straight after node a's position, so it must be empty or begin
  // with a comma and hold whole members, as in `, "style": {...}`. The style text goes in as it
  // stands and must be one complete JSON value. Rows depend on the gaps in the data: b has no
  // weight or tint, c has no name or tint. The classes are written once as a string and once as an
  // array, so both spellings are read.
  return R"j({"elements": {"nodes": [)j"
         R"j({"data": {"id": "a", "name": "Alpha", "weight": 0, "tint": "#00ff00"}, "position": {"x": 0, "y": 0})j" +
         bypass +
         R"j(}, {"data": {"id": "b", "name": "Beta"}, "position": {"x": 10, "y": 0}},)j"
         R"j( {"data": {"id": "c", "weight": 75}, "position": {"x": 20, "y": 0}, "classes": "hub big"}],)j"
         R"j( "edges": [{"data": {"id": "ab", "source": "a", "target": "b", "w": 1}},)j"
         R"j( {"data": {"id": "bc", "source": "b", "target": "c", "w": 9}, "classes": ["heavy"]}]}, "style": )j" +
         style + "}";
}

// One row of the suite. The place in the outer list is the number of the node or edge in the
// file's order, and only the views listed are compared. An empty inner list skips that element,
// and a short outer list skips the rest.
struct StyleCase {
  const char* name;
  // The whole document, not only its style, so that a row can also give one without a style array.
  std::string json;
  // The views of node a, b, c or of edge ab, bc.
  std::vector<std::vector<ViewIs>> nodes;
  std::vector<std::vector<ViewIs>> edges;
};

// gtest finds this through the namespace of StyleCase, so the two must stay together. Without it a
// failing row would be printed as the raw bytes of the struct instead of its name.
void PrintTo(const StyleCase& row, std::ostream* os) { *os << row.name; }

class CytoscapeStyleCase : public testing::TestWithParam<StyleCase> {};

TEST_P(CytoscapeStyleCase, DrawsAsCytoscapeJsDoes) {
  const StyleCase& row = GetParam();
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(row.json, graph, &warnings));
  // A row also fails when its views are right but something was reported as unread. So a shape
  // drawn as a near glyph, a data() mapper on a node without that member and a rule for "core"
  // must all pass in silence.
  EXPECT_EQ(warnings, std::vector<std::string>());
  // The row sets the bound, not the graph, so a row must not list more nodes than its document
  // has.
  for (size_t i = 0; i < row.nodes.size(); ++i)
    for (const ViewIs& expected : row.nodes[i])
      EXPECT_EQ(nodeView(graph, expected.view, vlm::node(uint32_t(i))), expected.text)
          << "node " << i << ", " << vlm::viewProperty(expected.view).name;
  for (size_t i = 0; i < row.edges.size(); ++i)
    for (const ViewIs& expected : row.edges[i])
      EXPECT_EQ(edgeView(graph, expected.view, vlm::edge(uint32_t(i))), expected.text)
          << "edge " << i << ", " << vlm::viewProperty(expected.view).name;
}

// What a node gets from a style array that sets nothing. The label is empty although a and b have
// a name: with a style array, only a label the style asks for is drawn. Colours are compared as
// #RRGGBBAA in capitals, sizes as "width,height".
const std::vector<ViewIs> cytoscape_default = {{View::Color, "#999999FF"}, {View::Size, "30,30"},
                                               {View::Shape, "2D - Circle"}, {View::Label, ""},
                                               {View::BorderWidth, "0"}, {View::BorderColor, "#000000FF"},
                                               {View::LabelColor, "#000000FF"}};

INSTANTIATE_TEST_SUITE_P(
    Styles, CytoscapeStyleCase,
    testing::Values(
        StyleCase{"AnEmptyStyleGivesCytoscapeJsDefaults", styled("[]"), {cytoscape_default, cytoscape_default},
                  {{{View::Color, "#999999FF"}}}},
        StyleCase{"LiteralsOfTheNodeRule",
                  styled(R"j([{"selector": "node", "style": {"background-color": "red", "width": 40,)j"
                         R"j( "height": "20px", "shape": "round-rectangle", "label": "x", "border-width": 2,)j"
                         R"j( "border-color": "#00f", "color": "rgb(0, 128, 0)"}}])j"),
                  {{{View::Color, "#FF0000FF"}, {View::Size, "40,20"}, {View::Shape, "2D - Rounded Box"},
                    {View::Label, "x"}, {View::BorderWidth, "2"}, {View::BorderColor, "#0000FFFF"},
                    {View::LabelColor, "#008000FF"}}},
                  {}},
        StyleCase{"OpacitiesJoinTheirColours",
                  styled(R"j([{"selector": "node", "style": {"background-opacity": 0.5, "border-opacity": "0"}},)j"
                         R"j( {"selector": "node", "style": {"background-color": "#ff0000"}}])j"),
                  {{{View::Color, "#FF000080"}, {View::BorderColor, "#00000000"}}}, {}},
        StyleCase{"LaterRulesWinWhateverTheirSelector",
                  styled(R"j([{"selector": "#a", "style": {"background-color": "blue"}},)j"
                         R"j( {"selector": "node", "style": {"background-color": "green"}}])j"),
                  {{{View::Color, "#008000FF"}}}, {}},
        StyleCase{"IdClassAndGroupSelectors",
                  styled(R"j([{"selector": "#b, .hub", "style": {"shape": "diamond"}},)j"
                         R"j( {"selector": "node.hub.big", "style": {"background-color": "black"}},)j"
                         R"j( {"selector": "edge.hub", "style": {"background-color": "white"}},)j"
                         R"j( {"selector": "edge#bc", "style": {"line-color": "#123456"}}, {"selector": "core", "style": {}}])j"),
                  {{{View::Shape, "2D - Circle"}, {View::Color, "#999999FF"}},
                   {{View::Shape, "2D - Diamond"}},
                   {{View::Shape, "2D - Diamond"}, {View::Color, "#000000FF"}}},
                  {{{View::Color, "#999999FF"}}, {{View::Color, "#123456FF"}}}},
        StyleCase{"StarSelectsNodesAndEdges",
                  styled(R"j([{"selector": "*", "style": {"width": 8}}])j"),
                  {{{View::Size, "8,30"}}}, {}},
        StyleCase{"DataMappers",
                  styled(R"j([{"selector": "node", "style": {"label": "data(name)", "background-color": "data(tint)"}}])j"),
                  {{{View::Label, "Alpha"}, {View::Color, "#00FF00FF"}}, {{View::Label, "Beta"}, {View::Color, "#999999FF"}},
                   {{View::Label, ""}}},
                  {}},
        StyleCase{"MapDataOfColoursAndNumbersClampedToTheirRange",
                  styled(R"j([{"selector": "node", "style": {"background-color": "mapData(weight, 0, 50, blue, red)",)j"
                         R"j( "width": "mapData(weight, 0, 100, 10, 50)"}},)j"
                         R"j( {"selector": "edge", "style": {"line-color": "mapData(w, 1, 9, #000, #fff)"}}])j"),
                  {{{View::Color, "#0000FFFF"}, {View::Size, "10,30"}}, {{View::Color, "#0000FFFF"}},
                   {{View::Color, "#FF0000FF"}, {View::Size, "40,30"}}},
                  {{{View::Color, "#000000FF"}}, {{View::Color, "#FFFFFFFF"}}}},
        StyleCase{"AnElementsOwnStyleWins",
                  styled(R"j([{"selector": "#a", "style": {"background-color": "blue", "label": "rule"}}])j",
                         R"j(, "style": {"background-color": "#abc"})j"),
                  {{{View::Color, "#AABBCCFF"}, {View::Label, "rule"}}}, {}},
        StyleCase{"ShapesToTheNearestGlyph",
                  styled(R"j([{"selector": "#a", "style": {"shape": "vee"}}, {"selector": "#b", "style": {"shape": "barrel"}},)j"
                         R"j( {"selector": "#c", "style": {"shape": "concave-hexagon"}}])j"),
                  {{{View::Shape, "2D - Triangle"}}, {{View::Shape, "2D - Square"}}, {{View::Shape, "2D - Hexagone"}}},
                  {}},
        StyleCase{"WithoutAStyleArrayOwnStylesAloneApply",
                  R"j({"elements": {"nodes": [{"data": {"id": "a", "name": "A"}, "position": {"x": 0, "y": 0},)j"
                  R"j( "style": {"background-color": "#102030", "width": 9}}, {"data": {"id": "b", "name": "B"},)j"
                  R"j( "position": {"x": 5, "y": 5}}]}})j",
                  {{{View::Color, "#102030FF"}, {View::Size, "9,30"}, {View::Label, "A"}, {View::BorderWidth, "0.25"}},
                   {{View::Color, "#000000FF"}, {View::Label, "B"}, {View::Size, "4,4"}}},
                  {}}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(CytoscapeStyle, WhatIsNotReadIsCountedInWarnings) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(styled(R"j([{"selector": "node:selected", "style": {"background-color": "yellow"}},)j"
                                 R"j( {"selector": "edge[w > 3]", "style": {"width": 9}}, {"style": {}},)j"
                                 R"j( {"selector": "node", "style": {"width": "label", "background-color": "wrong",)j"
                                 R"j( "shape": 5, "font-size": 30}}])j"),
                          graph, &warnings));
  // The three rules are node:selected, edge[w > 3] and the one with no selector. The three values
  // are "label" for width, "wrong" for background-color and 5 for shape; font-size is not counted.
  // Each warning quotes only the first of its kind, and the one on rules comes first.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "3 rules of the style passed over, the first \"node:selected\": selectors read are node, "
                          "edge, #id and .class",
                          "3 values of the style not read, the first \"label\" of \"width\""}));
  // Neither the yellow of the rule passed over nor the unread "wrong" takes the place of the
  // default.
  EXPECT_EQ(nodeView(graph, View::Color, vlm::node(0)), "#999999FF");

  // The same warnings vector goes in again, and the single entry expected below holds only if
  // readDrawing replaces what the first reading left there.
  vlm::Graph text;
  ASSERT_TRUE(readDrawing(R"j({"elements": [{"data": {"id": "a"}, "position": {"x": 0, "y": 0}}],)j"
                          R"j( "style": "node { background-color: red; }"})j",
                          text, &warnings));
  EXPECT_EQ(warnings, std::vector<std::string>{
                          "the style is given as text, which is not read: styles are read from an array of rules"});
}

// Cytoscape.js takes a shape by its name as written: another letter case is none.
TEST(CytoscapeStyle, ShapeNamesKeepTheirLetterCase) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(styled(R"j([{"selector": "#a", "style": {"shape": "Star"}}])j"), graph, &warnings));
  // The unread value leaves the default circle in place. With a count of one the warning says "1
  // value", against "3 values" above.
  EXPECT_EQ(warnings, std::vector<std::string>{"1 value of the style not read, the first \"Star\" of \"shape\""});
  EXPECT_EQ(nodeView(graph, View::Shape, vlm::node(0)), "2D - Circle");
}

// Cytoscape.js's widths of edges, for the scale.
TEST(CytoscapeStyle, EdgeWidthsAreTheFilesForTheScale) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(styled(R"j([{"selector": "edge", "style": {"width": "mapData(w, 1, 9, 2, 10)"}}])j"), graph,
                       reader));
  // Edge 1 is bc. A rule that gives only a width leaves the colour at its default grey.
  EXPECT_EQ(edgeView(graph, View::Color, vlm::edge(1)), "#999999FF");
}

// The widths the scale goes by, as the file gives them.
std::vector<float> edgeWidthsOf(const std::string& json) {
  vlm::Graph graph;
  DrawingReader reader;
  std::vector<float> widths;
  // The step has to be set before the reading starts. It copies the widths out while the views are
  // at hand, through a reference to a local, so it may run only inside this function. If it never
  // ran, the result would be empty.
  reader.setStepBeforeFit(
      [&widths](DrawingViews& views, std::vector<std::string>&) { widths = views.hints().edge_widths; });
  // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this function
  // returns one.
  EXPECT_TRUE(readInto(json, graph, reader));
  return widths;
}

// An edge given no width gives the scale none, not 0; with a style sheet
// every edge has Cytoscape.js's default, 3.
TEST(CytoscapeStyle, OnlyEdgesGivenAWidthGiveOneForTheScale) {
  // Three edges between two nodes, with no style array: the first has width 8, the second none,
  // and the third, a loop on a, has 2.
  const std::string two_edges =
      R"j({"elements": {"nodes": [{"data": {"id": "a"}}, {"data": {"id": "b"}}], "edges": [)j"
      R"j({"data": {"source": "a", "target": "b"}, "style": {"width": 8}}, {"data": {"source": "b", "target": "a"}},)j"
      R"j( {"data": {"source": "a", "target": "a"}, "style": {"width": 2}}]}})j";
  // The edge without a width leaves no gap, so a place in this list is not the number of an edge.
  EXPECT_EQ(edgeWidthsOf(two_edges), (std::vector<float>{8, 2}));
  // Here the list has an entry for both edges: ab, which no rule selects, brings the default 3,
  // and bc the 6 of its rule.
  EXPECT_EQ(edgeWidthsOf(styled(R"j([{"selector": "#bc", "style": {"width": 6}}])j")), (std::vector<float>{3, 6}));
}

}  // namespace
