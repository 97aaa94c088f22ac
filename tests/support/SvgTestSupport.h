#ifndef SVGTESTSUPPORT_H
#define SVGTESTSUPPORT_H

#include <sstream>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "ExportSvg.h"
#include "ReadGraph.h"

namespace testing_support {

/// The document the writer makes of a graph, through the walk, as bytes.
inline std::string exportDocument(vlm::Graph& graph, vlm::DataSet* ds = nullptr, vlm::PluginProgress* pp = nullptr) {
  vlm::PluginProgress local;
  ExportSvg svg;
  ReadGraph walk(&graph, ds, pp ? pp : &local, &svg);
  std::ostringstream os;
  os << walk;
  return os.str();
}

/// The text an ExportSvg holds after the given writes.
template <typename Writes>
std::string writerText(Writes writes) {
  ExportSvg svg;
  writes(svg);
  std::ostringstream os;
  svg.getData(os);
  return os.str();
}

}  // namespace testing_support

#endif
