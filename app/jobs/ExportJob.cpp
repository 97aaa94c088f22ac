#include "ExportJob.h"

#include <memory>
#include <utility>
#include <vector>

#include <vlm/DataSet.h>
#include <vlm/ExportModule.h>
#include <vlm/Graph.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "command/Application.h"
#include "command/CommandLine.h"
#include "modules/ExportParameters.h"
#include "JobReports.h"
#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"
#include "layout/DrawingLayout.h"
#include "output/OutputChoice.h"

namespace {

const char* const program_name = "velmora-export";

// The stream's failure with its cause comes first: the module only sees
// that its stream failed.
std::string exportFailure(const Output& output, const vlm::PluginProgress& progress) {
  const std::string written = output.streamProblem();
  if (!written.empty()) return written;
  const std::string& reason = progress.getError();
  return "the export failed: " + (reason.empty() ? "the module gave no reason" : reason);
}

}  // namespace

ExportJob::ExportJob(const Options& options, PlannedExport planned, bool name_input)
    : _options(options), _planned(std::move(planned)), _name_input(name_input) {}

int ExportJob::run(JobReports& reports) const {
  DrawingReader reader;
  std::vector<ParameterChoice> choices;
  std::string problem;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(_planned.to.module);
  if (!information || !chooseParameters(*information, _options.params, reader, choices, problem))
    return complain(reports, EXIT_BAD_INPUT, problem);

  FitOptions fit;
  fit.automatic = _options.scale == 0;
  fit.factor = _options.scale;
  reader.setFit(fit);
  // The display shows the layout, if the drawing gets one, then the export.
  DrawingLayout layout(_options.layout, reports.progress());
  reader.setStepBeforeFit([&layout, &reports](DrawingViews& views, std::vector<std::string>& warnings) {
    layout.apply(views, warnings);
    reports.layoutEnded();
  });
  vlm::Graph graph;
  if (int status = readInput(reports, reader, graph)) return status;
  vlm::DataSet ds;
  if (!fillDataSet(choices, graph, ds, problem)) return complain(reports, EXIT_BAD_INPUT, problem);
  return exportGraph(reports, graph, ds);
}

int ExportJob::readInput(JobReports& reports, DrawingReader& reader, vlm::Graph& graph) const {
  const std::string name = inputName(_planned.input);
  std::string problem;
  const std::unique_ptr<ByteSource> input = openDrawing(_planned.input, problem);
  if (!input) {
    reports.say(std::string(program_name) + ": " + name + ": cannot be read: " + problem);
    return EXIT_BAD_INPUT;
  }
  const bool read = reader.read(*input, graph);
  for (const std::string& warning : reader.warnings()) reports.say(name + ": warning: " + warning);
  if (read) return EXIT_DONE;
  const InputError& error = reader.error();
  reports.say(name + ":" + std::to_string(error.position.line) + ":" + std::to_string(error.position.column) + ": " +
              error.message);
  return EXIT_BAD_INPUT;
}

int ExportJob::exportGraph(JobReports& reports, vlm::Graph& graph, vlm::DataSet& ds) const {
  const std::string& module_name = _planned.to.module;
  vlm::PluginProgress& progress = reports.progress();
  vlm::AlgorithmContext context(&graph, &ds, &progress);
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(module_name, &context));
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  if (!exporter)
    return complain(reports, EXIT_EXPORT_FAILED, "the module \"" + module_name + "\" made no export object");

  std::string problem;
  const std::unique_ptr<Output> output = outputFor(_planned.to.output, _planned.to.compressed);
  if (!output->open(problem)) return complain(reports, EXIT_EXPORT_FAILED, problem);
  const bool exported = exporter->exportGraph(output->stream());
  reports.exportEnded();
  if (!exported) return complain(reports, EXIT_EXPORT_FAILED, exportFailure(*output, progress));
  if (!output->commit(problem)) return complain(reports, EXIT_EXPORT_FAILED, problem);
  return EXIT_DONE;
}

// Among several inputs, the program's messages name the input they are about.
int ExportJob::complain(JobReports& reports, int status, const std::string& message) const {
  const std::string about = _name_input ? inputName(_planned.input) + ": " : std::string();
  reports.say(std::string(program_name) + ": " + about + message);
  return status;
}
