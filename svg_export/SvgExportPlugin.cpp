/*
 * Connects the SVG export to the host: a static factory registers itself at load and makes export
 * modules on request. A module declares one input parameter per view property, and exportGraph has
 * ReadGraph fill an ExportSvg from the graph and the data set, then streams the finished text to
 * the host's output.
 */
#include "SvgExportPlugin.h"

#include <memory>
#include <type_traits>

#include <vlm/Graph.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>
#include <vlm/Property.h>

#include "ExportSvg.h"
#include "ReadGraph.h"
#include "SvgParameters.h"

ExportMultiple_svg::ExportMultiple_svg(vlm::PluginContext* context) : vlm::ExportModule(context) {
  // svg_parameters and paramHelp are read with the same index, so their entries must stay in the
  // same order.
  for (int i = 0; i < 9; ++i) {
    const SvgParameter& parameter = svg_parameters[i];
    // The pointer handed to the lambda only carries a type: its pointee becomes the class of the
    // parameter, whose default is the view property's name.
    vlm::visitViewClass(parameter.view, [&](auto* of_class) {
      using Class = std::remove_pointer_t<decltype(of_class)>;
      addInParameter<Class>(parameter.name, paramHelp[i], vlm::viewProperty(parameter.view).name);
    });
  }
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
  // Owns the writer from here on; gr1 merely borrows it.
  std::unique_ptr<RepresentExport> svg(writer);
  ReadGraph gr1(graph, dataSet, pluginProgress, svg.get());
  // Nothing has gone to os yet, so a refused walk leaves the stream untouched.
  if (!gr1.isComplete()) return false;
  os << gr1;
  // Frees the document before the flush. gr1 now points to a destroyed writer and must not be
  // streamed again.
  svg.reset();
  // Flushing first lets a failure on still buffered output show in the test that follows.
  os.flush();
  return !os.fail();
}

ExportMultiple_svgFactory::ExportMultiple_svgFactory() { vlm::PluginLister::registerPlugin(this); }

vlm::Plugin* ExportMultiple_svgFactory::createPluginObject(vlm::PluginContext* context) {
  return new ExportMultiple_svg(context);
}

static ExportMultiple_svgFactory ExportMultiple_svgFactoryInitializer;
