// Standard input as INPUT "-": any format, gzip-compressed or not, named
// <stdin> in messages, its document on standard output without -o; and
// any other INPUT that is no regular file goes to standard output too.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GzipText.h"
#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const fs::path examples = VLM_EXAMPLES_DIR;

enum class Stdin { Piped, RegularFile };

struct StdinCase {
  // Becomes the last part of the test's name, so it must be unique among the rows and hold nothing
  // but letters, digits and underscores.
  const char* name;
  // What standard input holds, and how it comes.
  std::string input;
  // Piped hands the bytes over through a pipe, RegularFile from a file opened as standard input.
  Stdin kind;
  // {F}: the case's folder.
  std::vector<std::string> args;
  int exit_code;
  // Compared whole with standard error, after {F} is expanded; empty means that the run must print
  // no message.
  std::string err;
  // The example whose document standard output holds; empty: nothing.
  std::string document_of;
  // The files the case's folder holds after; an "out.svg" among them
  // holds the gallery's document.
  std::set<std::string> files;
};

// googletest finds this by the argument's namespace, so it has to stand beside StdinCase; without
// it a failure would dump the row's bytes.
void PrintTo(const StdinCase& row, std::ostream* os) { *os << row.name; }

std::string expand(std::string text, const fs::path& folder) {
  // Each search starts again at the front, so a folder whose own path held "{F}" would keep this
  // loop going forever.
  for (size_t at; (at = text.find("{F}")) != std::string::npos;) text.replace(at, 3, folder.string());
  return text;
}

// The document of an example exported as a file.
std::string documentOf(const std::string& example) {
  const ToolRun run = velmoraExport({(examples / example).string(), "-o", "-"});
  // An ASSERT cannot stand in a function that returns a value, so a failed run is reported and its
  // output still returned.
  EXPECT_TRUE(run.succeeded()) << run.describe();
  return run.out;
}

class StandardInput : public testing::TestWithParam<StdinCase> {};

TEST_P(StandardInput, IsReadAsAFileWouldBe) {
  const StdinCase& row = GetParam();
  const fs::path folder = freshFolder();
  RunSettings settings;
  if (row.kind == Stdin::Piped) {
    // Set apart from the bytes, as the row Empty pipes none at all.
    settings.piped = true;
    settings.input = row.input;
  } else {
    writeFile(folder / "stdin.bytes", row.input);
    settings.input_file = (folder / "stdin.bytes").string();
  }
  std::vector<std::string> args;
  for (const std::string& arg : row.args) args.push_back(expand(arg, folder));
  const ToolRun run = velmoraExport(args, settings);
  // Without a run that ended, the exit code and the outputs below would tell nothing.
  ASSERT_TRUE(run.started && run.finished);
  EXPECT_EQ(run.exit_code, row.exit_code) << run.err;
  EXPECT_EQ(run.err, expand(row.err, folder));
  // EXPECT_TRUE on a comparison, not EXPECT_EQ, keeps whole documents out of the failure message;
  // the size stands in for them.
  EXPECT_TRUE(run.out == (row.document_of.empty() ? std::string() : documentOf(row.document_of)))
      << "standard output holds " << run.out.size() << " bytes";
  std::set<std::string> files = filesIn(folder);
  // The test's own input file is no output of the program; in piped cases it does not exist and
  // the erase does nothing.
  files.erase("stdin.bytes");
  EXPECT_EQ(files, row.files);
  if (files.count("out.svg")) {
    EXPECT_TRUE(readFile(folder / "out.svg") == documentOf("gallery.graphml"));
  }
}

// Read while the program's globals are set up, so it must stay below examples, which its
// initializer uses.
const std::string gallery = readFile(examples / "gallery.graphml");
const std::string graphml_head_line = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";

INSTANTIATE_TEST_SUITE_P(
    Inputs, StandardInput,
    testing::Values(
        StdinCase{"PlainToStandardOutput", gallery, Stdin::Piped, {"-"}, 0, "", "gallery.graphml", {}},
        StdinCase{"GzipCompressed", gzipped(gallery), Stdin::Piped, {"-"}, 0, "", "gallery.graphml", {}},
        StdinCase{"Gexf", readFile(examples / "networkx.gexf"), Stdin::Piped, {"-"}, 0, "", "networkx.gexf", {}},
        StdinCase{"NamedFormat", gallery, Stdin::Piped, {"--from", "graphml", "-"}, 0, "", "gallery.graphml", {}},
        StdinCase{"NamedFormatIsNotTheContents", gallery, Stdin::Piped, {"--from=gexf", "-"}, 2,
                  "<stdin>:3:1: the root element is <graphml> of the namespace "
                  "\"http://graphml.graphdrawing.org/xmlns\", not <gexf>\n", "", {}},
        StdinCase{"ARegularFile", gallery, Stdin::RegularFile, {"-"}, 0, "", "gallery.graphml", {}},
        StdinCase{"ToAFile", gallery, Stdin::Piped, {"-", "-o", "{F}/out.svg"}, 0, "", "", {"out.svg"}},
        StdinCase{"DevStdinIsNoRegularFile", gallery, Stdin::Piped, {"/dev/stdin"}, 0, "", "gallery.graphml", {}},
        StdinCase{"Bad", graphml_head_line + "\n<graph>\n<node id=\"a\">\n</edge>\n", Stdin::Piped, {"-"}, 2,
                  "<stdin>:4:3: this end tag does not match the element it closes\n", "", {}},
        StdinCase{"BadGzip", gzipped(gallery).substr(0, 40), Stdin::Piped, {"-", "-o", "{F}/out.svg"}, 2,
                  "<stdin>:1:1: the file cannot be read further: its gzip stream is cut short\n", "", {}},
        StdinCase{"Empty", "", Stdin::Piped, {"-"}, 2, "<stdin>:1:1: the file is empty\n", "", {}},
        StdinCase{"WarningsNameIt", graphml_head_line + "<graph><node id=\"a\"/></graph></graphml>", Stdin::Piped,
                  {"-", "-o", "/dev/null"}, 0,
                  "<stdin>: warning: the file holds no node positions; laid out by Reingold-Tilford (--layout tree)\n", "", {}},
        StdinCase{"IntoAFolderHasNoName", gallery, Stdin::Piped, {"-", "-o", "{F}/"}, 2,
                  "velmora-export: standard input has no file name to take into {F}/; -o FILE names its output\n",
                  "", {}}),
    [](const testing::TestParamInfo<StdinCase>& info) { return std::string(info.param.name); });

}  // namespace
