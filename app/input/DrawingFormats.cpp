#include "DrawingFormats.h"

#include <iterator>

#include "input/dot/DotReader.h"
#include "input/gexf/GexfReader.h"
#include "input/graphviz/GraphvizJsonReader.h"
#include "input/graphviz/PlainReader.h"
#include "input/gml/GmlReader.h"
#include "input/gt/GtReader.h"
#include "input/pajek/PajekReader.h"
#include "input/graphml/GraphmlWithContents.h"
#include "input/json/JsonReader.h"
#include "input/yworks/YedGraphics.h"
#include "input/yworks/YfilesHtmlGraphics.h"

namespace {

// The formats read; a new one is one row here and a folder of its own.
const DrawingFormat formats[] = {
    xmlFormat<GraphmlWithContents<YedGraphics, YfilesHtmlGraphics>>("GraphML", "GraphML, also yEd's and yFiles'",
                                                                    "graphml"),
    xmlFormat<GexfReader>("GEXF", "GEXF", "gexf"),
    textFormat<GmlReader>("GML", "GML"),
    textFormat<PajekReader>("Pajek", "Pajek"),
    // Graphviz's JSON before the JSON forms, told by its first members;
    // plain before DOT, which starts with "graph" too.
    textFormat<GraphvizJsonReader>("Graphviz JSON", "Graphviz JSON"),
    textFormat<PlainReader>("Graphviz plain", "Graphviz plain"),
    textFormat<GtReader>("graph-tool", "graph-tool's .gt"),
    textFormat<JsonReader>("JSON", "Cytoscape, networkx or graphology JSON"),
    textFormat<DotReader>("DOT", "Graphviz DOT"),
};

}  // namespace

DrawingFormats drawingFormats() { return {formats, std::size(formats)}; }

std::string formatsInHelp(DrawingFormats formats) {
  std::string text;
  for (size_t i = 0; i < formats.count; ++i) {
    if (i > 0) text += i + 1 == formats.count ? ", or " : ", ";
    text += formats.first[i].in_help;
  }
  return text;
}
