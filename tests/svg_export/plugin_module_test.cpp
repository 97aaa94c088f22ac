/*
 * Tests the SVG export as a loaded plug-in, through the interfaces a host uses. The fixture loads
 * the library and makes modules from the plug-in lister; the tests then check the registered
 * identity, repeated exports, and the ways an export fails, where the result is false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/ExportModule.h>
#include <vlm/Graph.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>
#include <vlm/Property.h>

#include "PluginLibrary.h"

namespace {

// The context and the reporter are members because the module gets the context by address and the
// context points to the reporter. Both outlive a module held in a test body.
class PluginModuleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // An empty string means success. A fatal failure here keeps the test body from running without
    // the plug-in.
    const std::string error = testing_support::loadSvgPlugin();
    ASSERT_EQ(error, "") << "the plug-in did not load";
  }

  /// A module object as the host makes it, for a graph, data set and reporter.
  std::unique_ptr<vlm::ExportModule> module(vlm::Graph* g, vlm::DataSet* ds = nullptr) {
    // A second call in the same test would overwrite the context the first module was given, so a
    // test makes one module.
    context = vlm::AlgorithmContext(g, ds, &progress);
    vlm::Plugin* plugin = vlm::PluginLister::instance().getPluginObject("Export SVG", &context);
    auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin);
    // The cast gives null for an object of another class, which would then have no owner; deleting
    // a null pointer does nothing.
    if (!exporter) delete plugin;
    return std::unique_ptr<vlm::ExportModule>(exporter);
  }

  vlm::AlgorithmContext context;
  vlm::PluginProgress progress;
};

TEST_F(PluginModuleTest, RegistersExportSvgWithItsIdentity) {
  vlm::PluginLister& lister = vlm::PluginLister::instance();
  // Expects exactly one entry, so loading the library again for each test must not register it
  // twice.
  EXPECT_EQ(lister.availablePlugins(), std::vector<std::string>{"Export SVG"});
  EXPECT_TRUE(lister.takeMessages().empty());
  const vlm::Plugin* info = lister.pluginInformation("Export SVG");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->name(), "Export SVG");
  EXPECT_EQ(info->group(), "Export");
  EXPECT_FALSE(info->author().empty());
  EXPECT_EQ(info->date(), "16/07/2012");
  EXPECT_EQ(info->info(), "SVG Export plugin");
  EXPECT_EQ(info->release(), "1.0");
  EXPECT_EQ(info->velmoraRelease(), "4.0");
  // These parts have to agree with the release strings above, "1.0" and "4.0".
  EXPECT_EQ(info->major(), "1");
  EXPECT_EQ(info->minor(), "0");
  EXPECT_EQ(info->velmoraMajor(), "4");
  EXPECT_EQ(info->velmoraMinor(), "0");
  EXPECT_EQ(info->icon(), ":/velmora/gui/icons/32/plugin_import_export.png");
  EXPECT_EQ(info->category(), "Export");
  auto* exporter = dynamic_cast<const vlm::ExportModule*>(info);
  ASSERT_NE(exporter, nullptr);
  EXPECT_EQ(exporter->fileExtension(), "svg");
}

TEST_F(PluginModuleTest, TwoExportsOfOneGraphAreIdentical) {
  vlm::Graph g;
  vlm::node a = g.addNode(), b = g.addNode();
  g.addEdge(a, b);
  g.getProperty<vlm::LayoutProperty>("viewLayout")->setNodeValue(b, vlm::Coord(10, 5));
  g.getProperty<vlm::StringProperty>("viewLabel")->setNodeValue(a, "a");
  auto exporter = module(&g);
  ASSERT_TRUE(exporter);
  std::ostringstream first, second;
  EXPECT_TRUE(exporter->exportGraph(first));
  // The same module runs twice, so state left over from the first export would show as a
  // difference.
  EXPECT_TRUE(exporter->exportGraph(second));
  EXPECT_EQ(first.str(), second.str());
  EXPECT_NE(first.str().find("<text "), std::string::npos);
  // The closing tag and its line feed are seven characters.
  EXPECT_EQ(first.str().substr(first.str().size() - 7), "</svg>\n");
}

TEST_F(PluginModuleTest, WithoutAGraphNothingIsWrittenAndTheExportFails) {
  // The pointer owns the object through its base class; the cast below only borrows it.
  std::unique_ptr<vlm::Plugin> bare(vlm::PluginLister::instance().getPluginObject("Export SVG", nullptr));
  auto* exporter = dynamic_cast<vlm::ExportModule*>(bare.get());
  ASSERT_NE(exporter, nullptr);
  std::ostringstream os;
  EXPECT_FALSE(exporter->exportGraph(os));
  EXPECT_EQ(os.str(), "");
}

TEST_F(PluginModuleTest, AFailingStreamIsReportedAsFailure) {
  vlm::Graph g;
  g.addNode();
  auto exporter = module(&g);
  std::ostringstream os;
  // The stream is bad before the export starts, so the failure must be taken from the stream's
  // state.
  os.setstate(std::ios::badbit);
  EXPECT_FALSE(exporter->exportGraph(os));
}

TEST_F(PluginModuleTest, AViewPropertyOfTheWrongClassFailsCleanly) {
  vlm::Graph g;
  g.addNode();
  // Called for its effect: it creates the property under this name with the string class before
  // the export asks for sizes.
  g.getProperty<vlm::StringProperty>("viewSize");
  auto exporter = module(&g);
  std::ostringstream os;
  EXPECT_FALSE(exporter->exportGraph(os));
  // The wrong class must be noticed before the first output, so that no partial document is left
  // behind.
  EXPECT_EQ(os.str(), "");
  EXPECT_EQ(progress.getError(), "the property \"viewSize\" is a StringProperty, not a SizeProperty");
}

}  // namespace
