// Several inputs at once: each exported on its own, beside itself or into
// a folder; a bad one or a failed write leaves the others written and
// gives the worst status; outputs that would meet are refused before
// anything is written; the documents are the same bytes whatever -j says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const fs::path examples = VLM_EXAMPLES_DIR;
const std::string precious = "precious";

// Rows are built before a test has its folder, so they write {F} for it and {T} for the plugin
// folder. Each search starts again from the front of the text, so a value must not contain its own
// placeholder, or the loop would not end.
std::string expand(std::string text, const fs::path& folder) {
  const std::pair<std::string, std::string> names[] = {{"{F}", folder.string()}, {"{T}", VLM_TEST_PLUGIN_DIR}};
  for (const auto& [name, value] : names)
    for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
  return text;
}

// The lines of a text, sorted: jobs running side by side send theirs in
// any order.
std::vector<std::string> sortedLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // A last line without a newline still counts, while a closing newline adds no empty line:
  // "b\na\n" gives a and b. An empty text gives no lines, which equals the {} of a row that
  // expects silence.
  if (start < text.size()) lines.push_back(text.substr(start));
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The document of an example exported alone.
std::string documentOf(const std::string& example) {
  const ToolRun run = velmoraExport({(examples / example).string(), "-o", "-"});
  EXPECT_TRUE(run.succeeded()) << run.describe();
  return run.out;
}

void copyExample(const std::string& example, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(examples / example, to);
}

// Rows fill the members in order, so a new member belongs at the end with a default, as input has;
// anywhere else it shifts the values of the rows.
struct SeveralCase {
  const char* name;
  std::function<void(const fs::path&)> arrange;
  std::vector<std::string> args;
  int exit_code;
  // Every line of standard error, in any order.
  std::vector<std::string> err;
  // What each file below the folder holds after: an example's name for its
  // document, "precious", or "" for an input left as it was.
  std::map<std::string, std::string> files;
  // Sent to standard input. A value here also turns on the check of standard output, which expects
  // the gallery's document, so it must be the gallery's text.
  std::string input = std::string();
};

void PrintTo(const SeveralCase& row, std::ostream* os) { *os << row.name; }

class SeveralInputs : public testing::TestWithParam<SeveralCase> {};

TEST_P(SeveralInputs, EachIsExportedOnItsOwn) {
  const SeveralCase& row = GetParam();
  const fs::path folder = freshFolder();
  row.arrange(folder);
  std::vector<std::string> args;
  for (const std::string& arg : row.args) args.push_back(expand(arg, folder));
  RunSettings settings;
  settings.piped = true;
  settings.input = row.input;
  const ToolRun run = velmoraExport(args, settings);
  // Without a finished run there is no exit code or message worth comparing, so the test stops
  // here; the checks after it go on past a failure and show everything that differs.
  ASSERT_TRUE(run.started && run.finished);
  EXPECT_EQ(run.exit_code, row.exit_code) << run.err;
  std::vector<std::string> expected_err;
  for (const std::string& line : row.err) expected_err.push_back(expand(line, folder));
  // Sorted only after expanding, since that changes the order: "{F}/b.gexf" sorts after
  // "velmora-export" as '{' follows 'v', but before it once {F} has become a path that starts with
  // '/'.
  std::sort(expected_err.begin(), expected_err.end());
  EXPECT_EQ(sortedLines(run.err), expected_err);
  std::set<std::string> found, expected;
  // Goes down into subfolders and keeps regular files by their path below the folder, such as
  // out/a.svg. Directories are passed over, so the c.svg folder that blocks a write needs no entry
  // in a row.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) found.insert(entry.path().lexically_relative(folder).string());
  for (const auto& [name, holds] : row.files) {
    expected.insert(name);
    // "precious" is tested before the example names, as documentOf would take it for a file to
    // export. An empty value reaches neither branch and only adds its name to the expected set.
    if (holds == precious) {
      EXPECT_EQ(readFile(folder / name), precious) << name;
    } else if (!holds.empty()) {
      // Compared inside EXPECT_TRUE so that a mismatch prints one short line, not two whole
      // documents.
      EXPECT_TRUE(readFile(folder / name) == documentOf(holds)) << name << " is not the document of " << holds;
    }
  }
  EXPECT_EQ(found, expected);
  if (!row.input.empty()) {
    EXPECT_TRUE(run.out == documentOf("gallery.graphml")) << "standard output holds " << run.out.size() << " bytes";
  }
}

// a.graphml (the gallery), b.gexf (networkx's) and c.graphml (the network) in the folder.
void threeInputs(const fs::path& f) {
  copyExample("gallery.graphml", f / "a.graphml");
  copyExample("networkx.gexf", f / "b.gexf");
  copyExample("network.graphml", f / "c.graphml");
}

const std::vector<std::string> three_args{"{F}/a.graphml", "{F}/b.gexf", "{F}/c.graphml"};
const std::map<std::string, std::string> three_inputs{{"a.graphml", ""}, {"b.gexf", ""}, {"c.graphml", ""}};

