#ifndef JUDGEREADING_H
#define JUDGEREADING_H

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "ExternalTool.h"
#include "OtherToolReading.h"

namespace testing_support {

/// What one of the tools that read a format (networkx, igraph) read of a
/// file: its nodes' labels in the tool's order (none where the tool has no
/// text), its edges by node index; or that it refused the file.
struct JudgeReading {
  std::string file;
  std::string tool;
  std::optional<std::string> refused;
  std::vector<std::optional<std::string>> labels;
  std::vector<std::pair<int, int>> edges;
  /// Beside the edges, where the file gives them.
  std::vector<double> weights;
  bool directed = false;
};

/// The readings of networkx and igraph of each file, through
/// tests/support/graph_judge.py; empty, with the reason, when Debian's
/// python3 with python3-networkx and python3-igraph is not there.
inline std::vector<JudgeReading> judgeReadings(const std::string& form, const std::vector<std::string>& files,
                                               std::string& problem) {
  const std::string python = "/usr/bin/python3";
  if (!std::filesystem::exists(python)) {
    problem = "no /usr/bin/python3";
    return {};
  }
  const ToolRun check = runProgram(python, {"-c", "import networkx, igraph"});
  if (!check.succeeded()) {
    problem = "/usr/bin/python3 lacks networkx or igraph (python3-networkx, python3-igraph)";
    return {};
  }
  std::vector<std::string> args = {std::string(VLM_TEST_DATA_DIR) + "/../support/graph_judge.py", form};
  args.insert(args.end(), files.begin(), files.end());
  const ToolRun run = runProgram(python, args, 600000);
  if (!run.succeeded()) {
    problem = "graph_judge.py " + run.describe();
    return {};
  }
  std::vector<JudgeReading> readings;
  for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts)) {
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    JudgeReading reading;
    reading.file = object["file"].toString().toStdString();
    reading.tool = object["tool"].toString().toStdString();
    if (object.contains("refused")) reading.refused = object["refused"].toString().toStdString();
    for (const QJsonValue label : object["nodes"].toArray())
      reading.labels.push_back(label.isString() ? std::optional<std::string>(label.toString().toStdString())
                                                : std::nullopt);
    for (const QJsonValue pair : object["edges"].toArray())
      reading.edges.emplace_back(pair.toArray()[0].toInt(), pair.toArray()[1].toInt());
    for (const QJsonValue weight : object["weights"].toArray()) reading.weights.push_back(weight.toDouble());
    reading.directed = object["directed"].toBool();
    readings.push_back(std::move(reading));
  }
  return readings;
}

/// Expects the nodes, their order (by the labels the tool has) and the
/// edges (in any order; as pairs without a direction when the tool reads
/// the graph as undirected) that we read to be the tool's.
inline void expectJudgeReadsTheSame(const JudgeReading& judge, vlm::Graph& graph) {
  SCOPED_TRACE(judge.tool + " on " + judge.file);
  ASSERT_EQ(graph.numberOfNodes(), judge.labels.size());
  auto* labels = graph.getProperty<vlm::StringProperty>("viewLabel");
  for (size_t i = 0; i < judge.labels.size(); ++i) {
    if (!judge.labels[i]) continue;
    EXPECT_EQ(labels->getNodeValue(vlm::node(uint32_t(i))), *judge.labels[i]) << "node " << i;
  }
  auto normal = [&](std::pair<int, int> pair) {
    if (!judge.directed && pair.first > pair.second) std::swap(pair.first, pair.second);
    return pair;
  };
  std::vector<std::pair<int, int>> ours, theirs;
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    ours.push_back(normal({int(ends.first.id), int(ends.second.id)}));
  }
  for (const auto& pair : judge.edges) theirs.push_back(normal(pair));
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  EXPECT_EQ(ours, theirs);
}

/// The texts of the tables' rows, each written into folder as
/// NAME.EXTENSION, then the examples of that extension: the files to ask
/// the tools about.
template <typename... Rows>
std::vector<std::string> judgedFiles(const std::filesystem::path& folder, const std::string& extension,
                                     const std::vector<Rows>&... tables) {
  std::vector<std::string> files;
  auto write = [&](const auto& rows) {
    for (const auto& row : rows) {
      files.push_back((folder / (std::string(row.name) + extension)).string());
      writeFile(files.back(), row.text);
    }
  };
  (write(tables), ...);
  for (const auto& entry : std::filesystem::directory_iterator(VLM_EXAMPLES_DIR))
    if (entry.path().extension() == extension) files.push_back(entry.path().string());
  return files;
}

/// How many files we and a tool read the same way; judged is false, with
/// the reason, when the tools could not be asked.
struct JudgeComparison {
  bool judged = false;
  std::string problem;
  size_t compared = 0;
};

/// Reads every file that networkx or igraph reads (those they refuse are
/// passed over) and expects it to be read as the tool reads it.
inline JudgeComparison compareWithJudges(const std::string& form, const std::vector<std::string>& files) {
  JudgeComparison comparison;
  const std::vector<JudgeReading> readings = judgeReadings(form, files, comparison.problem);
  comparison.judged = !readings.empty();
  for (const JudgeReading& reading : readings) {
    if (reading.refused) continue;
    vlm::Graph graph;
    const testing::AssertionResult read = readDrawing(readFile(reading.file), graph);
    EXPECT_TRUE(read) << reading.file;
    if (!read) continue;
    expectJudgeReadsTheSame(reading, graph);
    ++comparison.compared;
  }
  return comparison;
}

}  // namespace testing_support

#endif
