/*
 * Sends a job's warnings, failure and progress as job_channel records over a pipe. The module
 * reports to a PluginProgress either way; when progress is not shown it is a plain one, which
 * sends nothing.
 */
#include "ProcessReports.h"

#include "JobChannel.h"

// Sends the module's reports at the pace of a display.
class ProcessReports::SentProgress : public vlm::PluginProgress {
public:
  explicit SentProgress(int fd) : _fd(fd) {}

  vlm::ProgressState progress(int step, int max_step) override {
    const vlm::ProgressState state = vlm::PluginProgress::progress(step, max_step);
    if (_pacing.due(step, max_step, _comment_changed)) {
      // Cleared only when a record goes out, so a new comment that comes between two due reports
      // still counts at the next step.
      _comment_changed = false;
      job_channel::writeAll(_fd, job_channel::encodedProgress(getComment(), step, max_step));
    }
    return state;
  }

  void setComment(const std::string& comment) override {
    // A module may set the same comment at each step; that must not count as a change.
    if (comment == getComment()) return;
    vlm::PluginProgress::setComment(comment);
    _comment_changed = true;
  }

private:
  int _fd;
  ProgressPacing _pacing;
  bool _comment_changed = false;
};

ProcessReports::ProcessReports(int fd, bool progress_shown)
    : _fd(fd),
      _progress(progress_shown ? std::make_unique<SentProgress>(fd) : std::make_unique<vlm::PluginProgress>()) {}

void ProcessReports::warn(const Warning& warning) { job_channel::writeAll(_fd, job_channel::encoded(warning)); }

void ProcessReports::fail(const Failure& failure) { job_channel::writeAll(_fd, job_channel::encoded(failure)); }
