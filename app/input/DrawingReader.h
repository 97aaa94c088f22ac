#ifndef DRAWINGREADER_H
#define DRAWINGREADER_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrawingFormats.h"
#include "input/drawing/DrawingFit.h"
#include "input/drawing/InputError.h"
#include "input/drawing/PropertyColumn.h"
#include "input/drawing/PropertyKinds.h"

class ByteSource;
class DrawingViews;
class GraphBuilder;
namespace vlm {
class Graph;
}

/// What tells the format of an input besides its content.
struct FormatChoice {
  /// The format --from names: the input is read as it, whatever its content.
  const DrawingFormat* named = nullptr;
  /// The input's file name, whose extension tells the format where the
  /// content does not; empty for standard input.
  std::string file_name;
};

/// Reads the drawing of a graph from a file into a host graph, the file's
/// format told by its content where it tells, else by the file's extension,
/// or named. Never fetches external entities or DTDs and refuses entity
/// declarations, so no text can grow beyond the file.
class DrawingReader {
public:
  /// The property of that name takes this kind whatever the file says, and
  /// the file must have it; `why` tells the user who asked for it. False,
  /// with the reason in `problem`, when the name's class is fixed otherwise.
  bool requireProperty(const std::string& name, ValueKind kind, const std::string& why, std::string& problem) {
    return _kinds.requireProperty(name, kind, why, problem);
  }

  /// The format named, or the file name, that tells it where the content
  /// does not; by the content alone by default.
  void setFormatChoice(FormatChoice choice) { _choice = std::move(choice); }

  /// A table of the graph's nodes beside the input (--nodes), for a format
  /// that reads one: its faults name it as name. It must outlive read().
  void setNodeTable(ByteSource& nodes, std::string name) {
    _node_table = &nodes;
    _node_table_name = std::move(name);
  }

  /// How a drawing of another tool is scaled; automatic by default.
  void setFit(const FitOptions& options) { _fit = options; }

  /// What is done to a drawing once it is built and before it is fitted,
  /// such as laying out a graph whose file holds no positions; what the
  /// user should know goes to the warnings. None by default.
  using StepBeforeFit = std::function<void(DrawingViews& views, std::vector<std::string>& warnings)>;
  void setStepBeforeFit(StepBeforeFit step) { _before_fit = std::move(step); }

  /// Reads the whole input, in the one of formats that it is written in,
  /// into graph, which should be empty; false on the first fault, which
  /// error() describes.
  bool read(ByteSource& input, vlm::Graph& graph, DrawingFormats formats = drawingFormats());
  /// Builds graph with fill, a reader of something other than a file (the
  /// Python module's objects), and fits its drawing as a file's is fitted.
  /// Memory that runs out in either is their fault, without a place.
  bool build(vlm::Graph& graph, const std::function<bool(GraphBuilder& builder, InputError& error)>& fill);
  const InputError& error() const { return _error; }
  /// Whether the fault is that memory ran out.
  bool outOfMemory() const { return _out_of_memory; }
  /// What the reading passed over or guessed, even when it succeeded.
  const std::vector<std::string>& warnings() const { return _warnings; }

private:
  bool buildWithin(vlm::Graph& graph, const std::function<bool(GraphBuilder& builder, InputError& error)>& fill);

  PropertyKinds _kinds;
  FormatChoice _choice;
  ByteSource* _node_table = nullptr;
  std::string _node_table_name;
  FitOptions _fit;
  StepBeforeFit _before_fit;
  InputError _error;
  bool _out_of_memory = false;
  std::vector<std::string> _warnings;
};

#endif
