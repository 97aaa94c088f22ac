// The same bytes under every locale: the documents, the messages and the
// help, whether the locale is the program's environment or set in the
// process by a host (as a Qt application object sets it when it is made).
// The locales are made in the tests' own folder from the system's
// sources, as a machine may have none installed.
#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <locale>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "command/CommandLine.h"
#include "failures/ProgramMessages.h"
#include "jobs/ExportJob.h"
#include "plan/ExportPlan.h"
#include "jobs/JobReports.h"
#include "modules/PluginLoading.h"
#include "ProgramTests.h"

#include <vlm/PluginProgress.h>

namespace fs = std::filesystem;
using namespace testing_support;

// glibc's setlocale() keeps the list it makes of LOCPATH's folders when it
// takes a locale from there; LeakSanitizer is told it is no leak of ours.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}

namespace {

const fs::path examples = VLM_EXAMPLES_DIR;
const char* const locale_sources = "/usr/share/i18n/locales";

// The folder LOCPATH names, holding the locale made from the system's
// sources; empty, with the reason, when it cannot be made. Made once for
// all the tests of this program, into a folder of its own first, so that
// tests running side by side never see half of one.
fs::path madeLocale(const std::string& name, std::string& why) {
  const fs::path folder = fs::path(VLM_TEST_OUTPUT_DIR) / "locales";
  if (fs::exists(folder / name / "LC_NUMERIC")) return folder;
  const std::string language = name.substr(0, name.find('.'));
  if (!fs::exists(fs::path(locale_sources) / language)) {
    why = std::string("the locale sources are not in ") + locale_sources + " (Debian package locales)";
    return fs::path();
  }
  const std::string localedef = findProgram("localedef");
  if (localedef.empty()) {
    why = "localedef is not installed";
    return fs::path();
  }
  const fs::path scratch = folder / ("making-" + name + "-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  const ToolRun made = runProgram(localedef, {"-i", language, "-f", "UTF-8", (scratch / name).string()});
  std::error_code failed;
  if (made.exit_code <= 1 && fs::exists(scratch / name / "LC_NUMERIC")) fs::rename(scratch / name, folder / name, failed);
  fs::remove_all(scratch, failed);
  if (fs::exists(folder / name / "LC_NUMERIC")) return folder;
  why = "localedef could not make " + name + ": " + made.describe();
  return fs::path();
}

const std::vector<std::string> locales{"de_DE.UTF-8", "tr_TR.UTF-8"};

std::vector<std::pair<std::string, std::string>> environmentOf(const std::string& locale, const fs::path& path) {
  return {{"LOCPATH", path.string()}, {"LC_ALL", locale}, {"LANG", locale}, {"LC_NUMERIC", locale},
          {"LANGUAGE", locale.substr(0, 2)}};
}

// Files whose reading compares letters without their case, under the
// letter the Turkish locale cases otherwise: an encoding's name and colour
// names of another tool.
std::string caseFile() {
  return "<?xml version=\"1.0\" encoding=\"WINDOWS-1252\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
         "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>"
         "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
         "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n<graph>\n"
         "<node id=\"a\"><data key=\"c\">WHITE</data><data key=\"x\">1.5</data><data key=\"y\">-2.25</data></node>"
         "<node id=\"b\"><data key=\"c\">LightPink</data><data key=\"x\">10.5</data><data key=\"y\">3e1</data></node>"
         "<node id=\"c\"><data key=\"c\">INDIGO</data><data key=\"x\">0.125</data><data key=\"y\">7</data></node>\n"
         "</graph>\n</graphml>\n";
}

const std::string bad_number =
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>\n"
    "<graph><node id=\"a\"><data key=\"p\">1,5;2</data></node></graph></graphml>\n";

// The runs of the program whose every byte must not change: {F} is the
// case's folder, where case.graphml and bad.graphml are.
std::vector<std::vector<std::string>> runs() {
  std::vector<std::vector<std::string>> all{
      {"--help"},
      {"--list"},
      {"--describe", "Export SVG"},
      {"{F}/case.graphml", "-o", "-"},
      {"{F}/case.graphml", "-o", "{F}/CASE.SVGZ"},
      {"{F}/bad.graphml", "-o", "-"},
      {"{F}/missing.graphml", "-o", "-"},
      {"{F}/case.graphml", "-o", "{F}/folder.svg/in/"},
      {"--scale", "2.5", "{F}/case.graphml", "-o", "-"}};
  // Every drawing of the examples, whatever its format.
  for (const auto& entry : fs::directory_iterator(examples))
    if (entry.path().extension() != ".png") all.push_back({entry.path().string(), "-o", "-"});
  return all;
}

std::string expand(std::string text, const fs::path& folder) {
  for (size_t at; (at = text.find("{F}")) != std::string::npos;) text.replace(at, 3, folder.string());
  return text;
}

void arrange(const fs::path& folder) {
  writeFile(folder / "case.graphml", caseFile());
  writeFile(folder / "bad.graphml", bad_number);
}

// What a run gave, and the output file it wrote, if any.
std::string outcome(const ToolRun& run, const fs::path& written) {
  std::string text = "exit " + std::to_string(run.exit_code) + "\nout:\n" + run.out + "\nerr:\n" + run.err;
  if (fs::exists(written)) text += "\nfile:\n" + readFile(written);
  return text;
}

class UnderTheLocale : public testing::TestWithParam<std::string> {};

TEST_P(UnderTheLocale, TheProgramGivesTheSameBytes) {
  std::string why;
  const fs::path path = madeLocale(GetParam(), why);
  if (path.empty()) GTEST_SKIP() << why;
  const fs::path folder = freshFolder();
  arrange(folder);
  RunSettings c_locale;
  c_locale.environment = {{"LC_ALL", "C"}, {"LANG", "C"}, {"LC_NUMERIC", "C"}, {"LANGUAGE", ""}};
  RunSettings other;
  other.environment = environmentOf(GetParam(), path);
  for (const std::vector<std::string>& run : runs()) {
    std::vector<std::string> args;
    for (const std::string& arg : run) args.push_back(expand(arg, folder));
    fs::remove(folder / "CASE.SVGZ");
    const std::string expected = outcome(velmoraExport(args, c_locale), folder / "CASE.SVGZ");
    fs::remove(folder / "CASE.SVGZ");
    EXPECT_TRUE(outcome(velmoraExport(args, other), folder / "CASE.SVGZ") == expected) << args.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderTheLocale, testing::ValuesIn(locales),
                         [](const testing::TestParamInfo<std::string>& info) { return safeName(info.param); });

// A job's messages, kept.
class KeptReports : public JobReports {
public:
  vlm::PluginProgress& progress() override { return _progress; }
  void warn(const Warning& warning) override { said += program_messages::warningText(warning) + "\n"; }
  std::string said;

private:
  vlm::PluginProgress _progress;
};

void loadPluginsOnce() {
  static const bool loaded = [] {
    std::vector<std::string> warnings;
    return loadPlugins(VLM_PLUGIN_DIR, warnings) > 0 && warnings.empty();
  }();
  ASSERT_TRUE(loaded);
}

// The export of one command line in this process, as a host calls the job.
std::string exportedHere(const std::vector<std::string>& args, const fs::path& written) {
  Options options;
  Failure failure;
  if (!parseCommandLine(args, options, failure)) return "usage: " + failure.message;
  std::vector<PlannedExport> plan;
  if (!planExports(options, plan, failure))
    return "plan " + std::to_string(failure.status()) + ": " + failure.message;
  KeptReports reports;
  const bool exported = ExportJob(options, plan.front()).run(reports, failure);
  std::string text = "exit " + std::to_string(exported ? 0 : failure.status()) + "\n" + reports.said;
  if (!exported) text += program_messages::failureText(failure, false) + "\n";
  if (fs::exists(written)) text += "\nfile:\n" + readFile(written);
  fs::remove(written);
  return text;
}

// Every export run in the process: each example, and the case files.
std::map<std::string, std::string> exportsHere(const fs::path& folder) {
  std::map<std::string, std::string> outcomes;
  std::vector<std::vector<std::string>> all;
  for (const std::vector<std::string>& run : runs())
    if (run.front().rfind("--", 0) != 0 && run.size() == 3) all.push_back(run);
  all.push_back({"{F}/case.graphml", "-o", "{F}/CASE.SVGZ"});
  for (const std::vector<std::string>& run : all) {
    std::vector<std::string> args;
    for (const std::string& arg : run) args.push_back(expand(arg, folder));
    if (args.back() == "-") args.back() = (folder / "out.svg").string();
    outcomes[run.front() + " " + run.back()] = exportedHere(args, args.back());
  }
  return outcomes;
}

class SetInTheProcess : public testing::TestWithParam<std::string> {
protected:
  void TearDown() override {
    setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
  }
};

// A host that takes its locale from the environment, for C and for C++.
TEST_P(SetInTheProcess, TheJobGivesTheSameBytes) {
  std::string why;
  const fs::path path = madeLocale(GetParam(), why);
  if (path.empty()) GTEST_SKIP() << why;
  loadPluginsOnce();
  const fs::path folder = freshFolder();
  arrange(folder);
  const std::map<std::string, std::string> in_c = exportsHere(folder);
  for (const auto& [name, value] : environmentOf(GetParam(), path)) setenv(name.c_str(), value.c_str(), 1);
  ASSERT_NE(setlocale(LC_ALL, ""), nullptr);
  ASSERT_EQ(std::string(setlocale(LC_NUMERIC, nullptr)), GetParam());
  std::locale::global(std::locale(""));
  const std::map<std::string, std::string> in_locale = exportsHere(folder);
  for (const auto& [name, outcome] : in_c) EXPECT_TRUE(in_locale.at(name) == outcome) << name << ":\n" << in_locale.at(name);
}

INSTANTIATE_TEST_SUITE_P(Locales, SetInTheProcess, testing::ValuesIn(locales),
                         [](const testing::TestParamInfo<std::string>& info) { return safeName(info.param); });

// What a Qt application object changes when it is made: the process's
// locale, every category, from the environment. The job's bytes stay.
TEST(QtApplicationObject, SetsTheProcessLocaleFromTheEnvironment) {
  std::string why;
  const fs::path path = madeLocale("de_DE.UTF-8", why);
  if (path.empty()) GTEST_SKIP() << why;
  loadPluginsOnce();
  const fs::path folder = freshFolder();
  arrange(folder);
  const std::map<std::string, std::string> in_c = exportsHere(folder);
  for (const auto& [name, value] : environmentOf("de_DE.UTF-8", path)) setenv(name.c_str(), value.c_str(), 1);
  int argc = 1;
  char name[] = "locale_test";
  char* argv[] = {name, nullptr};
  {
    QCoreApplication application(argc, argv);
    EXPECT_EQ(std::string(setlocale(LC_NUMERIC, nullptr)), "de_DE.UTF-8");
    EXPECT_EQ(std::string(setlocale(LC_MESSAGES, nullptr)), "de_DE.UTF-8");
    const std::map<std::string, std::string> in_locale = exportsHere(folder);
    for (const auto& [run, outcome] : in_c) EXPECT_TRUE(in_locale.at(run) == outcome) << run << ":\n" << in_locale.at(run);
  }
  setlocale(LC_ALL, "C");
}

}  // namespace
