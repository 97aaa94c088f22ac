// Edges that name a node the file declares after them, as every format
// reads them through the builder: the nodes in file order, the edge made
// once the graph is read with what it holds, and an end that names no node
// refused at its place.
#include <gtest/gtest.h>

#include <string>

#include <vlm/Graph.h>

#include "OtherToolReading.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/PropertyKinds.h"

namespace {

using testing_support::edgeView;
using testing_support::faultOf;
using testing_support::nodeView;

struct Waiting {
  const char* name;
  // An edge from a to b, coloured red, before the nodes b and a.
  std::string text;
};

void PrintTo(const Waiting& row, std::ostream* os) { *os << row.name; }

class EdgeNamingALaterNode : public testing::TestWithParam<Waiting> {};

// Nodes are numbered in file order, so b is node 0 and a is node 1, and the edge from a to b must
// run from node 1 to node 0. The colour shows that what was read inside the edge is kept until the
// edge exists.
TEST_P(EdgeNamingALaterNode, IsMadeOnceTheGraphIsReadWithWhatItHolds) {
  vlm::Graph graph;
  ASSERT_TRUE(testing_support::readDrawing(GetParam().text, graph));
  // Both counts are asserted before node 0 and edge 0 are looked up below.
  ASSERT_EQ(graph.numberOfNodes(), 2u);
  ASSERT_EQ(graph.numberOfEdges(), 1u);
  EXPECT_EQ(nodeView(graph, vlm::View::Label, vlm::node(0)), "b");
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(0)));
  EXPECT_EQ(edgeView(graph, vlm::View::Color, vlm::edge(0)), "#FF0000FF");
}

const std::string graphml_head =
    "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
    "<key id=\"c\" for=\"edge\" attr.name=\"color\"/><key id=\"l\" for=\"node\" attr.name=\"label\"/>\n";

// Each row puts the edge first, then b, then a, so one test body serves them all. In GML the ids
// are numbers, 1 for a and 2 for b, and the labels carry the letters.
INSTANTIATE_TEST_SUITE_P(
    Formats, EdgeNamingALaterNode,
    testing::Values(
        Waiting{"Graphml", graphml_head + "<graph>\n<edge source=\"a\" target=\"b\"><data key=\"c\">red</data></edge>\n"
                                          "<node id=\"b\"><data key=\"l\">b</data></node><node id=\"a\"><data key=\"l\">a</data></node>\n"
                                          "</graph>\n</graphml>\n"},
        Waiting{"Gexf",
                "<?xml version=\"1.0\"?>\n<gexf xmlns=\"http://gexf.net/1.3\" xmlns:viz=\"http://gexf.net/1.3/viz\" "
                "version=\"1.3\">\n<graph>\n<edges><edge source=\"a\" target=\"b\"><viz:color r=\"255\" g=\"0\" b=\"0\"/>"
                "</edge></edges>\n<nodes><node id=\"b\" label=\"b\"/><node id=\"a\" label=\"a\"/></nodes>\n</graph>\n</gexf>\n"},
        Waiting{"Gml", "graph [\nedge [ source 1 target 2 color \"red\" ]\nnode [ id 2 label \"b\" ]\n"
                       "node [ id 1 label \"a\" ]\n]\n"},
        Waiting{"Json", "{\"links\": [{\"source\": \"a\", \"target\": \"b\", \"color\": \"red\"}],\n"
                        " \"nodes\": [{\"id\": \"b\", \"label\": \"b\"}, {\"id\": \"a\", \"label\": \"a\"}]}"},
        Waiting{"Xgmml", "<graph xmlns=\"http://www.cs.rpi.edu/XGMML\">\n<edge source=\"a\" target=\"b\">"
                         "<graphics fill=\"#FF0000\"/></edge>\n<node id=\"b\" label=\"b\"><graphics x=\"0\" y=\"0\"/></node>\n"
                         "<node id=\"a\" label=\"a\"><graphics x=\"1\" y=\"0\"/></node>\n</graph>\n"}),
    testing_support::caseName<Waiting>);

