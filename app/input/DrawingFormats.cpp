/*
 * Holds the table of the formats that can be read and answers questions about it: the names for
 * the help, the format of a --from name, the format of a file name. drawingFormats hands the table
 * out as a pointer and a count, and the other functions walk whatever rows they are given, in
 * order, the first match winning. The formats they return are pointers into those rows, not
 * copies. Telling a format by content is left to the functions each row carries.
 */
#include "DrawingFormats.h"

#include <iterator>
#include <vector>

#include "input/dot/DotReader.h"
#include "input/gdf/GdfReader.h"
#include "input/drawing/MessageText.h"
#include "input/gexf/GexfReader.h"
#include "input/edgelist/AdjacencyListReader.h"
#include "input/edgelist/EdgeListReader.h"
#include "input/edgelist/LglReader.h"
#include "input/edgelist/MultilineAdjacencyListReader.h"
#include "input/gxl/GxlReader.h"
#include "input/leda/LedaReader.h"
#include "input/matrixmarket/MatrixMarketReader.h"
#include "input/sif/SifReader.h"
#include "input/ucinet/UcinetDlReader.h"
#include "input/graphviz/GraphvizJsonReader.h"
#include "input/graphviz/PlainReader.h"
#include "input/gml/GmlReader.h"
#include "input/gt/GtReader.h"
#include "input/pajek/PajekReader.h"
#include "input/xgmml/XgmmlReader.h"
#include "input/graphml/GraphmlWithContents.h"
#include "input/json/JsonReader.h"
#include "input/yworks/YedGraphics.h"
#include "input/table/TableReader.h"
#include "input/yworks/YfilesHtmlGraphics.h"
#include "strings/AsciiText.h"

namespace {

// The formats read; a new one is one row here and a folder of its own.
const DrawingFormat formats[] = {
    xmlFormat<GraphmlWithContents<YedGraphics, YfilesHtmlGraphics>>(
        {"GraphML", "graphml", "graphml", "GraphML, also yEd's and yFiles'"}, "graphml"),
    xmlFormat<GexfReader>({"GEXF", "gexf", "gexf", "GEXF"}, "gexf"),
    textFormat<GmlReader>({"GML", "gml", "gml", "GML"}),
    textFormat<PajekReader>({"Pajek", "pajek", "net paj", "Pajek"}),
    // Graphviz's JSON before the JSON forms, told by its first members;
    // plain before DOT, which starts with "graph" too.
    textFormat<GraphvizJsonReader>({"Graphviz JSON", "graphviz-json", "json0", "Graphviz JSON"}),
    textFormat<PlainReader>({"Graphviz plain", "graphviz-plain", "plain plain-ext", "Graphviz plain"}),
    textFormat<GtReader>({"graph-tool", "gt", "gt", "graph-tool's .gt"}),
    textFormat<JsonReader>({"JSON", "json", "json cyjs", "Cytoscape, networkx or graphology JSON"}),
    textFormat<DotReader>({"DOT", "dot", "dot gv", "Graphviz DOT"}),
    textFormat<TableReader>({"CSV", "csv", "csv tsv", "Gephi's and Cytoscape's tables (CSV)"}),
    xmlFormat<XgmmlReader>({"XGMML", "xgmml", "xgmml", "Cytoscape's XGMML"}, "graph"),
    textFormat<GdfReader>({"GDF", "gdf", "gdf", "Gephi's GDF"}),
    // Graphs without a drawing; the lists of names are told by their extensions alone.
    textFormat<EdgeListReader>({"edge list", "edgelist", "edgelist edges edge el txt", "edge lists"}),
    textFormat<EdgeListReader>({"NCOL", "ncol", "ncol", "NCOL"}, nullptr),
    textFormat<LglReader>({"LGL", "lgl", "lgl", "LGL"}, nullptr),
    textFormat<AdjacencyListReader>({"adjacency list", "adjlist", "adjlist", "adjacency lists"}, nullptr),
    textFormat<MultilineAdjacencyListReader>(
        {"multiline adjacency list", "multiline-adjlist", "multiline_adjlist", "multiline adjacency lists"}, nullptr),
    textFormat<SifReader>({"SIF", "sif", "sif", "SIF"}, nullptr),
    textFormat<MatrixMarketReader>({"Matrix Market", "matrixmarket", "mtx mm", "Matrix Market"}),
    textFormat<UcinetDlReader>({"UCINET DL", "dl", "dl", "UCINET DL"}),
    textFormat<LedaReader>({"LEDA", "leda", "gw lgr", "LEDA"}),
    xmlFormat<GxlReader>({"GXL", "gxl", "gxl", "GXL"}, "gxl"),
};

constexpr std::string_view gzip_extension = "gz";

// The extension of a file name, without its dot; empty for none.
std::string_view extensionOf(std::string_view file_name) {
  // The folders are cut off first, so that a dot in one of them ("v1.2/edges") is not taken for
  // the start of an extension.
  const size_t slash = file_name.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
  // The last dot counts: "a.b.csv" gives "csv", and a name that ends in a dot gives an empty
  // extension.
  const size_t dot = base.find_last_of('.');
  // A name that starts with its only dot (".csv") is all name.
  if (dot == std::string_view::npos || dot == 0) return std::string_view();
  return base.substr(dot + 1);
}

}  // namespace

