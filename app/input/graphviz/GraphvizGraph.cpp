#include "GraphvizGraph.h"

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
  Text place;
  place.begin = _store.size();
  place.at = at;
  const size_t added = _points.size() / 2;
  _attributes.push_back({name, place, _points_taken, added - _points_taken});
  _points_taken = added;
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
