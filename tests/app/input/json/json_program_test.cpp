// JSON drawings through the program: a fault is FILE:LINE:COLUMN with exit
// status 2 and no output; gzip-compressed files read as the text they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GzipText.h"
#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

TEST(JsonProgram, AFaultIsFileLineColumnWithExitTwo) {
  const fs::path folder = freshFolder();
  const fs::path input = folder / "network.json";
  writeFile(input, "{\"nodes\": [{\"id\": \"a\"},\n  {\"id\": \"a\"}]}");
  const ToolRun run = velmoraExport({input.string(), "-q", "-o", (folder / "network.svg").string()});
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  EXPECT_EQ(run.err, input.string() + ":2:10: a second node with the id \"a\"\n");
  EXPECT_FALSE(fs::exists(folder / "network.svg"));
}

TEST(JsonProgram, GzipCompressedFilesReadAsTheirText) {
  const fs::path folder = freshFolder();
  const std::string text = readFile(fs::path(VLM_EXAMPLES_DIR) / "graphology-sigma.json");
  writeFile(folder / "plain.json", text);
  writeFile(folder / "packed.json.gz", gzipped(text));
  const ToolRun plain = velmoraExport({(folder / "plain.json").string(), "-q", "-o", (folder / "plain.svg").string()});
  const ToolRun packed =
      velmoraExport({(folder / "packed.json.gz").string(), "-q", "-o", (folder / "packed.svg").string()});
  ASSERT_TRUE(plain.succeeded()) << plain.describe();
  ASSERT_TRUE(packed.succeeded()) << packed.describe();
  EXPECT_EQ(readFile(folder / "packed.svg"), readFile(folder / "plain.svg"));

  // A stream cut short is refused at the place the text had reached.
  const std::string cut = gzipped("{\"nodes\": [\n{\"id\": \"a\"}]}").substr(0, 30);
  writeFile(folder / "cut.json.gz", cut);
  const ToolRun broken = velmoraExport({(folder / "cut.json.gz").string(), "-q", "-o", (folder / "cut.svg").string()});
  EXPECT_EQ(broken.exit_code, 2) << broken.describe();
  EXPECT_NE(broken.err.find("the file cannot be read further: its gzip stream is cut short"), std::string::npos)
      << broken.err;
}

}  // namespace
