#include "SvgExportPlugin.h"

#include <memory>

#include <vlm/Graph.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>
#include <vlm/Property.h>

#include "ExportSvg.h"
#include "ReadGraph.h"

namespace {

#define HELP_FONTS                                                                                            \
  "\"Segoe UI\", Candara, \"Bitstream Vera Sans\", \"DejaVu Sans\", \"Bitstream Vera Sans\", \"Trebuchet MS\", " \
  "Verdana, \"Verdana Ref\", sans-serif"

#define HELP_STYLE                                                                                 \
  ".body { font-family: " HELP_FONTS "; }"                                                        \
  "    .paramtable { width: 100%; border: 0px; border-bottom: 1px solid #C9C9C9; padding: 5px; }" \
  "    .help { font-style: italic; font-size: 90%; }"

// One line of HTML: a table of the type and the default, then the sentence.
// The first cell of each row stays unclosed, as hosts have always shown it.
#define PARAM_HELP(type, default_value, sentence)                                                        \
  "<!DOCTYPE html><html><head><style type=\"text/css\">" HELP_STYLE "</style></head><body>"              \
  "<table border=\"0\" class=\"paramtable\">"                                                             \
  "<tr><td><b>type</b><td>" type "</td></tr>"                                                             \
  "<tr><td><b>default</b><td>" default_value "</td></tr>"                                                 \
  "</table><p class=\"help\">" sentence "</p></body></html>"

}  // namespace

static const char* paramHelp[] = {
    PARAM_HELP("LayoutProperty", "viewLayout", "Indicates the property to use for element layout."),
    PARAM_HELP("ColorProperty", "viewColor", "Indicates the property to use for element color."),
    PARAM_HELP("IntegerProperty", "viewShape", "Indicates the property to use for defining element shape."),
    PARAM_HELP("SizeProperty", "viewSize", "Indicates the property to use for defining element size."),
    PARAM_HELP("StringProperty", "viewLabel", "Indicates the property to use for defining element label."),
    PARAM_HELP("ColorProperty", "viewLabelColor",
               "Indicates the property to use for defining element label color."),
    PARAM_HELP("ColorProperty", "viewBorderColor",
               "Indicates the property to use for defining element border color."),
    PARAM_HELP("DoubleProperty", "viewBorderWidth",
               "Indicates the property to use for defining element border width."),
    PARAM_HELP("DoubleProperty", "viewRotation", "Indicates the property to use for defining element rotation."),
};

ExportMultiple_svg::ExportMultiple_svg(vlm::PluginContext* context) : vlm::ExportModule(context) {
  addInParameter<vlm::LayoutProperty>("Element's layout property", paramHelp[0], "viewLayout");
  addInParameter<vlm::ColorProperty>("Element's color property", paramHelp[1], "viewColor");
  addInParameter<vlm::IntegerProperty>("Element's shape property", paramHelp[2], "viewShape");
  addInParameter<vlm::SizeProperty>("Element's size property", paramHelp[3], "viewSize");
  addInParameter<vlm::StringProperty>("Element's label property", paramHelp[4], "viewLabel");
  addInParameter<vlm::ColorProperty>("Element's label color property", paramHelp[5], "viewLabelColor");
  addInParameter<vlm::ColorProperty>("Element's border color property", paramHelp[6], "viewBorderColor");
  addInParameter<vlm::DoubleProperty>("Element's border width property", paramHelp[7], "viewBorderWidth");
  addInParameter<vlm::DoubleProperty>("Element's rotation property", paramHelp[8], "viewRotation");
}

ExportMultiple_svg::~ExportMultiple_svg() = default;

std::string ExportMultiple_svg::name() const { return "Export SVG"; }
std::string ExportMultiple_svg::group() const { return "Export"; }
std::string ExportMultiple_svg::author() const { return "The Velmora SVG export developers"; }
std::string ExportMultiple_svg::date() const { return "16/07/2012"; }
std::string ExportMultiple_svg::info() const { return "SVG Export plugin"; }
std::string ExportMultiple_svg::release() const { return "1.0"; }
std::string ExportMultiple_svg::velmoraRelease() const { return "4.0"; }
std::string ExportMultiple_svg::fileExtension() const { return "svg"; }

bool ExportMultiple_svg::exportGraph(std::ostream& os) {
  if (!graph) {
    if (pluginProgress) pluginProgress->setError("there is no graph to export");
    return false;
  }
  auto* writer = new ExportSvg();
  writer->reserveFor(graph->numberOfNodes(), graph->numberOfEdges());
  std::unique_ptr<RepresentExport> svg(writer);
  ReadGraph gr1(graph, dataSet, pluginProgress, svg.get());
  if (!gr1.isComplete()) return false;
  os << gr1;
  svg.reset();
  os.flush();
  return !os.fail();
}

ExportMultiple_svgFactory::ExportMultiple_svgFactory() { vlm::PluginLister::registerPlugin(this); }

vlm::Plugin* ExportMultiple_svgFactory::createPluginObject(vlm::PluginContext* context) {
  return new ExportMultiple_svg(context);
}

static ExportMultiple_svgFactory ExportMultiple_svgFactoryInitializer;
