#include "OtherToolKeys.h"

#include <algorithm>
#include <initializer_list>

#include <vlm/Property.h>

#include "ColorNames.h"
#include "DrawingViews.h"

using ValueSyntax::ValueError;
using Role = OtherToolKeys::Role;

namespace {

// A set of properties that together stand in for one view property.
struct StandIn {
  vlm::View view;
  bool of_nodes;
  std::initializer_list<std::pair<const char*, Role>> keys;
};

// Each view property and the sets that can stand in for it, the first
// complete one chosen: Gephi's, igraph's, networkx's, Cytoscape's names.
const StandIn stand_ins[] = {
    {vlm::View::Layout, true, {{"x", Role::LayoutX}, {"y", Role::LayoutY}}},
    {vlm::View::Layout, true, {{"X", Role::LayoutX}, {"Y", Role::LayoutY}}},
    {vlm::View::Size, true, {{"size", Role::SquareSize}}},
    {vlm::View::Size, true, {{"width", Role::Width}, {"height", Role::Height}}},
    {vlm::View::Color, true, {{"r", Role::Red}, {"g", Role::Green}, {"b", Role::Blue}}},
    {vlm::View::Color, true, {{"color", Role::ColorText}}},
    {vlm::View::Color, true, {{"colour", Role::ColorText}}},
    {vlm::View::Label, true, {{"label", Role::Label}}},
    {vlm::View::Color, false, {{"color", Role::ColorText}}},
    {vlm::View::Color, false, {{"colour", Role::ColorText}}},
};

}  // namespace

bool parseColorText(std::string_view text, vlm::Color& value, ValueError& error) {
  if (colorOfName(ValueSyntax::trimmed(text), value)) return true;
  if (ValueSyntax::parseColor(text, value, error)) return true;
  const std::string_view word = ValueSyntax::trimmed(text);
  if (!word.empty() && word[0] != '#' && (word[0] < '0' || word[0] > '9')) {
    error.offset = size_t(word.data() - text.data());
    error.message = "expected a colour: an SVG colour name, #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a";
  }
  return false;
}

void OtherToolKeys::choose(const std::function<bool(const std::string& name, bool of_nodes)>& hasKey,
                           DrawingViews& views) {
  _views = &views;
  std::vector<std::pair<vlm::View, bool>> stood_in;
  for (const StandIn& stand_in : stand_ins) {
    const std::pair<vlm::View, bool> view(stand_in.view, stand_in.of_nodes);
    if (hasKey(vlm::viewProperty(stand_in.view).name, stand_in.of_nodes)) continue;
    if (std::find(stood_in.begin(), stood_in.end(), view) != stood_in.end()) continue;
    bool complete = true;
    for (const auto& key : stand_in.keys) complete = complete && hasKey(key.first, stand_in.of_nodes);
    if (!complete) continue;
    stood_in.push_back(view);
    for (const auto& key : stand_in.keys) _chosen.push_back(Chosen{key.first, stand_in.of_nodes, key.second});
  }
}

void OtherToolKeys::chooseFor(bool of_nodes, const std::function<bool(const std::string& name)>& hasKey,
                              DrawingViews& views) {
  choose([&](const std::string& name, bool nodes) { return nodes == of_nodes && hasKey(name); }, views);
}

Role OtherToolKeys::roleOf(const std::string& name, bool of_nodes) const {
  for (const Chosen& chosen : _chosen)
    if (chosen.of_nodes == of_nodes && chosen.name == name) return chosen.role;
  return Role::None;
}

bool OtherToolKeys::hasSquareSize() const {
  for (const Chosen& chosen : _chosen)
    if (chosen.role == Role::SquareSize) return true;
  return false;
}

// Changes the node's value of a view, or without a node the default of all nodes.
template <vlm::View V, typename Change>
void OtherToolKeys::update(const vlm::node* n, typename vlm::ViewClass<V>::type::NodeType& default_value,
                           Change change) {
  if (!n) {
    change(default_value);
    _views->setNodeDefault<V>(default_value);
    return;
  }
  auto value = _views->nodeValue<V>(*n);
  change(value);
  _views->setNode<V>(*n, value);
}

bool OtherToolKeys::set(Role role, const vlm::node* n, std::string_view text, ValueError& error) {
  float number = 0;
  unsigned char channel = 0;
  vlm::Color color;
  switch (role) {
    case Role::None:
      return true;
    case Role::LayoutX:
    case Role::LayoutY:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      if (role == Role::LayoutY && _y_down) number = -number;
      update<vlm::View::Layout>(n, _default_position,
                                [&](vlm::Coord& c) { role == Role::LayoutX ? c.setX(number) : c.setY(number); });
      return true;
    case Role::SquareSize:
    case Role::Width:
    case Role::Height:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update<vlm::View::Size>(n, _default_size, [&](vlm::Size& s) {
        if (role != Role::Height) s.setW(number);
        if (role != Role::Width) s.setH(number);
      });
      return true;
    case Role::Red:
    case Role::Green:
    case Role::Blue:
      if (!ValueSyntax::parseChannel(text, channel, error)) return false;
      update<vlm::View::Color>(n, _default_color, [&](vlm::Color& c) {
        if (role == Role::Red)
          c.setR(channel);
        else if (role == Role::Green)
          c.setG(channel);
        else
          c.setB(channel);
      });
      return true;
    case Role::ColorText:
      if (!parseColorText(text, color, error)) return false;
      update<vlm::View::Color>(n, _default_color, [&](vlm::Color& c) { c = color; });
      return true;
    case Role::Label:
      if (n)
        _views->setNode<vlm::View::Label>(*n, std::string(text));
      else
        _views->setNodeDefault<vlm::View::Label>(std::string(text));
      return true;
  }
  return true;
}

bool OtherToolKeys::set(Role role, vlm::edge e, std::string_view text, ValueError& error) {
  vlm::Color color;
  if (role != Role::ColorText) return true;
  if (!parseColorText(text, color, error)) return false;
  _views->setEdge<vlm::View::Color>(e, color);
  return true;
}
