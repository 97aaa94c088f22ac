// Every command line that the README and the pages of docs/ show on an
// example drawing runs, on a copy of examples/, and exits as the page says:
// 0, or the status a trailing "# exit N" names; a "# writes FILE" comment
// must leave FILE behind. The help text that docs/command-line.md shows is
// the program's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramTests.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const fs::path source_dir = VLM_SOURCE_DIR;

struct DocumentedCommand {
  std::string page;
  int line = 0;
  std::string command;
  int exit_status = 0;
  std::string writes;
};

std::vector<fs::path> pages() {
  std::vector<fs::path> found{source_dir / "README.md"};
  for (const auto& entry : fs::directory_iterator(source_dir / "docs"))
    if (entry.path().extension() == ".md") found.push_back(entry.path());
  std::sort(found.begin() + 1, found.end());
  return found;
}

// The fenced blocks of shell commands of a page, line by line, with the
// number of each line in the page.
std::vector<std::pair<int, std::string>> shellLines(const fs::path& page) {
  std::ifstream in(page);
  std::vector<std::pair<int, std::string>> lines;
  std::string line;
  bool in_shell = false;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.rfind("```", 0) == 0) {
      in_shell = !in_shell && (line == "```sh" || line == "```shell" || line == "```bash");
      continue;
    }
    if (in_shell) lines.emplace_back(number, line);
  }
  return lines;
}

// A shown command that runs the program on an example: its command without
// the comment, the status and the file the comment names.
bool commandOf(const std::string& line, DocumentedCommand& command) {
  static const std::regex program(R"(^(\S*/)?velmora-export(\s|$))");
  if (!std::regex_search(line, program) || line.find("examples/") == std::string::npos) return false;
  const size_t comment = line.find(" #");
  command.command = line.substr(0, comment);
  command.command = std::regex_replace(command.command, program, "velmora-export$2");
  if (comment == std::string::npos) return true;
  const std::string said = line.substr(comment + 2);
  std::smatch match;
  if (std::regex_search(said, match, std::regex(R"(\bexit (\d+))"))) command.exit_status = std::stoi(match[1]);
  if (std::regex_search(said, match, std::regex(R"(\bwrites (\S+))"))) command.writes = match[1];
  return true;
}

std::vector<DocumentedCommand> documentedCommands() {
  std::vector<DocumentedCommand> commands;
  for (const fs::path& page : pages())
    for (const auto& [number, line] : shellLines(page)) {
      DocumentedCommand command;
      command.page = fs::relative(page, source_dir).string();
      command.line = number;
      if (commandOf(line, command)) commands.push_back(command);
    }
  return commands;
}

// Named by its place, not dumped as bytes.
void PrintTo(const DocumentedCommand& command, std::ostream* out) {
  *out << command.page << ":" << command.line << ": " << command.command;
}

class DocumentedCommands : public testing::TestWithParam<DocumentedCommand> {};

TEST_P(DocumentedCommands, RunAsShown) {
  const DocumentedCommand& shown = GetParam();
  const fs::path folder = freshFolder("docs");
  fs::copy(source_dir / "examples", folder / "examples", fs::copy_options::recursive);
  const std::string script = "cd '" + folder.string() + "' && PATH='" + std::string(VLM_BIN_DIR) + "':\"$PATH\" " +
                             shown.command + " </dev/null";
  const ToolRun run = runProgram("/bin/sh", {"-c", script});
  ASSERT_TRUE(run.started && run.finished) << shown.command;
  EXPECT_EQ(run.exit_code, shown.exit_status) << shown.page << ":" << shown.line << ": " << shown.command << "\n"
                                             << run.err;
  if (!shown.writes.empty()) {
    EXPECT_TRUE(fs::exists(folder / shown.writes)) << shown.writes;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, DocumentedCommands, testing::ValuesIn(documentedCommands()),
                         [](const testing::TestParamInfo<DocumentedCommand>& info) {
                           return safeName(info.param.page + "_" + std::to_string(info.param.line));
                         });

TEST(DocumentedCommands, SomeAreShown) { EXPECT_GE(documentedCommands().size(), 3u); }

// The block of docs/command-line.md that starts with the help's first line.
std::string shownHelp() {
  std::ifstream in(source_dir / "docs" / "command-line.md");
  std::string line;
  std::string help;
  bool in_help = false;
  while (std::getline(in, line)) {
    if (in_help && line.rfind("```", 0) == 0) break;
    if (!in_help && line.rfind("Usage: velmora-export", 0) == 0) in_help = true;
    if (in_help) help += line + "\n";
  }
  return help;
}

TEST(DocumentedHelp, IsTheProgramsHelp) {
  const ToolRun help = velmoraExport({"--help"});
  ASSERT_TRUE(help.succeeded()) << help.describe();
  EXPECT_EQ(shownHelp(), help.out);
}

}  // namespace
