#ifndef PLAINJUDGEREADING_H
#define PLAINJUDGEREADING_H

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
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
#include "JudgeReading.h"
#include "PlainGraphReading.h"
#include "TestFolders.h"

namespace testing_support {

/// What networkx or igraph read of a file of a graph without a drawing,
/// through tests/support/plain_graph_judge.py: its nodes by their names, in
/// the tool's order (the file's, when ordered), and its edges by the names
/// of their ends, with their weights where the tool has one.
struct PlainJudge {
  std::string file;
  std::string tool;
  std::optional<std::string> refused;
  std::vector<std::string> nodes;
  bool ordered = true;
  struct Edge {
    std::string source, target;
    std::optional<double> weight;
  };
  std::vector<Edge> edges;
  bool directed = false;
};

/// The readings of networkx and igraph of each file as the format --from
/// calls form; empty, with the reason, without Debian's python3 and its
/// python3-networkx, python3-igraph and python3-scipy.
inline std::vector<PlainJudge> plainJudgeReadings(const std::string& form, const std::vector<std::string>& files,
                                                  std::string& problem) {
  const std::string python = "/usr/bin/python3";
  if (!std::filesystem::exists(python)) {
    problem = "no /usr/bin/python3";
    return {};
  }
  if (!runProgram(python, {"-c", "import networkx, igraph, scipy"}).succeeded()) {
    problem = "/usr/bin/python3 lacks networkx, igraph or scipy (python3-networkx, python3-igraph, python3-scipy)";
    return {};
  }
  std::vector<std::string> args = {std::string(VLM_TEST_DATA_DIR) + "/../support/plain_graph_judge.py", form};
  args.insert(args.end(), files.begin(), files.end());
  const ToolRun run = runProgram(python, args, 600000);
  if (!run.succeeded()) {
    problem = "plain_graph_judge.py " + run.describe();
    return {};
  }
  std::vector<PlainJudge> readings;
  for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts)) {
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    PlainJudge reading;
    reading.file = object["file"].toString().toStdString();
    reading.tool = object["tool"].toString().toStdString();
    if (object.contains("refused")) reading.refused = object["refused"].toString().toStdString();
    for (const QJsonValue name : object["nodes"].toArray()) reading.nodes.push_back(name.toString().toStdString());
    reading.ordered = object["ordered"].toBool(true);
    for (const QJsonValue edge : object["edges"].toArray()) {
      const QJsonArray ends = edge.toArray();
      reading.edges.push_back({ends[0].toString().toStdString(), ends[1].toString().toStdString(),
                               ends[2].isDouble() ? std::optional<double>(ends[2].toDouble()) : std::nullopt});
    }
    reading.directed = object["directed"].toBool();
    readings.push_back(std::move(reading));
  }
  return readings;
}

/// The edge's weight as we read it: the "weight" property, of either kind.
inline std::optional<double> ourWeight(vlm::Graph& graph, vlm::edge e) {
  if (auto* real = dynamic_cast<vlm::DoubleProperty*>(graph.getProperty("weight"))) return real->getEdgeValue(e);
  if (auto* whole = dynamic_cast<vlm::IntegerProperty*>(graph.getProperty("weight"))) return whole->getEdgeValue(e);
  return std::nullopt;
}

/// Expects our nodes to be the tool's (in its order, when it keeps the
/// file's), and our edges its edges, by their ends' names (without a
/// direction when the tool reads none) and their weights where it has them all.
inline void expectReadsAsJudge(const PlainJudge& judge, vlm::Graph& graph) {
  SCOPED_TRACE(judge.tool + " on " + judge.file);
  auto* labels = graph.getProperty<vlm::StringProperty>("viewLabel");
  std::vector<std::string> ours, theirs = judge.nodes;
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) ours.push_back(labels->getNodeValue(vlm::node(i)));
  if (!judge.ordered) {
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
  }
  EXPECT_EQ(ours, theirs);
  using Ends = std::pair<std::string, std::string>;
  auto normal = [&](Ends ends) {
    if (!judge.directed && ends.first > ends.second) std::swap(ends.first, ends.second);
    return ends;
  };
  std::vector<std::tuple<Ends, std::optional<double>>> our_edges, their_edges;
  // Weights are compared where the tool gives every edge one.
  const bool weighed = !judge.edges.empty() &&
                       std::all_of(judge.edges.begin(), judge.edges.end(), [](const auto& e) { return e.weight; });
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    our_edges.emplace_back(normal({labels->getNodeValue(ends.first), labels->getNodeValue(ends.second)}),
                           weighed ? ourWeight(graph, vlm::edge(i)) : std::nullopt);
  }
  for (const PlainJudge::Edge& edge : judge.edges)
    their_edges.emplace_back(normal({edge.source, edge.target}), weighed ? edge.weight : std::nullopt);
  std::sort(our_edges.begin(), our_edges.end());
  std::sort(their_edges.begin(), their_edges.end());
  EXPECT_EQ(our_edges, their_edges);
}

/// How many files we and a tool read the same way; judged is false, with
/// the reason, when the tools could not be asked.
struct PlainComparison {
  bool judged = false;
  std::string problem;
  size_t compared = 0;
};

/// Reads every file that networkx or igraph reads as the format --from
/// calls form (those they refuse are passed over) and expects it read as
/// the tool reads it.
inline PlainComparison compareWithPlainJudges(const std::string& form, const std::vector<std::string>& files) {
  PlainComparison comparison;
  const std::vector<PlainJudge> readings = plainJudgeReadings(form, files, comparison.problem);
  comparison.judged = !readings.empty();
  for (const PlainJudge& reading : readings) {
    if (reading.refused) continue;
    vlm::Graph graph;
    const testing::AssertionResult read = readFrom(form, readFile(reading.file), graph);
    EXPECT_TRUE(read) << reading.file;
    if (!read) continue;
    expectReadsAsJudge(reading, graph);
    ++comparison.compared;
  }
  return comparison;
}

}  // namespace testing_support

#endif
