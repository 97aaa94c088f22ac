// Edge lists through the program: a SNAP file from a pipe with --from, the
// extension choosing between forms that look alike, a fault as
// FILE:LINE:COLUMN with exit status 2 and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GzipText.h"
#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// A label of the document, as the export writes one.
bool holdsLabel(const std::string& svg, const std::string& label) { return svg.find(">" + label + "</text>") != std::string::npos; }

std::string shellQuoted(const std::string& text) { return "'" + text + "'"; }

TEST(EdgeListProgram, ASnapFileFromAPipe) {
  const std::string shell = findProgram("sh"), zcat = findProgram("zcat");
  if (shell.empty() || zcat.empty()) GTEST_SKIP() << "no sh or zcat on PATH";
  const fs::path folder = freshFolder();
  std::string text = "# Directed graph (each unordered pair of nodes is saved once): edges.txt\n"
                     "# Nodes: 300 Edges: 600\n# FromNodeId\tToNodeId\n";
  for (int i = 0; i < 600; ++i) text += std::to_string(1000 + i % 300) + "\t" + std::to_string(1000 + (i * 7 + 1) % 300) + "\n";
  writeFile(folder / "edges.txt.gz", gzipped(text));
  const ToolRun run = runProgram(shell, {"-c", "zcat " + shellQuoted((folder / "edges.txt.gz").string()) + " | " +
                                                   shellQuoted(program) + " -q --from edgelist - > " +
                                                   shellQuoted((folder / "g.svg").string())});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  const std::string svg = readFile(folder / "g.svg");
  ASSERT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 200);
  for (int id = 1000; id < 1300; ++id) EXPECT_TRUE(holdsLabel(svg, std::to_string(id))) << id;
}

TEST(EdgeListProgram, TheExtensionTellsFormsThatLookAlike) {
  const fs::path folder = freshFolder();
  for (const char* name : {"g.edgelist", "g.adjlist"}) writeFile(folder / name, "a b 3\n");
  const ToolRun edges = velmoraExport({(folder / "g.edgelist").string(), "-q", "-o", (folder / "edges.svg").string()});
  const ToolRun lists = velmoraExport({(folder / "g.adjlist").string(), "-q", "-o", (folder / "lists.svg").string()});
  ASSERT_TRUE(edges.succeeded()) << edges.describe();
  ASSERT_TRUE(lists.succeeded()) << lists.describe();
  // An edge list's third column is a weight; an adjacency list's a neighbour.
  EXPECT_FALSE(holdsLabel(readFile(folder / "edges.svg"), "3"));
  EXPECT_TRUE(holdsLabel(readFile(folder / "lists.svg"), "3"));
}

TEST(EdgeListProgram, AFaultIsFileLineColumnWithExitTwo) {
  const fs::path folder = freshFolder();
  const fs::path input = folder / "weights.edgelist";
  writeFile(input, "a b 1\nb c heavy\n");
  const ToolRun run = velmoraExport({input.string(), "-q", "-o", (folder / "weights.svg").string()});
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, input.string() + ":2:5: the value \"heavy\" of \"weight\": expected a number\n");
  EXPECT_FALSE(fs::exists(folder / "weights.svg"));
}

}  // namespace
