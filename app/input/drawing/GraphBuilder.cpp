/*
 * Adds nodes and edges to the graph in reading order and puts aside edges whose ends are not both
 * known, until makeWaitingEdges runs after the last node. Values set, bytes held for later and
 * work taken on are added up as slots and compared with one bound, which grows with the input
 * read. trackInput has to come before the elements if room is to be estimated from the input's
 * size.
 */
#include "GraphBuilder.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include <vlm/Graph.h>

#include "MessageText.h"
#include "PropertyKinds.h"

namespace {

// The nodes or edges read before the room for the rest is judged.
constexpr uint32_t elements_before_room = 1 << 12;

}  // namespace

GraphBuilder::GraphBuilder(vlm::Graph& graph, const PropertyKinds& kinds)
    : _graph(graph), _kinds(kinds), _views(graph) {}

GraphBuilder::~GraphBuilder() = default;

// The node is made first because its id is stored with it; when the id is taken, the new node is
// already in the graph and in n.
bool GraphBuilder::addNode(std::string_view id, vlm::node& n, std::string& problem) {
  n = addNode();
  if (_node_ids.add(id, n)) return true;
  problem = "a second node with the id " + quoted(id);
  return false;
}

vlm::node GraphBuilder::addNode() {
  // Testing for equality makes the estimate once, as node 4097 is about to be added, not on every
  // later call.
  if (_input_bytes && _graph.numberOfNodes() == elements_before_room) makeRoom(true);
  return _graph.addNode();
}

vlm::edge GraphBuilder::addEdge(vlm::node source, vlm::node target) {
  if (_input_bytes) {
    // Edges often follow the nodes, so their rate is measured from here; counting the bytes before
    // would make it too low.
    if (_graph.numberOfEdges() == 0) _edges_from = _bytes_read();
    if (_graph.numberOfEdges() == elements_before_room) makeRoom(false);
  }
  return _graph.addEdge(source, target);
}

bool GraphBuilder::addEdge(const EdgeEnd& source, const EdgeEnd& target, vlm::edge& e, size_t& waiting,
                           std::string& problem) {
  const vlm::node from = findNode(source.id);
  const vlm::node to = findNode(target.id);
  e = from.isValid() && to.isValid() ? addEdge(from, to) : vlm::edge();
  return e.isValid() || waitEdge(source, target, 0, waiting, problem);
}

bool GraphBuilder::waitEdge(const EdgeEnd& source, const EdgeEnd& target, uint64_t kept_bytes, size_t& waiting,
                            std::string& problem) {
  // The bytes go into two sums: the held bytes that the bound looks at, and the waiting edges' own
  // share, which tells makeWaitingEdges how much to let go while other held bytes stay counted.
  const uint64_t before = _waiting.heldBytes();
  waiting = _waiting.wait(source, target);
  const uint64_t bytes = _waiting.heldBytes() - before + kept_bytes;
  _waiting_bytes += bytes;
  return holdForLater(bytes, problem);
}

bool GraphBuilder::makeWaitingEdges(const WaitingEdges::Made& made, InputError& error,
                                    const WaitingEdges::LeftOut& left_out) {
  return makeWaitingEdges([this](const EdgeEnd& end) { return findNode(end.id); }, made, error, left_out);
}

bool GraphBuilder::makeWaitingEdges(const WaitingEdges::Find& find, const WaitingEdges::Made& made,
                                    InputError& error, const WaitingEdges::LeftOut& left_out) {
  const bool made_all = _waiting.make(*this, find, made, error, left_out);
  letGo(_waiting_bytes);
  _waiting_bytes = 0;
  return made_all;
}

void GraphBuilder::trackInput(uint64_t input_bytes, std::function<uint64_t()> bytes_read) {
  // Without a reading position the size becomes 0, which keeps addNode and addEdge from calling an
  // empty function.
  _input_bytes = bytes_read ? input_bytes : 0;
  _bytes_read = std::move(bytes_read);
}

