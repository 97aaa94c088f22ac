#include "GraphvizGraph.h"

#include <algorithm>
#include <new>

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
// never used is address space, not memory; and a file far smaller than its
// size suggests (gzip) grows as it would have.
void GraphvizGraph::reserveFor(uint64_t bytes, const Density& density) {
  bytes = std::min<uint64_t>(bytes, uint64_t(1) << 34);
  try {
    _store.reserve(size_t(bytes / density.bytes_per_text_byte));
    _attributes.reserve(size_t(bytes / density.bytes_per_attribute));
    _points.reserve(size_t(bytes / density.bytes_per_point) * 2);
    nodes.reserve(size_t(bytes / density.bytes_per_element));
    edges.reserve(size_t(bytes / density.bytes_per_element));
  } catch (const std::bad_alloc&) {
  }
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
