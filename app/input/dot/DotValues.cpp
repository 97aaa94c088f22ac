/*
 * Turns the names of DOT attributes into roles, and the text of a value into a number, count,
 * flag, style or shape. roleOf() looks the name up in one table by kind of element; read() then
 * picks the reader for that role and fills only the fields of Value that belong to it. A fault
 * comes back as false with an offset and a message. Roles without a case in read(), such as
 * colours, labels and positions, return true and leave Value as it was.
 */
#include "DotValues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "DotShapes.h"
#include "strings/AsciiText.h"
#include "input/drawing/ValueCursor.h"

using ValueSyntax::ValueError;

namespace {

using DotValues::Role;

// One bit for each kind, so that a table entry can serve several kinds at once; roleOf() builds
// its test with the same shift.
constexpr uint8_t of_graph = 1 << int(DotKind::Graph);
constexpr uint8_t of_node = 1 << int(DotKind::Node);
constexpr uint8_t of_edge = 1 << int(DotKind::Edge);

struct RoleName {
  const char* name;
  Role role;
  uint8_t kinds;
};

// The attributes the drawing reads, and of what.
constexpr RoleName role_names[] = {
    {"pos", Role::Pos, of_node | of_edge},
    {"width", Role::Width, of_node},
    {"height", Role::Height, of_node},
    {"shape", Role::Shape, of_node},
    {"sides", Role::Sides, of_node},
    {"regular", Role::Regular, of_node},
    {"fixedsize", Role::FixedSize, of_node},
    {"style", Role::Style, of_node | of_edge | of_graph},
    {"color", Role::Color, of_node | of_edge | of_graph},
    {"fillcolor", Role::FillColor, of_node | of_graph},
    {"fontcolor", Role::FontColor, of_node | of_graph},
    {"pencolor", Role::PenColor, of_graph},
    {"bgcolor", Role::BgColor, of_graph},
    {"colorscheme", Role::ColorScheme, of_node | of_edge | of_graph},
    {"penwidth", Role::PenWidth, of_node | of_edge | of_graph},
    {"fontsize", Role::FontSize, of_node | of_graph},
    {"label", Role::Label, of_node | of_graph},
    {"peripheries", Role::Peripheries, of_node | of_graph},
    {"orientation", Role::Orientation, of_node},
    {"bb", Role::Bb, of_graph},
};

using ascii_text::isLineBlankOrBreak;

// The result is false in every case, so that a reader can record a fault and leave in one
// statement.
bool fails(ValueError& error, size_t offset, std::string message) {
  error.offset = offset;
  error.message = std::move(message);
  return false;
}

// Graphviz's reading of a boolean: false, no, true, yes in any letter case,
// or a number, true unless 0; anything else is false. fixedsize also takes "shape".
bool flagOf(std::string_view text) {
  // Blanks are dropped wherever they stand, not just at the ends, so "y es" also reads as yes.
  std::string word;
  for (char c : text)
    if (!isLineBlankOrBreak(c)) word += ascii_text::lower(c);
  if (word == "true" || word == "yes" || word == "shape") return true;
  // The first character must be a digit: "-1" is false, while "2" goes on to be read as a number.
  if (word.empty() || word[0] < '0' || word[0] > '9') return false;
  // The whole number it starts with, as Graphviz's atoi() reads it; one too long to read is not 0.
  ValueError error;
  ValueCursor cursor(word, error);
  long long number = 0;
  return !cursor.integer(number) || number != 0;
}

// A style: items separated by commas or blanks, each a word and maybe
// (arguments), as Graphviz writes "filled,setlinewidth(2)".
bool readStyle(std::string_view text, uint8_t& flags, float& line_width, ValueError& error) {
  using namespace DotValues;
  // Both results start afresh, so that a Value used again keeps nothing of an earlier style.
  flags = 0;
  line_width = -1;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (isLineBlankOrBreak(text[i]) || text[i] == ',')) ++i;
    // In "filled,setlinewidth(2)" the first word is 0 to 5; the second starts at 7, its ( is at 19
    // and its ) at 21, so the arguments are "2" and reading goes on at 22.
    const size_t start = i;
    while (i < text.size() && !isLineBlankOrBreak(text[i]) && text[i] != ',' && text[i] != '(') ++i;
    const std::string_view word = text.substr(start, i - start);
    std::string_view arguments;
    while (i < text.size() && isLineBlankOrBreak(text[i])) ++i;
    if (i < text.size() && text[i] == '(') {
      // The first ) ends the arguments, so they cannot nest.
      const size_t close = text.find(')', i);
      if (close == std::string_view::npos) return fails(error, i, "the ( of a style item is not closed with )");
      arguments = text.substr(i + 1, close - i - 1);
      i = close + 1;
    }
    // Words are compared in their exact letter case, and one that no test names, such as "dashed",
    // changes nothing and is no fault.
    if (word == "filled" || word == "radial" || word == "striped" || word == "wedged") flags |= filled;
    if (word == "invis" || word == "invisible") flags |= invisible;
    if (word == "rounded") flags |= rounded;
    if (word == "bold") flags |= bold;
    if (word == "setlinewidth") {
      double width = 0;
      if (!ValueSyntax::parseDouble(arguments, width, error) || width < 0 || width > largest_length) {
        error.offset += size_t(arguments.data() - text.data());
        if (error.message.empty() || width < 0) error.message = "setlinewidth takes a width from 0 up";
        return false;
      }
      // Flags add up over the items, but a later setlinewidth replaces the width of an earlier
      // one.
      line_width = float(width);
    }
  }
  return true;
}

}  // namespace