// As many more as the bytes left hold at the rate so far: too many when
// other elements follow, which costs address space but no memory, as
// pages never written are never given.
void GraphBuilder::makeRoom(bool for_nodes) {
  const uint64_t read = _bytes_read();
  const uint64_t from = for_nodes ? 0 : _edges_from;
  // Keeps the divisor below above zero and the unsigned count of bytes left from wrapping.
  if (read <= from || read >= _input_bytes) return;
  const uint64_t count = for_nodes ? _graph.numberOfNodes() : _graph.numberOfEdges();
  // With 4096 nodes in the first 100,000 of 1,000,000 bytes, the other 900,000 suggest 36,864
  // more, so room is made for 40,960.
  const uint64_t expected =
      std::min<uint64_t>(count + (_input_bytes - read) * count / (read - from), std::numeric_limits<uint32_t>::max());
  try {
    (for_nodes ? _node_room : _edge_room) = size_t(expected);
    _graph.reserve(_node_room, _edge_room);
    for (const auto& column : _columns) column.second->reserve(_node_room, _edge_room);
  } catch (const std::bad_alloc&) {
    // Then they grow as they would have.
  }
}

PropertyColumn* GraphBuilder::column(const std::string& name, ValueKind kind, std::string& problem) {
  const auto found = _columns.find(name);
  if (found != _columns.end()) {
    if (found->second->kind() == kind) return found->second.get();
    problem = "gives \"" + shown(name) + "\" another type than an earlier key of that name";
    return nullptr;
  }
  std::unique_ptr<PropertyColumn> made = makeColumn(_graph, name, kind);
  if (!made) {
    problem = "names \"" + shown(name) + "\", which the graph already has as another class than " +
              propertyClassName(kind);
    return nullptr;
  }
  // Catches up with room made before this column existed; both are 0 until makeRoom has run.
  made->reserve(_node_room, _edge_room);
  return _columns.emplace(name, std::move(made)).first->second.get();
}

PropertyColumn* GraphBuilder::existingColumn(const std::string& name) const {
  const auto found = _columns.find(name);
  return found == _columns.end() ? nullptr : found->second.get();
}

bool GraphBuilder::valuesWithinInputRead(std::string& problem) const {
  return !_bytes_read || valuesWithinBound(_bytes_read(), problem);
}

bool GraphBuilder::slotsWithinBound() const {
  std::string problem;
  return valuesWithinBound(problem);
}

// The bytes stay counted even when the answer is false. Holding 40 MiB takes 5,242,880 slots,
// 1,048,576 beyond the free ones, so with nothing else counted at least 262,144 bytes must have
// been read.
bool GraphBuilder::holdForLater(uint64_t bytes, std::string& problem) {
  _held_bytes += bytes;
  if (slotsWithinBound()) return true;
  problem = "what waits for a later node would take more memory than a file of this size may ask for";
  return false;
}

bool GraphBuilder::takeSlots(uint64_t count) {
  // Far beyond any bound, and the sum of every kind of slot stays within 64 bits.
  constexpr uint64_t most = uint64_t(1) << 60;
  // Both terms are at most 2^60, so the sum cannot wrap to a small number that would pass the
  // bound.
  _work_slots = std::min(most, _work_slots + std::min(count, most));
  return slotsWithinBound();
}

bool GraphBuilder::beyondBound(std::string& problem) {
  problem = "the values are spread too thinly: their properties would take more memory than a file of this size may "
            "ask for";
  return false;
}

bool GraphBuilder::requirementsMet(std::string& problem) const {
  // Asks the graph rather than the columns, so a property made by other means counts too; the
  // first one missing ends the check.
  for (const auto& required : _kinds.required())
    if (!_graph.existProperty(required.first)) {
      problem = "the file has no property \"" + required.first + "\" for " + required.second.why;
      return false;
    }
  return true;
}
