#ifndef OTHERTOOLKEYS_H
#define OTHERTOOLKEYS_H

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vlm/Elements.h>

#include "ValueSyntax.h"

class GraphBuilder;
class PropertyColumn;
namespace vlm {
class LayoutProperty;
class SizeProperty;
class ColorProperty;
}  // namespace vlm

/// Files from other tools give positions in x and y, a size, r, g, b and
/// a label: node properties of those names stand in for their view
/// property, each only where the file has no key of the view property.
class OtherToolKeys {
public:
  enum class Role { None, LayoutX, LayoutY, SquareSize, Red, Green, Blue, Label };

  /// Decides which of the file's node properties stand in for a view
  /// property; hasNodeKey tells whether the file has a node key of a name.
  void choose(const std::function<bool(const std::string&)>& hasNodeKey, GraphBuilder& builder);

  /// What the node property of that name stands in for.
  Role roleOf(const std::string& name) const;

  /// Sets the share of the view property that the role stands for, of node
  /// n or, without one, the default of every node.
  bool set(Role role, const vlm::node* n, std::string_view text, ValueSyntax::ValueError& error);

private:
  std::vector<std::pair<std::string, Role>> _chosen;
  vlm::LayoutProperty* _layout = nullptr;
  vlm::SizeProperty* _size = nullptr;
  vlm::ColorProperty* _color = nullptr;
  PropertyColumn* _label = nullptr;
};

#endif
