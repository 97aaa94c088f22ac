#ifndef GRAPHEXPORT_H
#define GRAPHEXPORT_H

#include <string>

class Output;
struct Failure;

namespace vlm {
class DataSet;
class Graph;
class PluginProgress;
}  // namespace vlm

/// Exports a built graph, with its data set, by the module of that name
/// into output: the module's object made, the output opened, the export
/// run with its steps told to progress, the document committed. False with
/// the failure; a stream that failed gives its own, with its cause, before
/// the module's, which only sees that its stream failed. Memory that runs
/// out is the export's failure with ENOMEM, and what the module throws its
/// failure. The program's jobs and the Python module's exports all go
/// through here.
bool exportGraph(const std::string& module, vlm::Graph& graph, vlm::DataSet& ds, vlm::PluginProgress& progress,
                 Output& output, Failure& failure);

#endif
