#ifndef GRAPHBUILDER_H
#define GRAPHBUILDER_H

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "DrawingViews.h"
#include "NodeIds.h"
#include "PropertyColumn.h"
#include "WaitingEdges.h"

namespace vlm {
class Graph;
}
class PropertyKinds;

/// Builds the host graph of a drawing as a reader meets its parts: nodes
/// and edges numbered in the order they come, each property filled from
/// value texts. It keeps what the file may ask of memory in bounds.
class GraphBuilder {
public:
  GraphBuilder(vlm::Graph& graph, const PropertyKinds& kinds);
  ~GraphBuilder();

  vlm::Graph& graph() { return _graph; }
  const PropertyKinds& kinds() const { return _kinds; }
  /// The view properties as readers of other tools' drawings fill them.
  DrawingViews& views() { return _views; }

  /// The next node; false with the reason when the id is taken.
  bool addNode(std::string_view id, vlm::node& n, std::string& problem);
  /// The next node of a reader that keeps its nodes' ids itself (ids that
  /// are numbers); such a reader makes all its nodes so.
  vlm::node addNode();
  /// The next node, with no id, among nodes with ids: a figure of the
  /// drawing that no edge names (a cluster's box).
  vlm::node addUnnamedNode() { return addNode(); }
  /// The node of that id; an invalid node when there is none yet.
  vlm::node findNode(std::string_view id) const { return _node_ids.find(id); }
  vlm::edge addEdge(vlm::node source, vlm::node target);

  /// The edge between the nodes the ends name by the builder's ids, when
  /// both are read; otherwise an invalid edge, and the edge waits (see
  /// waitEdge), its number among the waiting in waiting. False with the
  /// bound's fault in problem when it cannot wait.
  bool addEdge(const EdgeEnd& source, const EdgeEnd& target, vlm::edge& e, size_t& waiting, std::string& problem);
  /// Keeps an edge that names a node read after it (see WaitingEdges), and
  /// counts the bytes it takes with the kept bytes that the reader holds of
  /// it until it is made (holdForLater); its number among the waiting in
  /// waiting. False with the bound's fault in problem.
  bool waitEdge(const EdgeEnd& source, const EdgeEnd& target, uint64_t kept_bytes, size_t& waiting,
                std::string& problem);
  /// More that the reader keeps of the last waiting edge as the rest of it
  /// is read (its values), counted with it; false with the bound's fault.
  bool keepWithWaitingEdge(uint64_t kept_bytes, std::string& problem) {
    _waiting_bytes += kept_bytes;
    return holdForLater(kept_bytes, problem);
  }
  /// Makes them once every node is read, their ends found by the builder's
  /// ids or by find, and lets go of what they held.
  /// Those with an end that left_out() tells are passed over.
  bool makeWaitingEdges(const WaitingEdges::Made& made, InputError& error,
                        const WaitingEdges::LeftOut& left_out = nullptr);
  bool makeWaitingEdges(const WaitingEdges::Find& find, const WaitingEdges::Made& made, InputError& error,
                        const WaitingEdges::LeftOut& left_out = nullptr);

  /// The input's size in bytes and how far the reading has come in it, so
  /// that once a few thousand nodes or edges are read the graph and its
  /// columns take room for as many as the rest of the input suggests,
  /// rather than grow by copies.
  void trackInput(uint64_t input_bytes, std::function<uint64_t()> bytes_read);

  /// The column of the property of that name, made on first use; nullptr
  /// when the name has a column or a property of another class, with the
  /// reason in words that follow the name of what asked for it.
  PropertyColumn* column(const std::string& name, ValueKind kind, std::string& problem);
  /// The column of that name if one is made; nullptr otherwise.
  PropertyColumn* existingColumn(const std::string& name) const;

  /// Sets the target's value; false with the fault of the text.
  bool setValue(PropertyColumn& column, ValueTarget target, std::string_view text, ValueSyntax::ValueError& error) {
    if (!column.set(target, text, error)) return false;
    _value_slots += column.growthFor(target);
    return true;
  }

