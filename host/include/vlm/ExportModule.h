#ifndef VLM_EXPORTMODULE_H
#define VLM_EXPORTMODULE_H

#include <iosfwd>
#include <string>

#include <vlm/Categories.h>
#include <vlm/Export.h>
#include <vlm/Plugin.h>
#include <vlm/PluginContext.h>

namespace vlm {

class DataSet;
class Graph;
class PluginProgress;

/// A plug-in that writes a graph to a byte stream.
class VLM_CORE_API ExportModule : public Plugin {
public:
  /// Takes the graph, data set and progress reporter from an algorithm
  /// context; any other context, or none, leaves all three null.
  explicit ExportModule(PluginContext* context);
  ~ExportModule() override;

  std::string icon() const override;
  std::string category() const override { return EXPORT_CATEGORY; }

  virtual std::string fileExtension() const = 0;
  virtual bool exportGraph(std::ostream& os) = 0;

protected:
  Graph* graph = nullptr;
  PluginProgress* pluginProgress = nullptr;
  DataSet* dataSet = nullptr;
};

}  // namespace vlm

#endif
