#ifndef PROGRAMTESTS_H
#define PROGRAMTESTS_H

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExternalTool.h"
#include "TestFolders.h"

/// What the tests that run the command-line program share.
namespace testing_support {

/// The program under test, built beside the tests.
inline const std::string program = std::string(VLM_BIN_DIR) + "/velmora-export";

inline ToolRun velmoraExport(const std::vector<std::string>& args) { return runProgram(program, args); }

inline ToolRun velmoraExport(const std::vector<std::string>& args, const RunSettings& settings) {
  return runProgram(program, args, settings);
}

/// An empty folder of the running program test's own.
inline std::filesystem::path freshFolder() { return freshFolder("app"); }

/// GraphML's root start tag, with its namespace.
inline const std::string graphml_head = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";

/// The lines, each ended with a line break.
inline std::string lines(const std::vector<std::string>& text) {
  std::string joined;
  for (const std::string& line : text) joined += line + "\n";
  return joined;
}

/// Standard error without the one warning of an input that gives no node
/// positions: that every node is drawn at the origin, or the layout it got.
inline std::string withoutNoPositions(const std::string& err, const std::filesystem::path& input) {
  const std::string warning = input.string() + ": warning: the file holds no node positions; ";
  if (err.find(warning) != 0) return err;
  const size_t end = err.find('\n');
  return end == std::string::npos ? "" : err.substr(end + 1);
}

/// Runs the program with standard error on a terminal and gives what the
/// terminal showed; the run must succeed.
inline std::string onTerminal(const std::vector<std::string>& args) {
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, size_t(got));
  int status = 0;
  waitpid(child, &status, 0);
  close(terminal);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  return shown;
}

}  // namespace testing_support

#endif
