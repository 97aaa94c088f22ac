/*
 * Exports a Python graph in two steps, build and then run, which share the module name, host graph
 * and data set kept in the members. The first needs the GIL: it loads the plug-ins, settles the
 * parameters, reads the graph through the first graph kind that matches, then fills the data set.
 * The second hands these to the module and turns a failure into a Python exception, so build must
 * have ended without throwing.
 */
#include "DocumentExport.h"

#include <cerrno>
#include <iterator>

#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "ExportErrors.h"
#include "failures/Failure.h"
#include "jobs/GraphExport.h"
#include "modules/ModuleInfo.h"
#include "ModulePlugins.h"
#include "ObjectGraphReader.h"
#include "GraphToolGraph.h"
#include "IgraphGraph.h"
#include "NetworkxGraph.h"
#include "PlainGraph.h"
#include "input/DrawingReader.h"

namespace py = pybind11;

namespace {

// The module that writes the documents the functions are named for.
const char* const document_extension = "svg";

bool isPlainData(py::handle graph) { return PyDict_Check(graph.ptr()); }

// Each kind of graph the module takes, told in this order.
struct GraphKind {
  const char* name;
  bool (*is)(py::handle graph);
  ObjectGraph (*read)(py::handle graph, py::handle pos);
};

const GraphKind graph_kinds[] = {
    {"a networkx graph", NetworkxGraph::isNetworkx, NetworkxGraph::fromNetworkx},
    {"an igraph Graph", IgraphGraph::isIgraph, IgraphGraph::fromIgraph},
    {"a graph-tool Graph", GraphToolGraph::isGraphTool, GraphToolGraph::fromGraphTool},
    {"a dict of plain data", isPlainData, PlainGraph::fromPlainData},
};

ObjectGraph objectGraphOf(py::handle graph, py::handle pos) {
  std::string names;
  for (const GraphKind& kind : graph_kinds) {
    if (kind.is(graph)) return kind.read(graph, pos);
    // The separator goes by place: nothing before the first kind, " or " before the last, a comma
    // otherwise, which gives "a networkx graph, an igraph Graph, a graph-tool Graph or a dict of
    // plain data".
    names += std::string(names.empty() ? "" : &kind == &graph_kinds[std::size(graph_kinds) - 1] ? " or " : ", ") +
             kind.name;
  }
  throw py::type_error("expected " + names + ", not " + std::string(Py_TYPE(graph.ptr())->tp_name));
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
  Failure failure;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(_module);
  if (!chooseParameters(*information, _options.params, reader, choices, failure))
    throw py::value_error(failure.message);
  {
    // Its columns hold Python objects: it ends while the GIL is held.
    ObjectGraph objects = objectGraphOf(graph, pos);
    const bool built = reader.build(_graph, [&objects](GraphBuilder& builder, InputError& error) {
      return ObjectGraphReader(objects, builder).read(error);
    });
    if (!built) {
      // A Python exception raised while reading is still pending and goes out as it is; only
      // without one does the reader's own error decide between MemoryError and ValueError.
      if (PyErr_Occurred()) throw py::error_already_set();
      if (reader.outOfMemory()) ExportErrors::throwMemoryError(reader.error().message);
      throw py::value_error(reader.error().message);
    }
  }
  ExportErrors::warn(reader.warnings());
  if (!fillDataSet(choices, _graph, _data_set, failure)) throw py::value_error(failure.message);
}

void DocumentExport::run(Output& output, const py::object& path) {
  Failure failure;
  bool exported = false;
  {
    // The GIL is given up before the mutex is taken, so a thread waiting for another export does
    // not hold up Python. Leaving the block frees the mutex first, then takes the GIL back; the
    // exceptions below need it.
    py::gil_scoped_release released;
    const std::lock_guard<std::mutex> hold(lock());
    vlm::PluginProgress progress;
    exported = exportGraph(_module, _graph, _data_set, progress, output, failure);
  }
  if (exported) return;
  // Tested before the kind, so an output failure with ENOMEM becomes a MemoryError, not an
  // OSError.
  if (failure.error_number == ENOMEM) ExportErrors::throwMemoryError(failure.message);
  if (failure.kind == Failure::Kind::Output) ExportErrors::throwOsError(failure.error_number, failure.message, path);
  throw std::runtime_error(failure.message);
}
