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
#include "ValueTarget.h"

class DrawingViews;

/// Whose names of the attributes that stand in for the views a file uses.
enum class StandInNames : uint8_t {
  /// The plain names that Gephi, igraph, networkx and Cytoscape share.
  Common,
  /// graph-tool's names of graph_draw's vertex and edge properties.
  GraphTool,
};

/// How a tool writes the attributes that stand in for the views.
struct ToolConventions {
  /// Larger y is lower: y is read negated, so that the export, which
  /// draws y upwards, shows what the tool showed.
  bool y_down = false;
  /// A node's square size is in pixels of the tool's picture, not in the
  /// units of its layout.
  bool square_sizes_in_picture_units = false;
  /// Colours as CSS writes them (parseCssColorText), as tools of the web do.
  bool css_colors = false;
  StandInNames names = StandInNames::Common;
  /// A colour of numbers, "r, g, b[, a]", has components from 0 to 1
  /// whatever they look like: graph-tool's vectors of RGBA fractions.
  bool fraction_colors = false;
};

/// igraph's: its plot grows downwards, fitted into 600 pixels, and a
/// node's size is in those pixels.
constexpr ToolConventions igraph_conventions{true, true, false};

/// graph-tool's: graph_draw draws on a cairo canvas, y downwards, fitted
/// into 600 points by 600, where vertex sizes and pen widths are given;
/// its property names are its own, its colours vectors of fractions.
constexpr ToolConventions graph_tool_conventions{true, true, false, StandInNames::GraphTool, true};

/// Files of other tools give positions in x and y, sizes, colours by
/// components or by name, and labels under names of their own: such
/// properties stand in for their view property, each only where the file
/// has no key of the view property, which keeps priority.
class OtherToolKeys {
public:
  /// Position: a whole position "x,y" or "x,y,z", from a list of numbers.
  enum class Role {
    None,
    LayoutX,
    LayoutY,
    SquareSize,
    Width,
    Height,
    Red,
    Green,
    Blue,
    ColorText,
    Label,
    ShapeName,
    Position,
    BorderColorText,
    BorderWidth,
  };

  /// Decides which of the file's properties stand in for a view property;
  /// hasKey tells whether the file has a key of a name for nodes, or for
  /// edges. Values are then read by the tool's conventions.
  void choose(const std::function<bool(const std::string& name, bool of_nodes)>& hasKey, DrawingViews& views,
              const ToolConventions& conventions);

  /// What the property of that name stands in for, on nodes or on edges.
  Role roleOf(const std::string& name, bool of_nodes) const;

  /// For a file whose elements each name their own attributes, with values
  /// of their own types (JSON): no choice for the whole file, rolesAmong
  /// decides for each element, and the sets of typed values (a position
  /// as a list) stand in too.
  void chooseForEach(DrawingViews& views, const ToolConventions& conventions);
  /// The role of each of one element's attribute names, in roles: the
  /// first complete set of each view among the names, as choose() makes it
  /// among the keys of a file.
  void rolesAmong(const std::vector<std::string_view>& names, bool of_nodes, std::vector<Role>& roles) const;

  /// Sets the share of the view property that the role stands for, of the
  /// target; false with the fault of a text that is no value of the view.
  /// A shape that names no glyph is no fault: shapeNamesNoGlyph() says so.
  bool set(Role role, ValueTarget target, std::string_view text, ValueSyntax::ValueError& error);
  /// Whether the last set() passed over a shape that names no glyph.
  bool shapeNamesNoGlyph() const { return _no_glyph; }

private:
  struct Chosen {
    std::string name;
    bool of_nodes;
    Role role;
  };

  bool hasRole(Role role) const;
  template <vlm::View V, typename Change>
  void update(ValueTarget target, typename vlm::ViewClass<V>::type::NodeType& default_value, Change change);
  bool parseColor(std::string_view text, vlm::Color& color, ValueSyntax::ValueError& error) const;

  std::vector<Chosen> _chosen;
  DrawingViews* _views = nullptr;
  ToolConventions _conventions;
  bool _no_glyph = false;
  // What the keys' defaults give every node, component by component.
  vlm::Coord _default_position;
  vlm::Size _default_size{1, 1, 1};
  vlm::Color _default_color;
  vlm::Color _default_border_color;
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
/// The same by the names of the tool whose conventions they are: graph-tool
/// names its vertex shapes ("double_circle") or numbers them in their order.
bool glyphOfShapeName(std::string_view name, const ToolConventions& conventions, int& glyph);

/// A colour as CSS writes it: a CSS colour name ("rebeccapurple",
/// "transparent"), one of the forms of ValueSyntax::parseCssColor, or one
/// of parseColorText.
bool parseCssColorText(std::string_view text, vlm::Color& value, ValueSyntax::ValueError& error);

#endif
