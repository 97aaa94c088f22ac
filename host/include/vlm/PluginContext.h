#ifndef VLM_PLUGINCONTEXT_H
#define VLM_PLUGINCONTEXT_H

#include <vlm/Export.h>

namespace vlm {

class Graph;
class DataSet;
class PluginProgress;

/// What a host hands to a plug-in object it creates.
class VLM_CORE_API PluginContext {
public:
  virtual ~PluginContext();
};

/// The context of a plug-in that works on a graph: the graph, the chosen
/// parameter values and the progress reporter, all owned by the host.
class VLM_CORE_API AlgorithmContext : public PluginContext {
public:
  AlgorithmContext(Graph* g = nullptr, DataSet* ds = nullptr, PluginProgress* pp = nullptr)
      : graph(g), dataSet(ds), pluginProgress(pp) {}
  ~AlgorithmContext() override;

  Graph* graph;
  DataSet* dataSet;
  PluginProgress* pluginProgress;
};

}  // namespace vlm

#endif
