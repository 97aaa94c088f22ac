// Each format's reader records whether the file says its edges have a
// direction, for the layout step: unset where the file does not say.
#include <gtest/gtest.h>

#include <string>

#include <vlm/Graph.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "input/DrawingReader.h"

using namespace testing_support;

namespace {

// One row of the table: `name` labels the case, `text` is a whole small file, and `direction` is
// the word `directionOf` must give for it.
struct DirectionCase {
  const char* name;
  // A std::string rather than a pointer, because the GraphML and GEXF rows are joined at run time
  // from the shared openings below.
  std::string text;
  // "directed", "undirected" or "unset".
  const char* direction;
};

// GoogleTest finds this by argument-dependent lookup and prints a row by its name; without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const DirectionCase& row, std::ostream* os) { *os << row.name; }

// Reads `text` and puts the direction hint into one of three words. The start value "not read" is
// none of them, so a reading that fails before the hook runs cannot match a row by chance. `fault`
// is written only when the reading fails.
std::string directionOf(const std::string& text, std::string& fault) {
  std::string direction = "not read";
  vlm::Graph graph;
  DrawingReader reader;
  // The hints as the reading left them, before the fit.
  reader.setStepBeforeFit([&direction](DrawingViews& views, std::vector<std::string>&) {
    // Emptiness is tested before the value is used: an optional holding false means the file says
    // undirected, which is a different answer from no value.
    const std::optional<bool> directed = views.hints().edges_directed;
    direction = !directed ? "unset" : *directed ? "directed" : "undirected";
  });
  const testing::AssertionResult read = readInto(text, graph, reader);
  if (!read) fault = read.message();
  return direction;
}

class EdgeDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(EdgeDirection, IsWhatTheFileSays) {
  std::string fault;
  // The message is streamed after the comparison has called `directionOf`, so `fault` is already
  // filled when a failure prints it.
  EXPECT_EQ(directionOf(GetParam().text, fault), GetParam().direction) << fault;
}

// These three strings must stay above `direction_cases`: objects at namespace scope in one file
// are initialised in the order they are defined, and the rows copy from them.
const std::string graphml = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";
const std::string gexf = "<gexf xmlns=\"http://gexf.net/1.3\" version=\"1.3\">";
const std::string two_nodes = "<nodes><node id=\"a\"/><node id=\"b\"/></nodes>";

// Rows worth knowing before a change: one directed edge outweighs an undirected default in
// GraphML, GEXF's mutual counts as directed, and in Pajek files and tables a mix of both kinds
// gives directed. An empty Type cell says nothing, so it stays unset. A matrix is undirected when
// it equals its transpose: with 2 at both a,b and b,a it is, with 2 and 0 it is not.
const DirectionCase direction_cases[] = {
    {"GraphmlEdgedefaultDirected",
     graphml + "<graph edgedefault=\"directed\"><node id=\"a\"/><edge source=\"a\" target=\"a\"/></graph></graphml>",
     "directed"},
    {"GraphmlEdgedefaultUndirected", graphml + "<graph edgedefault=\"undirected\"><node id=\"a\"/></graph></graphml>",
     "undirected"},
    {"GraphmlOneDirectedEdge",
     graphml + "<graph edgedefault=\"undirected\"><node id=\"a\"/><edge directed=\"true\" source=\"a\" "
               "target=\"a\"/></graph></graphml>",
     "directed"},
    {"GraphmlSaysNothing", graphml + "<graph><node id=\"a\"/></graph></graphml>", "unset"},
    {"GexfDirected", gexf + "<graph defaultedgetype=\"directed\">" + two_nodes + "</graph></gexf>", "directed"},
    {"GexfMutual", gexf + "<graph defaultedgetype=\"mutual\">" + two_nodes + "</graph></gexf>", "directed"},
    {"GexfUndirected", gexf + "<graph defaultedgetype=\"undirected\">" + two_nodes + "</graph></gexf>",
     "undirected"},
    {"GexfSaysNothing", gexf + "<graph>" + two_nodes + "</graph></gexf>", "unset"},
    {"DotDigraph", "digraph { a -> b }", "directed"},
    {"DotGraph", "graph { a -- b }", "undirected"},
    {"GmlDirected", "graph [ directed 1 node [ id 1 ] ]", "directed"},
    {"GmlUndirected", "graph [ directed 0 node [ id 1 ] ]", "undirected"},
    {"GmlSaysNothing", "graph [ node [ id 1 ] ]", "unset"},
    {"PajekArcs", "*Vertices 2\n*Arcs\n1 2\n", "directed"},
    {"PajekEdges", "*Vertices 2\n*Edges\n1 2\n", "undirected"},
    {"PajekEdgesThenArcs", "*Vertices 2\n*Edges\n1 2\n*Arcs\n2 1\n", "directed"},
    {"PajekArcsThenEdgeslist", "*Vertices 2\n*Arcslist\n1 2\n*Edgeslist\n2 1\n", "directed"},
    {"PajekVerticesOnly", "*Vertices 2\n", "unset"},
    {"NodeLinkDirected", R"({"directed": true, "nodes": [{"id": 1}], "links": []})", "directed"},
    {"NodeLinkUndirected", R"({"directed": false, "multigraph": false, "nodes": [{"id": 1}], "links": []})",
     "undirected"},
    {"CytoscapeSaysNothing", R"({"elements": {"nodes": [{"data": {"id": "a"}}]}})", "unset"},
    {"TableTypeDirected", "Source,Target,Type\na,b,Directed\nb,a,directed\n", "directed"},
    {"TableTypeUndirected", "Source,Target,Type\na,b,Undirected\n", "undirected"},
    {"TableTypesMixed", "Source,Target,Type\na,b,Undirected\nb,c,Directed\n", "directed"},
    {"TableTypeEmpty", "Source,Target,Type\na,b,\n", "unset"},
    {"TableWithoutType", "source\ttarget\tinteraction\na\tb\tpp\n", "unset"},
    {"MatrixOfItsTranspose", ";a;b\na;0;2\nb;2;0\n", "undirected"},
    {"MatrixOfAnother", ";a;b\na;0;2\nb;0;0\n", "directed"},
};

INSTANTIATE_TEST_SUITE_P(Formats, EdgeDirection, testing::ValuesIn(direction_cases), caseName<DirectionCase>);

}  // namespace
