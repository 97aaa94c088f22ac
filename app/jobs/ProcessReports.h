#ifndef PROCESSREPORTS_H
#define PROCESSREPORTS_H

#include <memory>

#include <vlm/PluginProgress.h>

#include "JobReports.h"
#include "display/ProgressPacing.h"

struct Failure;

/// The reports of a job running in a process of its own, sent over the
/// pipe fd to the program that shows them: every warning, the failure, and
/// the module's progress, as often as a display redraws, when it is shown
/// at all.
class ProcessReports : public JobReports {
public:
  ProcessReports(int fd, bool progress_shown);

  vlm::PluginProgress& progress() override { return *_progress; }
  void warn(const Warning& warning) override;
  /// The failure the job ended with.
  void fail(const Failure& failure);

private:
  class SentProgress;

  int _fd;
  std::unique_ptr<vlm::PluginProgress> _progress;
};

#endif
