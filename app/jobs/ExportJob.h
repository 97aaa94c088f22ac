#ifndef EXPORTJOB_H
#define EXPORTJOB_H

#include <string>

#include "plan/ExportPlan.h"

struct Options;
class DrawingReader;
class JobReports;

namespace vlm {
class DataSet;
class Graph;
}  // namespace vlm

/// One input exported to its destination: read into a graph of its own,
/// exported by a plug-in object of its own, written. Nothing of it is
/// shared with another job, so jobs may run side by side.
class ExportJob {
public:
  /// `name_input`: failures name the input, as they must among several.
  ExportJob(const Options& options, PlannedExport planned, bool name_input);

  /// Runs the job, telling reports how it goes; the exit status.
  int run(JobReports& reports) const;

  const PlannedExport& planned() const { return _planned; }

private:
  int readInput(JobReports& reports, DrawingReader& reader, vlm::Graph& graph) const;
  int exportGraph(JobReports& reports, vlm::Graph& graph, vlm::DataSet& ds) const;
  int complain(JobReports& reports, int status, const std::string& message) const;

  const Options& _options;
  PlannedExport _planned;
  bool _name_input;
};

#endif
