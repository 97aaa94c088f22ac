#ifndef RUNREPORTS_H
#define RUNREPORTS_H

struct Failure;
struct Warning;

/// Where the warnings and failures of the jobs of a run go, as values,
/// in the order they come; each names the input of its job.
class RunReports {
public:
  virtual ~RunReports() = default;
  virtual void warn(const Warning& warning) = 0;
  virtual void fail(const Failure& failure) = 0;
};

#endif