// Takes the first map by value, so three_inputs itself stays unchanged, and an entry of the second
// replaces one of the same name. three_inputs with a.svg and b.svg gives five expected files.
std::map<std::string, std::string> with(std::map<std::string, std::string> files,
                                        const std::map<std::string, std::string>& more) {
  for (const auto& entry : more) files[entry.first] = entry.second;
  return files;
}

void badSecond(const fs::path& f) {
  threeInputs(f);
  writeFile(f / "b.gexf", "<gexf xmlns=\"http://gexf.net/1.3\">\n<graph><nodes><node/></nodes></graph></gexf>\n");
  // An output from before the run: the row expects it unchanged, so an input that fails must not
  // empty or remove it.
  writeFile(f / "b.svg", precious);
}

void unwritableThird(const fs::path& f) {
  threeInputs(f);
  // A folder in the place of the output makes the write fail for root too, whom file permissions
  // would not stop.
  fs::create_directories(f / "c.svg");
}

// The position is that of the start tag: on the second line <graph> takes columns 1 to 7 and
// <nodes> 8 to 14, so <node/> begins at 15.
const std::string bad_second = "{F}/b.gexf:2:15: a <node> without an id";
const std::string third_unwritable = "velmora-export: {F}/c.graphml: cannot write {F}/c.svg: Is a directory";

// The function at the end makes each row's name the name of its test, so it must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, SeveralInputs,
    testing::Values(
        SeveralCase{"AllGood", threeInputs, three_args, 0, {},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}, {"b.svg", "networkx.gexf"},
                                        {"c.svg", "network.graphml"}})},
        SeveralCase{"OneBad", badSecond, three_args, 2, {bad_second},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}, {"b.svg", precious}, {"c.svg", "network.graphml"}})},
        SeveralCase{"OneUnwritable", unwritableThird, three_args, 1, {third_unwritable},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}, {"b.svg", "networkx.gexf"}})},
        SeveralCase{"BadAndUnwritableGiveTheWorse",
                    [](const fs::path& f) {
                      // Alone, the bad input gives 2 and the unwritable output 1; together they
                      // give 1, so the worse status is not the larger number.
                      badSecond(f);
                      fs::create_directories(f / "c.svg");
                    },
                    three_args, 1, {bad_second, third_unwritable},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}, {"b.svg", precious}})},
        SeveralCase{"MissingOne", threeInputs, {"{F}/a.graphml", "{F}/missing.graphml"}, 2,
                    {"velmora-export: {F}/missing.graphml: cannot be read: No such file or directory"},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}})},
        SeveralCase{"FailedExportsNameTheirInputs", threeInputs,
                    {"{F}/a.graphml", "{F}/b.gexf", "--plugin-dir", "{T}", "-m", "Export Failing"}, 1,
                    {"velmora-export: {F}/a.graphml: the export failed: no reason",
                     "velmora-export: {F}/b.gexf: the export failed: no reason"},
                    three_inputs},
        SeveralCase{"TwoToOneOutput",
                    [](const fs::path& f) {
                      // Both names lose their extension and gain .svg, so they meet at a.svg. The
                      // row lists only the inputs, so a run that still wrote one of the two would
                      // fail.
                      copyExample("gallery.graphml", f / "a.graphml");
                      copyExample("networkx.gexf", f / "a.gexf");
                    },
                    {"{F}/a.graphml", "{F}/a.gexf"}, 2,
                    {"velmora-export: the inputs {F}/a.graphml and {F}/a.gexf would both be written to {F}/a.svg"},
                    {{"a.graphml", ""}, {"a.gexf", ""}}},
        SeveralCase{"TwoOfOneNameIntoAFolder",
                    [](const fs::path& f) {
                      copyExample("gallery.graphml", f / "one" / "a.graphml");
                      copyExample("network.graphml", f / "two" / "a.graphml");
                      fs::create_directories(f / "out");
                    },
                    {"{F}/one/a.graphml", "{F}/two/a.graphml", "-o", "{F}/out/"}, 2,
                    {"velmora-export: the inputs {F}/one/a.graphml and {F}/two/a.graphml would both be written to "
                     "{F}/out/a.svg"},
                    {{"one/a.graphml", ""}, {"two/a.graphml", ""}}},
        SeveralCase{"IntoAFolder",
                    [](const fs::path& f) {
                      threeInputs(f);
                      // Here the folder exists. The rows that follow have the program make a
                      // missing out itself, but not its missing parent: no/out/ ends with status 1
                      // and no output.
                      fs::create_directories(f / "out");
                    },
                    {"{F}/a.graphml", "{F}/b.gexf", "{F}/c.graphml", "-o", "{F}/out/"}, 0, {},
                    with(three_inputs, {{"out/a.svg", "gallery.graphml"}, {"out/b.svg", "networkx.gexf"},
                                        {"out/c.svg", "network.graphml"}})},
        SeveralCase{"IntoAFolderNotYetThere", threeInputs, {"{F}/a.graphml", "{F}/b.gexf", "-o", "{F}/out/"}, 0, {},
                    with(three_inputs, {{"out/a.svg", "gallery.graphml"}, {"out/b.svg", "networkx.gexf"}})},
        SeveralCase{"IntoAFolderInOneNotThere", threeInputs, {"{F}/a.graphml", "{F}/b.gexf", "-o", "{F}/no/out/"}, 1,
                    {"velmora-export: cannot write into {F}/no/out/: No such file or directory"}, three_inputs},
        SeveralCase{"NoFolderMadeForARefusedPlan", threeInputs,
                    {"{F}/a.graphml", "{F}/a.graphml", "-o", "{F}/out/"}, 2,
                    {"velmora-export: the inputs {F}/a.graphml and {F}/a.graphml would both be written to {F}/out/a.svg"},
                    three_inputs},
        SeveralCase{"IntoAnExistingFolderWithoutItsSlash",
                    [](const fs::path& f) {
                      threeInputs(f);
                      // Without a slash, it is the existing folder that makes out a folder and not
                      // a file name; x.svg, which is not there, is refused as one output for 2
                      // inputs.
                      fs::create_directories(f / "out");
                    },
                    {"{F}/a.graphml", "{F}/b.gexf", "-o{F}/out", "-j1"}, 0, {},
                    with(three_inputs, {{"out/a.svg", "gallery.graphml"}, {"out/b.svg", "networkx.gexf"}})},
        SeveralCase{"OneFileForSeveral", threeInputs, {"{F}/a.graphml", "{F}/b.gexf", "-o", "{F}/x.svg"}, 2,
                    {"velmora-export: -o {F}/x.svg names one output for 2 inputs; -o DIR/ writes each into a folder"},
                    three_inputs},
        SeveralCase{"StandardInputAmongThem", threeInputs, {"{F}/a.graphml", "-"}, 0, {},
                    with(three_inputs, {{"a.svg", "gallery.graphml"}}), readFile(examples / "gallery.graphml")},
        SeveralCase{"TwoToStandardOutput", threeInputs, {"-", "/dev/stdin"}, 2,
                    {"velmora-export: the inputs <stdin> and /dev/stdin would both be written to standard output"},
                    three_inputs},
        SeveralCase{"NoJobs", threeInputs, {"{F}/a.graphml", "{F}/b.gexf", "-j", "0"}, 2,
                    {"velmora-export: --jobs takes a whole number from 1 on, not \"0\"", "Try 'velmora-export --help'."},
                    three_inputs}),
    [](const testing::TestParamInfo<SeveralCase>& info) { return std::string(info.param.name); });

