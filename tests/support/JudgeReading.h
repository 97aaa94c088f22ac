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

}  // namespace testing_support

#endif
