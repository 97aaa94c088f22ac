// The plan of a run refuses it as a whole: its failure is the worst of the
// checks that fail, whatever order they and the inputs come in, it carries
// the errno of a folder that cannot be written, and a folder is made only
// once every check has passed.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PluginLibrary.h"
#include "TestFolders.h"
#include "command/CommandLine.h"
#include "failures/Failure.h"
#include "plan/ExportPlan.h"

namespace fs = std::filesystem;

namespace {

// The plan of the arguments, "{F}" standing for the test's folder.
class Planning : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(testing_support::loadSvgPlugin(), "");
    _folder = testing_support::freshFolder("plan");
    std::ofstream(_folder / "a.graphml") << "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"/>";
  }

  std::string expanded(std::string text) const {
    for (size_t at; (at = text.find("{F}")) != std::string::npos;) text.replace(at, 3, _folder.string());
    return text;
  }

  // False with the failure when the plan is refused.
  bool planned(const std::vector<std::string>& arguments, Failure& failure) {
    std::vector<std::string> expanded_arguments;
    for (const std::string& argument : arguments) expanded_arguments.push_back(expanded(argument));
    Options options;
    if (!parseCommandLine(expanded_arguments, options, failure)) {
      ADD_FAILURE() << failure.message;
      return false;
    }
    std::vector<PlannedExport> plan;
    return planExports(options, plan, failure);
  }

  fs::path _folder;
};

struct TwoFaults {
  const char* name;
  std::vector<std::string> options;
  std::string first_input, second_input;
  int status;
  std::string message;
};

void PrintTo(const TwoFaults& row, std::ostream* os) { *os << row.name; }

class PlanOfTwoFaults : public Planning, public testing::WithParamInterface<TwoFaults> {};

TEST_P(PlanOfTwoFaults, FailsWithTheWorstWhateverTheOrderOfItsInputs) {
  const TwoFaults& row = GetParam();
  for (const auto& [first, second] : {std::pair(row.first_input, row.second_input),
                                      std::pair(row.second_input, row.first_input)}) {
    std::vector<std::string> arguments = row.options;
    arguments.push_back(first);
    arguments.push_back(second);
    Failure failure;
    ASSERT_FALSE(planned(arguments, failure)) << first << " " << second;
    EXPECT_EQ(failure.status(), row.status) << first << " " << second;
    EXPECT_EQ(failure.message, expanded(row.message)) << first << " " << second;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PlanOfTwoFaults,
    testing::Values(
        // Standard input has no name to take into a folder (2); no module has that name (1).
        TwoFaults{"StandardInputIntoAFolderAndNoSuchModule", {"-m", "Nope", "-o", "{F}/out/"}, "-", "{F}/a.graphml",
                  EXIT_EXPORT_FAILED, "no export module is named \"Nope\"; --list shows the modules"},
        // One output for two inputs (2); no module writes its extension (1).
        TwoFaults{"OneOutputForTwoAndNoModuleForIt", {"-o", "{F}/one.pdf"}, "{F}/a.graphml", "-",
                  EXIT_EXPORT_FAILED, "no export module writes \".pdf\" files; --list shows the modules, --module "
                                      "chooses one"},
        // Of two faults of one status, the first check's.
        TwoFaults{"OneOutputForTwoBeforeTheirClash", {"-o", "{F}/one.svg"}, "{F}/a.graphml", "{F}/./a.graphml",
                  EXIT_BAD_INPUT, "-o {F}/one.svg names one output for 2 inputs; -o DIR/ writes each into a folder"}),
    [](const testing::TestParamInfo<TwoFaults>& info) { return std::string(info.param.name); });

TEST_F(Planning, AFolderThatCannotBeWrittenIntoCarriesItsErrno) {
  Failure failure;
  ASSERT_FALSE(planned({"-o", "{F}/none/out/", "{F}/a.graphml", "-"}, failure));
  EXPECT_EQ(failure.kind, Failure::Kind::Output);
  EXPECT_EQ(failure.error_number, ENOENT);
  EXPECT_EQ(failure.message, expanded("cannot write into {F}/none/out/: No such file or directory"));
  EXPECT_EQ(failure.input, "");
}

TEST_F(Planning, MakesItsFolderOnlyOnceEveryCheckHasPassed) {
  Failure failure;
  EXPECT_FALSE(planned({"-o", "{F}/out/", "{F}/a.graphml", "-"}, failure));
  EXPECT_FALSE(fs::exists(_folder / "out"));
  EXPECT_TRUE(planned({"-o", "{F}/out/", "{F}/a.graphml"}, failure)) << failure.message;
  EXPECT_TRUE(fs::is_directory(_folder / "out"));
}

}  // namespace
