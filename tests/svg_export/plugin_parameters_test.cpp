/*
 * Checks the parameters that the "Export SVG" plugin declares and that an export obeys one of
 * them. A table holds the expected names, types and defaults; the first test compares it with a
 * plugin created without a context and reads type and default a second time out of the help HTML.
 * The next test pins one whole help document, and the last uses a declared name as a data set key
 * and looks for the chosen colour in the exported text. The fixture loads the plugin before each
 * test, ahead of the lookups in the lister.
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
#include <vlm/Property.h>

#include "PluginLibrary.h"

namespace {

struct Declared {
  const char* name;
  const char* type;
  const char* default_value;
};

// Order matters: row i is compared with parameter i, and the colour test relies on the colour
// being at index 1.
const Declared declared[] = {
    {"Element's layout property", "LayoutProperty", "viewLayout"},
    {"Element's color property", "ColorProperty", "viewColor"},
    {"Element's shape property", "IntegerProperty", "viewShape"},
    {"Element's size property", "SizeProperty", "viewSize"},
    {"Element's label property", "StringProperty", "viewLabel"},
    {"Element's label color property", "ColorProperty", "viewLabelColor"},
    {"Element's border color property", "ColorProperty", "viewBorderColor"},
    {"Element's border width property", "DoubleProperty", "viewBorderWidth"},
    {"Element's rotation property", "DoubleProperty", "viewRotation"},
};

// Cuts out the text between the row's opening tags and the next closing ones. Without such a row
// the result is a marker that equals no value in the table. If the closing tags are absent, npos
// minus from exceeds what is left, so substr returns the rest of the help.
std::string cell(const std::string& help, const std::string& title) {
  const std::string open = "<tr><td><b>" + title + "</b><td>";
  size_t from = help.find(open);
  if (from == std::string::npos) return "<missing>";
  from += open.size();
  return help.substr(from, help.find("</td></tr>", from) - from);
}

class PluginParametersTest : public ::testing::Test {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test looks up a plugin that
  // failed to load.
  void SetUp() override { ASSERT_EQ(testing_support::loadSvgPlugin(), ""); }
};

TEST_F(PluginParametersTest, NineMandatoryInputParametersInOrder) {
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject("Export SVG", nullptr));
  ASSERT_TRUE(plugin);
  const auto& params = plugin->getParameters();
  // Fatal on purpose: the loop runs to params.size() and would read past the table if there were
  // more parameters than rows.
  ASSERT_EQ(params.size(), std::size(declared));
  for (size_t i = 0; i < params.size(); ++i) {
    SCOPED_TRACE(declared[i].name);
    EXPECT_EQ(params[i].name, declared[i].name);
    EXPECT_EQ(params[i].typeName, declared[i].type);
    EXPECT_EQ(params[i].defaultValue, declared[i].default_value);
    EXPECT_EQ(params[i].direction, vlm::IN_PARAM);
    EXPECT_TRUE(params[i].mandatory);
    EXPECT_EQ(cell(params[i].help, "type"), declared[i].type);
    EXPECT_EQ(cell(params[i].help, "default"), declared[i].default_value);
    EXPECT_EQ(params[i].help.find('\n'), std::string::npos);
  }
}

TEST_F(PluginParametersTest, HelpDocumentOfTheLayoutParameter) {
  const vlm::Plugin* info = vlm::PluginLister::instance().pluginInformation("Export SVG");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getParameters().at(0).help,
            "<!DOCTYPE html><html><head><style type=\"text/css\">"
            ".body { font-family: \"Segoe UI\", Candara, \"Bitstream Vera Sans\", \"DejaVu Sans\", "
            "\"Bitstream Vera Sans\", \"Trebuchet MS\", Verdana, \"Verdana Ref\", sans-serif; }"
            "    .paramtable { width: 100%; border: 0px; border-bottom: 1px solid #C9C9C9; padding: 5px; }"
            "    .help { font-style: italic; font-size: 90%; }"
            "</style></head><body><table border=\"0\" class=\"paramtable\">"
            "<tr><td><b>type</b><td>LayoutProperty</td></tr>"
            "<tr><td><b>default</b><td>viewLayout</td></tr>"
            "</table><p class=\"help\">Indicates the property to use for element layout.</p></body></html>");
}

TEST_F(PluginParametersTest, TheExportReadsTheColourParameterFromTheDataSet) {
  vlm::Graph g;
  vlm::node n = g.addNode();
  g.getProperty<vlm::ColorProperty>("viewColor")->setNodeValue(n, vlm::Color(0, 0, 255));
  auto* chosen = g.getProperty<vlm::ColorProperty>("heat");
  // Alpha 51 of 255 is exactly 0.2, the fill-opacity expected below. The blue in viewColor must
  // not show up, or the data set entry was ignored.
  chosen->setNodeValue(n, vlm::Color(255, 10, 0, 51));
  vlm::DataSet ds;
  ds.set(vlm::PluginLister::instance().pluginInformation("Export SVG")->getParameters().at(1).name, chosen);
  vlm::AlgorithmContext context(&g, &ds, nullptr);
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject("Export SVG", &context));
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  ASSERT_NE(exporter, nullptr);
  std::ostringstream os;
  ASSERT_TRUE(exporter->exportGraph(os));
  EXPECT_NE(os.str().find("fill=\"rgb(255,10,0)\" fill-opacity=\"0.2\""), std::string::npos) << os.str();
  EXPECT_EQ(os.str().find("rgb(0,0,255)"), std::string::npos);
}

}  // namespace
