#ifndef TERMINALREPORTS_H
#define TERMINALREPORTS_H

#include <memory>
#include <ostream>
#include <string>

#include <vlm/PluginProgress.h>

#include "jobs/JobReports.h"

struct Failure;
class TerminalProgress;

/// The reports of the one job of a run, shown as they come: its warnings
/// and its failure as the program's messages on the stream, each line in
/// one write, and the module's progress as a bar on it when it is a
/// terminal's, unless the user asked for quiet.
class TerminalReports : public JobReports {
public:
  TerminalReports(std::ostream& os, bool progress_shown);
  ~TerminalReports() override;

  vlm::PluginProgress& progress() override;
  void layoutEnded() override;
  void exportEnded() override;
  void warn(const Warning& warning) override;
  /// The failure the job ended with.
  void fail(const Failure& failure);

private:
  void say(const std::string& line);

  std::ostream& _os;
  std::unique_ptr<TerminalProgress> _bar;
  vlm::PluginProgress _silent;
};

#endif
