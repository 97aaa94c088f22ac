/*
 * Keeps a tree of scopes and, beside it, one table per kind of which scope's default is in effect
 * for each name number. Opening a scope or setting a new default goes through takeEffect(), which
 * logs the entry it replaces; close() plays that log back to where the scope began. Each such
 * change marks the flat list stale, and defaults() builds it again only when asked. Calls to
 * open() and close() must pair up, since the graph's own entry has to stay on the stack.
 */
#include "DotScopes.h"

#include <algorithm>

DotScopes::DotScopes() {
  _scopes.emplace_back();
  _open.push_back({0, 0});
}

// Only direct children of the open scope are searched, so the same name under two parents gives
// two subgraphs.
uint32_t DotScopes::child(std::string_view name, bool& made) {
  const uint32_t parent = current();
  made = false;
  if (!name.empty())
    for (uint32_t existing : _scopes[parent].children)
      if (_scopes[existing].name == name) return existing;
  made = true;
  const auto id = uint32_t(_scopes.size());
  _scopes.emplace_back();
  _scopes.back().parent = parent;
  _scopes.back().name = std::string(name);
  // Looked up by index again, because adding the new scope may have moved the vector's elements.
  _scopes[parent].children.push_back(id);
  return id;
}

// A subgraph opened a second time brings back the defaults it was given the first time.
void DotScopes::open(uint32_t scope) {
  // The log's length is noted before the defaults take effect, so that close() undoes these as
  // well.
  _open.push_back({scope, _undo.size()});
  for (size_t kind = 0; kind < dot_kinds; ++kind) {
    const std::vector<Default>& own = _scopes[scope].defaults[kind];
    for (uint32_t i = 0; i < own.size(); ++i) takeEffect(DotKind(kind), own[i].id, {scope, i});
  }
}

void DotScopes::close() {
  const size_t undo_from = _open.back().undo_from;
  _open.pop_back();
  while (_undo.size() > undo_from) {
    const Undo undo = _undo.back();
    _undo.pop_back();
    const size_t kind = size_t(undo.kind);
    // If scope 0 set a name and scope 1 overrode it, the entry points to scope 0 again here.
    _in_effect[kind][undo.id] = undo.before;
    // No scope around had a default for this name, so its number also leaves the list that
    // takeEffect() put it on.
    if (undo.before.scope == no_scope) {
      std::vector<uint32_t>& effective = _effective[kind];
      effective.erase(std::find(effective.begin(), effective.end(), undo.id));
    }
    _flat_stale[kind] = true;
  }
}

// The graph's own defaults are never put back, so they need no undoing.
void DotScopes::takeEffect(DotKind kind, uint32_t id, InEffect now) {
  std::vector<InEffect>& in_effect = _in_effect[size_t(kind)];
  if (id >= in_effect.size()) in_effect.resize(size_t(id) + 1);
  const InEffect before = in_effect[id];
  // Listed only on the change from no default to one, so a number never stands in the list twice.
  if (before.scope == no_scope) _effective[size_t(kind)].push_back(id);
  if (_open.size() > 1) _undo.push_back({kind, id, before});
  in_effect[id] = now;
  _flat_stale[size_t(kind)] = true;
}

void DotScopes::setDefault(DotKind kind, const DotAttribute& attribute) {
  const uint32_t scope = current();
  std::vector<Default>& own = _scopes[scope].defaults[size_t(kind)];
  auto found = std::find_if(own.begin(), own.end(), [&](const Default& d) { return d.id == attribute.id; });
  if (found == own.end()) {
    own.push_back({attribute.id, attribute.name, {}, false, {}, 0});
    found = own.end() - 1;
    // Needed only for a name new to this scope. One it already holds is in effect by the same
    // index, and just its value changes below.
    takeEffect(kind, attribute.id, {scope, uint32_t(own.size() - 1)});
  }
  found->text.assign(attribute.value.text.data(), attribute.value.text.size());
  found->html = attribute.value.html;
  found->pieces.assign(attribute.value.pieces, attribute.value.pieces + attribute.value.piece_count);
  // Setting a default again gives it a new, higher number, though it keeps its place.
  found->number = _next_number++;
  _flat_stale[size_t(kind)] = true;
}

DotAttributes DotScopes::defaults(DotKind kind) {
  std::vector<DotAttribute>& flat = _flat[size_t(kind)];
  if (_flat_stale[size_t(kind)]) {
    _flat_stale[size_t(kind)] = false;
    flat.clear();
    for (uint32_t id : _effective[size_t(kind)]) {
      const InEffect in_effect = _in_effect[size_t(kind)][id];
      const Default& d = _scopes[in_effect.scope].defaults[size_t(kind)][in_effect.index];
      // An empty value is in effect too: it hides the value of a scope further out.
      if (!d.text.empty())
        flat.push_back({d.id, d.name, {d.text, d.html, d.pieces.data(), d.pieces.size()}, d.number});
    }
    // The list so far follows the order in which names took effect; callers get it by name number.
    std::sort(flat.begin(), flat.end(), [](const DotAttribute& a, const DotAttribute& b) { return a.id < b.id; });
  }
  return {flat.data(), flat.size()};
}

void DotScopes::addMember(uint32_t node) {
  Scope& own = _scopes[current()];
  if (!own.members.empty() && own.members.back() == node) return;
  own.members.push_back(node);
  // A node named again and again is kept once, so the list grows with the nodes, not the mentions.
  if (own.members.size() > 2 * own.members_compact + 1024) {
    // With nothing compacted yet this first runs at 1025 entries; if 300 distinct nodes remain, it
    // next runs at 1625.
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

// A node may be named both in a scope and in a subgraph within it, so what gather() collects is
// sorted and stripped of repeats.
std::vector<uint32_t> DotScopes::members(uint32_t scope) const {
  std::vector<uint32_t> nodes;
  gather(scope, nodes);
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}
