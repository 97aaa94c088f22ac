#ifndef SVGEXPORTPLUGIN_H
#define SVGEXPORTPLUGIN_H

#include <ostream>
#include <string>

#include <vlm/ExportModule.h>
#include <vlm/Plugin.h>

/// The "Export SVG" module: writes the drawing of a graph as an SVG 1.1 document.
class ExportMultiple_svg : public vlm::ExportModule {
public:
  explicit ExportMultiple_svg(vlm::PluginContext* context);
  ~ExportMultiple_svg() override;

  std::string name() const override;
  std::string group() const override;
  std::string author() const override;
  std::string date() const override;
  std::string info() const override;
  std::string release() const override;
  std::string velmoraRelease() const override;
  std::string fileExtension() const override;

  /// Writes the whole document to os. False, writing nothing, without a graph
  /// or when a view property has the wrong class; false when os fails.
  bool exportGraph(std::ostream& os) override;
};

/// Makes ExportMultiple_svg objects; its one instance registers itself at load.
class ExportMultiple_svgFactory : public vlm::FactoryInterface {
public:
  ExportMultiple_svgFactory();
  vlm::Plugin* createPluginObject(vlm::PluginContext* context) override;
};

#endif
