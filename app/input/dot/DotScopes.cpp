/*
 * Keeps the graph and its subgraphs as a tree in one vector, where a scope's number is its index
 * and 0 is the root. Defaults are stored where they were set and flattened on demand into one list
 * per scope and kind, which is reused until any default changes. Members are stored only in the
 * scope that named them and are collected down the tree when asked for.
 */
#include "DotScopes.h"

#include <algorithm>

DotScopes::DotScopes() { _scopes.emplace_back(); }

uint32_t DotScopes::child(uint32_t parent, std::string_view name, bool& made) {
  made = false;
  if (!name.empty())
    for (uint32_t existing : _scopes[parent].children)
      if (_scopes[existing].name == name) return existing;
  made = true;
  const auto id = uint32_t(_scopes.size());
  _scopes.emplace_back();
  // The new scope may have moved the whole vector, so scopes are reached by index here and no
  // reference is held across the growth.
  _scopes.back().parent = parent;
  _scopes.back().name = std::string(name);
  _scopes[parent].children.push_back(id);
  return id;
}

void DotScopes::setDefault(uint32_t scope, DotKind kind, const DotAttribute& attribute) {
  std::vector<Default>& local = _scopes[scope].defaults[size_t(kind)];
  auto found = std::find_if(local.begin(), local.end(), [&](const Default& d) { return d.id == attribute.id; });
  if (found == local.end()) {
    // The name is kept as a view, so its characters must outlive this object; the text and pieces
    // are copied below.
    local.push_back({attribute.id, attribute.name, {}, false, {}, 0});
    found = local.end() - 1;
  }
  found->text.assign(attribute.value.text.data(), attribute.value.text.size());
  found->html = attribute.value.html;
  found->pieces.assign(attribute.value.pieces, attribute.value.pieces + attribute.value.piece_count);
  // Setting a default again gives it a new, higher number but keeps its entry.
  found->number = _next_number++;
  // One counter serves all scopes, because the flattened list of a subgraph points into the texts
  // of the scopes around it and goes stale with them.
  ++_generation;
}

DotAttributes DotScopes::defaults(uint32_t scope, DotKind kind) {
  Scope& own = _scopes[scope];
  std::vector<DotAttribute>& flat = own.flat[size_t(kind)];
  // The counter starts at 1 and a new scope's mark at 0, so the first call always builds the list.
  if (own.flat_generation[size_t(kind)] != _generation) {
    flat.clear();
    own.flat_generation[size_t(kind)] = _generation;
    // Innermost first: a name met once is taken, also with an empty value,
    // which hides the value of a scope further out.
    const uint64_t stamp = ++_stamp;
    for (uint32_t at = scope;; at = _scopes[at].parent) {
      for (const Default& d : _scopes[at].defaults[size_t(kind)]) {
        if (d.id >= _seen.size()) _seen.resize(d.id + 1, 0);
        if (_seen[d.id] == stamp) continue;
        _seen[d.id] = stamp;
        if (!d.text.empty())
          flat.push_back({d.id, d.name, {d.text, d.html, d.pieces.data(), d.pieces.size()}, d.number});
      }
      if (at == 0) break;
    }
    std::sort(flat.begin(), flat.end(), [](const DotAttribute& a, const DotAttribute& b) { return a.id < b.id; });
  }
  return {flat.data(), flat.size()};
}

void DotScopes::addMember(uint32_t scope, uint32_t node) {
  Scope& own = _scopes[scope];
  // Catches only a repeat in direct succession; others wait for the compaction below or for
  // members().
  if (!own.members.empty() && own.members.back() == node) return;
  own.members.push_back(node);
  // A node named again and again is kept once, so the list grows with the nodes, not the mentions.
  if (own.members.size() > 2 * own.members_compact + 1024) {
    // With 1000 distinct nodes left by the last compaction, the next one comes at 3025 entries.
    // Sorting loses the order of mention, which members() does not keep either.
    std::sort(own.members.begin(), own.members.end());
    own.members.erase(std::unique(own.members.begin(), own.members.end()), own.members.end());
    own.members_compact = own.members.size();
  }
}

void DotScopes::gather(uint32_t scope, std::vector<uint32_t>& nodes) const {
  const Scope& own = _scopes[scope];
  nodes.insert(nodes.end(), own.members.begin(), own.members.end());
  for (uint32_t child : own.children) gather(child, nodes);
}

std::vector<uint32_t> DotScopes::members(uint32_t scope) const {
  std::vector<uint32_t> nodes;
  gather(scope, nodes);
  // A node named in both a subgraph and one nested in it is gathered twice, so duplicates are
  // removed over the whole list.
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}
