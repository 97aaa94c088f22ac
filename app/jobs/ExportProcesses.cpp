#include "ExportProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "JobChannel.h"
#include "ProcessReports.h"
#include "RunReports.h"
#include "display/FilesDisplay.h"
#include "failures/ProgramMessages.h"
#include "strings/SystemCause.h"

using job_channel::Record;

namespace {

// How long a display waits for reports before it redraws; without one,
// the program waits as long as it takes.
constexpr int redraw_wait_ms = 200;

void closeAll(const std::vector<int>& fds) {
  for (int fd : fds) close(fd);
}

}  // namespace

int processorCount() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? int(online) : 1;
}

ExportProcesses::ExportProcesses(std::vector<ExportJob> jobs, int at_once, FilesDisplay* display,
                                 RunReports& reports)
    : _jobs(std::move(jobs)),
      _at_once(size_t(std::max(at_once, 1))),
      _display(display),
      _reports(reports),
      _parent(getpid()) {}

ExportProcesses::~ExportProcesses() {
  for (Child& child : _running) close(child.fd);
}

int ExportProcesses::run() {
  // A SIGCHLD ignored by whoever started the program would reap the jobs
  // before their statuses are read.
  signal(SIGCHLD, SIG_DFL);
  size_t next = 0;
  while (next < _jobs.size() || !_running.empty()) {
    while (next < _jobs.size() && _running.size() < _at_once) {
      if (!start(next)) {
        // No process to be had now: wait for one to end, or give the job up.
        if (!_running.empty()) break;
        const int error = errno;
        fail(next, "cannot start a process for it: " + systemCause(error), error);
      }
      ++next;
    }
    if (!_running.empty()) waitForReports();
  }
  if (_display) _display->finish();
  return _status;
}

bool ExportProcesses::start(size_t job) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(ends[0]);
    close(ends[1]);
    errno = error;
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    runInChild(job, ends[1]);
  }
  close(ends[1]);
  _running.push_back(Child{job, pid, ends[0], std::string()});
  if (_display) _display->started(job, program_messages::inputName(_jobs[job].planned().input));
  return true;
}

void ExportProcesses::runInChild(size_t job, int fd) const {
  // Dies with the program, which its signals may have ended; TERM lets it
  // remove its temporary file first.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != _parent) _exit(EXIT_EXPORT_FAILED);
  std::vector<int> others;
  for (const Child& child : _running) others.push_back(child.fd);
  closeAll(others);
  int status = EXIT_DONE;
  {
    ProcessReports reports(fd, _display != nullptr);
    Failure failure;
    if (!_jobs[job].run(reports, failure)) {
      reports.fail(failure);
      status = failure.status();
    }
  }
  close(fd);
  std::exit(status);
}

void ExportProcesses::waitForReports() {
  std::vector<pollfd> watched;
  for (const Child& child : _running) watched.push_back(pollfd{child.fd, POLLIN, 0});
  const int ready = poll(watched.data(), watched.size(), _display ? redraw_wait_ms : -1);
  if (ready < 0 && errno != EINTR) {
    // A poll that fails for good (a limit of open files lowered below the
    // pipes watched) would be asked again without end: a read waits on one
    // job's pipe without it, while the others' reports wait in theirs.
    takeReports(_running.back());
  } else {
    // From the last, so that ending a child leaves the indices before it.
    for (size_t i = watched.size(); i-- > 0;)
      if (watched[i].revents != 0) takeReports(_running[i]);
  }
  if (_display) _display->redrawIfDue();
}

void ExportProcesses::takeReports(Child& child) {
  char buffer[1 << 14];
  const ssize_t got = read(child.fd, buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return;
  if (got > 0) {
    child.received.append(buffer, size_t(got));
    Record record;
    while (job_channel::takeRecord(child.received, record)) {
      if (record.kind == Record::Kind::Warning)
        _reports.warn(record.warning);
      else if (record.kind == Record::Kind::Failure)
        _reports.fail(record.failure);
      else if (_display)
        _display->progressed(child.job, record.comment, record.step, record.max_step);
    }
    return;
  }
  end(child);
}

// The job's process has closed its pipe: it has ended, or is ending.
void ExportProcesses::end(Child& child) {
  close(child.fd);
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    record(WEXITSTATUS(status));
  } else {
    const std::string cause = signalCause(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    fail(child.job, "the export was ended by a signal (" + cause + ")");
  }
  if (_display) _display->finished(child.job);
  const size_t at = size_t(&child - _running.data());
  _running.erase(_running.begin() + std::ptrdiff_t(at));
}

// A failure of the job's process rather than of the job.
void ExportProcesses::fail(size_t job, const std::string& message, int error_number) {
  Failure failure(Failure::Kind::Export, message, error_number);
  failure.input = _jobs[job].planned().input;
  record(failure.status());
  _reports.fail(failure);
}

void ExportProcesses::record(int status) { _status = worseStatus(_status, status); }
