#ifndef EXPORTJOB_H
#define EXPORTJOB_H

#include "plan/ExportPlan.h"

struct Failure;
struct Options;
class DrawingReader;
class JobReports;

namespace vlm {
class Graph;
}  // namespace vlm

/// One input exported to its destination: read into a graph of its own,
/// exported by a plug-in object of its own, written. Nothing of it is
/// shared with another job, so jobs may run side by side.
class ExportJob {
public:
  ExportJob(const Options& options, PlannedExport planned);

  /// Runs the job, telling reports how it goes; false with the failure,
  /// which names the job's input. No exception leaves it: memory that runs
  /// out is a failure with ENOMEM, of the input while it is read, of the
  /// export otherwise.
  bool run(JobReports& reports, Failure& failure) const;

  const PlannedExport& planned() const { return _planned; }

private:
  bool exported(JobReports& reports, Failure& failure) const;
  bool readInput(JobReports& reports, DrawingReader& reader, vlm::Graph& graph, Failure& failure) const;

  const Options& _options;
  PlannedExport _planned;
};

#endif
