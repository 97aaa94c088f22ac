#ifndef EXPORTPROCESSES_H
#define EXPORTPROCESSES_H

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "ExportJob.h"

class FilesDisplay;
class RunReports;

/// Runs the jobs of a run of several inputs, up to a number at once, each
/// in a process of its own forked from this one: a job's memory is its
/// own and ends with it, and nothing of a job is shared with another. The
/// jobs' warnings, failures and progress come back over pipes as records,
/// to be handed on here in the order they come. A job's process ends with
/// this one.
class ExportProcesses {
public:
  /// `display` shows the progress of the jobs; nullptr shows none. The
  /// warnings and failures, the jobs' and those of their processes, go to reports.
  ExportProcesses(std::vector<ExportJob> jobs, int at_once, FilesDisplay* display, RunReports& reports);
  ~ExportProcesses();

  /// Runs every job; the worst of their statuses: 1 when any export or
  /// write failed, else 2 when any input was refused, else 0.
  int run();

private:
  struct Child {
    size_t job;
    pid_t pid;
    int fd;
    std::string received;
  };

  bool start(size_t job);
  [[noreturn]] void runInChild(size_t job, int fd) const;
  void waitForReports();
  void takeReports(Child& child);
  void end(Child& child);
  void fail(size_t job, const std::string& message, int error_number = 0);
  void record(int status);

  std::vector<ExportJob> _jobs;
  size_t _at_once;
  FilesDisplay* _display;
  RunReports& _reports;
  std::vector<Child> _running;
  pid_t _parent;
  int _status = 0;
};

/// How many processors this program may run on.
int processorCount();

#endif
