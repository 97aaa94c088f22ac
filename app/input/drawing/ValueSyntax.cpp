/*
 * Parses the value texts of drawings into coordinates, sizes, bends, colours, numbers, booleans
 * and shape numbers. Most parsers run a ValueCursor over the text; the first step that fails
 * writes its offset and message into the caller's error, and false is handed up from there.
 * Results are gathered in locals and assigned last, so a failed parse leaves the caller's value
 * untouched. Text left over after a value is refused, blanks mostly excepted. The shape parsers
 * look names up in host lists fetched once, and ask the host about a number each time.
 */
#include "ValueSyntax.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

#include "ValueCursor.h"
#include "strings/AsciiText.h"

namespace ValueSyntax {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives 0 to 15, or -1 for any other character; callers must test for the -1 before they combine
// digits.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each coordinate goes through here, so that the limit of drawing_bound holds for all of them
// alike.
bool drawingNumber(ValueCursor& cursor, float& value) { return cursor.number(value, drawing_bound); }

// x,y with an optional third component, which keeps its value when left
// out; the cursor stops right after the last number.
bool coordinate(ValueCursor& cursor, vlm::Vec3f& value, const char* commas) {
  float x = 0, y = 0;
  if (!drawingNumber(cursor, x) || !cursor.expect(',', commas) || !drawingNumber(cursor, y)) return false;
  value.setX(x);
  value.setY(y);
  // The place right after y is kept because looking for a comma skips blanks. In "1,2 3,4" no
  // comma follows the 2, so the cursor goes back to the blank, which parseBends needs to see as
  // the separator between two bends.
  const size_t after_y = cursor.position();
  cursor.skipBlanks();
  if (!cursor.take(',')) {
    cursor.rewind(after_y);
    return true;
  }
  float z = 0;
  // x and y are already in value when a bad z fails here, so callers pass a local and drop it on
  // failure.
  if (!drawingNumber(cursor, z)) return false;
  value.setZ(z);
  return true;
}

bool channel(ValueCursor& cursor, unsigned char& value) {
  cursor.skipBlanks();
  // Taken after the blanks, so that a range fault points at the number itself.
  const size_t start = cursor.position();
  long long number = 0;
  if (!cursor.integer(number)) return false;
  if (number < 0 || number > 255)
    return cursor.failAt(start, "the colour component " + std::to_string(number) + " is not within 0 to 255");
  value = static_cast<unsigned char>(number);
  return true;
}

// The digits of the # form, the cursor just after the #.
bool hexColor(ValueCursor& cursor, vlm::Color& value, BlanksAfter blanks_after) {
  const size_t start = cursor.position();
  // The cursor itself does not move on from here: the rest of the text is taken as the digits, so
  // anything after them counts as a wrong length or a wrong digit.
  std::string_view digits = cursor.rest();
  if (blanks_after == BlanksAfter::yes)
    while (!digits.empty() && ascii_text::isLineBlankOrBreak(digits.back())) digits.remove_suffix(1);
  // The even length also keeps digits[i + 1] within the text in the loop below. The fault is
  // placed at start - 1, which is the # itself.
  if (digits.size() != 6 && digits.size() != 8)
    return cursor.failAt(start - 1, "a colour in the # form has 6 or 8 hexadecimal digits");
  // Alpha starts as 255, so six digits give an opaque colour; eight digits overwrite it.
  unsigned char channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < digits.size(); i += 2) {
    const int high = hexDigit(digits[i]), low = hexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return cursor.failAt(start + i + (high < 0 ? 0 : 1), "expected a hexadecimal digit");
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128.
    channels[i / 2] = static_cast<unsigned char>(high * 16 + low);
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// The common body of parseDouble and parseFloat: one finite number with nothing but blanks around
// it. No drawing_bound applies here, only the range of the type.
template <typename Number>
bool wholeNumber(std::string_view text, Number& value, ValueError& error) {
  ValueCursor cursor(text, error);
  Number number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

}  // namespace

bool parseCoord(std::string_view text, vlm::Coord& value, ValueError& error) {
  ValueCursor cursor(text, error);
  // When the text has no z, the third component stays as the default constructor of vlm::Coord
  // left it.
  vlm::Coord parsed;
  if (!coordinate(cursor, parsed, "expected \",\": a coordinate is x,y or x,y,z") || !cursor.expectEnd())
    return false;
  value = parsed;
  return true;
}

bool parseSize(std::string_view text, vlm::Size& value, ValueError& error) {
  ValueCursor cursor(text, error);
  // Without a depth the host's unit depth stays.
  vlm::Size parsed(0, 0, 1);
  if (!coordinate(cursor, parsed, "expected \",\": a size is w,h or w,h,d") || !cursor.expectEnd()) return false;
  value = parsed;
  return true;
}

// An empty or blank text is valid and gives no bends. "0,0 5,5,1" gives two, the second with its
// own z.
bool parseBends(std::string_view text, std::vector<vlm::Coord>& value, ValueError& error) {
  ValueCursor cursor(text, error);
  std::vector<vlm::Coord> bends;
  cursor.skipBlanks();
  while (!cursor.atEnd()) {
    vlm::Coord bend;
    if (!coordinate(cursor, bend, "expected \",\": bends are coordinates x,y or x,y,z separated by blanks"))
      return false;
    bends.push_back(bend);
    // Without a blank the next number would run on from the last one, as in "1,2,3-4,5"; only the
    // end of the text may follow a bend directly.
    if (!cursor.skipBlanks() && !cursor.atEnd()) return cursor.fail("expected a blank between two bends");
  }
  value = std::move(bends);
  return true;
}

bool parseColor(std::string_view text, vlm::Color& value, ValueError& error) {
  // Only #RRGGBBAA without blanks around it has this form: one # and eight digits.
  if (text.size() == 9 && text[0] == '#') {
    // The usual form, read at once; any fault is found again below with its place.
    int digits[8];
    bool all_hex = true;
    // The assignment stands left of the &&, so every digit is stored even after a bad one has made
    // all_hex false.
    for (int i = 0; i < 8; ++i) all_hex = (digits[i] = hexDigit(text[size_t(i) + 1])) >= 0 && all_hex;
    if (all_hex) {
      value = vlm::Color(static_cast<unsigned char>(digits[0] * 16 + digits[1]),
                         static_cast<unsigned char>(digits[2] * 16 + digits[3]),
                         static_cast<unsigned char>(digits[4] * 16 + digits[5]),
                         static_cast<unsigned char>(digits[6] * 16 + digits[7]));
      return true;
    }
  }
  ValueCursor cursor(text, error);
  cursor.skipBlanks();
  if (cursor.take('#')) return hexColor(cursor, value, BlanksAfter::yes);
  // For the r,g,b form the fourth channel is preset to opaque and changes only if a third comma
  // follows.
  unsigned char channels[4] = {0, 0, 0, 255};
  for (int i = 0; i < 3; ++i)
    if ((i > 0 && !cursor.expect(',', "expected \",\": a colour is #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a")) ||
        !channel(cursor, channels[i]))
      return false;
  cursor.skipBlanks();
  // A comma promises an alpha value, so "1,2,3," fails in channel instead of passing as three
  // components.
  if (cursor.take(',') && !channel(cursor, channels[3])) return false;
  if (!cursor.expectEnd()) return false;
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// Accepts the # form only, and so refuses "255,0,0", which parseColor reads. The caller decides by
// blanks_after whether blanks may follow the digits.
bool parseHexColor(std::string_view text, vlm::Color& value, ValueError& error, BlanksAfter blanks_after) {
  ValueCursor cursor(text, error);
  cursor.skipBlanks();
  if (!cursor.take('#')) return cursor.fail("expected \"#\": a colour in the # form is #RRGGBB or #RRGGBBAA");
  return hexColor(cursor, value, blanks_after);
}

bool parseInteger(std::string_view text, int& value, ValueError& error) {
  ValueCursor cursor(text, error);
  // Read in the wider type first, so that 3000000000 is refused below instead of being changed by
  // the cast to int.
  long long number = 0;
  if (!cursor.integer(number) || !cursor.expectEnd()) return false;
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return cursor.failAt(0, "the integer is out of range");
  value = int(number);
  return true;
}

bool parseDouble(std::string_view text, double& value, ValueError& error) { return wholeNumber(text, value, error); }

bool parseFloat(std::string_view text, float& value, ValueError& error) { return wholeNumber(text, value, error); }

// Differs from parseFloat by the bound: a finite number beyond drawing_bound is a fault here.
bool parseDrawingNumber(std::string_view text, float& value, ValueError& error) {
  ValueCursor cursor(text, error);
  float number = 0;
  if (!drawingNumber(cursor, number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

// Yields 1 or 0 as an int, since Boolean columns are stored in an IntegerProperty. Other numbers,
// such as 2, are refused.
bool parseBoolean(std::string_view text, int& value, ValueError& error) {
  const std::string_view word = trimmed(text);
  if (word == "1" || ascii_text::sameIgnoringCase(word, "true")) {
    value = 1;
    return true;
  }
  if (word == "0" || ascii_text::sameIgnoringCase(word, "false")) {
    value = 0;
    return true;
  }
  error.offset = 0;
  error.message = "expected true, false, 1 or 0";
  return false;
}

bool parseChannel(std::string_view text, unsigned char& value, ValueError& error) {
  ValueCursor cursor(text, error);
  double number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  // The range is tested before rounding, so 255.4 is refused although it would round to 255.
  // Within the range a fraction rounds to the nearest, halves upwards: 127.5 gives 128.
  if (number < 0 || number > 255) return cursor.failAt(0, "a colour channel is within 0 to 255");
  value = static_cast<unsigned char>(std::lround(number));
  return true;
}

// Takes off at most one sign and then compares the whole word, so "-Infinity" is found but "info"
// is not. The word is not trimmed here, so blanks around it prevent a match.
bool spellsNonFinite(std::string_view word) {
  static constexpr std::string_view spellings[] = {"nan", "inf", "infinity"};
  if (!word.empty() && (word.front() == '-' || word.front() == '+')) word.remove_prefix(1);
  for (std::string_view spelling : spellings)
    if (ascii_text::sameIgnoringCase(word, spelling)) return true;
  return false;
}

// The result is a view into the same characters, not a copy. It lives no longer than the text, and
// parseShape relies on this to work out the offset of a name by subtracting pointers.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && ascii_text::isLineBlankOrBreak(text.front())) text.remove_prefix(1);
  while (!text.empty() && ascii_text::isLineBlankOrBreak(text.back())) text.remove_suffix(1);
  return text;
}

// Cannot fail and keeps blanks as they are. The unused error is there to fit the parser signature
// that Column expects.
bool parseText(std::string_view text, std::string& value, ValueError&) {
  value.assign(text.data(), text.size());
  return true;
}

namespace {

// The first entry with exactly this name wins, letter case included; -1 means that there is none.
int numberOfName(const std::vector<std::pair<int, std::string>>& names, std::string_view name) {
  for (const auto& entry : names)
    if (entry.second == name) return entry.first;
  return -1;
}

// Reads a shape given either by number or by name. The number is checked through known and the
// name through names, so value only receives something the host has.
bool parseShape(std::string_view text, int& value, ValueError& error,
                const std::vector<std::pair<int, std::string>>& names, bool (*known)(int), const char* kind) {
  const std::string_view name = trimmed(text);
  const size_t name_at = size_t(name.data() - text.data());
  // Names may start with a digit ("2D - Circle"): a number is all digits.
  const std::string_view digits = !name.empty() && (name.front() == '-' || name.front() == '+') ? name.substr(1) : name;
  // The sign is left out of this test only; parseInteger reads the full text with it. A lone "-"
  // or an empty text has no digits and is looked up as a name.
  if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit)) {
    int number = 0;
    if (!parseInteger(text, number, error)) return false;
    if (!known(number)) {
      error.offset = name_at;
      error.message = std::string("the host knows no ") + kind + " number " + std::to_string(number);
      return false;
    }
    value = number;
    return true;
  }
  const int number = numberOfName(names, name);
  if (number < 0) {
    error.offset = name_at;
    error.message = std::string("the host knows no ") + kind + " named \"" + std::string(name) + "\"";
    return false;
  }
  value = number;
  return true;
}

// A plain function, because parseShape takes a function pointer and isGlyph is called on the
// manager's instance.
bool knownGlyph(int number) { return vlm::GlyphManager::getInst().isGlyph(number); }

}  // namespace

bool parseGlyph(std::string_view text, int& value, ValueError& error) {
  // Filled on the first call and kept, so later calls search the list without asking the manager
  // for it again.
  static const std::vector<std::pair<int, std::string>> names = vlm::GlyphManager::getInst().glyphs();
  return parseShape(text, value, error, names, knownGlyph, "glyph");
}

bool parseEdgeShape(std::string_view text, int& value, ValueError& error) {
  // Kept from the first call on, like the list of glyph names, but for the separate numbering of
  // edge shapes.
  static const std::vector<std::pair<int, std::string>> names = vlm::GlGraphStaticData::edgeShapes();
  return parseShape(text, value, error, names, vlm::GlGraphStaticData::isEdgeShape, "edge shape");
}

namespace {

// The digits of CSS's # forms, the cursor just after the #: #rgb and #rgba
// stand for #rrggbb and #rrggbbaa.
bool cssHexColor(ValueCursor& cursor, vlm::Color& value) {
  const size_t start = cursor.position();
  std::string_view digits = cursor.rest();
  while (!digits.empty() && ascii_text::isLineBlankOrBreak(digits.back())) digits.remove_suffix(1);
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8)
    return cursor.failAt(start - 1, "a CSS colour in the # form has 3, 4, 6 or 8 hexadecimal digits");
  // Three or four digits mean one per channel, six or eight mean two.
  const size_t per_channel = count <= 4 ? 1 : 2;
  unsigned char channels[4] = {0, 0, 0, 255};
  // All digits are checked before any is combined, so hexDigit cannot give -1 in the loop below.
  for (size_t i = 0; i < count; ++i)
    if (hexDigit(digits[i]) < 0) return cursor.failAt(start + i, "expected a hexadecimal digit");
  for (size_t c = 0; c * per_channel < count; ++c) {
    const int high = hexDigit(digits[c * per_channel]);
    // A single digit serves as both halves: "#f80" gives 15 * 16 + 15 = 255, 8 * 16 + 8 = 136 and
    // 0, the same as "#ff8800".
    const int low = per_channel == 2 ? hexDigit(digits[c * per_channel + 1]) : high;
    channels[c] = static_cast<unsigned char>(high * 16 + low);
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// One component of a colour function: a number, a percentage, or for a
// hue a number of degrees.
struct CssComponent {
  // Kept as written: "50%" is 50 with percent set, and the scaling is left to the functions that
  // use it.
  double number = 0;
  bool percent = false;
};

bool cssComponent(ValueCursor& cursor, CssComponent& component) {
  if (!cursor.number(component.number)) return false;
  component.percent = cursor.take('%');
  // rewind moves forward here, past the three letters. The unit needs no conversion, since fromHsl
  // takes the hue in degrees.
  if (!component.percent && ascii_text::startsIgnoringCase(cursor.rest(), "deg")) cursor.rewind(cursor.position() + 3);
  return true;
}

// Values out of range are clamped, not refused, so rgb(300, 0, 0) gives a red of 255. Halves round
// up: 0.5 * 255 = 127.5 becomes 128.
unsigned char unitChannel(double unit) {
  return static_cast<unsigned char>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

// A channel of rgb(): 0 to 255, or a percentage.
unsigned char rgbChannel(const CssComponent& c) { return unitChannel(c.percent ? c.number / 100 : c.number / 255); }

// Alpha: 0 to 1, or a percentage.
unsigned char alphaChannel(const CssComponent& c) { return unitChannel(c.percent ? c.number / 100 : c.number); }

// CSS's conversion of hue, saturation and lightness, each of 0 to 1 but the hue in turns.
double hueChannel(double m1, double m2, double hue) {
  // Brings the hue into one turn, as fromHsl passes values a third below or above it: -1/3 becomes
  // 2/3.
  hue -= std::floor(hue);
  // Over one turn the channel climbs from m1 to m2 in the first sixth, stays at m2 until one half,
  // falls back until two thirds, and rests at m1. The order of the tests matters, each relying on
  // the ones before it.
  if (hue * 6 < 1) return m1 + (m2 - m1) * hue * 6;
  if (hue * 2 < 1) return m2;
  if (hue * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
  return m1;
}

// Red and blue are read a third of a turn ahead of and behind the hue. For hsl(120, 100%, 50%) the
// hue is 1/3, m2 is 0.5 * 2 = 1 and m1 is 0; green falls on the plateau and gives 255, red and
// blue give 0.
vlm::Color fromHsl(const CssComponent components[3], unsigned char alpha) {
  const double hue = components[0].number / 360;
  // The percent flag is not looked at, so "50" and "50%" mean the same for saturation and
  // lightness.
  const double saturation = std::clamp(components[1].number / 100, 0.0, 1.0);
  const double lightness = std::clamp(components[2].number / 100, 0.0, 1.0);
  const double m2 = lightness <= 0.5 ? lightness * (saturation + 1) : lightness + saturation - lightness * saturation;
  const double m1 = lightness * 2 - m2;
  return vlm::Color(unitChannel(hueChannel(m1, m2, hue + 1.0 / 3)), unitChannel(hueChannel(m1, m2, hue)),
                    unitChannel(hueChannel(m1, m2, hue - 1.0 / 3)), alpha);
}

// The arguments of rgb(), rgba(), hsl() or hsla(), the cursor after "(":
// three components and maybe alpha, separated by commas, or by blanks with
// "/" before alpha.
bool cssFunctionColor(ValueCursor& cursor, bool hsl, vlm::Color& value) {
  CssComponent components[3];
  // Without an alpha argument this 1 becomes 255, fully opaque.
  CssComponent alpha{1, false};
  if (!cssComponent(cursor, components[0])) return false;
  cursor.skipBlanks();
  // The first separator settles the style for the whole call: after a comma the others must be
  // commas too, otherwise blanks separate and "/" leads to alpha.
  const bool commas = cursor.take(',');
  for (int i = 1; i < 3; ++i) {
    // The comma before the second component was taken above, so only the third one asks for its
    // own.
    if (i > 1 && commas && !cursor.expect(',', "expected \",\" between the components of the colour")) return false;
    if (!cssComponent(cursor, components[i])) return false;
  }
  cursor.skipBlanks();
  // In "rgb(0 0 0 / 50%)" the "/" is taken and alpha becomes 128; with neither separator present
  // the preset alpha stays.
  if (cursor.take(commas ? ',' : '/') && !cssComponent(cursor, alpha)) return false;
  if (!cursor.expect(')', "expected \")\" after the components of the colour") || !cursor.expectEnd()) return false;
  if (hsl) {
    value = fromHsl(components, alphaChannel(alpha));
    return true;
  }
  value = vlm::Color(rgbChannel(components[0]), rgbChannel(components[1]), rgbChannel(components[2]),
                     alphaChannel(alpha));
  return true;
}

}  // namespace

bool parseCssColor(std::string_view text, vlm::Color& value, ValueError& error) {
  // The usual forms, #rrggbb and #rrggbbaa, are those of parseColor.
  if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return hexDigit(c) >= 0; }))
    return parseColor(text, value, error);
  ValueCursor cursor(text, error);
  cursor.skipBlanks();
  if (cursor.take('#')) return cssHexColor(cursor, value);
  const size_t start = cursor.position();
  // Each name includes its "(", so "rgb(" cannot match the start of "rgba(". The flag tells
  // whether the arguments are hue, saturation and lightness.
  static constexpr std::pair<std::string_view, bool> functions[] = {
      {"rgba(", false}, {"rgb(", false}, {"hsla(", true}, {"hsl(", true}};
  for (const auto& function : functions)
    if (ascii_text::startsIgnoringCase(cursor.rest(), function.first)) {
      // Sets the cursor just after the "(", where cssFunctionColor expects it.
      cursor.rewind(start + function.first.size());
      return cssFunctionColor(cursor, function.second, value);
    }
  // Named colours such as "red" end here as well, with the fault at the first character that is
  // not blank.
  return cursor.failAt(start, "expected a CSS colour: #rgb, #rrggbb, rgb(), rgba(), hsl() or hsla()");
}

}  // namespace ValueSyntax
