// Tables through the program: a table of nodes beside one of edges
// (--nodes), a fault of either as FILE:LINE:COLUMN with exit status 2 and
// nothing written, a table on standard input named with --from, and one
// told by its extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GzipText.h"
#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Runs the exporter as a whole program on small inputs and checks its exit status, its error text
// and what it writes. The two tables here fit together; the faults come from changing a table,
// removing a file or giving options that do not go together. Tables writes a pair into a folder of
// its own and run() hands both paths to the tool, so the expected messages are built from those
// same paths.
const std::string edge_table = "Source,Target,Weight\na,b,1\nb,c,2\n";
const std::string node_table = "Id,Label,x,y\na,Alpha,0,0\nb,Beta,10,0\nc,Gamma,5,8\n";

struct Tables {
  // The paths below are built from folder, and members are initialized in the order they are
  // declared, so folder has to stay first.
  fs::path folder = freshFolder();
  fs::path edges = folder / "edges.csv";
  fs::path nodes = folder / "nodes.csv";
  // This path is not passed to the tool: run() gives no -o, and the drawing is expected beside the
  // edge table, edges.csv giving edges.svg.
  fs::path output = folder / "edges.svg";

  Tables(const std::string& edge_text, const std::string& node_text) {
    writeFile(edges, edge_text);
    writeFile(nodes, node_text);
  }
  ToolRun run() const { return velmoraExport({edges.string(), "--nodes", nodes.string(), "-q"}); }
};

TEST(TableProgram, TheNodeTableGivesTheNodesTheirViews) {
  const Tables tables(edge_table, node_table);
  const ToolRun run = tables.run();
  ASSERT_TRUE(run.succeeded()) << run.describe();
  EXPECT_EQ(run.err, "");
  const std::string document = readFile(tables.output);
  // The edge table knows this node only as c, so Gamma can come only from the Label column of the
  // node table.
  EXPECT_NE(document.find(">Gamma<"), std::string::npos);
}

TEST(TableProgram, AFaultOfTheNodeTableNamesItWithExitTwo) {
  const Tables tables(edge_table, "Id,Label\na,Alpha\nb\n");
  const ToolRun run = tables.run();
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, tables.nodes.string() + ":3:1: a row of 1 cell, but the header names 2 columns\n");
  EXPECT_FALSE(fs::exists(tables.output));
}

TEST(TableProgram, AnUnknownNodeIsAFaultOfTheEdgeTable) {
  const Tables tables(edge_table + "c,d,3\n", node_table);
  const ToolRun run = tables.run();
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, tables.edges.string() + ":4:3: \"d\" is none of the nodes of the node table " +
                         tables.nodes.string() + "\n");
  EXPECT_FALSE(fs::exists(tables.output));
}

TEST(TableProgram, ANodeTableThatCannotBeReadIsNamed) {
  const Tables tables(edge_table, node_table);
  // The constructor has just written this file. A file that cannot be opened has no line or column
  // to point at, so the message starts with the program's name.
  fs::remove(tables.nodes);
  const ToolRun run = tables.run();
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, "velmora-export: " + tables.nodes.string() + ": cannot be read: No such file or directory\n");
}

TEST(TableProgram, ANodeTableBesideAnotherFormatIsRefused) {
  const Tables tables(edge_table, node_table);
  const fs::path dot = tables.folder / "g.dot";
  writeFile(dot, "digraph { a -> b }");
  const ToolRun run = velmoraExport({dot.string(), "--nodes", tables.nodes.string(), "-q"});
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, dot.string() + ":1:1: a node table is given, but this is read as DOT, which takes none: a node "
                                    "table goes with a table of edges\n");
}

TEST(TableProgram, NodesGoWithOneInputAndAreNotReplaced) {
  const Tables tables(edge_table, node_table);
  const ToolRun two = velmoraExport({tables.edges.string(), tables.edges.string(), "--nodes", tables.nodes.string()});
  EXPECT_EQ(two.exit_code, 2) << two.describe();
  EXPECT_EQ(two.err.substr(0, two.err.find('\n')), "velmora-export: --nodes gives the node table of one input, not of 2");
  const ToolRun replacing =
      velmoraExport({tables.edges.string(), "--nodes", tables.nodes.string(), "-m", "Export SVG", "-o",
                     tables.nodes.string()});
  EXPECT_EQ(replacing.exit_code, 2) << replacing.describe();
  EXPECT_EQ(replacing.err, "velmora-export: the output " + tables.nodes.string() + " would replace the node table " +
                               tables.nodes.string() + "\n");
  // Comparing the whole text shows that the refusal came before anything was written over the node
  // table.
  EXPECT_EQ(readFile(tables.nodes), node_table);
}

// A table without a header is told by its extension, or named.
TEST(TableProgram, ATableIsToldByItsExtensionOrNamed) {
  const fs::path folder = freshFolder();
  const std::string list = "a\tb\nb\tc\n";
  writeFile(folder / "list.tsv", list);
  writeFile(folder / "list.tsv.gz", gzipped(list));
  writeFile(folder / "list.data", list);
  const ToolRun by_name = velmoraExport({(folder / "list.tsv").string(), "-q", "-o", "-"});
  ASSERT_TRUE(by_name.succeeded()) << by_name.describe();
  const ToolRun compressed = velmoraExport({(folder / "list.tsv.gz").string(), "-q", "-o", "-"});
  ASSERT_TRUE(compressed.succeeded()) << compressed.describe();
  EXPECT_EQ(compressed.out, by_name.out);
  // Neither the extension nor the content tells this one: its first row, a and b, names no source
  // and target.
  const ToolRun unnamed = velmoraExport({(folder / "list.data").string(), "-q", "-o", "-"});
  EXPECT_EQ(unnamed.exit_code, 2) << unnamed.describe();
  // Here csv stands for tables in general, not for the comma: the tab-separated text gives the
  // same drawing as list.tsv.
  const ToolRun named = velmoraExport({"--from", "csv", (folder / "list.data").string(), "-q", "-o", "-"});
  ASSERT_TRUE(named.succeeded()) << named.describe();
  EXPECT_EQ(named.out, by_name.out);

  RunSettings piped;
  piped.piped = true;
  // Standard input has no name to end in .gz, so the compression has to be told from the bytes
  // themselves.
  piped.input = gzipped(list);
  const ToolRun standard_input = velmoraExport({"--from=csv", "-", "-q"}, piped);
  ASSERT_TRUE(standard_input.succeeded()) << standard_input.describe();
  EXPECT_EQ(standard_input.out, by_name.out);
}

}  // namespace
