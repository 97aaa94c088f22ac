#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/ExportModule.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

namespace {

// What the export throws when its parameter names it: an allocation that
// failed, a container asked to outgrow what it can hold, or any other text
// as the module's own exception.
void throwNamed(const std::string& thrown) {
  if (thrown.empty()) return;
  if (thrown == "bad_alloc") throw std::bad_alloc();
  if (thrown == "length_error") throw std::length_error("vector::reserve");
  throw std::runtime_error(thrown);
}

/// Writes a little, then fails with the reason its parameter gives, or
/// throws what its other parameter names.
class FailingExport : public vlm::ExportModule {
public:
  explicit FailingExport(vlm::PluginContext* context) : vlm::ExportModule(context) {
    addInParameter<std::string>("Reason", "<p>Why the export <b>fails</b>.</p>", "no reason", false);
    addInParameter<std::string>("Throws",
                                "<p>What the export throws instead: <i>bad_alloc</i>, <i>length_error</i>, or "
                                "the text of a <i>runtime_error</i>.</p>",
                                "", false);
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
    std::string reason = "no reason";
    std::string thrown;
    if (dataSet) {
      dataSet->get("Reason", reason);
      dataSet->get("Throws", thrown);
    }
    os << "partial output";
    throwNamed(thrown);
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
