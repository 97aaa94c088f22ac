#ifndef OTHERTOOLKEYS_H
#define OTHERTOOLKEYS_H

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>
#include <vlm/Vec3f.h>
#include <vlm/ViewProperties.h>

#include "ValueSyntax.h"

class DrawingViews;

/// Files from other tools give positions in x and y, a size, r, g, b and
/// a label: node properties of those names stand in for their view
/// property, each only where the file has no key of the view property.
class OtherToolKeys {
public:
  enum class Role { None, LayoutX, LayoutY, SquareSize, Red, Green, Blue, Label };

  /// Decides which of the file's node properties stand in for a view
  /// property; hasNodeKey tells whether the file has a node key of a name.
  void choose(const std::function<bool(const std::string&)>& hasNodeKey, DrawingViews& views);

  /// What the node property of that name stands in for.
  Role roleOf(const std::string& name) const;

  /// Sets the share of the view property that the role stands for, of node
  /// n or, without one, the default of every node.
  bool set(Role role, const vlm::node* n, std::string_view text, ValueSyntax::ValueError& error);

private:
  template <vlm::View V, typename Change>
  void update(const vlm::node* n, typename vlm::ViewClass<V>::type::NodeType& default_value, Change change);

  std::vector<std::pair<std::string, Role>> _chosen;
  DrawingViews* _views = nullptr;
  // What the keys' defaults give every node, component by component.
  vlm::Coord _default_position;
  vlm::Size _default_size{1, 1, 1};
  vlm::Color _default_color;
};

#endif