// Every example, at once or one after another: the same bytes as alone.
TEST(SeveralInputs, SameBytesWhateverTheJobs) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(examples))
    if (entry.path().extension() != ".png") names.push_back(entry.path().filename().string());
  ASSERT_GE(names.size(), 5u);
  std::map<std::string, std::string> alone;
  for (const std::string& name : names) alone[name] = documentOf(name);
  for (const char* jobs : {"1", "8"}) {
    // Each job count writes into a subfolder of its own, so files left by the first pass cannot
    // stand in for those of the second.
    const fs::path folder = freshFolder() / jobs;
    fs::create_directories(folder);
    std::vector<std::string> args{"-j", jobs, "-o", folder.string() + "/"};
    for (const std::string& name : names) args.push_back((examples / name).string());
    const ToolRun run = velmoraExport(args);
    ASSERT_TRUE(run.succeeded()) << run.describe();
    for (const std::string& name : names) {
      const fs::path output = folder / fs::path(name).replace_extension(".svg");
      EXPECT_TRUE(readFile(output) == alone[name]) << output << " with -j " << jobs;
    }
  }
}

TEST(SeveralInputs, ProgressOnATerminalCountsTheFiles) {
  const fs::path folder = freshFolder();
  threeInputs(folder);
  // The text comes as a terminal shows it, with a carriage return before each newline; hence the
  // \r\n in the last count.
  const std::string shown = onTerminal({(folder / "a.graphml").string(), (folder / "b.gexf").string(), "-j", "1"});
  EXPECT_NE(shown.find("0 of 2 files"), std::string::npos) << shown;
  EXPECT_NE(shown.find("a.graphml: "), std::string::npos) << shown;
  // The last count stays on its own line.
  EXPECT_EQ(shown.substr(shown.size() - std::string("2 of 2 files\r\n").size()), "2 of 2 files\r\n") << shown;
  // The outputs of the first run are in the folder by now. With -q nothing at all may appear,
  // neither counts nor file names.
  EXPECT_EQ(onTerminal({(folder / "a.graphml").string(), (folder / "b.gexf").string(), "-q"}), "");
}

}  // namespace
