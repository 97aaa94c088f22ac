#include "DocumentExport.h"

#include <memory>

#include <vlm/ExportModule.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "ExportErrors.h"
#include "modules/ModuleInfo.h"
#include "ModulePlugins.h"
#include "ObjectGraphReader.h"
#include "IgraphGraph.h"
#include "NetworkxGraph.h"
#include "PlainGraph.h"
#include "input/DrawingReader.h"
#include "output/Output.h"

namespace py = pybind11;

namespace {

// The module that writes the documents the functions are named for.
const char* const document_extension = "svg";

ObjectGraph objectGraphOf(py::handle graph, py::handle pos) {
  if (IgraphGraph::isIgraph(graph)) return IgraphGraph::fromIgraph(graph, pos);
  if (NetworkxGraph::isNetworkx(graph)) return NetworkxGraph::fromNetworkx(graph, pos);
  if (PyDict_Check(graph.ptr())) return PlainGraph::fromPlainData(graph, pos);
  throw py::type_error("expected a networkx graph, an igraph Graph or a dict of plain data, not " +
                       std::string(Py_TYPE(graph.ptr())->tp_name));
}

}  // namespace

DocumentExport::DocumentExport(Options options) : _options(std::move(options)) {}

std::mutex& DocumentExport::lock() {
  static std::mutex exports;
  return exports;
}

void DocumentExport::build(py::handle graph, py::handle pos) {
  const std::string folder = ModulePlugins::folder();
  ExportErrors::warn(ModulePlugins::load(folder));
  _module = exportModuleFor(document_extension);
  if (_module.empty())
    throw std::runtime_error("no export module writes ." + std::string(document_extension) +
                             " files: the plug-in folder " + folder + " holds none that loads");
  DrawingReader reader;
  reader.setFit(_options.fit);
  std::vector<ParameterChoice> choices;
  std::string problem;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(_module);
  if (!chooseParameters(*information, _options.params, reader, choices, problem)) throw py::value_error(problem);
  {
    // Its columns hold Python objects: it ends while the GIL is held.
    ObjectGraph objects = objectGraphOf(graph, pos);
    const bool built = reader.build(_graph, [&objects](GraphBuilder& builder, InputError& error) {
      return ObjectGraphReader(objects, builder).read(error);
    });
    if (!built) {
      if (PyErr_Occurred()) throw py::error_already_set();
      throw py::value_error(reader.error().message);
    }
  }
  ExportErrors::warn(reader.warnings());
  if (!fillDataSet(choices, _graph, _data_set, problem)) throw py::value_error(problem);
}

void DocumentExport::run(Output& output, const py::object& path) {
  std::string problem;
  bool write_failed = false;
  {
    py::gil_scoped_release released;
    const std::lock_guard<std::mutex> hold(lock());
    vlm::PluginProgress progress;
    vlm::AlgorithmContext context(&_graph, &_data_set, &progress);
    std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(_module, &context));
    auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
    if (!exporter) {
      problem = "the module \"" + _module + "\" made no export object";
    } else if (!output.open(problem)) {
      write_failed = true;
    } else if (!exporter->exportGraph(output.stream())) {
      // The stream's failure with its cause first: the module only sees that its stream failed.
      problem = output.streamProblem();
      write_failed = !problem.empty();
      if (!write_failed)
        problem = "the export failed: " +
                  (progress.getError().empty() ? std::string("the module gave no reason") : progress.getError());
    } else if (!output.commit(problem)) {
      write_failed = true;
    }
  }
  if (write_failed) ExportErrors::throwOsError(problem, path);
  if (!problem.empty()) throw std::runtime_error(problem);
}
