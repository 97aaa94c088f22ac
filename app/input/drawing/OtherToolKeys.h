#ifndef OTHERTOOLKEYS_H
#define OTHERTOOLKEYS_H

#include <cstdint>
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
  /// Position: a whole position "x,y" or "x,y,z", from a list of numbers.
  enum class Role { None, LayoutX, LayoutY, SquareSize, Width, Height, Red, Green, Blue, ColorText, Label, ShapeName, Position };

  /// Decides which of the file's properties stand in for a view property;
  /// hasKey tells whether the file has a key of a name for nodes, or for edges.
  void choose(const std::function<bool(const std::string& name, bool of_nodes)>& hasKey, DrawingViews& views);
  /// The same for a format that declares no keys, from the keys of one of
  /// its nodes, or of its edges: only the stand-ins of that kind of element.
  void chooseFor(bool of_nodes, const std::function<bool(const std::string& name)>& hasKey, DrawingViews& views);

  /// What the property of that name stands in for, on nodes or on edges.
  Role roleOf(const std::string& name, bool of_nodes) const;

  /// For a file whose elements each name their own attributes, with values
  /// of their own types (JSON): no choice for the whole file, rolesAmong
  /// decides for each element, and the sets of typed values (a position
  /// as a list) stand in too.
  void chooseForEach(DrawingViews& views) { _views = &views; }
  /// The role of each of one element's attribute names, in roles: the
  /// first complete set of each view among the names, as choose() makes it
  /// among the keys of a file.
  void rolesAmong(const std::vector<std::string_view>& names, bool of_nodes, std::vector<Role>& roles) const;

  /// Sets the share of the view property that the role stands for, of node
  /// n or, without one, the default of every node.
  bool set(Role role, const vlm::node* n, std::string_view text, ValueSyntax::ValueError& error);
  bool set(Role role, vlm::edge e, std::string_view text, ValueSyntax::ValueError& error);

  /// The tool draws larger y lower, as igraph does: y is read negated, so
  /// that the export, which draws y upwards, shows what the tool showed.
  void setYDown(bool y_down) { _y_down = y_down; }
  /// The tool writes colours as CSS does (parseCssColorText), as tools of
  /// the web do.
  void setCssColors(bool css) { _css_colors = css; }

  /// Whether a node property stands in for a square size.
  bool hasSquareSize() const;

  /// What the reader should tell the user once every value is set: the
  /// shapes that name no glyph, which were passed over; empty when none.
  std::string warning() const;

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
  uint64_t _unknown_shapes = 0;
  bool _css_colors = false;
  // What the keys' defaults give every node, component by component.
  vlm::Coord _default_position;
  vlm::Size _default_size{1, 1, 1};
  vlm::Color _default_color;
};

/// A colour as other tools write it: an SVG colour name ("lightblue"), one
/// of the forms of ValueSyntax::parseColor, or a tuple as Python writes one,
/// "(0.2, 0.4, 0.6)" or "[51, 102, 153, 128]": all integers read 0 to 255,
/// otherwise every component 0 to 1, as matplotlib reads it.
bool parseColorText(std::string_view text, vlm::Color& value, ValueSyntax::ValueError& error);

/// The glyph of a node shape as networkx's drawing (matplotlib's marker
/// letters: "o", "s", "^"), igraph ("circle", "rectangle") or the host
/// ("2D - Hexagone") names it; false for another name.
bool glyphOfShapeName(std::string_view name, int& glyph);

/// A colour as CSS writes it: a CSS colour name ("rebeccapurple",
/// "transparent"), one of the forms of ValueSyntax::parseCssColor, or one
/// of parseColorText.
bool parseCssColorText(std::string_view text, vlm::Color& value, ValueSyntax::ValueError& error);

#endif
