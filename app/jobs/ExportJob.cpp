/*
 * Carries one planned export from input to output. The module is looked up and its parameters are
 * chosen before the input is opened; then the drawing is read into a graph, the data set is filled
 * with that graph at hand, and both go to exportGraph with the chosen output. Each step returns
 * false with the failure filled in, and the first to do so ends the job. The options are held by
 * reference, so they must outlive the job.
 */
#include "ExportJob.h"

#include <cerrno>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/PluginLister.h>

#include "GraphExport.h"
#include "JobReports.h"
#include "command/CommandLine.h"
#include "failures/Failure.h"
#include "failures/OutOfMemory.h"
#include "failures/Warning.h"
#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"
#include "layout/DrawingLayout.h"
#include "modules/ExportParameters.h"
#include "output/OutputChoice.h"

ExportJob::ExportJob(const Options& options, PlannedExport planned) : _options(options), _planned(std::move(planned)) {}

bool ExportJob::run(JobReports& reports, Failure& failure) const {
  // Starts from a blank failure, because an empty input name is what tells further down that no
  // step has named a file of its own.
  failure = Failure();
  bool done = false;
  try {
    // The reading and the export say how far they came; this is for what is done around them.
    if (!out_of_memory::within([&] { done = exported(reports, failure); }))
      failure = Failure(Failure::Kind::Export, "out of memory while preparing the export", ENOMEM);
  } catch (const std::exception& thrown) {
    failure = Failure(Failure::Kind::Export, std::string("the export failed: ") + thrown.what());
  }
  if (done) return true;
  // A fault of the node table beside the input names that table.
  if (failure.input.empty()) failure.input = _planned.input;
  return false;
}

bool ExportJob::exported(JobReports& reports, Failure& failure) const {
  const std::string& module = _planned.to.module;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(module);
  if (!information) {
    failure = Failure(Failure::Kind::Export, "no export module is named \"" + module + "\"");
    return false;
  }
  DrawingReader reader;
  std::vector<ParameterChoice> choices;
  if (!chooseParameters(*information, _options.params, reader, choices, failure)) return false;

  FitOptions fit;
  // A scale of 0 asks for the automatic fit; another value, say 2, switches that off and is the
  // factor itself.
  fit.automatic = _options.scale == 0;
  fit.factor = _options.scale;
  reader.setFit(fit);
  // The display shows the layout, if the drawing gets one, then the export.
  DrawingLayout layout(_options.layout, reports.progress());
  // The step keeps layout and reports by reference, so layout must still be in scope when
  // readInput has the reader read.
  reader.setStepBeforeFit([&layout, &reports](DrawingViews& views, std::vector<std::string>& warnings) {
    layout.apply(views, warnings);
    reports.layoutEnded();
  });
  vlm::Graph graph;
  if (!readInput(reports, reader, graph, failure)) return false;
  vlm::DataSet ds;
  if (!fillDataSet(choices, graph, ds, failure)) return false;
  const std::unique_ptr<Output> output = outputFor(_planned.to.output, _planned.to.compressed);
  const bool done = exportGraph(module, graph, ds, reports.progress(), *output, failure);
  // Told for a failed export too, so that a display of the progress can end before the failure is
  // shown.
  reports.exportEnded();
  return done;
}

bool ExportJob::readInput(JobReports& reports, DrawingReader& reader, vlm::Graph& graph, Failure& failure) const {
  std::string problem;
  int error = 0;
  const std::unique_ptr<ByteSource> input = openDrawing(_planned.input, problem, error);
  if (!input) {
    failure = Failure(Failure::Kind::Input, "cannot be read: " + problem, error);
    return false;
  }
  reader.setFormatChoice({formatNamed(drawingFormats(), _options.from), _planned.input});
  // Declared outside the condition so that the node table stays open until the read has returned:
  // the reader is handed the source, not its ownership.
  std::unique_ptr<ByteSource> nodes;
  if (!_options.nodes.empty()) {
    nodes = openDrawing(_options.nodes, problem, error);
    if (!nodes) {
      failure = Failure(Failure::Kind::Input, "cannot be read: " + problem, error);
      failure.input = _options.nodes;
      return false;
    }
    reader.setNodeTable(*nodes, _options.nodes);
  }
  const bool read = reader.read(*input, graph);
  // Warnings are passed on before the result is looked at, so those of a failed reading are
  // reported as well.
  for (const std::string& warning : reader.warnings()) reports.warn(Warning{_planned.input, warning});
  if (read) return true;
  // A source that failed has its errno, memory that ran out ENOMEM; a fault
  // of the content has none, but its place.
  const bool in_nodes = !reader.error().file.empty();
  failure = Failure(Failure::Kind::Input, reader.error().message,
                    reader.outOfMemory() ? ENOMEM : (in_nodes ? nodes : input)->errorNumber());
  // A line of 0 stands for no known position, and the failure then carries no place.
  if (reader.error().position.line > 0) failure.place = reader.error().position;
  if (in_nodes) failure.input = reader.error().file;
  return false;
}
