#include "GraphBuilder.h"

#include <vlm/Graph.h>

#include "MessageText.h"
#include "PropertyKinds.h"

namespace {

// Properties keep their values densely by element id, so one value on a
// late element costs a slot for every element before it. A file may fill
// this many slots, and a few more for each of its bytes.
constexpr uint64_t free_value_slots = uint64_t(1) << 22;
constexpr uint64_t value_slots_per_byte = 4;

}  // namespace

GraphBuilder::GraphBuilder(vlm::Graph& graph, const PropertyKinds& kinds)
    : _graph(graph), _kinds(kinds), _views(graph) {}

GraphBuilder::~GraphBuilder() = default;

bool GraphBuilder::addNode(std::string_view id, vlm::node& n, std::string& problem) {
  n = _graph.addNode();
  if (_node_ids.add(id, n)) return true;
  problem = "a second node with the id " + quoted(id);
  return false;
}

vlm::node GraphBuilder::addUnnamedNode() {
  const vlm::node n = _graph.addNode();
  _node_ids.addUnnamed(n);
  return n;
}

vlm::edge GraphBuilder::addEdge(vlm::node source, vlm::node target) { return _graph.addEdge(source, target); }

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
  return _columns.emplace(name, std::move(made)).first->second.get();
}

PropertyColumn* GraphBuilder::existingColumn(const std::string& name) const {
  const auto found = _columns.find(name);
  return found == _columns.end() ? nullptr : found->second.get();
}

bool GraphBuilder::valuesWithinBound(uint64_t input_bytes, std::string& problem) const {
  if (_value_slots <= free_value_slots + value_slots_per_byte * input_bytes) return true;
  problem = "the values are spread too thinly: their properties would take more memory than a file of this size may "
            "ask for";
  return false;
}

bool GraphBuilder::requirementsMet(std::string& problem) const {
  for (const auto& required : _kinds.required())
    if (!_graph.existProperty(required.first)) {
      problem = "the file has no property \"" + required.first + "\" for " + required.second.why;
      return false;
    }
  return true;
}
