// Writes a benchmark drawing as GraphML for velmora-export, DOT for neato -n2
// and GraphML for igraph, all three the same graph; with --gexf also as GEXF.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "ExportSvg.h"
#include "GmlTwin.h"
#include "GraphGen.h"
#include "PajekTwin.h"
#include "GraphGenJson.h"
#include "GdfTwin.h"
#include "XgmmlTwin.h"
#include "ReadGraph.h"

namespace {

// Returns 2 for main to pass on, which tells a wrong command line from a file that could not be
// written, where main returns 1.
int usage() {
  std::cerr << "usage: graphgen --nodes N [--drawing short|labelled|numbered] [--seed S] [--reference] [--gexf] [--gml] [--pajek]\n"
               "                [--node-link] [--cytoscape] [--xgmml] [--gdf] --out PREFIX\n"
               "       graphgen --bends K [--shape S] [--seed S] --out PREFIX\n"
               "writes PREFIX.graphml, PREFIX.dot and PREFIX.igraph.graphml; with --reference also\n"
               "PREFIX.reference.svg, the export of the graph built in process; with --gexf also\n"
               "PREFIX.gexf, the same drawing in GEXF; with --gml PREFIX.gml, in yEd's GML; with\n"
               "--pajek PREFIX.net, in Pajek's; with --node-link PREFIX.node-link.json, networkx's\n"
               "node-link data; with --cytoscape PREFIX.cyjs, a Cytoscape export; with --xgmml\n"
               "PREFIX.xgmml, Cytoscape 3's XGMML; with --gdf PREFIX.gdf, Gephi's GDF\n";
  return 2;
}

// Takes the format's writer as a function pointer, so each output shares the same opening and
// error handling. Binary mode keeps line ends as the writer made them.
bool writeFile(const std::string& path, void (*write)(const graphgen::GenGraph&, std::ostream&),
               const graphgen::GenGraph& g) {
  std::ofstream os(path, std::ios::binary);
  if (os) write(g, os);
  // Closing comes before the test because it pushes out what is still buffered: a disk that fills
  // up at the last moment shows only then. A file that never opened fails the same test, its
  // writer having been skipped.
  os.close();
  if (!os) {
    std::cerr << "graphgen: cannot write " << path << "\n";
    return false;
  }
  return true;
}

// The literal 0 passed as last argument is an int, so this overload wins wherever Writer has a
// reserveFor taking two counts. Where it has none, the return type drops this overload out and the
// call falls to the long one, which does nothing.
template <typename Writer>
auto reserveRoom(Writer& w, const vlm::Graph& g, int) -> decltype(w.reserveFor(0u, 0u), void()) {
  w.reserveFor(g.numberOfNodes(), g.numberOfEdges());
}
template <typename Writer>
void reserveRoom(Writer&, const vlm::Graph&, long) {}

// Has the signature writeFile expects, so the reference goes out like any other format. It builds
// a host graph from g and streams the walk over it, which drives the SVG writer.
void writeReference(const graphgen::GenGraph& g, std::ostream& os) {
  vlm::Graph graph;
  graphgen::buildHost(g, graph);
  vlm::PluginProgress progress;
  ExportSvg svg;
  reserveRoom(svg, graph, 0);
  ReadGraph walk(&graph, nullptr, &progress, &svg);
  os << walk;
}

}  // namespace

int main(int argc, char** argv) {
  // -1 stands for an option not given, which leaves 0 as a valid size.
  long long nodes = -1, bends = -1, shape = 0;
  unsigned long long seed = 7;
  std::string prefix;
  bool reference = false, gexf = false, gml = false, pajek = false, node_link = false, cytoscape = false;
  bool xgmml = false, gdf = false;
  graphgen::Drawing drawing = graphgen::Drawing::short_labels;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but comes last matches none of the branches that take one, and
    // so ends in usage().
    const bool has_value = i + 1 < argc;
    if (!std::strcmp(argv[i], "--nodes") && has_value) nodes = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--bends") && has_value) bends = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--shape") && has_value) shape = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--seed") && has_value) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--out") && has_value) prefix = argv[++i];
    else if (!std::strcmp(argv[i], "--drawing") && has_value) {
      const char* kind = argv[++i];
      // The word short passes through without changing drawing; an unknown word is refused.
      if (!std::strcmp(kind, "labelled")) drawing = graphgen::Drawing::labelled;
      else if (!std::strcmp(kind, "numbered")) drawing = graphgen::Drawing::numbered;
      else if (std::strcmp(kind, "short")) return usage();
    } else if (!std::strcmp(argv[i], "--reference")) reference = true;
    else if (!std::strcmp(argv[i], "--gexf")) gexf = true;
    else if (!std::strcmp(argv[i], "--gml")) gml = true;
    else if (!std::strcmp(argv[i], "--pajek")) pajek = true;
    else if (!std::strcmp(argv[i], "--node-link")) node_link = true;
    else if (!std::strcmp(argv[i], "--cytoscape")) cytoscape = true;
    else if (!std::strcmp(argv[i], "--xgmml")) xgmml = true;
    else if (!std::strcmp(argv[i], "--gdf")) gdf = true;
    else return usage();
  }
  // Exactly one of --nodes and --bends must be given: with neither, both comparisons are true,
  // with both, both are false, and either way they are equal.
  if (prefix.empty() || (nodes < 0) == (bends < 0)) return usage();
  // The seed serves both generators, while drawing shapes only the random graph and shape only the
  // long edge.
  const graphgen::GenGraph g =
      nodes >= 0 ? graphgen::randomGraph(size_t(nodes), seed, drawing) : graphgen::longEdge(size_t(bends), int(shape), seed);
  size_t bend_count = 0;
  for (const auto& e : g.edges) bend_count += e.bends.size();
  // The numbered drawing has a GraphML writer of its own; the DOT and igraph files use the same
  // writers for every drawing.
  const auto graphml = drawing == graphgen::Drawing::numbered ? graphgen::writeNumberedGraphML : graphgen::writeGraphML;
  // The three standard files are written in this order and the first failure ends the program,
  // leaving the files already written in place. The optional formats below follow the same rule,
  // and all are made from the one g.
  if (!writeFile(prefix + ".graphml", graphml, g) || !writeFile(prefix + ".dot", graphgen::writeDot, g) ||
      !writeFile(prefix + ".igraph.graphml", graphgen::writeIgraphGraphML, g))
    return 1;
  if (reference && !writeFile(prefix + ".reference.svg", writeReference, g)) return 1;
  if (gexf && !writeFile(prefix + ".gexf", graphgen::writeGexf, g)) return 1;
  if (gml && !writeFile(prefix + ".gml", graphgen::writeGml, g)) return 1;
  if (pajek && !writeFile(prefix + ".net", graphgen::writePajek, g)) return 1;
  if (node_link && !writeFile(prefix + ".node-link.json", graphgen::writeNodeLink, g)) return 1;
  if (cytoscape && !writeFile(prefix + ".cyjs", graphgen::writeCytoscape, g)) return 1;
  if (xgmml && !writeFile(prefix + ".xgmml", graphgen::writeXgmml, g)) return 1;
  if (gdf && !writeFile(prefix + ".gdf", graphgen::writeGdf, g)) return 1;
  // The summary appears only after every requested file was written; failures go to the error
  // stream instead.
  std::cout << prefix << ": " << g.nodes.size() << " nodes, " << g.edges.size() << " edges, " << bend_count
            << " bends\n";
  return 0;
}