// Walks the blank-separated list and compares whole words, so "dot gv" matches "GV" but not "g".
bool DrawingFormat::hasExtension(std::string_view extension) const {
  const std::string_view all = extensions;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(' ', start);
    if (end == std::string_view::npos) end = all.size();
    // An empty word, as between two blanks, is passed over; an empty extension therefore matches
    // no format.
    if (end > start && ascii_text::sameIgnoringCase(all.substr(start, end - start), extension)) return true;
    start = end + 1;
  }
  return false;
}

// The table has static storage, so the pointers into it stay good while the program runs.
DrawingFormats drawingFormats() { return {formats, std::size(formats)}; }

std::string formatsInHelp(DrawingFormats formats) {
  std::string text;
  for (size_t i = 0; i < formats.count; ++i) {
    // The last entry gets ", or " and the others ", ": three give "A, B, or C", and two give "A,
    // or B".
    if (i > 0) text += i + 1 == formats.count ? ", or " : ", ";
    text += formats.first[i].in_help;
  }
  return text;
}

std::string fromNamesInHelp(DrawingFormats formats) {
  std::vector<std::string> names;
  for (const DrawingFormat& format : formats) names.emplace_back(format.from_name);
  return alternatives(names);
}

const DrawingFormat* formatNamed(DrawingFormats formats, std::string_view name) {
  // Letter case counts here, unlike for extensions: "gml" is found, "GML" is not.
  for (const DrawingFormat& format : formats)
    if (name == format.from_name) return &format;
  return nullptr;
}

const DrawingFormat* formatOfFileName(DrawingFormats formats, std::string_view file_name) {
  std::string_view extension = extensionOf(file_name);
  // "edges.csv.gz" has the extension "gz"; taking off its 2 letters and the dot leaves
  // "edges.csv", whose extension "csv" is then looked up. This is done once, so "a.csv.gz.gz" is
  // looked up as "gz".
  if (ascii_text::sameIgnoringCase(extension, gzip_extension)) {
    // The suffix must go before extension is set anew, as its length is that of the old one. Just
    // the view shrinks; the caller's text stays as it is.
    file_name.remove_suffix(extension.size() + 1);
    extension = extensionOf(file_name);
  }
  // Reached with nothing for a name without a dot, and for one like "edges.gz", where no extension
  // is left under the compression's.
  if (extension.empty()) return nullptr;
  // If two rows listed the same extension, the earlier one would win, so the order of the table
  // matters here too.
  for (const DrawingFormat& format : formats)
    if (format.hasExtension(extension)) return &format;
  return nullptr;
}
