#ifndef WAITINGEDGES_H
#define WAITINGEDGES_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "InputError.h"

class GraphBuilder;

/// An end of an edge as the file names it.
struct EdgeEnd {
  std::string_view id;
  /// Where the end is named, for the fault of an end that names no node.
  InputPosition at;
  /// Which of its kinds of ids, for a format that has two (GML's integers
  /// and strings, JSON's numbers and strings).
  uint8_t kind = 0;
  /// A message shows the id as it stands (GML's integers), not in quotes.
  bool bare = false;
};

/// The edges of a file that name a node the file reads after them: each
/// waits, with the ids of its ends and their places, until every node is
/// read, and is then made after every other edge, in the order they came.
/// What else the reader keeps of such an edge it keeps by the edge's number
/// among the waiting.
class WaitingEdges {
public:
  /// The node an end names; an invalid node when the file has none.
  using Find = std::function<vlm::node(const EdgeEnd& end)>;
  /// Sets what the reader kept of the waiting edge of that number on the
  /// edge made of it; false with the fault.
  using Made = std::function<bool(size_t waiting, vlm::edge e, InputError& error)>;
  /// Whether an end names a node the reader left out of the drawing: an
  /// edge with such an end is not made, and no fault.
  using LeftOut = std::function<bool(const EdgeEnd& end)>;

  /// Keeps the edge; its number among the waiting.
  size_t wait(const EdgeEnd& source, const EdgeEnd& target);
  bool empty() const { return _edges.empty(); }
  size_t size() const { return _edges.size(); }
  /// The bytes the waiting edges take.
  uint64_t heldBytes() const { return _ids.size() + _edges.size() * sizeof(Edge); }

  /// Makes every waiting edge, in order, and forgets them; false with the
  /// fault of the first whose end names no node, or that made() gives.
  /// An edge with an end that left_out() tells is passed over.
  bool make(GraphBuilder& builder, const Find& find, const Made& made, InputError& error,
            const LeftOut& left_out = nullptr);

private:
  struct End {
    uint64_t id_from;
    uint32_t id_length;
    uint8_t kind;
    bool bare;
    InputPosition at;
  };
  struct Edge {
    End source;
    End target;
  };

  End keep(const EdgeEnd& end);
  EdgeEnd endOf(const End& end) const;

  // The ids of every end, one after another.
  std::string _ids;
  std::vector<Edge> _edges;
};

#endif
