/*
 * Registers an export plugin whose export fails each time, to try out how a caller copes with
 * that. The constructor of the static factory registers it when the library's statics are set up;
 * the factory then makes exporters that declare a Reason parameter, write some output, report the
 * reason and return false.
 */
#include <ostream>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/ExportModule.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

namespace {

/// Writes a little, then fails with the reason its parameter gives.
class FailingExport : public vlm::ExportModule {
public:
  explicit FailingExport(vlm::PluginContext* context) : vlm::ExportModule(context) {
    addInParameter<std::string>("Reason", "<p>Why the export <b>fails</b>.</p>", "no reason", false);
  }
  std::string name() const override { return "Export Failing"; }
  std::string group() const override { return "Test"; }
  std::string author() const override { return "tests"; }
  std::string date() const override { return "01/01/2024"; }
  std::string info() const override { return "Fails on purpose"; }
  std::string release() const override { return "0.1"; }
  std::string velmoraRelease() const override { return "4.0"; }
  std::string fileExtension() const override { return "fail"; }

  bool exportGraph(std::ostream& os) override {
    // Stands when dataSet is null, so the error still has a text.
    std::string reason = "no reason";
    if (dataSet) dataSet->get("Reason", reason);
    // Written before the failure, so the caller is left with a stream that has already been begun.
    os << "partial output";
    if (pluginProgress) pluginProgress->setError(reason);
    return false;
  }
};

class FailingExportFactory : public vlm::FactoryInterface {
public:
  FailingExportFactory() { vlm::PluginLister::registerPlugin(this); }
  vlm::Plugin* createPluginObject(vlm::PluginContext* context) override { return new FailingExport(context); }
};

FailingExportFactory factory_initializer;

}  // namespace
