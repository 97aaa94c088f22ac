#include "GraphvizGraph.h"

#include <algorithm>

GraphvizGraph::Text GraphvizGraph::keep(std::string_view bytes, InputPosition at, bool html) {
  Text text;
  text.begin = _store.size();
  text.size = bytes.size();
  text.html = html;
  text.at = at;
  _store.append(bytes.data(), bytes.size());
  return text;
}

void GraphvizGraph::addAttribute(DotKind kind, std::string_view name, const Text& value) {
  _attributes.push_back({names(kind).idOf(name), value});
}

void GraphvizGraph::addPoints(uint32_t name, InputPosition at) {
  Text points;
  points.begin = _points_taken;
  points.size = _points.size() / 2 - _points_taken;
  points.points = true;
  points.at = at;
  _attributes.push_back({name, points});
  _points_taken = _points.size() / 2;
}

// Generous, so that nothing is copied as it grows: what is reserved and
// never used is address space, not memory.
void GraphvizGraph::reserveFor(uint64_t bytes) {
  constexpr uint64_t most = uint64_t(1) << 32;
  bytes = std::min(bytes, most);
  _store.reserve(size_t(bytes / 2));
  _attributes.reserve(size_t(bytes / 16));
  _points.reserve(size_t(bytes / 8));
  nodes.reserve(size_t(bytes / 64));
  edges.reserve(size_t(bytes / 64));
}

GraphvizGraph::Attributes GraphvizGraph::takeAttributes() {
  const Attributes taken{_taken, _attributes.size() - _taken};
  _taken = _attributes.size();
  return taken;
}

const GraphvizGraph::Text* GraphvizGraph::find(const Attributes& among, DotKind kind, std::string_view name) const {
  uint32_t id;
  if (!_names[size_t(kind)].find(name, id)) return nullptr;
  for (size_t i = among.first; i < among.first + among.count; ++i)
    if (_attributes[i].name == id) return &_attributes[i].value;
  return nullptr;
}
