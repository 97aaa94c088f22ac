#include "Application.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "jobs/ExportJob.h"
#include "plan/ExportPlan.h"
#include "jobs/ExportProcesses.h"
#include "display/FilesDisplay.h"
#include "modules/ModuleInfo.h"
#include "modules/PluginLoading.h"
#include "display/TerminalReports.h"

namespace {

const char* const program_name = "velmora-export";
// What a terminal whose size cannot be told is taken to be.
constexpr int usual_columns = 80, usual_rows = 24;

int complain(int status, const std::string& message) {
  std::cerr << program_name << ": " << message << '\n';
  return status;
}

void warn(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::cerr << program_name << ": warning: " << warning << '\n';
}

bool progressShown(const Options& options) { return !options.quiet && isatty(STDERR_FILENO); }

std::unique_ptr<FilesDisplay> filesDisplay(const Options& options, size_t total) {
  if (!progressShown(options)) return nullptr;
  winsize size{};
  const bool known = ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  return std::make_unique<FilesDisplay>(std::cerr, total, known ? size.ws_col : usual_columns,
                                        known ? size.ws_row : usual_rows);
}

// One input is exported here; several, each in a process of its own.
int exportInputs(const Options& options) {
  std::vector<PlannedExport> plan;
  int status = EXIT_DONE;
  std::string problem;
  if (!planExports(options, plan, status, problem)) return complain(status, problem);
  if (plan.size() == 1) {
    TerminalReports reports(std::cerr, progressShown(options));
    return ExportJob(options, plan.front(), false).run(reports);
  }
  std::vector<ExportJob> jobs;
  for (const PlannedExport& planned : plan) jobs.emplace_back(options, planned, true);
  const int at_once = std::min(options.jobs > 0 ? options.jobs : processorCount(), int(jobs.size()));
  const std::unique_ptr<FilesDisplay> display = filesDisplay(options, jobs.size());
  return ExportProcesses(std::move(jobs), at_once, display.get()).run();
}

}  // namespace

int runApplication(const std::vector<std::string>& arguments) {
  Options options;
  std::string problem;
  if (!parseCommandLine(arguments, options, problem))
    return complain(EXIT_BAD_INPUT, problem + "\nTry '" + program_name + " --help'.");
  if (options.action == Options::Action::Help) {
    std::cout << usageText();
    return EXIT_DONE;
  }
  if (options.action == Options::Action::Version) {
    std::cout << program_name << ' ' << VLM_APP_VERSION << '\n';
    return EXIT_DONE;
  }

  std::vector<std::string> warnings;
  loadPlugins(options.plugin_dir.empty() ? defaultPluginDir() : options.plugin_dir, warnings);
  warn(warnings);

  switch (options.action) {
    case Options::Action::List:
      listModules(std::cout);
      return EXIT_DONE;
    case Options::Action::Describe:
      if (!describeModule(options.described, std::cout))
        return complain(EXIT_EXPORT_FAILED, "no module is named \"" + options.described + "\"; --list shows the modules");
      return EXIT_DONE;
    default:
      return exportInputs(options);
  }
}
