#ifndef DOCUMENTEXPORT_H
#define DOCUMENTEXPORT_H

#include <pybind11/pybind11.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>

#include "modules/ExportParameters.h"
#include "input/drawing/DrawingFit.h"

class Output;

/// One export of a Python graph, as the program exports a file: the host
/// graph built by the readers' units and fitted as a file's drawing is, the
/// data set from the parameters, the module the program loads, the output
/// layer's places.
class DocumentExport {
public:
  struct Options {
    FitOptions fit;
    /// As --param gives them: a key and a value each, in order.
    std::vector<std::pair<std::string, std::string>> params;
  };

  explicit DocumentExport(Options options);

  /// Builds the host graph of a networkx graph, an igraph graph or a
  /// mapping of plain data; needs the GIL. Throws ValueError for a bad
  /// value or parameter, TypeError for what is no graph, MemoryError when
  /// memory runs out.
  void build(pybind11::handle graph, pybind11::handle pos);

  /// Runs the module into the output with the GIL released, through the
  /// routine the program's jobs export by; throws OSError (naming path)
  /// when writing fails, RuntimeError when the module fails, MemoryError
  /// when memory runs out.
  void run(Output& output, const pybind11::object& path);

  /// Held by every export of the process, which has one temporary file at a time.
  static std::mutex& lock();

private:
  Options _options;
  std::string _module;
  vlm::Graph _graph;
  vlm::DataSet _data_set;
};

#endif
