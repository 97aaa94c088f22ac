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

/// Files of other tools give positions in x and y, sizes, colours by
/// components or by name, and labels under names of their own: such
/// properties stand in for their view property, each only where the file
/// has no key of the view property, which keeps priority.
class OtherToolKeys {
public:
  enum class Role { None, LayoutX, LayoutY, SquareSize, Width, Height, Red, Green, Blue, ColorText, Label };

  /// Decides which of the file's properties stand in for a view property;
  /// hasKey tells whether the file has a key of a name for nodes, or for edges.
  void choose(const std::function<bool(const std::string& name, bool of_nodes)>& hasKey, DrawingViews& views);
  /// The same for a format that declares no keys, from the keys of one of
  /// its nodes, or of its edges: only the stand-ins of that kind of element.
  void chooseFor(bool of_nodes, const std::function<bool(const std::string& name)>& hasKey, DrawingViews& views);

  /// What the property of that name stands in for, on nodes or on edges.
  Role roleOf(const std::string& name, bool of_nodes) const;

  /// Sets the share of the view property that the role stands for, of node
  /// n or, without one, the default of every node.
  bool set(Role role, const vlm::node* n, std::string_view text, ValueSyntax::ValueError& error);
  bool set(Role role, vlm::edge e, std::string_view text, ValueSyntax::ValueError& error);

  /// The tool draws larger y lower, as igraph does: y is read negated, so
  /// that the export, which draws y upwards, shows what the tool showed.
  void setYDown(bool y_down) { _y_down = y_down; }

  /// Whether a node property stands in for a square size.
  bool hasSquareSize() const;

private:
  struct Chosen {
    std::string name;
    bool of_nodes;
    Role role;
  };

  template <vlm::View V, typename Change>
  void update(const vlm::node* n, typename vlm::ViewClass<V>::type::NodeType& default_value, Change change);

  std::vector<Chosen> _chosen;
  DrawingViews* _views = nullptr;
  bool _y_down = false;
  // What the keys' defaults give every node, component by component.
  vlm::Coord _default_position;
  vlm::Size _default_size{1, 1, 1};
  vlm::Color _default_color;
};

/// A colour as other tools write it: an SVG colour name ("lightblue") or
/// one of the forms of ValueSyntax::parseColor.
bool parseColorText(std::string_view text, vlm::Color& value, ValueSyntax::ValueError& error);

#endif
