#include "NamedNodes.h"

#include <string>

#include "input/drawing/GraphBuilder.h"

vlm::node NamedNodes::named(std::string_view id, std::string_view label) {
  const vlm::node found = _builder.findNode(id);
  return found.isValid() ? found : make(id, label);
}

bool NamedNodes::add(std::string_view name, vlm::node& n) {
  if (_builder.findNode(name).isValid()) return false;
  n = make(name, name);
  return true;
}

vlm::node NamedNodes::find(std::string_view name) const { return _builder.findNode(name); }

vlm::node NamedNodes::make(std::string_view id, std::string_view label) {
  vlm::node n;
  std::string taken;
  _builder.addNode(id, n, taken);
  _builder.views().setNode<vlm::View::Label>(n, std::string(label));
  return n;
}