  /// Whether the values set so far take no more memory than the input read
  /// so far may ask for; the reason in problem when they take more. Values
  /// of a graph that is no input (the Python module's) are not bounded.
  /// What readers hold for later and the work they take on count too.
  bool valuesWithinBound(std::string& problem) const {
    // The slots every file may fill need no look at the input.
    return slotsTaken() <= free_value_slots || valuesWithinInputRead(problem);
  }
  /// The same against an input of that many bytes.
  bool valuesWithinBound(uint64_t input_bytes, std::string& problem) const {
    return slotsTaken() <= free_value_slots + value_slots_per_byte * input_bytes || beyondBound(problem);
  }

  /// What a reader holds beside the graph until later, in bytes: edges
  /// that wait for a later node and what it keeps of them, lines that wait
  /// for their vertices. It counts against the same bound as the values, a
  /// slot for every few bytes; false with the reason in problem when the
  /// input read so far may not ask for that much.
  bool holdForLater(uint64_t bytes, std::string& problem);
  /// What was held for later is made, and let go.
  void letGo(uint64_t bytes) { _held_bytes -= std::min(bytes, _held_bytes); }
  /// Work that a reader's statement asks for beyond what its bytes hold,
  /// in slots taken for good before it is done: edges that one statement
  /// makes between sets of nodes, a slot each. False when the input read
  /// so far may not ask for that much; the reader says what was asked.
  bool takeSlots(uint64_t count);
  /// The input's size in bytes when it is known beforehand (a file), 0
  /// otherwise: what may follow a declared count at most.
  uint64_t inputBytes() const { return _input_bytes; }

  /// False with the reason when a property the export is asked to draw
  /// from is missing once the reading is done.
  bool requirementsMet(std::string& problem) const;

  /// Something the reader passed over or guessed, for the user to know;
  /// the reading goes on.
  void warn(const std::string& message) { _warnings.push_back(message); }
  /// The same for a warning that may be none: an empty one is passed over.
  void warnIfAny(const std::string& message) {
    if (!message.empty()) warn(message);
  }
  const std::vector<std::string>& warnings() const { return _warnings; }

private:
  // Properties keep their values densely by element id, so one value on a
  // late element costs a slot for every element before it. A file may fill
  // this many slots, and a few more for each of its bytes.
  static constexpr uint64_t free_value_slots = uint64_t(1) << 22;
  static constexpr uint64_t value_slots_per_byte = 4;
  // What is held for later takes a slot for every this many bytes: a slot
  // of most properties, a number or a pointer.
  static constexpr uint64_t bytes_per_slot = 8;

  static bool beyondBound(std::string& problem);
  void makeRoom(bool for_nodes);
  bool slotsWithinBound() const;
  bool valuesWithinInputRead(std::string& problem) const;
  uint64_t slotsTaken() const {
    return _value_slots + _work_slots + (_held_bytes + bytes_per_slot - 1) / bytes_per_slot;
  }

  vlm::Graph& _graph;
  const PropertyKinds& _kinds;
  NodeIds _node_ids;
  WaitingEdges _waiting;
  DrawingViews _views;
  std::map<std::string, std::unique_ptr<PropertyColumn>> _columns;
  // The element slots that the values set so far take in their properties.
  uint64_t _value_slots = 0;
  // The bytes held for later, and the slots that work took.
  uint64_t _held_bytes = 0;
  uint64_t _work_slots = 0;
  // What the waiting edges hold, theirs and the readers', until they are made.
  uint64_t _waiting_bytes = 0;
  std::vector<std::string> _warnings;
  uint64_t _input_bytes = 0;
  std::function<uint64_t()> _bytes_read;
  // Where the first edge stands in the input.
  uint64_t _edges_from = 0;
  // The room made, for the columns made later.
  size_t _node_room = 0;
  size_t _edge_room = 0;
};

#endif
