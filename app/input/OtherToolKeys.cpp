#include "OtherToolKeys.h"

#include <initializer_list>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "GraphBuilder.h"

using ValueSyntax::ValueError;
using Role = OtherToolKeys::Role;

namespace {

struct StandIn {
  vlm::View view;
  std::initializer_list<std::pair<const char*, Role>> keys;
};

// Each view property and the node properties that together stand in for it.
const StandIn stand_ins[] = {
    {vlm::View::Layout, {{"x", Role::LayoutX}, {"y", Role::LayoutY}}},
    {vlm::View::Size, {{"size", Role::SquareSize}}},
    {vlm::View::Color, {{"r", Role::Red}, {"g", Role::Green}, {"b", Role::Blue}}},
    {vlm::View::Label, {{"label", Role::Label}}},
};

template <vlm::View V>
typename vlm::ViewClass<V>::type* viewPropertyOf(vlm::Graph& graph) {
  return graph.getProperty<typename vlm::ViewClass<V>::type>(vlm::viewProperty(V).name);
}

// Changes the node's value of a property, or without a node the default of all nodes.
template <typename P, typename Change>
void update(P* property, const vlm::node* n, Change change) {
  auto value = n ? property->getNodeValue(*n) : property->getNodeDefaultValue();
  change(value);
  if (n)
    property->setNodeValue(*n, value);
  else
    property->setAllNodeValue(value);
}

}  // namespace

void OtherToolKeys::choose(const std::function<bool(const std::string&)>& hasNodeKey, GraphBuilder& builder) {
  for (const StandIn& stand_in : stand_ins) {
    if (hasNodeKey(vlm::viewProperty(stand_in.view).name)) continue;
    bool complete = true;
    for (const auto& key : stand_in.keys) complete = complete && hasNodeKey(key.first);
    if (!complete) continue;
    for (const auto& key : stand_in.keys) _chosen.emplace_back(key.first, key.second);
  }
  vlm::Graph& graph = builder.graph();
  for (const auto& chosen : _chosen) {
    if (chosen.second == Role::LayoutX) _layout = viewPropertyOf<vlm::View::Layout>(graph);
    if (chosen.second == Role::SquareSize) _size = viewPropertyOf<vlm::View::Size>(graph);
    if (chosen.second == Role::Red) _color = viewPropertyOf<vlm::View::Color>(graph);
    if (chosen.second == Role::Label) {
      std::string problem;
      _label = builder.column(vlm::viewProperty(vlm::View::Label).name, ValueKind::String, problem);
    }
  }
}

Role OtherToolKeys::roleOf(const std::string& name) const {
  for (const auto& chosen : _chosen)
    if (chosen.first == name) return chosen.second;
  return Role::None;
}

bool OtherToolKeys::set(Role role, const vlm::node* n, std::string_view text, ValueError& error) {
  float number = 0;
  unsigned char channel = 0;
  switch (role) {
    case Role::None:
      return true;
    case Role::LayoutX:
    case Role::LayoutY:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update(_layout, n, [&](vlm::Coord& c) { role == Role::LayoutX ? c.setX(number) : c.setY(number); });
      return true;
    case Role::SquareSize:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update(_size, n, [&](vlm::Size& s) {
        s.setW(number);
        s.setH(number);
      });
      return true;
    case Role::Red:
    case Role::Green:
    case Role::Blue:
      if (!ValueSyntax::parseChannel(text, channel, error)) return false;
      update(_color, n, [&](vlm::Color& c) {
        if (role == Role::Red)
          c.setR(channel);
        else if (role == Role::Green)
          c.setG(channel);
        else
          c.setB(channel);
      });
      return true;
    case Role::Label:
      if (!_label) return true;
      return n ? _label->setNode(*n, text, error) : _label->setNodeDefault(text, error);
  }
  return true;
}