namespace DotValues {

Role roleOf(DotKind kind, std::string_view name) {
  // An entry has to match in kind as well as name: "shape" on an edge gives None.
  for (const RoleName& entry : role_names)
    if ((entry.kinds & (1 << int(kind))) && name == entry.name) return entry.role;
  return Role::None;
}

bool blank(std::string_view text) { return std::all_of(text.begin(), text.end(), isLineBlankOrBreak); }

bool read(Role role, std::string_view text, Value& value, ValueError& error) {
  double number = 0;
  switch (role) {
    case Role::Width:
    case Role::Height:
    case Role::PenWidth:
    case Role::FontSize:
    case Role::Orientation:
      if (!ValueSyntax::parseDouble(text, number, error)) return false;
      // An angle may be negative or beyond a full turn, so the length bounds leave it out.
      if (role != Role::Orientation && (number < 0 || number > largest_length))
        return fails(error, 0, "a length is a number from 0 up");
      // The remainder is taken in double, before the narrowing to float, and keeps its sign: 725
      // becomes 5, -90 stays -90.
      value.number = float(role == Role::Orientation ? std::fmod(number, 360.0) : number);
      return true;
    case Role::Sides:
    case Role::Peripheries:
      if (!ValueSyntax::parseInteger(text, value.integer, error)) return false;
      // The count is already stored when its range is checked, so value.integer means nothing
      // after a false.
      if (value.integer < 0 || value.integer > 1000)
        return fails(error, 0, "a number of sides or peripheries is from 0 to 1000");
      return true;
    case Role::Regular:
    case Role::FixedSize:
      value.integer = flagOf(text);
      return true;
    case Role::Style:
      return readStyle(text, value.style, value.line_width, error);
    case Role::Shape: {
      std::string_view name = text;
      while (!name.empty() && isLineBlankOrBreak(name.back())) name.remove_suffix(1);
      while (!name.empty() && isLineBlankOrBreak(name.front())) name.remove_prefix(1);
      value.shape = DotShapes::find(name);
      // Noted before the box takes the place of the null; after this case value.shape is never
      // null.
      value.unknown_shape = !value.shape;
      if (!value.shape) value.shape = &DotShapes::box();
      return true;
    }
    default:
      return true;
  }
}

}  // namespace DotValues
