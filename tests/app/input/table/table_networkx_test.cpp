// What networkx reads of the same tables, through pandas where a table has
// a header (Debian's python3-pandas), else its own edge-list, adjacency
// and matrix readers: the nodes in order, the edges with their ends and
// their weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "ExternalTool.h"
#include "JudgeReading.h"
#include "TableReading.h"
#include "TestFolders.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Nodes named as people name them, quoted where they hold the delimiter,
// and numbered ones.
std::vector<std::string> nodeNames() {
  std::vector<std::string> names = {"\"Smith, J\"", "\"O'Hara \"\"Red\"\"\"", "Ana", "B\xC3\xA9la", "n7", "42"};
  for (int i = int(names.size()); i < 40; ++i) names.push_back("node" + std::to_string(i));
  return names;
}

// Every node and one more, none in the order the edges name them.
std::string nodeTable(unsigned seed) {
  std::vector<std::string> names = nodeNames();
  names.push_back("zeta");
  std::shuffle(names.begin(), names.end(), std::mt19937(seed));
  std::string text = "Id,count\n";
  for (size_t i = 0; i < names.size(); ++i) text += names[i] + "," + std::to_string(i) + "\n";
  return text;
}

std::string randomTable(char delimiter, const std::string& header, bool with_type, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> names = nodeNames();
  std::string text = header + "\n";
  for (int i = 0; i < 120; ++i) {
    auto node = [&] { return names[random() % names.size()]; };
    text += node() + delimiter + node();
    if (with_type) text += std::string(1, delimiter) + "Directed";
    text += delimiter + std::to_string(random() % 100) + "." + std::to_string(random() % 10) + "\n";
  }
  return text;
}

struct TableFile {
  const char* name;
  std::string text;
  std::string nodes = std::string();
};

std::vector<TableFile> tables() {
  return {
      {"gephi.csv", randomTable(',', "Source,Target,Type,Weight", true, 3), nodeTable(4)},
      {"cytoscape.csv", randomTable('\t', "source\ttarget\tweight", false, 5)},
      {"semicolons.csv", randomTable(';', "SOURCE;TARGET;Weight", false, 7)},
      {"weighted.edgelist.csv", "a,b,1.5\nb,c,2\nc,a,0.25\na,a,3\n"},
      {"plain.edgelist.csv", "1;2\n2;3\n3;1\n4;1\n"},
      {"gephi.adjlist.csv", "a;b;c;d\nb;c\nc;a;b\nd\ne;a\n"},
      {"directed.matrix.csv", ";A;B;C\nA;0;1;0\nB;0;0;2.5\nC;1;0;0\n"},
      {"symmetric.matrix.csv", ";A;B;C;D\nA;1;1;0;0\nB;1;0;3;0\nC;0;3;0;0\nD;0;0;0;0\n"},
  };
}

// Ours and networkx's edges with their weights, by the indices of their
// ends; pairs without a direction in order when networkx has none.
std::vector<std::tuple<int, int, double>> weightedEdges(const std::vector<std::pair<int, int>>& edges,
                                                          const std::vector<double>& weights, bool directed) {
  std::vector<std::tuple<int, int, double>> all;
  for (size_t i = 0; i < edges.size(); ++i) {
    auto [source, target] = edges[i];
    if (!directed && source > target) std::swap(source, target);
    all.emplace_back(source, target, i < weights.size() ? weights[i] : 0);
  }
  std::sort(all.begin(), all.end());
  return all;
}

TEST(TableNetworkx, ReadsTheSameTables) {
  if (!runProgram("/usr/bin/python3", {"-c", "import pandas"}).succeeded())
    GTEST_SKIP() << "/usr/bin/python3 lacks pandas (python3-pandas), through which networkx reads tables";
  const fs::path folder = freshFolder("app");
  std::vector<std::string> files;
  for (const TableFile& table : tables()) {
    files.push_back((folder / table.name).string());
    writeFile(files.back(), table.text);
    if (!table.nodes.empty()) writeFile(folder / (fs::path(table.name).stem().string() + ".nodes.csv"), table.nodes);
  }
  const fs::path example = fs::path(VLM_EXAMPLES_DIR) / "gephi-lesmis-table.csv";
  files.push_back(example.string());
  std::string problem;
  const std::vector<JudgeReading> readings = judgeReadings("csv", files, problem);
  if (readings.empty()) GTEST_SKIP() << problem;
  size_t compared = 0;
  for (const JudgeReading& reading : readings) {
    if (reading.tool != "networkx") continue;
    ASSERT_FALSE(reading.refused) << reading.file << ": " << *reading.refused;
    const fs::path nodes = fs::path(reading.file).replace_extension(".nodes.csv");
    vlm::Graph graph;
    ASSERT_TRUE(readTable(readFile(reading.file), fs::exists(nodes) ? readFile(nodes) : std::string(), graph))
        << reading.file;
    // Labels are the ids where no node table names the nodes otherwise.
    JudgeReading by_id = reading;
    if (fs::exists(nodes) && reading.file == example.string()) by_id.labels.assign(reading.labels.size(), std::nullopt);
    expectJudgeReadsTheSame(by_id, graph);
    std::vector<std::pair<int, int>> ours;
    std::vector<double> our_weights;
    auto* weights = graph.getProperty<vlm::DoubleProperty>("weight");
    for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
      const auto ends = graph.ends(vlm::edge(i));
      ours.emplace_back(int(ends.first.id), int(ends.second.id));
      if (weights) our_weights.push_back(weights->getEdgeValue(vlm::edge(i)));
    }
    EXPECT_EQ(weightedEdges(ours, our_weights, reading.directed),
              weightedEdges(reading.edges, reading.weights, reading.directed))
        << reading.file;
    ++compared;
  }
  EXPECT_EQ(compared, files.size());
}

}  // namespace
