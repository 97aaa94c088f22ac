/*
 * Carries out what the arguments ask for: it parses them, loads the plug-ins, then lists or
 * describes modules or plans and runs exports. There are two entries to these steps. One serves
 * the terminal, printing messages to standard error and returning an exit status; the other serves
 * a host program, handing warnings and the failure to the caller's objects. Both load the plug-ins
 * before planning, and both plan before a job starts.
 */
#include "Application.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "CommandLine.h"
#include "display/FilesDisplay.h"
#include "display/FilesReports.h"
#include "display/TerminalReports.h"
#include "failures/ProgramMessages.h"
#include "jobs/ExportJob.h"
#include "jobs/ExportProcesses.h"
#include "modules/ModuleInfo.h"
#include "modules/PluginLoading.h"
#include "plan/ExportPlan.h"

using program_messages::program_name;

namespace {

// What a terminal whose size cannot be told is taken to be.
constexpr int usual_columns = 80, usual_rows = 24;

// The newline is joined to the text first, so the line reaches the unbuffered std::cerr in one
// insertion.
void say(const std::string& line) { std::cerr << line + '\n'; }

// Prints the failure and returns its status, so that callers can report and leave in one
// statement.
int complain(const Failure& failure) {
  say(program_messages::failureText(failure, false));
  return failure.status();
}

// The plug-ins of the folder the options name, or of the program's own;
// what goes wrong is passed over with a warning.
std::vector<Warning> loadOptionPlugins(const Options& options) {
  std::vector<std::string> problems;
  loadPlugins(options.plugin_dir.empty() ? defaultPluginDir() : options.plugin_dir, problems);
  std::vector<Warning> warnings;
  for (std::string& problem : problems) warnings.push_back(Warning{std::string(), std::move(problem)});
  return warnings;
}

// Tests standard error, where the progress is drawn; standard output may be redirected without
// losing the display.
bool progressShown(const Options& options) { return !options.quiet && isatty(STDERR_FILENO); }

std::unique_ptr<FilesDisplay> filesDisplay(const Options& options, size_t total) {
  if (!progressShown(options)) return nullptr;
  winsize size{};
  // The call can succeed and still report zero columns or rows, so both are checked before use.
  const bool known = ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  return std::make_unique<FilesDisplay>(std::cerr, total, known ? size.ws_col : usual_columns,
                                        known ? size.ws_row : usual_rows);
}

// One input is exported here; several, each in a process of its own.
int exportInputs(const Options& options) {
  std::vector<PlannedExport> plan;
  Failure failure;
  // All inputs are planned before the first one is exported; a failure here ends the run with no
  // job started.
  if (!planExports(options, plan, failure)) return complain(failure);
  if (plan.size() == 1) {
    TerminalReports reports(std::cerr, progressShown(options));
    if (ExportJob(options, plan.front()).run(reports, failure)) return EXIT_DONE;
    reports.fail(failure);
    return failure.status();
  }
  std::vector<ExportJob> jobs;
  for (const PlannedExport& planned : plan) jobs.emplace_back(options, planned);
  // No more processes than jobs: --jobs 8 with 3 inputs gives 3. Without --jobs the number of
  // processors is the limit.
  const int at_once = std::min(options.jobs > 0 ? options.jobs : processorCount(), int(jobs.size()));
  // May be null, when no progress is shown. It is declared before its two users, which hold only
  // its raw pointer, and so is destroyed after them.
  const std::unique_ptr<FilesDisplay> display = filesDisplay(options, jobs.size());
  FilesReports reports(std::cerr, display.get());
  return ExportProcesses(std::move(jobs), at_once, display.get(), reports).run();
}

}  // namespace

int runApplication(const std::vector<std::string>& arguments) {
  Options options;
  Failure failure;
  if (!parseCommandLine(arguments, options, failure)) return complain(failure);
  // Help and version are answered before the plug-ins are loaded, so they print no plug-in
  // warnings.
  if (options.action == Options::Action::Help) {
    std::cout << usageText();
    return EXIT_DONE;
  }
  if (options.action == Options::Action::Version) {
    std::cout << program_name << ' ' << VLM_APP_VERSION << '\n';
    return EXIT_DONE;
  }

  for (const Warning& warning : loadOptionPlugins(options)) say(program_messages::warningText(warning));

  switch (options.action) {
    case Options::Action::List:
      listModules(std::cout);
      return EXIT_DONE;
    case Options::Action::Describe:
      if (!describeModule(options.described, std::cout))
        return complain(Failure(Failure::Kind::Export,
                                "no module is named \"" + options.described + "\"; --list shows the modules"));
      return EXIT_DONE;
    // Only Export arrives here, as Help and Version have returned above.
    default:
      return exportInputs(options);
  }
}

bool exportOneInput(const std::vector<std::string>& arguments, JobReports& reports, Failure& failure) {
  Options options;
  if (!parseCommandLine(arguments, options, failure)) return false;
  // Checked before the plug-ins are loaded, so that a refused call loads none.
  if (options.action != Options::Action::Export || options.inputs.size() != 1) {
    failure = Failure(Failure::Kind::Usage, "the arguments ask for other than the export of one input");
    return false;
  }
  for (const Warning& warning : loadOptionPlugins(options)) reports.warn(warning);
  std::vector<PlannedExport> plan;
  // The order of the operands matters: plan.front() is read only after planExports has succeeded.
  return planExports(options, plan, failure) && ExportJob(options, plan.front()).run(reports, failure);
}
