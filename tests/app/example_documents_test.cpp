// The whole document the program makes of one example drawing of each
// tool, against its golden file in tests/data/examples. After a change
// that is meant to change them, regenerate the goldens with
//   VLM_REGENERATE_GOLDENS=1 build/test/bin/example_documents_test
// and look at every changed one before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const fs::path examples = VLM_EXAMPLES_DIR;
const fs::path goldens = fs::path(VLM_TEST_DATA_DIR) / "examples";

// The first line where two texts part, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = bool(std::getline(a, line_a)), more_b = bool(std::getline(b, line_b));
    if (!more_a && !more_b) return "the same lines, other line ends";
    if (line_a != line_b || more_a != more_b)
      return "line " + std::to_string(line) + ":\n  golden: " + (more_a ? line_a : "(end)") +
             "\n  actual: " + (more_b ? line_b : "(end)");
  }
}

// What an example is meant to warn of, after "FILE: warning: ": what its
// tool does not draw either.
const std::map<std::string, std::vector<std::string>> expected_warnings = {
    {"cytoscape2-yeast.xgmml",
     {"3 nodes without graphics not drawn, the first \"-6\" at 72:9, as Cytoscape shows a collapsed group's "
      "members: the file's other nodes have graphics",
      "3 edges of nodes not drawn passed over, the first naming \"-6\" at 84:9"}},
};

std::string warningsOf(const fs::path& example) {
  std::string text;
  const auto found = expected_warnings.find(example.filename().string());
  if (found == expected_warnings.end()) return text;
  for (const std::string& warning : found->second) text += example.string() + ": warning: " + warning + "\n";
  return text;
}

class ExampleDocument : public testing::TestWithParam<const char*> {};

TEST_P(ExampleDocument, IsItsGolden) {
  const fs::path example = examples / GetParam();
  const fs::path golden = goldens / (example.stem().string() + ".svg");
  const fs::path actual = freshFolder() / golden.filename();
  std::vector<std::string> args = {example.string(), "-q", "-o", actual.string()};
  // A table of edges goes with the table of its nodes beside it, NAME.nodes.csv.
  const fs::path nodes = examples / (example.stem().string() + ".nodes.csv");
  if (fs::exists(nodes)) args.insert(args.end(), {"--nodes", nodes.string()});
  const ToolRun run = velmoraExport(args);
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // A graph without a drawing is laid out, which the program says.
  EXPECT_EQ(withoutNoPositions(run.err, example), warningsOf(example));
  const std::string document = readFile(actual);
  if (std::getenv("VLM_REGENERATE_GOLDENS")) {
    writeFile(golden, document);
    GTEST_SKIP() << "regenerated " << golden;
  }
  const std::string expected = readFile(golden);
  EXPECT_TRUE(document == expected) << golden << " differs from " << actual << " at "
                                    << firstDifference(expected, document);
}

INSTANTIATE_TEST_SUITE_P(Tools, ExampleDocument,
                         testing::Values("yed-flowchart.graphml", "yfiles-html-network.graphml", "gephi-1.3.gexf",
                                         "networkx.gexf", "networkx-lesmis.graphml", "igraph-karate.graphml",
                                         "yed-network.gml", "pajek-drawing.net",
                                         "networkx-karate.json", "cytoscape-yeast.cyjs", "cytoscapejs-pathway.json",
                                         "graphology-sigma.json", "graphviz-clust4.dot",
                                         "cytoscape2-yeast.xgmml", "cytoscape3-yeast.xgmml", "gephi-lesmis.gdf",
                                         "gephi-lesmis-table.csv", "graph-tool-football.gt", "graphviz-unix.plain",
                                         "graphviz-clust.json",
                                         "networkx-florentine-families.edgelist", "networkx-karate-club.adjlist",
                                         "networkx-lollipop.multiline_adjlist", "igraph-zachary-club.edges",
                                         "igraph-krackhardt.ncol", "igraph-petersen.lgl", "igraph-tree.gw", "scipy-grid.mtx",
                                         "graphviz-gxl-unix.gxl", "ucinet-friends.dl", "cytoscape-galactose.sif"),
                         [](const testing::TestParamInfo<const char*>& info) { return safeName(info.param); });

}  // namespace
