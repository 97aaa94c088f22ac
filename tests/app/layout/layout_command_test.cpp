// The layout of a graph without positions through the program: the notice,
// the same document for the same seed, --layout none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramTests.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A square with a diagonal and a tail, without positions.
const std::string unplaced = lines(
    {graphml_head, "<graph edgedefault=\"undirected\">", "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>",
     "<node id=\"d\"/><node id=\"e\"/>",
     "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/><edge source=\"c\" target=\"d\"/>",
     "<edge source=\"d\" target=\"a\"/><edge source=\"a\" target=\"c\"/><edge source=\"d\" target=\"e\"/>",
     "</graph>", "</graphml>"});

// The document stays empty unless the run succeeded, so a test checks the run before it trusts a
// comparison of documents.
struct Exported {
  ToolRun run;
  std::string document;
};

// Puts the input and the -o pair in front of the given options, so {"--layout", "none"} runs as:
// input, -o, output, --layout, none. The document is read back from the output file, not from
// standard output.
Exported exportOf(const fs::path& input, const fs::path& output, std::vector<std::string> options = {}) {
  options.insert(options.begin(), {input.string(), "-o", output.string()});
  Exported exported{velmoraExport(options), ""};
  if (exported.run.succeeded()) exported.document = readFile(output);
  return exported;
}

TEST(LayoutCommand, FileWithoutPositionsIsLaidOutWithANoticeAndTheSameBytesEachTime) {
  const fs::path folder = freshFolder();
  writeFile(folder / "in.graphml", unplaced);
  // Two separate runs into two files: what must repeat is the layout from one process to the next,
  // with no seed given on either command line.
  const Exported first = exportOf(folder / "in.graphml", folder / "first.svg");
  const Exported second = exportOf(folder / "in.graphml", folder / "second.svg");
  ASSERT_TRUE(first.run.succeeded()) << first.run.describe();
  // The warning starts with the input's path as it was passed and must be all of standard error,
  // so a second notice would fail here too.
  EXPECT_EQ(first.run.err, (folder / "in.graphml").string() +
                               ": warning: the file holds no node positions; laid out by Kamada-Kawai (--layout kk)\n");
  EXPECT_TRUE(first.document == second.document);
  // A circle centred on 0,0 would be a node that the layout left without a place.
  EXPECT_EQ(first.document.find("cx=\"0\" cy=\"0\""), std::string::npos) << "no node at the origin";
}

TEST(LayoutCommand, SeedChoosesTheForceDirectedLayout) {
  const fs::path folder = freshFolder();
  writeFile(folder / "in.graphml", unplaced);
  const Exported seven = exportOf(folder / "in.graphml", folder / "seven.svg", {"--layout", "fr", "--seed", "7"});
  // The same options spelled with an equals sign. This run must match the first, so it checks both
  // the seed and the second spelling.
  const Exported again = exportOf(folder / "in.graphml", folder / "again.svg", {"--layout=fr", "--seed=7"});
  const Exported eight = exportOf(folder / "in.graphml", folder / "eight.svg", {"--layout", "fr", "--seed", "8"});
  ASSERT_TRUE(seven.run.succeeded()) << seven.run.describe();
  EXPECT_EQ(seven.run.err, "") << "a layout asked for is no news";
  EXPECT_TRUE(seven.document == again.document);
  EXPECT_FALSE(seven.document == eight.document);
}

TEST(LayoutCommand, NoneDrawsEveryNodeAtTheOriginWithTheWarning) {
  const fs::path folder = freshFolder();
  writeFile(folder / "in.graphml", unplaced);
  const Exported none = exportOf(folder / "in.graphml", folder / "out.svg", {"--layout", "none"});
  ASSERT_TRUE(none.run.succeeded()) << none.run.describe();
  EXPECT_EQ(none.run.err, (folder / "in.graphml").string() +
                              ": warning: the file holds no node positions; every node is drawn at the origin\n");
  // Five nodes on one point span no area, and the drawing is then expected to be one by one.
  EXPECT_NE(none.document.find("<svg width=\"1\" height=\"1\""), std::string::npos) << none.document;
}

TEST(LayoutCommand, ExampleWithPositionsIsTheSameWithoutALayoutAndWithNone) {
  const fs::path folder = freshFolder();
  const fs::path example = fs::path(VLM_EXAMPLES_DIR) / "networkx-lesmis.graphml";
  const Exported plain = exportOf(example, folder / "plain.svg");
  const Exported none = exportOf(example, folder / "none.svg", {"--layout", "none"});
  const Exported laid_out = exportOf(example, folder / "fr.svg", {"--layout", "fr"});
  // All three runs are checked first, because failed runs leave empty documents and two of those
  // would compare equal.
  ASSERT_TRUE(plain.run.succeeded() && none.run.succeeded() && laid_out.run.succeeded()) << laid_out.run.describe();
  // The example brings its own positions, so leaving the option out must not start a layout.
  // Asking for fr must move the nodes all the same.
  EXPECT_TRUE(plain.document == none.document);
  EXPECT_FALSE(plain.document == laid_out.document);
}

// The whole document of the example without positions against its golden
// file, regenerated as example_documents_test's are (VLM_REGENERATE_GOLDENS=1).
TEST(LayoutCommand, PathwayExampleIsItsGolden) {
  const fs::path example = fs::path(VLM_EXAMPLES_DIR) / "networkx-pathway.graphml";
  const fs::path golden = fs::path(VLM_TEST_DATA_DIR) / "examples" / "networkx-pathway.svg";
  // The warning checked below is expected although -q is given.
  const Exported exported = exportOf(example, freshFolder() / "pathway.svg", {"-q"});
  ASSERT_TRUE(exported.run.succeeded()) << exported.run.describe();
  EXPECT_EQ(exported.run.err, example.string() +
                                  ": warning: the file holds no node positions; laid out by Kamada-Kawai (--layout kk)\n");
  // Comes after the assertion on the run, so a failed export cannot overwrite the golden file with
  // an empty document.
  if (std::getenv("VLM_REGENERATE_GOLDENS")) {
    writeFile(golden, exported.document);
    GTEST_SKIP() << "regenerated " << golden;
  }
  EXPECT_TRUE(exported.document == readFile(golden)) << golden << " differs";
}

}  // namespace
