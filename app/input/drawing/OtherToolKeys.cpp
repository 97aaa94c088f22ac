/*
 * Recognises the attribute names under which other graph tools keep positions, sizes, colours,
 * shapes and labels, and writes their values into the drawing's views. Tables list, for each view,
 * the sets of keys that can stand in for it. choose() picks sets once for a file and keeps them
 * for roleOf(); chooseForEach() keeps just the views and conventions, and rolesAmong() then picks
 * anew for each element. One of the two must run before set(), which writes through the stored
 * views pointer. Roles that give part of a value are merged by update() with what is already
 * there.
 */
#include "OtherToolKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include <vlm/Property.h>

#include "strings/AsciiText.h"
#include "ColorNames.h"
#include "DrawingViews.h"
#include "ShapeNames.h"

using ValueSyntax::ValueError;
using Role = OtherToolKeys::Role;

namespace {

// A set of properties that together stand in for one view property; a
// typed set only in files whose values have types of their own.
struct StandIn {
  vlm::View view;
  bool of_nodes;
  // The file's key and the share of the view it gives. The set counts only when all its keys are
  // present, so "x" without "y" places nothing.
  std::initializer_list<std::pair<const char*, Role>> keys;
  // choose() skips a typed set, while rolesAmong() takes it like any other.
  bool typed = false;
};

// Each view property and the sets that can stand in for it, the first
// complete one chosen: Gephi's, igraph's, networkx's, Cytoscape's names.
const StandIn common_stand_ins[] = {
    {vlm::View::Layout, true, {{"x", Role::LayoutX}, {"y", Role::LayoutY}}},
    {vlm::View::Layout, true, {{"X", Role::LayoutX}, {"Y", Role::LayoutY}}},
    // networkx's layouts, kept as a node attribute.
    {vlm::View::Layout, true, {{"pos", Role::Position}}, true},
    {vlm::View::Size, true, {{"size", Role::SquareSize}}},
    {vlm::View::Size, true, {{"width", Role::Width}, {"height", Role::Height}}},
    {vlm::View::Color, true, {{"r", Role::Red}, {"g", Role::Green}, {"b", Role::Blue}}},
    {vlm::View::Color, true, {{"fillcolor", Role::ColorText}}},
    {vlm::View::Color, true, {{"color", Role::ColorText}}},
    {vlm::View::Color, true, {{"colour", Role::ColorText}}},
    {vlm::View::Label, true, {{"label", Role::Label}}},
    {vlm::View::Shape, true, {{"shape", Role::ShapeName}}},
    {vlm::View::Color, false, {{"color", Role::ColorText}}},
    {vlm::View::Color, false, {{"colour", Role::ColorText}}},
};

// graph-tool's: the vertex and edge properties graph_draw draws from, its
// pos a vector of x and y. Its color is a vertex's outline, fill_color the
// fill; text is drawn on the vertex.
const StandIn graph_tool_stand_ins[] = {
    {vlm::View::Layout, true, {{"pos", Role::Position}}},
    {vlm::View::Size, true, {{"size", Role::SquareSize}}},
    {vlm::View::Color, true, {{"fill_color", Role::ColorText}}},
    {vlm::View::BorderColor, true, {{"color", Role::BorderColorText}}},
    {vlm::View::BorderWidth, true, {{"pen_width", Role::BorderWidth}}},
    {vlm::View::Shape, true, {{"shape", Role::ShapeName}}},
    {vlm::View::Label, true, {{"text", Role::Label}}},
    {vlm::View::Color, false, {{"color", Role::ColorText}}},
};

// A range over one of the tables above, so that both can be walked by the same loops. It owns
// nothing; the tables live as long as the program.
struct StandIns {
  const StandIn* first;
  size_t count;
  const StandIn* begin() const { return first; }
  const StandIn* end() const { return first + count; }
};

StandIns standInsOf(StandInNames names) {
  if (names == StandInNames::GraphTool) return {graph_tool_stand_ins, std::size(graph_tool_stand_ins)};
  return {common_stand_ins, std::size(common_stand_ins)};
}

using ShapeNames::Glyph;

// Node shapes by the names networkx's drawing (matplotlib's marker letters,
// exact) and igraph (words, in any letter case; the numbers of its
// write_svg) give them, as the nearest glyph.
const ShapeNames::Name shape_letters[] = {
    {"o", Glyph::Circle},   {".", Glyph::Circle},   {",", Glyph::Circle},   {"s", Glyph::Square},
    {"D", Glyph::Diamond},  {"d", Glyph::Diamond},  {"^", Glyph::Triangle}, {"v", Glyph::Triangle},
    {"<", Glyph::Triangle}, {">", Glyph::Triangle}, {"h", Glyph::Hexagon},  {"H", Glyph::Hexagon},
    {"8", Glyph::Hexagon},  {"p", Glyph::Pentagon}, {"*", Glyph::Star},     {"+", Glyph::Cross},
    {"P", Glyph::Cross},    {"x", Glyph::Cross},    {"X", Glyph::Cross},
    {"1", Glyph::Circle},   {"2", Glyph::Square},   {"3", Glyph::Square},
};
const ShapeNames::Name shape_words[] = {
    {"circle", Glyph::Circle}, {"circular", Glyph::Circle}, {"rectangle", Glyph::Square},
    {"rect", Glyph::Square},  {"rectangular", Glyph::Square}, {"square", Glyph::Square}, {"box", Glyph::Square},
    {"triangle", Glyph::Triangle}, {"triangle-up", Glyph::Triangle}, {"up-triangle", Glyph::Triangle},
    {"arrow", Glyph::Triangle}, {"arrow-up", Glyph::Triangle}, {"up-arrow", Glyph::Triangle},
    {"triangle-down", Glyph::Triangle}, {"down-triangle", Glyph::Triangle}, {"arrow-down", Glyph::Triangle},
    {"down-arrow", Glyph::Triangle}, {"diamond", Glyph::Diamond}, {"rhombus", Glyph::Diamond},
};
const ShapeNames::Dialect<ShapeNames::Name> shape_names[] = {
    {shape_letters, ShapeNames::Comparison::Exact},
    {shape_words, ShapeNames::Comparison::IgnoringCase},
};

// graph-tool's vertex shapes in the order that numbers them, as the
// nearest glyph: a heptagon and an octagon as the hexagon, a pie chart as
// its circle, each double outline as its shape. "none" draws no vertex:
// it is no glyph.
const ShapeNames::Name graph_tool_shapes[] = {
    {"circle", Glyph::Circle},          {"triangle", Glyph::Triangle},        {"square", Glyph::Square},
    {"pentagon", Glyph::Pentagon},      {"hexagon", Glyph::Hexagon},          {"heptagon", Glyph::Hexagon},
    {"octagon", Glyph::Hexagon},        {"double_circle", Glyph::Circle},     {"double_triangle", Glyph::Triangle},
    {"double_square", Glyph::Square},   {"double_pentagon", Glyph::Pentagon}, {"double_hexagon", Glyph::Hexagon},
    {"double_heptagon", Glyph::Hexagon}, {"double_octagon", Glyph::Hexagon},  {"pie", Glyph::Circle},
};
const ShapeNames::Dialect<ShapeNames::Name> graph_tool_shape_names{graph_tool_shapes, ShapeNames::Comparison::Exact};

// "r, g, b" or "r, g, b, a" as graph-tool's vectors give a colour: every
// component a fraction from 0 to 1.
bool parseFractionColor(std::string_view text, vlm::Color& value, ValueError& error) {
  // Alpha starts at 1, so three components give an opaque colour: "1, 0.5, 0" becomes 255, 128, 0,
  // 255.
  double components[4] = {0, 0, 0, 1};
  size_t count = 0;
  size_t start = 0;
  // The bound is inclusive so that an empty text, or the empty piece after a trailing comma, still
  // reaches parseDouble() instead of being passed over. After the last piece start is size + 1,
  // which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    // Tested before parsing, since a fifth piece would otherwise be written past the end of
    // components.
    if (count == 4) {
      error.offset = start;
      error.message = "a colour has 3 or 4 components";
      return false;
    }
    if (!ValueSyntax::parseDouble(text.substr(start, end - start), components[count], error)) {
      // The parser saw just the piece; adding its start makes the offset count from the beginning
      // of the whole text.
      error.offset += start;
      return false;
    }
    if (components[count] < 0 || components[count] > 1) {
      error.offset = start;
      error.message = "the components of a colour of fractions are within 0 to 1";
      return false;
    }
    ++count;
    start = end + 1;
  }
  if (count < 3) {
    error.offset = 0;
    error.message = "a colour has 3 or 4 components";
    return false;
  }
  uint8_t channels[4];
  for (size_t i = 0; i < 4; ++i) channels[i] = uint8_t(std::lround(components[i] * 255));
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// Looks at the first character alone, to tell a list of numbers from a name, a "#" form or a
// bracketed tuple; whether the rest parses is left to the parser chosen.
bool startsNumber(std::string_view text) {
  const std::string_view word = ValueSyntax::trimmed(text);
  return !word.empty() && (word[0] == '.' || word[0] == '-' || word[0] == '+' || (word[0] >= '0' && word[0] <= '9'));
}

// "(r, g, b)" or "[r, g, b, a]" as Python writes a tuple or a list; the
// text is trimmed and starts with the bracket.
bool parseColorTuple(std::string_view text, size_t at, vlm::Color& value, ValueError& error) {
  // Relies on a text that is not empty, which the caller has established by looking at its first
  // character. A lone "(" is turned away by the next test, as its last character is no closing
  // bracket.
  const char close = text.front() == '(' ? ')' : ']';
  if (text.back() != close) {
    error.offset = at + text.size() - 1;
    error.message = std::string("expected \"") + close + "\" at the end of the colour";
    return false;
  }
  double components[4] = {0, 0, 0, 1};
  // Where each number begins in the caller's text. The range check has to wait until all
  // components are read, because one of them can change the scale of the others, and by then the
  // pieces are gone.
  size_t starts[4] = {};
  size_t count = 0;
  bool all_integers = true;
  size_t start = 1;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    // The last piece stops before the closing bracket; start then becomes the size of the text and
    // the loop ends.
    if (end == std::string_view::npos) end = text.size() - 1;
    const std::string_view piece = text.substr(start, end - start);
    if (count == 4) {
      error.offset = at + start;
      error.message = "a colour has 3 or 4 components";
      return false;
    }
    if (!ValueSyntax::parseDouble(piece, components[count], error)) {
      error.offset += at + start;
      return false;
    }
    const std::string_view number = ValueSyntax::trimmed(piece);
    starts[count] = at + size_t(number.data() - text.data());
    // One dot or exponent makes the whole colour one of fractions: "(1, 0, 0)" gives a red of 1
    // out of 255, while "(1.0, 0, 0)" gives 255.
    if (number.find_first_of(".eE") != std::string_view::npos) all_integers = false;
    ++count;
    start = end + 1;
  }
  if (count < 3) {
    error.offset = at;
    error.message = "a colour has 3 or 4 components";
    return false;
  }
  // The alpha preset to 1 means opaque among fractions but nearly transparent among integers, so
  // three integers need 255 here. A fourth component that was given is read on the same scale as
  // the others: "[51, 102, 153, 128]" has alpha 128.
  if (all_integers && count == 3) components[3] = 255;
  const double top = all_integers ? 255 : 1;
  uint8_t channels[4];
  for (size_t i = 0; i < 4; ++i) {
    // A preset alpha equals top on either scale, so it passes this test and its unset entry in
    // starts is not used.
    if (components[i] < 0 || components[i] > top) {
      error.offset = starts[i];
      error.message = all_integers ? "the components of a colour of integers are within 0 to 255"
                                   : "the components of a colour of fractions are within 0 to 1";
      return false;
    }
    channels[i] = uint8_t(std::lround(all_integers ? components[i] : components[i] * 255));
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace

// Tries the exact letters, then the words in any letter case, then the host's names. "1", "2", "3"
// and "8" stand in the letter table and are found there, before the test that turns other numbers
// away, so "4" gives false.
bool glyphOfShapeName(std::string_view name, int& glyph) {
  for (const auto& dialect : shape_names)
    if (const auto found = ShapeNames::glyphOf(dialect, name)) {
      glyph = *found;
      return true;
    }
  // The caller learns just that the name has no glyph, so the parser's message is dropped.
  ValueError ignored;
  // The host's own names; a number is none (its glyph numbers are our own shape view's).
  const bool number = !name.empty() && name.find_first_not_of("+-0123456789") == std::string_view::npos;
  return !number && ValueSyntax::parseGlyph(name, glyph, ignored);
}

// For graph-tool a number is an index into graph_tool_shapes, counted from 0: "3" is the pentagon,
// and "15" is past the end and gives false. The order of that table is therefore part of its
// meaning, and entries must not be moved. Under other conventions the name goes to the overload
// above.
bool glyphOfShapeName(std::string_view name, const ToolConventions& conventions, int& glyph) {
  if (conventions.names != StandInNames::GraphTool) return glyphOfShapeName(name, glyph);
  int number = 0;
  ValueError not_number;
  if (ValueSyntax::parseInteger(name, number, not_number)) {
    if (number < 0 || size_t(number) >= std::size(graph_tool_shapes)) return false;
    glyph = ShapeNames::glyphNumber(graph_tool_shapes[number].glyph);
    return true;
  }
  if (const auto found = ShapeNames::glyphOf(graph_tool_shape_names, name)) {
    glyph = *found;
    return true;
  }
  return false;
}

bool parseCssColorText(std::string_view text, vlm::Color& value, ValueError& error) {
  const std::string_view word = ValueSyntax::trimmed(text);
  // Hex forms, and below the rgb and hsl functions, belong to the CSS parser alone: its verdict
  // and its message stand, with no second try by parseColorText().
  if (!word.empty() && word[0] == '#') return ValueSyntax::parseCssColor(text, value, error);
  auto startsWith = [&word](std::string_view function) {
    return ascii_text::sameIgnoringCase(word.substr(0, function.size()), function);
  };
  // Three letters are enough to take in rgba() and hsla() as well.
  if (startsWith("rgb") || startsWith("hsl")) return ValueSyntax::parseCssColor(text, value, error);
  // CSS names come first, so where both name tables know a word, the CSS meaning holds.
  if (cssColorOfName(word, value) || parseColorText(text, value, error)) return true;
  // Replaces the message of parseColorText(), which lists other forms than CSS has. A text that
  // starts with a digit keeps the more exact fault found while reading its numbers.
  if (!word.empty() && (word[0] < '0' || word[0] > '9')) {
    error.offset = size_t(word.data() - text.data());
    error.message = "expected a colour: a CSS colour name, #rgb, #rrggbb, rgb(), rgba(), hsl() or hsla()";
  }
  return false;
}

bool parseColorText(std::string_view text, vlm::Color& value, ValueError& error) {
  const std::string_view word = ValueSyntax::trimmed(text);
  // Names start with a letter, every other form with something else.
  const bool letter = !word.empty() && ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'));
  // A word that is no colour name is not refused yet; it goes on to parseColor() below.
  if (letter && colorOfName(word, value)) return true;
  // The tuple parser gets the trimmed word and its distance from the start of text, so its offsets
  // count any leading blanks.
  if (!word.empty() && (word[0] == '(' || word[0] == '['))
    return parseColorTuple(word, size_t(word.data() - text.data()), value, error);
  if (ValueSyntax::parseColor(text, value, error)) return true;
  // After "#" or a digit the form was clear, so the fault from parseColor() is kept; for other
  // texts the list of accepted forms tells more.
  if (!word.empty() && word[0] != '#' && (word[0] < '0' || word[0] > '9')) {
    error.offset = size_t(word.data() - text.data());
    error.message = "expected a colour: an SVG colour name, #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a";
  }
  return false;
}

// Goes through the table in order, so an earlier set wins: with both "fillcolor" and "color" on
// nodes, the first gives the fill and roleOf() answers None for the second. Choices are added to
// _chosen without clearing it, so an object serves one file.
void OtherToolKeys::choose(const std::function<bool(const std::string& name, bool of_nodes)>& hasKey,
                           DrawingViews& views, const ToolConventions& conventions) {
  _views = &views;
  _conventions = conventions;
  // Nodes and edges are kept apart, so a colour found for nodes does not stop "color" from
  // standing in on edges.
  std::vector<std::pair<vlm::View, bool>> stood_in;
  for (const StandIn& stand_in : standInsOf(conventions.names)) {
    const std::pair<vlm::View, bool> view(stand_in.view, stand_in.of_nodes);
    if (stand_in.typed) continue;
    // The file's own key of the view property has priority over any set.
    if (hasKey(vlm::viewProperty(stand_in.view).name, stand_in.of_nodes)) continue;
    if (std::find(stood_in.begin(), stood_in.end(), view) != stood_in.end()) continue;
    bool complete = true;
    for (const auto& key : stand_in.keys) complete = complete && hasKey(key.first, stand_in.of_nodes);
    if (!complete) continue;
    stood_in.push_back(view);
    for (const auto& key : stand_in.keys) _chosen.push_back(Chosen{key.first, stand_in.of_nodes, key.second});
  }
  // Must follow the loop, since hasRole() reads what was chosen there. The hints are set just when
  // such a key is in use; sizes from the view property itself, or from "width" and "height", do
  // not set them.
  if (conventions.square_sizes_in_picture_units && hasRole(Role::SquareSize)) views.hints().sizes_in_picture_units = true;
  if (conventions.square_sizes_in_picture_units && hasRole(Role::BorderWidth))
    views.hints().border_widths_in_picture_units = true;
}

// Fills no _chosen, so on a fresh object roleOf() answers None and the roles have to come from
// rolesAmong().
void OtherToolKeys::chooseForEach(DrawingViews& views, const ToolConventions& conventions) {
  _views = &views;
  _conventions = conventions;
}

void OtherToolKeys::rolesAmong(const std::vector<std::string_view>& names, bool of_nodes,
                               std::vector<Role>& roles) const {
  // roles runs parallel to names, and names outside a chosen set stay None. For nodes with the
  // common names, "size", "y", "x" give SquareSize, LayoutY, LayoutX.
  roles.assign(names.size(), Role::None);
  // Gives names.size() for a missing key, which the test for completeness relies on; of a name
  // that occurs twice, the first place gets the role.
  auto position = [&names](const char* key) {
    return size_t(std::find(names.begin(), names.end(), std::string_view(key)) - names.begin());
  };
  std::vector<vlm::View> stood_in;
  for (const StandIn& stand_in : standInsOf(_conventions.names)) {
    if (stand_in.of_nodes != of_nodes) continue;
    if (std::find(stood_in.begin(), stood_in.end(), stand_in.view) != stood_in.end()) continue;
    bool complete = true;
    for (const auto& key : stand_in.keys) complete = complete && position(key.first) < names.size();
    if (!complete) continue;
    stood_in.push_back(stand_in.view);
    for (const auto& key : stand_in.keys) roles[position(key.first)] = key.second;
  }
}

// Within each table a key occurs once for nodes and once for edges at most, so one entry can
// match. A new set that reused a key would be hidden here behind the earlier one.
Role OtherToolKeys::roleOf(const std::string& name, bool of_nodes) const {
  for (const Chosen& chosen : _chosen)
    if (chosen.of_nodes == of_nodes && chosen.name == name) return chosen.role;
  return Role::None;
}

bool OtherToolKeys::hasRole(Role role) const {
  for (const Chosen& chosen : _chosen)
    if (chosen.role == role) return true;
  return false;
}

// Changes the node's value of a view, or for a default that of all nodes.
template <vlm::View V, typename Change>
void OtherToolKeys::update(ValueTarget target, typename vlm::ViewClass<V>::type::NodeType& default_value,
                           Change change) {
  // Defaults arrive one component at a time, so the sum so far is kept in the object and handed
  // over whole: a default "x" of 3 and then a "y" of 4 end as (3, 4).
  if (target.isDefault()) {
    change(default_value);
    _views->setNodeDefault<V>(default_value);
    return;
  }
  // Reads the node's present value first, so that a component set earlier, such as its x, survives
  // when y is written.
  auto value = _views->nodeValue<V>(target.node());
  change(value);
  _views->setNode<V>(target.node(), value);
}

bool OtherToolKeys::parseColor(std::string_view text, vlm::Color& color, ValueError& error) const {
  // Must come before the usual parsers: with fraction colours "1, 0, 0" is full red, though it
  // looks like integers. Names, "#" forms and bracketed tuples go on to the line below.
  if (_conventions.fraction_colors && startsNumber(text)) return parseFractionColor(text, color, error);
  return _conventions.css_colors ? parseCssColorText(text, color, error) : parseColorText(text, color, error);
}

bool OtherToolKeys::set(Role role, ValueTarget target, std::string_view text, ValueError& error) {
  // Cleared on each call, before any return, so that shapeNamesNoGlyph() speaks of the latest
  // value alone.
  _no_glyph = false;
  if (role == Role::None) return true;
  vlm::Color color;
  if (!target.ofNodes()) {
    // Of edges only the colour stands in.
    if (role != Role::ColorText) return true;
    if (!parseColor(text, color, error)) return false;
    if (target.isDefault())
      _views->setEdgeDefault<vlm::View::Color>(color);
    else
      _views->setEdge<vlm::View::Color>(target.edge(), color);
    return true;
  }
  float number = 0;
  unsigned char channel = 0;
  switch (role) {
    case Role::None:
      return true;
    case Role::LayoutX:
    case Role::LayoutY:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      // The same turn applies to defaults as to single nodes, so both end in one upward system:
      // "12" is stored as -12.
      if (role == Role::LayoutY && _conventions.y_down) number = -number;
      update<vlm::View::Layout>(target, _default_position,
                                [&](vlm::Coord& c) { role == Role::LayoutX ? c.setX(number) : c.setY(number); });
      return true;
    case Role::Position: {
      vlm::Coord position;
      if (!ValueSyntax::parseCoord(text, position, error)) return false;
      if (_conventions.y_down) position.setY(-position.getY());
      update<vlm::View::Layout>(target, _default_position, [&](vlm::Coord& c) { c = position; });
      return true;
    }
    case Role::SquareSize:
    case Role::Width:
    case Role::Height:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      // A square size sets both sides, while Width and Height each leave the other side alone. The
      // depth is not touched and stays 1 in the default.
      update<vlm::View::Size>(target, _default_size, [&](vlm::Size& s) {
        if (role != Role::Height) s.setW(number);
        if (role != Role::Width) s.setH(number);
      });
      return true;
    case Role::Red:
    case Role::Green:
    case Role::Blue:
      if (!ValueSyntax::parseChannel(text, channel, error)) return false;
      update<vlm::View::Color>(target, _default_color, [&](vlm::Color& c) {
        if (role == Role::Red)
          c.setR(channel);
        else if (role == Role::Green)
          c.setG(channel);
        else
          c.setB(channel);
      });
      return true;
    case Role::ColorText:
      if (!parseColor(text, color, error)) return false;
      // The whole colour is replaced, but going through update() keeps _default_color in step, so
      // a later default of one channel would build on it.
      update<vlm::View::Color>(target, _default_color, [&](vlm::Color& c) { c = color; });
      return true;
    case Role::BorderColorText:
      if (!parseColor(text, color, error)) return false;
      update<vlm::View::BorderColor>(target, _default_border_color, [&](vlm::Color& c) { c = color; });
      return true;
    case Role::BorderWidth:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      // A border width is a single number with nothing to merge, so it is written directly,
      // without update() or a stored default.
      if (target.isDefault())
        _views->setNodeDefault<vlm::View::BorderWidth>(number);
      else
        _views->setNode<vlm::View::BorderWidth>(target.node(), number);
      return true;
    case Role::ShapeName: {
      int glyph = 0;
      if (!glyphOfShapeName(ValueSyntax::trimmed(text), _conventions, glyph)) {
        // Nothing is written, so the node keeps the shape it had; the flag lets the caller report
        // it while reading goes on.
        _no_glyph = true;
        return true;
      }
      if (target.isDefault())
        _views->setNodeDefault<vlm::View::Shape>(glyph);
      else
        _views->setNode<vlm::View::Shape>(target.node(), glyph);
      return true;
    }
    // The text is taken as it is, blanks included, and cannot fail.
    case Role::Label:
      if (target.isDefault())
        _views->setNodeDefault<vlm::View::Label>(std::string(text));
      else
        _views->setNode<vlm::View::Label>(target.node(), std::string(text));
      return true;
  }
  // Each role returns inside the switch. It has no default case, so a compiler can warn when a new
  // role is left out.
  return true;
}
