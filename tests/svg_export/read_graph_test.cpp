/*
 * Runs ReadGraph over small graphs and checks what it sends to a recording representation and a
 * recording progress reporter. The constructor does the whole walk: it settles the view
 * properties, taking those named in the data set over the defaults, then emits the header, the
 * edges, the nodes and the end. Afterwards isComplete tells whether that happened, and streaming
 * the walker gives the representation's data. A property of the wrong class stops it before the
 * first call, and the reason is left in the reporter's error text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <vlm/DataSet.h>
#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "ReadGraph.h"
#include "RecordingRepresentation.h"

using testing_support::RecordingProgress;
using testing_support::RecordingRepresentation;
using Calls = std::vector<std::string>;

namespace {

class ReadGraphTest : public ::testing::Test {
protected:
  // Builds a walker on the fixture's root graph and keeps its outcome in complete and streamed,
  // since the walker itself is gone on return. A null pp is replaced by the fixture's reporter, so
  // a test that wants no reporter, another graph or another representation has to construct
  // ReadGraph itself.
  void walk(vlm::DataSet* ds = nullptr, vlm::PluginProgress* pp = nullptr) {
    ReadGraph walker(&graph, ds, pp ? pp : &progress, &out);
    complete = walker.isComplete();
    std::ostringstream os;
    os << walker;
    streamed = os.str();
  }

  vlm::Graph graph;
  RecordingRepresentation out;
  RecordingProgress progress;
  bool complete = false;
  std::string streamed;
};

TEST_F(ReadGraphTest, EmptyGraphGivesTheFrameAndNoReports) {
  walk();
  EXPECT_TRUE(complete);
  EXPECT_EQ(out.calls, (Calls{"writeHeader", "groupEdge", "endGroupEdge", "groupNode", "endGroupNode", "writeEnd"}));
  EXPECT_TRUE(progress.reports.empty());
  EXPECT_EQ(streamed, "data") << "streaming the walker hands out the representation's data";
}

TEST_F(ReadGraphTest, EdgesFirstThenNodesWithOneCommentAndStepEach) {
  vlm::node a = graph.addNode(), b = graph.addNode(), c = graph.addNode();
  graph.addEdge(a, b);
  graph.addEdge(c, a);
  walk();
  EXPECT_EQ(out.calls, (Calls{"writeHeader", "groupEdge", "edge", "edge", "endGroupEdge", "groupNode", "node",
                              "node", "node", "endGroupNode", "writeEnd"}));
  // Edges and nodes share one counter: 2 edges and 3 nodes make a total of 5, and the first node
  // is step 3. Each comment comes before its progress step.
  EXPECT_EQ(progress.reports,
            (Calls{"comment Exporting edges...", "progress 1/5", "comment Exporting edges...", "progress 2/5",
                   "comment Exporting nodes...", "progress 3/5", "comment Exporting nodes...", "progress 4/5",
                   "comment Exporting nodes...", "progress 5/5"}));
  ASSERT_EQ(out.nodes.size(), 3u);
  EXPECT_EQ(out.nodes[2].id, 2u);
  EXPECT_EQ(out.edges[1].id, 1u);
}

// Answering cancel or stop does not end the walk. One edge and three nodes give 4 elements with a
// comment and a step each, hence 8 reports, and the closing writeEnd is still the last call.
TEST_F(ReadGraphTest, ACancellingReporterStillGetsEveryReport) {
  for (int i = 0; i < 3; ++i) graph.addNode();
  graph.addEdge(vlm::node(0), vlm::node(1));
  for (vlm::ProgressState answer : {vlm::VLM_CANCEL, vlm::VLM_STOP}) {
    RecordingProgress stubborn(answer);
    RecordingRepresentation rec;
    ReadGraph walker(&graph, nullptr, &stubborn, &rec);
    EXPECT_TRUE(walker.isComplete());
    EXPECT_EQ(stubborn.reports.size(), 8u);
    EXPECT_EQ(rec.calls.back(), "writeEnd");
  }
}

TEST_F(ReadGraphTest, WithoutAReporterTheWalkStillRuns) {
  graph.addNode();
  ReadGraph walker(&graph, nullptr, nullptr, &out);
  EXPECT_TRUE(walker.isComplete());
  EXPECT_EQ(out.nodes.size(), 1u);
}

TEST_F(ReadGraphTest, PassesTheViewValuesOfEachElement) {
  vlm::node a = graph.addNode(), b = graph.addNode();
  vlm::edge e = graph.addEdge(a, b);
  graph.addEdge(b, b);  // a loop
  auto* layout = graph.getProperty<vlm::LayoutProperty>("viewLayout");
  layout->setNodeValue(a, vlm::Coord(1, 2, 3));
  layout->setNodeValue(b, vlm::Coord(4, 5));
  layout->setEdgeValue(e, {vlm::Coord(7, 8)});
  graph.getProperty<vlm::ColorProperty>("viewColor")->setEdgeValue(e, vlm::Color(1, 2, 3, 4));
  graph.getProperty<vlm::ColorProperty>("viewColor")->setNodeValue(b, vlm::Color(5, 6, 7, 8));
  graph.getProperty<vlm::IntegerProperty>("viewShape")
      ->setEdgeValue(e, vlm::GlGraphStaticData::edgeShapeId("Bezier Curve"));
  graph.getProperty<vlm::IntegerProperty>("viewShape")
      ->setNodeValue(b, vlm::GlyphManager::getInst().glyphId("2D - Hexagone"));
  graph.getProperty<vlm::SizeProperty>("viewSize")->setNodeValue(b, vlm::Size(3, 4, 5));
  // The explicit length 8 covers "cut", the NUL and "here". Without it the string constructor
  // would stop at the NUL and the test would no longer show where the walker cuts the label.
  graph.getProperty<vlm::StringProperty>("viewLabel")->setNodeValue(b, std::string("cut\0here", 8));
  graph.getProperty<vlm::ColorProperty>("viewLabelColor")->setNodeValue(b, vlm::Color(9, 9, 9, 9));
  graph.getProperty<vlm::ColorProperty>("viewBorderColor")->setNodeValue(b, vlm::Color(10, 10, 10, 10));
  graph.getProperty<vlm::DoubleProperty>("viewBorderWidth")->setNodeValue(b, 2.5);
  // A decoy: the edge's width is still expected to be 0.5, so this property counts for nodes only.
  graph.getProperty<vlm::DoubleProperty>("viewBorderWidth")->setEdgeValue(e, 9);
  graph.getProperty<vlm::DoubleProperty>("viewRotation")->setNodeValue(b, -45);
  walk();

  ASSERT_EQ(out.edges.size(), 2u);
  const auto& edge = out.edges[0];
  EXPECT_EQ(edge.type, "Bezier Curve");
  EXPECT_EQ(edge.bends, std::vector<vlm::Coord>{vlm::Coord(7, 8)});
  EXPECT_EQ(edge.source, vlm::Coord(1, 2, 3));
  EXPECT_EQ(edge.target, vlm::Coord(4, 5));
  EXPECT_EQ(edge.color, vlm::Color(1, 2, 3, 4));
  EXPECT_EQ(edge.width, 0.5) << "edges are always half a unit wide";
  EXPECT_EQ(out.edges[1].type, "Polyline");
  EXPECT_TRUE(out.edges[1].bends.empty());
  EXPECT_EQ(out.edges[1].source, out.edges[1].target);
  EXPECT_EQ(out.edges[1].width, 0.5);

  const auto& node = out.nodes[1];
  EXPECT_EQ(node.type, "2D - Hexagone");
  EXPECT_EQ(node.label, "cut") << "a label is passed up to its first NUL";
  EXPECT_EQ(node.labelcolor, vlm::Color(9, 9, 9, 9));
  EXPECT_EQ(node.coord, vlm::Coord(4, 5));
  EXPECT_EQ(node.size, vlm::Size(3, 4, 5));
  EXPECT_EQ(node.color, vlm::Color(5, 6, 7, 8));
  EXPECT_EQ(node.borderColor, vlm::Color(10, 10, 10, 10));
  EXPECT_EQ(node.borderwidth, 2.5);
  EXPECT_EQ(node.rotation, -45);
  EXPECT_EQ(out.nodes[0].type, "2D - Circle");
  EXPECT_EQ(out.nodes[0].label, "");
}

// Only viewColor exists on the root, so the subgraph inherits it and the red set there must reach
// the node. The other eight exist nowhere and are created on the subgraph itself, with values an
// element can be drawn with: a circle of size 1 for nodes and a polyline for edges.
TEST_F(ReadGraphTest, MissingViewPropertiesAreAddedAsLocalOnesWithTheClassDefaults) {
  vlm::Graph* sub = graph.addSubGraph();
  auto* root_color = graph.getProperty<vlm::ColorProperty>("viewColor");
  vlm::node n = sub->addNode();
  root_color->setNodeValue(n, vlm::Color(200, 0, 0));
  sub->addEdge(n, n);
  ReadGraph walker(sub, nullptr, &progress, &out);
  for (const char* name : {"viewLayout", "viewShape", "viewSize", "viewLabel", "viewLabelColor", "viewBorderColor",
                           "viewBorderWidth", "viewRotation"})
    EXPECT_TRUE(sub->existLocalProperty(name)) << name;
  EXPECT_FALSE(sub->existLocalProperty("viewColor")) << "the root's property is seen, not hidden";
  ASSERT_EQ(out.nodes.size(), 1u);
  EXPECT_EQ(out.nodes[0].color, vlm::Color(200, 0, 0));
  EXPECT_EQ(out.nodes[0].type, "2D - Circle");
  EXPECT_EQ(out.nodes[0].size, vlm::Size(1, 1, 1));
  EXPECT_EQ(out.edges[0].type, "Polyline");
}

TEST_F(ReadGraphTest, TheDataSetNamesOtherPropertiesByExactKey) {
  vlm::node a = graph.addNode(), b = graph.addNode();
  vlm::edge e = graph.addEdge(a, b);
  auto* other = graph.getProperty<vlm::LayoutProperty>("otherLayout");
  other->setNodeValue(a, vlm::Coord(-10, -10));
  other->setNodeValue(b, vlm::Coord(10, 20));
  other->setEdgeValue(e, {vlm::Coord(30, 0)});
  auto* red = graph.getProperty<vlm::ColorProperty>("red");
  red->setAllNodeValue(vlm::Color(255, 0, 0));
  vlm::DataSet ds;
  ds.set("Element's layout property", other);
  // Differs from the real key only in its lower-case first letter, so the entry is ignored and the
  // nodes keep the default black instead of red.
  ds.set("element's color property", red);
  walk(&ds);

  EXPECT_TRUE(graph.existLocalProperty("viewLayout")) << "the default is looked up even when replaced";
  EXPECT_EQ(out.edges[0].source, vlm::Coord(-10, -10));
  EXPECT_EQ(out.edges[0].target, vlm::Coord(10, 20));
  EXPECT_EQ(out.edges[0].bends, std::vector<vlm::Coord>{vlm::Coord(30, 0)});
  EXPECT_EQ(out.nodes[1].coord, vlm::Coord(10, 20));
  // The leftmost node is centred at x -10 with the default size 1, so its left side is at -10 -
  // 0.5 = -10.5.
  EXPECT_FLOAT_EQ(out.box[0].getX(), -10.5f);
  // The bend at x 30, and the join of the edge's stroke there.
  EXPECT_FLOAT_EQ(out.box[1].getX(), 31.f);
  EXPECT_EQ(out.nodes[0].color, vlm::Color(0, 0, 0)) << "a key in other letter case is not recognised";
}

struct WrongClassCase {
  const char* name;
  // Puts the offending property or value in place. As a plain function pointer it accepts only
  // lambdas without captures, so a case has to work through its two arguments.
  void (*arrange)(vlm::Graph&, vlm::DataSet&);
  const char* error;
  friend void PrintTo(const WrongClassCase& c, std::ostream* os) { *os << c.name; }
};

class ReadGraphWrongClass : public ::testing::TestWithParam<WrongClassCase> {};

// Even an empty graph yields a header and an end, so an empty call list proves that the classes
// are checked before anything is written. The reporter gets no comment or step either, only the
// error.
TEST_P(ReadGraphWrongClass, WritesNothingAndSaysWhichProperty) {
  vlm::Graph graph;
  graph.addNode();
  vlm::DataSet ds;
  GetParam().arrange(graph, ds);
  RecordingRepresentation out;
  RecordingProgress progress;
  ReadGraph walker(&graph, &ds, &progress, &out);
  EXPECT_FALSE(walker.isComplete());
  EXPECT_TRUE(out.calls.empty());
  EXPECT_TRUE(progress.reports.empty());
  EXPECT_EQ(progress.getError(), GetParam().error);
}

// Three ways to fail, each with its own wording: a default found under its view name, a property
// chosen through the data set, and a data set value that is no property at all, for which no
// property name can be quoted.
const WrongClassCase wrong_class_cases[] = {
    {"DefaultNameOfAnotherClass",
     [](vlm::Graph& g, vlm::DataSet&) { g.getProperty<vlm::DoubleProperty>("viewColor"); },
     "the property \"viewColor\" is a DoubleProperty, not a ColorProperty"},
    {"DataSetPropertyOfAnotherClass",
     [](vlm::Graph& g, vlm::DataSet& ds) {
       ds.set("Element's size property", g.getProperty<vlm::StringProperty>("name"));
     },
     "the property \"name\" chosen for \"Element's size property\" is a StringProperty, not a SizeProperty"},
    {"DataSetValueThatIsNoProperty",
     [](vlm::Graph&, vlm::DataSet& ds) { ds.set<std::string>("Element's rotation property", "viewRotation"); },
     "the value chosen for \"Element's rotation property\" is not a DoubleProperty"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadGraphWrongClass, ::testing::ValuesIn(wrong_class_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the first wrong-class case: viewColor is again a DoubleProperty, but the data set
// supplies a proper colour property. The class of a default therefore matters only when that
// default is really used.
TEST(ReadGraphWrongClassReplaced, ADefaultOfAnotherClassIsFineWhenTheDataSetNamesAnother) {
  vlm::Graph graph;
  graph.addNode();
  graph.getProperty<vlm::DoubleProperty>("viewColor");
  vlm::DataSet ds;
  ds.set("Element's color property", graph.getProperty<vlm::ColorProperty>("fill"));
  RecordingRepresentation out;
  ReadGraph walker(&graph, &ds, nullptr, &out);
  EXPECT_TRUE(walker.isComplete());
  EXPECT_EQ(out.nodes.size(), 1u);
}

}  // namespace
