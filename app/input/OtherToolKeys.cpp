/*
 * Maps plain node properties of other tools onto view properties. choose() runs first: it records
 * which names stand in for what and keeps the views that set() writes through. The caller then
 * looks up a role by name and passes it to set() with each value text, which is parsed and merged
 * into the node's value or the default.
 */
#include "OtherToolKeys.h"

#include <initializer_list>

#include <vlm/Property.h>

#include "DrawingViews.h"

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

}  // namespace

void OtherToolKeys::choose(const std::function<bool(const std::string&)>& hasNodeKey, DrawingViews& views) {
  _views = &views;
  for (const StandIn& stand_in : stand_ins) {
    if (hasNodeKey(vlm::viewProperty(stand_in.view).name)) continue;
    bool complete = true;
    // A group counts only as a whole: a file with r and g but no b leaves the colour alone.
    for (const auto& key : stand_in.keys) complete = complete && hasNodeKey(key.first);
    if (!complete) continue;
    for (const auto& key : stand_in.keys) _chosen.emplace_back(key.first, key.second);
  }
}

// Changes the node's value of a view, or without a node the default of all nodes.
template <vlm::View V, typename Change>
void OtherToolKeys::update(const vlm::node* n, typename vlm::ViewClass<V>::type::NodeType& default_value,
                           Change change) {
  // One key carries only part of a view value, so the parts gather in default_value across calls:
  // the default of x is still there when that of y arrives.
  if (!n) {
    change(default_value);
    _views->setNodeDefault<V>(default_value);
    return;
  }
  // Read, change and write back, so that setting one component keeps those that other keys have
  // set on this node.
  auto value = _views->nodeValue<V>(*n);
  change(value);
  _views->setNode<V>(*n, value);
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
      // A property that stands in for nothing is passed over without parsing its text, so it
      // cannot fail here.
      return true;
    case Role::LayoutX:
    case Role::LayoutY:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update<vlm::View::Layout>(n, _default_position,
                                [&](vlm::Coord& c) { role == Role::LayoutX ? c.setX(number) : c.setY(number); });
      return true;
    case Role::SquareSize:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update<vlm::View::Size>(n, _default_size, [&](vlm::Size& s) {
        // Depth stays as it was: on the initial default of 1, 1, 1 a size of 2.5 gives 2.5, 2.5,
        // 1.
        s.setW(number);
        s.setH(number);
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
    case Role::Label:
      if (n)
        _views->setNode<vlm::View::Label>(*n, std::string(text));
      else
        _views->setNodeDefault<vlm::View::Label>(std::string(text));
      return true;
  }
  return true;
}
