// The same graph saved by graph-tool as .gt and as GraphML gives the same
// document, to the byte: graphs that Debian's python3-graph-tool makes here
// (every value type, graph_draw's drawing properties, a directed multigraph,
// a graph without positions, one of many vertices) and every graph of the
// collection it ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const std::string python = "/usr/bin/python3";
const fs::path maker = fs::path(VLM_TEST_DATA_DIR) / ".." / "support" / "graph_tool_graphs.py";

// Why the graphs cannot be made here; empty when they can.
std::string graphToolMissing() {
  static const std::string missing = [] {
    if (!fs::exists(python)) return std::string("no /usr/bin/python3");
    if (!runProgram(python, {"-c", "import graph_tool"}).succeeded())
      return std::string("/usr/bin/python3 lacks graph_tool (Debian package python3-graph-tool)");
    return std::string();
  }();
  return missing;
}

class GraphToolFiles : public testing::TestWithParam<const char*> {};

TEST_P(GraphToolFiles, GiveTheSameDocument) {
  const std::string missing = graphToolMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const fs::path folder = freshFolder();
  const ToolRun made = runProgram(python, {maker.string(), GetParam(), folder.string()}, 600000);
  if (!made.succeeded() && made.err.find("KeyError") != std::string::npos)
    GTEST_SKIP() << GetParam() << " is not in this graph-tool's collection";
  ASSERT_TRUE(made.succeeded()) << made.describe();
  for (const char* file : {"g.gt", "g.graphml"}) {
    const ToolRun run = velmoraExport({(folder / file).string(), "-q", "-o", (folder / (std::string(file) + ".svg")).string()});
    ASSERT_TRUE(run.succeeded()) << file << ": " << run.describe();
  }
  const std::string of_gt = readFile(folder / "g.gt.svg"), of_graphml = readFile(folder / "g.graphml.svg");
  EXPECT_FALSE(of_gt.empty());
  EXPECT_TRUE(of_gt == of_graphml) << "the documents of " << folder / "g.gt" << " and of its GraphML differ";
}

INSTANTIATE_TEST_SUITE_P(Made, GraphToolFiles,
                         testing::Values("every_type", "directed_multigraph", "without_positions", "large"),
                         [](const testing::TestParamInfo<const char*>& info) { return safeName(info.param); });

// The collection of python3-graph-tool 2.45, as Debian ships it.
INSTANTIATE_TEST_SUITE_P(
    Collection, GraphToolFiles,
    testing::Values("collection/adjnoun", "collection/as-22july06", "collection/astro-ph", "collection/celegansneural",
                    "collection/cond-mat", "collection/cond-mat-2003", "collection/cond-mat-2005",
                    "collection/dolphins", "collection/email-Enron", "collection/football", "collection/hep-th",
                    "collection/karate", "collection/lesmis", "collection/netscience", "collection/pgp-strong-2009",
                    "collection/polblogs", "collection/polbooks", "collection/power",
                    "collection/serengeti-foodweb"),
    [](const testing::TestParamInfo<const char*>& info) { return safeName(info.param); });

}  // namespace
