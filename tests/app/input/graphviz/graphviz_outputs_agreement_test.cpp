// Graphviz's plain and JSON outputs give the document that its -Tdot of
// the same graph gives, to the byte, when one Graphviz run (neato -n2)
// draws the graph into all of them: for every DOT example and every
// example graph that Debian's graphviz-doc ships (those of its pages too),
// laid out by dot (neato for the undirected ones). Each output within what it keeps:
//  - JSON keeps every attribute, but not an anonymous subgraph's own node
//    and edge defaults, by which alone -Tdot may keep such a subgraph and
//    write its members first: a graph with one is passed over;
//  - plain keeps no subgraphs (cluster boxes), fonts, pen widths,
//    peripheries, polygons' sides and turns, nor colour schemes, and
//    positions in inches to five digits: the graph is drawn for it without
//    the first ones (tests/data/graphviz/plain_view.g), at positions on a
//    grid of a tenth of an inch that both outputs write exactly, and a
//    graph with colour schemes is passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramTests.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const fs::path doc_graphs = "/usr/share/doc/graphviz/examples/graphs";
const fs::path doc_html = "/usr/share/doc/graphviz/html/info";

// The graphs: the DOT examples, drawn already, and Graphviz's own examples.
std::vector<std::string> graphs() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(VLM_EXAMPLES_DIR))
    if (entry.path().extension() == ".dot") found.push_back(entry.path().string());
  for (const fs::path& folder : {doc_graphs / "directed", doc_graphs / "undirected", doc_html}) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing))
      if (entry.path().string().find(".gv") != std::string::npos) found.push_back(entry.path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string caseName(const std::string& path) {
  const fs::path p(path);
  const std::string folder = p.parent_path().filename().string();
  return safeName((folder == "examples" ? "example_" : folder + "_") + p.filename().string());
}

std::string missingTools() {
  for (const char* tool : {"dot", "neato", "gvpr"})
    if (findProgram(tool).empty()) return std::string(tool) + " (Debian package graphviz) is not installed";
  return {};
}

// The graph as Graphviz laid it out: a DOT example as it stands.
bool laidOut(const std::string& source, const fs::path& folder, fs::path& laid, std::string& problem) {
  if (fs::path(source).extension() == ".dot") {
    laid = source;
    return true;
  }
  RunSettings settings;
  settings.piped = true;
  if (fs::path(source).extension() == ".gz") {
    const ToolRun unzipped = runProgram("gzip", {"-dc", source});
    if (!unzipped.succeeded()) {
      problem = "gzip: " + unzipped.describe();
      return false;
    }
    settings.input = unzipped.out;
  } else {
    settings.input = readFile(source);
  }
  const bool undirected = fs::path(source).parent_path().filename() == "undirected";
  laid = folder / "laid.dot";
  const ToolRun run = runProgram(undirected ? "neato" : "dot", {"-Tdot", "-o", laid.string()}, settings);
  problem = run.describe();
  return run.succeeded();
}

// One run of neato -n2 drawing the graph into each output; -Tdot first, so
// that it is written before the JSON renderer gives the graph attributes of its own.
ToolRun drawInto(const fs::path& graph, const std::vector<std::pair<std::string, fs::path>>& outputs) {
  std::vector<std::string> args = {"-n2"};
  for (const auto& [format, file] : outputs) args.insert(args.end(), {"-T" + format, "-o", file.string()});
  args.push_back(graph.string());
  return runProgram("neato", args);
}

std::string documentOf(const fs::path& input) {
  const fs::path svg = input.string() + ".svg";
  const ToolRun run = velmoraExport({input.string(), "-q", "-o", svg.string()});
  if (!run.succeeded()) {
    ADD_FAILURE() << input << ": " << run.describe();
    return {};
  }
  return readFile(svg);
}

// Whether -Tdot wrote an anonymous subgraph that declares defaults of its own.
bool hasAnonymousSubgraphWithDefaults(const std::string& dot) {
  std::istringstream lines(dot);
  std::string line, previous;
  while (std::getline(lines, line)) {
    const std::string stripped = line.substr(line.find_first_not_of('\t') == std::string::npos ? line.size()
                                                                                                : line.find_first_not_of('\t'));
    const std::string before = previous.substr(previous.find_first_not_of('\t') == std::string::npos
                                                   ? previous.size()
                                                   : previous.find_first_not_of('\t'));
    if ((before == "{" || before == "subgraph {") &&
        (stripped.rfind("node [", 0) == 0 || stripped.rfind("edge [", 0) == 0))
      return true;
    previous = line;
  }
  return false;
}

// Every number of the pos, bb and lp attributes to a multiple of 7.2
// points, a tenth of an inch, which plain in inches and DOT in points both write exactly.
std::string onTheGrid(const std::string& dot) {
  std::string out;
  size_t at = 0;
  for (;;) {
    size_t found = std::string::npos;
    size_t length = 0;
    for (const char* name : {"pos=\"", "bb=\"", "lp=\""}) {
      const size_t where = dot.find(name, at);
      if (where < found && (where == 0 || !std::isalnum(static_cast<unsigned char>(dot[where - 1])))) {
        found = where;
        length = std::string(name).size();
      }
    }
    if (found == std::string::npos) break;
    const size_t start = found + length, end = dot.find('"', start);
    out.append(dot, at, start - at);
    const std::string value = dot.substr(start, end - start);
    for (size_t i = 0; i < value.size();) {
      char* stop = nullptr;
      const bool number = std::isdigit(static_cast<unsigned char>(value[i])) || value[i] == '-' || value[i] == '.';
      const double v = number ? std::strtod(value.c_str() + i, &stop) : 0;
      if (!number || stop == value.c_str() + i) {
        out += value[i++];
        continue;
      }
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", std::round(v / 7.2) * 7.2);
      std::string snapped = text;
      if (snapped.size() > 2 && snapped.compare(snapped.size() - 2, 2, ".0") == 0) snapped.resize(snapped.size() - 2);
      if (snapped == "-0") snapped = "0";
      out += snapped;
      i = size_t(stop - value.c_str());
    }
    at = end;
  }
  out.append(dot, at, std::string::npos);
  return out;
}

class GraphvizOutputs : public testing::TestWithParam<std::string> {};

TEST_P(GraphvizOutputs, JsonGivesTheDocumentOfItsDot) {
  const std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const fs::path folder = freshFolder();
  fs::path laid;
  std::string problem;
  if (!laidOut(GetParam(), folder, laid, problem)) GTEST_SKIP() << "Graphviz does not lay it out: " << problem;
  const ToolRun run = drawInto(laid, {{"dot", folder / "g.dot"}, {"json", folder / "g.json"}, {"json0", folder / "g.json0"}});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  const std::string of_dot = documentOf(folder / "g.dot");
  EXPECT_FALSE(of_dot.empty());
  for (const char* json : {"g.json", "g.json0"}) {
    if (documentOf(folder / json) == of_dot) continue;
    if (hasAnonymousSubgraphWithDefaults(readFile(folder / "g.dot")))
      GTEST_SKIP() << "an anonymous subgraph with defaults of its own, which JSON does not keep, orders the -Tdot";
    ADD_FAILURE() << "the documents of " << folder / json << " and of " << folder / "g.dot" << " differ";
  }
}

TEST_P(GraphvizOutputs, PlainGivesTheDocumentOfItsDot) {
  const std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const fs::path folder = freshFolder();
  fs::path laid;
  std::string problem;
  if (!laidOut(GetParam(), folder, laid, problem)) GTEST_SKIP() << "Graphviz does not lay it out: " << problem;
  if (readFile(laid).find("colorscheme") != std::string::npos)
    GTEST_SKIP() << "colour schemes, which plain does not keep";
  const ToolRun view =
      runProgram("gvpr", {"-c", "-f", (fs::path(VLM_TEST_DATA_DIR) / "graphviz" / "plain_view.g").string(), laid.string()});
  ASSERT_TRUE(view.succeeded()) << view.describe();
  writeFile(folder / "plain_view.dot", onTheGrid(view.out));
  const ToolRun run = drawInto(folder / "plain_view.dot",
                               {{"dot", folder / "g.dot"}, {"plain", folder / "g.plain"}, {"plain-ext", folder / "g.plain-ext"}});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  const std::string of_dot = documentOf(folder / "g.dot");
  EXPECT_FALSE(of_dot.empty());
  for (const char* plain : {"g.plain", "g.plain-ext"})
    EXPECT_TRUE(documentOf(folder / plain) == of_dot) << "the documents of " << folder / plain << " and of "
                                                      << folder / "g.dot" << " differ";
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphvizOutputs, testing::ValuesIn(graphs()),
                         [](const testing::TestParamInfo<std::string>& info) { return caseName(info.param); });

}  // namespace
