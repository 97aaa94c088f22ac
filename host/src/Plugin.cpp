/*
 * Gives the plug-in interfaces their common behaviour: it keeps parameter descriptions in the
 * order they are added, cuts version numbers at their first point and hands an export module the
 * graph, progress and data set of its context. The version parts are cut anew from release() and
 * velmoraRelease() at each call.
 */
#include <vlm/ExportModule.h>
#include <vlm/Plugin.h>
#include <vlm/PluginContext.h>
#include <vlm/WithParameter.h>

namespace vlm {

namespace {

// Of "2.10.3" this gives "2" and afterPoint "10.3"; without a point this returns the whole text
// and afterPoint an empty one.
std::string beforePoint(const std::string& release) { return release.substr(0, release.find('.')); }

std::string afterPoint(const std::string& release) {
  size_t point = release.find('.');
  return point == std::string::npos ? std::string() : release.substr(point + 1);
}

}  // namespace

WithParameter::~WithParameter() = default;

void WithParameter::addParameter(const std::string& name, const std::string& typeName,
                                 const std::string& help, const std::string& defaultValue,
                                 ParameterDirection direction, bool mandatory) {
  _parameters.push_back(ParameterDescription{name, typeName, help, defaultValue, direction, mandatory});
}

// addParameter accepts a name twice; the first one added is found here.
const ParameterDescription* WithParameter::getParameter(const std::string& name) const {
  for (const ParameterDescription& p : _parameters)
    if (p.name == name) return &p;
  return nullptr;
}

Plugin::~Plugin() = default;
std::string Plugin::major() const { return beforePoint(release()); }
std::string Plugin::minor() const { return afterPoint(release()); }
std::string Plugin::velmoraMajor() const { return beforePoint(velmoraRelease()); }
std::string Plugin::velmoraMinor() const { return afterPoint(velmoraRelease()); }
int Plugin::id() const { return 0; }

FactoryInterface::~FactoryInterface() = default;

PluginContext::~PluginContext() = default;
AlgorithmContext::~AlgorithmContext() = default;

// A null context, or one that is no AlgorithmContext, fails the cast, and the three members are
// then not assigned here.
ExportModule::ExportModule(PluginContext* context) {
  if (auto* algorithm = dynamic_cast<AlgorithmContext*>(context)) {
    graph = algorithm->graph;
    pluginProgress = algorithm->pluginProgress;
    dataSet = algorithm->dataSet;
  }
}

ExportModule::~ExportModule() = default;

std::string ExportModule::icon() const { return ":/velmora/gui/icons/32/plugin_import_export.png"; }

}  // namespace vlm
