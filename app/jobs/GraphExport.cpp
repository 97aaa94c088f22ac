/*
 * Runs an export module on a graph and turns the ways it can go wrong into a false result with a
 * filled Failure. exportGraph is the outer guard, for exceptions and exhausted memory; runModule
 * does the work inside it, and exportFailed picks the cause when the module returns false.
 */
#include "GraphExport.h"

#include <cerrno>
#include <exception>
#include <memory>

#include <vlm/ExportModule.h>
#include <vlm/Graph.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "failures/Failure.h"
#include "failures/OutOfMemory.h"
#include "output/Output.h"

namespace {

// The result is false whatever the arguments, so a caller can record the failure and leave in one
// return statement.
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

bool runModule(const std::string& module, vlm::Graph& graph, vlm::DataSet& ds, vlm::PluginProgress& progress,
               Output& output, Failure& failure) {
  vlm::AlgorithmContext context(&graph, &ds, &progress);
  // Declared after the context it is made with, so the plug-in object is destroyed first.
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(module, &context));
  // The cast gives null both when no object was made and when the plug-in is of another kind, so
  // one check covers both.
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  if (!exporter) return failed(failure, Failure::Kind::Export, "the module \"" + module + "\" made no export object");
  std::string problem;
  if (!output.open(problem)) return failed(failure, Failure::Kind::Output, problem, output.errorNumber());
  if (!exporter->exportGraph(output.stream())) return exportFailed(output, progress, failure);
  // Reached only when the module reports success; after a failed export the output is left
  // uncommitted.
  if (!output.commit(problem)) return failed(failure, Failure::Kind::Output, problem, output.errorNumber());
  return true;
}

}  // namespace

bool exportGraph(const std::string& module, vlm::Graph& graph, vlm::DataSet& ds, vlm::PluginProgress& progress,
                 Output& output, Failure& failure) {
  bool exported = false;
  try {
    // A true result means memory sufficed, not that the export succeeded: that is in exported. On
    // false, control goes on to the message at the end.
    if (out_of_memory::within([&] { exported = runModule(module, graph, ds, progress, output, failure); }))
      return exported;
  } catch (const std::exception& thrown) {
    // The module is another's code: what it throws is its failure.
    return failed(failure, Failure::Kind::Export, std::string("the export failed: ") + thrown.what());
  }
  // The module's object, and what it held of the document, are given back by now.
  const std::string graph_size = out_of_memory::elements(graph.numberOfNodes(), graph.numberOfEdges());
  return failed(failure, Failure::Kind::Export, out_of_memory::message("exporting", graph_size), ENOMEM);
}