// The bound of the values: 4,194,304 slots and 4 more for each byte read,
// a slot for every 8 bytes held for later.
constexpr uint64_t bound_bytes_of_a_kilobyte = uint64_t(8) * ((uint64_t(1) << 22) + 4 * 1000);

// The place 1:1 is a filler, as the tests that use this do not look at places.
EdgeEnd end(std::string_view id) { return EdgeEnd{id, {1, 1}}; }

// With 1000 bytes read the bound is 8 * (4,194,304 + 4,000) = 33,586,432 bytes. The first edge
// holds 1000 of them; the second asks for the whole bound on top of that and must be refused.
TEST(WaitingEdges, CountWithWhatTheReaderKeepsAgainstTheBoundOfTheValues) {
  vlm::Graph graph;
  PropertyKinds kinds;
  GraphBuilder builder(graph, kinds);
  // The callback always answers 1000, so the bound stays the same through the test.
  builder.trackInput(1000, [] { return uint64_t(1000); });
  size_t waiting = 0;
  std::string problem;
  ASSERT_TRUE(builder.waitEdge(end("a"), end("b"), 1000, waiting, problem)) << problem;
  EXPECT_FALSE(builder.waitEdge(end("a"), end("c"), bound_bytes_of_a_kilobyte, waiting, problem));
  EXPECT_EQ(problem, "what waits for a later node would take more memory than a file of this size may ask for");
}

// The waiting edge holds half the bound and the last call asks for three quarters. Together they
// would be five quarters, so the call succeeds only if making the edge has given its half back.
TEST(WaitingEdges, AreLetGoOnceMade) {
  vlm::Graph graph;
  PropertyKinds kinds;
  GraphBuilder builder(graph, kinds);
  builder.trackInput(1000, [] { return uint64_t(1000); });
  size_t waiting = 0;
  std::string problem;
  ASSERT_TRUE(builder.waitEdge(end("a"), end("b"), bound_bytes_of_a_kilobyte / 2, waiting, problem)) << problem;
  vlm::node n;
  // Both ends must be nodes before the waiting edges are made, or the edge would be refused for
  // naming no node.
  ASSERT_TRUE(builder.addNode("a", n, problem) && builder.addNode("b", n, problem));
  InputError error;
  // The callback has nothing to put on the edge and answers true to go on.
  ASSERT_TRUE(builder.makeWaitingEdges([](size_t, vlm::edge, InputError&) { return true; }, error)) << error.message;
  EXPECT_EQ(graph.numberOfEdges(), 1u);
  EXPECT_TRUE(builder.holdForLater(bound_bytes_of_a_kilobyte * 3 / 4, problem)) << problem;
}

TEST(EdgeNamingNoNode, IsRefusedAtItsPlaceInEveryFormat) {
  EXPECT_EQ(faultOf(graphml_head + "<graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"n9\"/>\n</graph>\n</graphml>\n"),
            "6:1: the edge's target \"n9\" is no node of the file");
  // The edge follows the seven characters of <edges>, hence column 8.
  EXPECT_EQ(faultOf("<?xml version=\"1.0\"?>\n<gexf xmlns=\"http://gexf.net/1.3\" version=\"1.3\">\n<graph>\n"
                    "<nodes><node id=\"a\"/></nodes>\n<edges><edge source=\"ghost\" target=\"a\"/></edges>\n</graph>\n</gexf>\n"),
            "5:8: the edge's source \"ghost\" is no node of the file");
  // GML is placed at the value rather than at the edge: the 5 is the 24th character of its line.
  // Being a number, it is not quoted in the message.
  EXPECT_EQ(faultOf("graph [\nnode [ id 1 ]\nedge [ source 1 target 5 ]\n]\n"),
            "3:24: the edge's target 5 is no node of the file");
  EXPECT_EQ(faultOf("{\"links\": [\n {\"source\": \"a\", \"target\": \"b\"}], \"nodes\": [{\"id\": \"a\"}]}"),
            "2:2: the edge's target \"b\" is no node of the file");
}

}  // namespace
