// The jobs of a run of several inputs, each in a process of its own, hand
// their warnings and failures back as values: the program gets a child's
// errno and the input it is about without reading a message.
#include <gtest/gtest.h>

#include <cerrno>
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

}  // namespace
