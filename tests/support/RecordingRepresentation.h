/*
 * Records calls instead of acting on them, so that a test can check what the code under test did
 * and in which order. RecordingRepresentation stands where a writer such as an SVG exporter would
 * be driven, and RecordingProgress where a host's progress display would be. The call names go
 * into one list and the node and edge arguments into lists of their own, so the second "node" in
 * calls belongs to nodes[1]. The lists are not cleared between runs; use a new object for each run
 * to be compared.
 */
#ifndef RECORDINGREPRESENTATION_H
#define RECORDINGREPRESENTATION_H

#include <string>
#include <vector>

#include <vlm/PluginProgress.h>

#include "RepresentExport.h"

namespace testing_support {

/// Notes every call of the walk, with the arguments that matter to a test.
struct RecordingRepresentation : RepresentExport {
  struct EdgeCall {
    unsigned int id;
    QString type;
    std::vector<vlm::Coord> bends;
    vlm::Coord source, target;
    vlm::Color color;
    double width;
  };
  // Filled by position from representExportNode. Neighbours such as color and borderColor, or
  // borderwidth and rotation, share a type, so swapping them here would still compile and mix up
  // the values.
  struct NodeCall {
    unsigned int id;
    QString type, label;
    vlm::Color labelcolor;
    vlm::Coord coord;
    vlm::Size size;
    vlm::Color color, borderColor;
    double borderwidth, rotation;
  };

  // Keeps a copy, so later changes to the caller's box do not show. A second header replaces the
  // first box.
  void writeHeader(vlm::BoundingBox& bb) override {
    calls.push_back("writeHeader");
    box = bb;
  }
  void writeEnd() override { calls.push_back("writeEnd"); }
  void groupNode() override { calls.push_back("groupNode"); }
  void groupEdge() override { calls.push_back("groupEdge"); }
  void endGroupNode() override { calls.push_back("endGroupNode"); }
  void endGroupEdge() override { calls.push_back("endGroupEdge"); }
  void representExportNode(unsigned int id, const QString& type, const QString& label, const vlm::Color& labelcolor,
                           const vlm::Coord& coord, const vlm::Size& size, const vlm::Color& color,
                           const vlm::Color& borderColor, double borderwidth, double rotation) override {
    calls.push_back("node");
    nodes.push_back({id, type, label, labelcolor, coord, size, color, borderColor, borderwidth, rotation});
  }
  void representExportEdge(unsigned int id, const QString& type, const std::vector<vlm::Coord>& bends,
                           const vlm::Coord& node_source, const vlm::Coord& node_target, const vlm::Color& color,
                           double width) override {
    calls.push_back("edge");
    edges.push_back({id, type, bends, node_source, node_target, color, width});
  }
  // A fixed word lets a test recognise that streamed output came through this object.
  void getData(std::ostream& os) const override { os << "data"; }

  std::vector<std::string> calls;
  vlm::BoundingBox box;
  std::vector<EdgeCall> edges;
  std::vector<NodeCall> nodes;
};

/// Notes every report; answers with the state it is given.
struct RecordingProgress : vlm::PluginProgress {
  // Passing a state other than the default shows how the caller reacts to it; every progress call
  // gets the same answer.
  explicit RecordingProgress(vlm::ProgressState answer = vlm::VLM_CONTINUE) : _answer(answer) {}
  vlm::ProgressState progress(int step, int max_step) override {
    // Step 3 of 10 is noted as "progress 3/10". Comments go into the same list, so their place
    // among the steps can be checked.
    reports.push_back("progress " + std::to_string(step) + "/" + std::to_string(max_step));
    return _answer;
  }
  void setComment(const std::string& comment) override { reports.push_back("comment " + comment); }

  std::vector<std::string> reports;

private:
  vlm::ProgressState _answer;
};

}  // namespace testing_support

#endif
