#include "GraphExport.h"

#include <memory>

#include <vlm/ExportModule.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "failures/Failure.h"
#include "output/Output.h"

namespace {

bool failed(Failure& failure, Failure::Kind kind, const std::string& message, int error_number = 0) {
  failure = Failure(kind, message, error_number);
  return false;
}

bool exportFailed(const Output& output, const vlm::PluginProgress& progress, Failure& failure) {
  const std::string written = output.streamProblem();
  if (!written.empty()) return failed(failure, Failure::Kind::Output, written, output.errorNumber());
  const std::string& reason = progress.getError();
  return failed(failure, Failure::Kind::Export,
                "the export failed: " + (reason.empty() ? "the module gave no reason" : reason));
}

}  // namespace

bool exportGraph(const std::string& module, vlm::Graph& graph, vlm::DataSet& ds, vlm::PluginProgress& progress,
                 Output& output, Failure& failure) {
  vlm::AlgorithmContext context(&graph, &ds, &progress);
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(module, &context));
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  if (!exporter) return failed(failure, Failure::Kind::Export, "the module \"" + module + "\" made no export object");
  std::string problem;
  if (!output.open(problem)) return failed(failure, Failure::Kind::Output, problem, output.errorNumber());
  if (!exporter->exportGraph(output.stream())) return exportFailed(output, progress, failure);
  if (!output.commit(problem)) return failed(failure, Failure::Kind::Output, problem, output.errorNumber());
  return true;
}
