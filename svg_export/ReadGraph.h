#ifndef READGRAPH_H
#define READGRAPH_H

#include <ostream>

#include "RepresentExport.h"

namespace vlm {
class DataSet;
class Graph;
class PluginProgress;
}  // namespace vlm

/// Walks a graph's drawing into an output representation: the whole walk
/// runs in the constructor; streaming the walker hands out the document.
class ReadGraph {
public:
  /// ds and pp may be null. When a view property has another class than the
  /// walk needs, nothing is written, the walk is not complete and pp's error
  /// text says which property it was.
  ReadGraph(vlm::Graph* _graph, vlm::DataSet* ds, vlm::PluginProgress* pp, RepresentExport* _r);

  bool isComplete() const { return _complete; }

  friend std::ostream& operator<<(std::ostream& os, const ReadGraph& r);

private:
  void getExport(std::ostream& os) const;

  RepresentExport* _representExport;
  bool _complete = false;
};

#endif
