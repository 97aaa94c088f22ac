#include "DotColors.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "DotColorTable.h"
#include "strings/AsciiText.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueCursor.h"

using ValueSyntax::ValueError;

namespace {

// Whether a text holds a space, tab or comma: one that starts with a number
// and holds one is H,S,V rather than a name.
bool hasSeparator(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return ascii_text::isLineBlank(c) || c == ','; });
}

// Returns false so that a caller can record the error and leave in one statement.
bool fail(ValueError& error, size_t offset, std::string message) {
  error.offset = offset;
  error.message = std::move(message);
  return false;
}

// Red is in the highest byte: 0xADD8E6FF gives 173, 216, 230 and alpha 255.
vlm::Color fromRgba(uint32_t rgba) {
  return vlm::Color(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
}

// Graphviz's conversion of hue, saturation and value, each within 0 to 1,
// with its channels cut to whole numbers rather than rounded.
vlm::Color fromHsv(double h, double s, double v) {
  double r = v, g = v, b = v;
  if (s > 0) {
    // Hue 1 is hue 0 again. Left at 1 it would give sector 6, fall to the default case and turn
    // red into magenta.
    if (h >= 1) h = 0;
    h *= 6;
    // For 0.5, 1, 1 the hue becomes 3, so sector is 3 and f is 0; p = 0 and q = 1 give 0, 255,
    // 255.
    const int sector = int(h);
    const double f = h - sector;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
      case 0: r = v, g = t, b = p; break;
      case 1: r = q, g = v, b = p; break;
      case 2: r = p, g = v, b = t; break;
      case 3: r = p, g = q, b = v; break;
      case 4: r = t, g = p, b = v; break;
      default: r = v, g = p, b = q; break;
    }
  }
  return vlm::Color(uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255), 255);
}

// Blanks and commas, which Graphviz takes alike between the numbers of H,S,V.
void skipSeparators(ValueCursor& cursor) {
  while (cursor.skipBlanks() || cursor.take(',')) {
  }
}

// Three numbers separated by commas or blanks; each beyond 0 to 1 is taken
// as the nearer end, as Graphviz takes it.
bool hsvColor(std::string_view text, size_t at, vlm::Color& color, ValueError& error) {
  const char* three_numbers = "an H,S,V colour is three numbers from 0 to 1";
  ValueCursor cursor(text, error);
  cursor.rewind(at);
  double values[3];
  for (int k = 0; k < 3; ++k) {
    if (k > 0) skipSeparators(cursor);
    if (!cursor.number(values[k])) return cursor.failAt(error.offset, three_numbers);
    values[k] = std::min(1.0, std::max(0.0, values[k]));
    if (k < 2 && cursor.atEnd()) return cursor.fail(three_numbers);
    const char next = cursor.peek();
    if (k < 2 && !ascii_text::isLineBlankOrBreak(next) && next != ',')
      return cursor.fail("an H,S,V colour is three numbers from 0 to 1, separated by commas or blanks");
  }
  cursor.skipBlanks();
  if (!cursor.atEnd()) return cursor.fail("an H,S,V colour has three numbers, and here is more");
  color = fromHsv(values[0], values[1], values[2]);
  return true;
}

bool lookUp(const std::string& key, vlm::Color& color) {
  const DotNamedColor* end = dot_color_table + dot_color_count;
  // The binary search needs the table sorted as strcmp orders it. It gives the first entry not
  // below the key, so equality is still to be checked.
  const DotNamedColor* found = std::lower_bound(
      dot_color_table, end, key, [](const DotNamedColor& entry, const std::string& k) { return std::strcmp(entry.name, k.c_str()) < 0; });
  if (found == end || key != found->name) return false;
  color = fromRgba(found->rgba);
  return true;
}

// A prefix is enough: any scheme that begins with x11, in any letter case, counts as the default
// one.
bool isDefaultScheme(std::string_view scheme) {
  return scheme.empty() || ascii_text::startsIgnoringCase(scheme, "x11");
}

// The name as Graphviz's table holds it, after the scheme and the form
// /scheme/name or //name have had their say.
std::string tableKey(std::string_view name, std::string_view scheme) {
  // These three stand for themselves under every scheme.
  if (name == "black" || name == "white" || name == "lightgrey") return std::string(name);
  if (!name.empty() && name[0] == '/') {
    const std::string_view rest = name.substr(1);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return ascii_text::lowered(rest);
    // "//3" takes the object's scheme: under blues9 its key is "/blues9/3", while under the
    // default scheme the key is the bare "3".
    if (slash == 0) {
      const std::string_view bare = rest.substr(1);
      return isDefaultScheme(scheme) ? ascii_text::lowered(bare)
                                     : ascii_text::lowered("/" + std::string(scheme) + "/" + std::string(bare));
    }
    // "/x11/Red" becomes "red", as the default scheme's names stand in the table without a prefix.
    if (isDefaultScheme(rest.substr(0, slash))) return ascii_text::lowered(rest.substr(slash + 1));
    return ascii_text::lowered(name);
  }
  if (isDefaultScheme(scheme)) return ascii_text::lowered(name);
  return ascii_text::lowered("/" + std::string(scheme) + "/" + std::string(name));
}

}  // namespace

namespace DotColors {

bool resolve(std::string_view text, std::string_view scheme, vlm::Color& color, ValueError& error) {
  // Blanks before a colour are passed over, as Graphviz passes them; those after it are part of a name.
  size_t at = 0;
  while (at < text.size() && ascii_text::isLineBlankOrBreak(text[at])) ++at;
  const std::string_view rest = text.substr(at);
  if (rest.empty()) return fail(error, at, "a colour is a name, #RRGGBB, #RRGGBBAA or H,S,V; here is none");
  // Refused with blanks after it, which Graphviz's scanf passes over.
  if (rest[0] == '#') return ValueSyntax::parseHexColor(text, color, error, ValueSyntax::BlanksAfter::no);
  // A number first is H,S,V; without three numbers it may still be the
  // name of a colour of the scheme ("3" of /blues9).
  ValueError hsv_error;
  if ((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.') {
    if (hsvColor(text, at, color, hsv_error)) return true;
    if (isDefaultScheme(scheme) || hasSeparator(rest)) {
      error = hsv_error;
      return false;
    }
  }
  if (lookUp(tableKey(rest, scheme), color)) return true;
  std::string message = "Graphviz knows no colour " + quoted(rest);
  if (!isDefaultScheme(scheme) && rest[0] != '/') message += " in the colour scheme " + quoted(scheme);
  return fail(error, at,
              message + "; colours are X11 names (lightblue2), /scheme/name (/blues9/3), #RRGGBB, #RRGGBBAA or H,S,V");
}

bool firstOfList(std::string_view list, std::string_view scheme, vlm::Color& color, ValueError& error) {
  size_t end = list.find(':');
  if (end == std::string_view::npos) end = list.size();
  // Only a weight of the first colour counts: in "red;0.3:blue" the list is cut at 8 by the colon,
  // then at 3 by the semicolon, leaving "red".
  const size_t weight = list.substr(0, end).find(';');
  if (weight != std::string_view::npos) end = weight;
  return resolve(list.substr(0, end), scheme, color, error);
}

bool dependsOnScheme(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && ascii_text::isLineBlankOrBreak(text[at])) ++at;
  const std::string_view rest = text.substr(at);
  if (rest.empty()) return false;
  const char first = rest[0];
  if (first == '#' || first == '/') return false;
  return !(((first >= '0' && first <= '9') || first == '.') && hasSeparator(rest));
}

}  // namespace DotColors
