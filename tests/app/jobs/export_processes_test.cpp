// The jobs of a run of several inputs, each in a process of its own, hand
// their warnings and failures back as values: the program gets a child's
// errno and the input it is about without reading a message. The program
// gets them even when it can no longer poll their pipes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PluginLibrary.h"
#include "TestFolders.h"
#include "command/CommandLine.h"
#include "failures/Failure.h"
#include "failures/Warning.h"
#include "jobs/ExportProcesses.h"
#include "jobs/RunReports.h"

namespace fs = std::filesystem;

namespace {

// What came back, by input.
class KeptRunReports : public RunReports {
public:
  void warn(const Warning& warning) override { warnings[warning.input].push_back(warning.message); }
  void fail(const Failure& failure) override { failures.emplace(failure.input, failure); }

  std::map<std::string, std::vector<std::string>> warnings;
  std::map<std::string, Failure> failures;
};

TEST(ExportProcesses, AChildsFailureComesBackWithItsErrno) {
  ASSERT_EQ(testing_support::loadSvgPlugin(), "");
  const fs::path folder = testing_support::freshFolder("jobs");
  const std::string missing = (folder / "missing.graphml").string();
  const std::string no_positions = (folder / "no-positions.graphml").string();
  std::ofstream(no_positions) << "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph>"
                                 "<node id=\"a\"/></graph></graphml>";
  // A folder where the output should go: it opens, but not for writing.
  fs::create_directory(folder / "taken.svg");
  Options options;
  std::vector<ExportJob> jobs;
  jobs.emplace_back(options, PlannedExport{missing, Destination{"Export SVG", (folder / "a.svg").string(), false}});
  jobs.emplace_back(options,
                    PlannedExport{no_positions, Destination{"Export SVG", (folder / "taken.svg").string(), false}});
  jobs.emplace_back(options,
                    PlannedExport{no_positions, Destination{"Export SVG", (folder / "drawn.svg").string(), false}});
  KeptRunReports reports;

  EXPECT_EQ(ExportProcesses(std::move(jobs), 2, nullptr, reports).run(), EXIT_EXPORT_FAILED);

  ASSERT_EQ(reports.failures.size(), 2u);
  const Failure& unread = reports.failures.at(missing);
  EXPECT_EQ(unread.kind, Failure::Kind::Input);
  EXPECT_EQ(unread.error_number, ENOENT);
  EXPECT_FALSE(unread.place.has_value());
  EXPECT_EQ(unread.message, "cannot be read: No such file or directory");
  const Failure& unwritten = reports.failures.at(no_positions);
  EXPECT_EQ(unwritten.kind, Failure::Kind::Output);
  EXPECT_EQ(unwritten.error_number, EISDIR);
  EXPECT_EQ(unwritten.message, "cannot write " + (folder / "taken.svg").string() + ": Is a directory");
  // Both jobs of that input read it, and warn of it.
  ASSERT_EQ(reports.warnings[no_positions].size(), 2u);
  EXPECT_EQ(reports.warnings[no_positions][0].rfind("the file holds no node positions", 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(folder / "drawn.svg"));
}

// Waits for the process to end; false, once it is killed, when it runs on
// for a minute. The bound is no measure: it only keeps a run that never
// ends from outliving the test.
bool endedOnItsOwn(pid_t process, int& status) {
  const auto given_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > given_up) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
      return false;
    }
    usleep(10000);
  }
  return true;
}

// A limit of open files lowered under the running program, below the
// pipes it watches, makes every poll of them fail: the program still
// takes each job's reports, one pipe at a time.
TEST(ExportProcesses, APollThatFailsForGoodLeavesNoJobWaiting) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers tell whether memory may be read by writing it into a pipe, which the lowered "
                  "limit of open files refuses; this runs in a plain build";
#endif
  ASSERT_EQ(testing_support::loadSvgPlugin(), "");
  const fs::path folder = testing_support::freshFolder("jobs");
  const std::vector<std::string> names = {"a", "b", "c"};
  Options options;
  std::vector<ExportJob> jobs;
  for (const std::string& name : names) {
    // Each job waits at its named pipe until the test writes its drawing.
    ASSERT_EQ(mkfifo((folder / (name + ".graphml")).c_str(), 0600), 0);
    jobs.emplace_back(options, PlannedExport{(folder / (name + ".graphml")).string(),
                                             Destination{"Export SVG", (folder / (name + ".svg")).string(), false}});
  }
  const pid_t runner = fork();
  if (runner == 0) {
    KeptRunReports reports;
    _exit(ExportProcesses(std::move(jobs), 3, nullptr, reports).run());
  }
  std::vector<int> drawings;
  // Each opens once its job has opened the other end: then all three run.
  for (const std::string& name : names) drawings.push_back(open((folder / (name + ".graphml")).c_str(), O_WRONLY));
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const rlimit lowered{1, files.rlim_max};
  ASSERT_EQ(prlimit(runner, RLIMIT_NOFILE, &lowered, nullptr), 0);
  const std::string drawing = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph>"
                              "<node id=\"a\"/></graph></graphml>";
  for (int fd : drawings) {
    EXPECT_EQ(write(fd, drawing.data(), drawing.size()), ssize_t(drawing.size()));
    close(fd);
  }
  int status = 0;
  ASSERT_TRUE(endedOnItsOwn(runner, status)) << "the program polls its jobs' pipes without end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_DONE);
  for (const std::string& name : names) EXPECT_TRUE(fs::is_regular_file(folder / (name + ".svg"))) << name;
}

}  // namespace
