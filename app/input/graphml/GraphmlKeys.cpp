/*
 * Stores the declared keys in file order and finds them by id for nodes or for edges. A map leads
 * from an id to indices into the key list, and a small memory of which key followed which spares
 * repeated lookups the map. Each successful search for a node's or an edge's key moves that memory
 * on, so even a search changes the object.
 */
#include "GraphmlKeys.h"

#include <algorithm>

#include <utility>

namespace {

struct DeclaredType {
  const char* name;
  ValueKind kind;
};

// GraphML's attr.type values; a key without one holds strings.
constexpr DeclaredType declared_types[] = {
    {"int", ValueKind::Integer},  {"long", ValueKind::Integer},     {"float", ValueKind::Double},
    {"double", ValueKind::Double}, {"boolean", ValueKind::Boolean}, {"string", ValueKind::String},
    {"", ValueKind::String},
};

// Two keys clash when one element could use both. Keys for "port" and "endpoint" may share an id,
// while a key for all clashes with every domain.
bool overlap(const GraphmlKey& a, const GraphmlKey& b) {
  if (a.domain == KeyDomain::All || b.domain == KeyDomain::All) return true;
  if (a.domain == KeyDomain::Other && b.domain == KeyDomain::Other) return a.domain_text == b.domain_text;
  return a.domain == b.domain;
}

}  // namespace

KeyDomain GraphmlKeys::domainOf(std::string_view for_attribute) {
  if (for_attribute.empty() || for_attribute == "all") return KeyDomain::All;
  if (for_attribute == "node") return KeyDomain::Node;
  if (for_attribute == "edge") return KeyDomain::Edge;
  if (for_attribute == "graph") return KeyDomain::Graph;
  return KeyDomain::Other;
}

bool GraphmlKeys::declaredKind(std::string_view type, ValueKind& kind) {
  for (const DeclaredType& declared : declared_types)
    if (type == declared.name) {
      kind = declared.kind;
      return true;
    }
  return false;
}

bool GraphmlKeys::add(GraphmlKey key) {
  // Indices are kept, not pointers, since the key list may move as it grows; the successor list
  // grows with it, one entry a key.
  std::vector<size_t>& same_id = _by_id[key.id];
  for (size_t index : same_id)
    if (overlap(_keys[index], key)) return false;
  same_id.push_back(_keys.size());
  _keys.push_back(std::move(key));
  _successors.push_back(Successors{});
  return true;
}

GraphmlKey* GraphmlKeys::find(std::string_view id, bool nodes) {
  // Elements give their data in about the same order again and again: the
  // key after the last one found, or one of the two keys that came after
  // it before, is tried first; elements with and without some data alternate.
  auto matches = [&](size_t index) {
    if (index >= _keys.size()) return false;
    const GraphmlKey& key = _keys[index];
    return key.id.size() == id.size() && key.id == id && serves(key, nodes);
  };
  if (_last_found != no_key) {
    Successors& next = _successors[_last_found];
    // An unset successor is the largest size_t, which matches() turns down as out of range.
    for (size_t candidate : {_last_found + 1, next.recent, next.earlier})
      if (matches(candidate)) return &_keys[_last_found = candidate];
  }
  const auto same_id = _by_id.find(std::string(id));
  if (same_id == _by_id.end()) return nullptr;
  for (size_t index : same_id->second)
    if (serves(_keys[index], nodes)) {
      if (_last_found != no_key) {
        Successors& next = _successors[_last_found];
        // With keys 0 to 4, finding 3 after 0 makes 3 the recent successor of 0; finding 4 after 0
        // later moves 3 to earlier.
        next.earlier = next.recent;
        next.recent = index;
      }
      return &_keys[_last_found = index];
    }
  return nullptr;
}

GraphmlKey* GraphmlKeys::findAny(std::string_view id) {
  const auto found = _by_id.find(std::string(id));
  return found == _by_id.end() ? nullptr : &_keys[found->second.front()];
}

bool GraphmlKeys::hasKey(const std::string& name, bool of_nodes) const {
  return std::any_of(_keys.begin(), _keys.end(), [&](const GraphmlKey& key) {
    return key.name == name && (of_nodes ? key.servesNodes() : key.servesEdges());
  });
}
