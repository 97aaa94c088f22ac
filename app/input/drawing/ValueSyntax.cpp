#include "ValueSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

#include "strings/AsciiText.h"

namespace ValueSyntax {

namespace {

// Longer number texts are refused rather than read: no real drawing needs them.
constexpr size_t max_number_length = 64;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Powers of ten that float and double hold exactly.
constexpr float float_tens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double double_tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimals drawings are full of, "2465.50" or "-0.7": when their digits
// make a whole number and their fraction a power of ten that the type holds
// exactly, one division rounds as from_chars does, in far less time. False
// for any other text, which from_chars then reads.
template <typename Number>
bool shortDecimal(const char* first, const char* last, Number& value) {
  static_assert(std::is_same_v<Number, float> || std::is_same_v<Number, double>);
  constexpr bool single = std::is_same_v<Number, float>;
  // Whole numbers below 2^24 and 2^53, and the powers above.
  constexpr int most_digits = single ? 7 : 15;
  constexpr int most_decimals = single ? 10 : 22;
  const bool negative = first != last && *first == '-';
  if (negative) ++first;
  uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (const char* p = first; p != last; ++p) {
    if (isDigit(*p)) {
      whole = whole * 10 + uint64_t(*p - '0');
      ++digits;
      decimals += point;
    } else if (*p == '.' && !point && p != first && p + 1 != last) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > most_digits || decimals > most_decimals) return false;
  if constexpr (single)
    value = float(whole) / float_tens[decimals];
  else
    value = double(whole) / double_tens[decimals];
  if (negative) value = -value;
  return true;
}

// Consumes a value text from the front; every step either succeeds or
// leaves the error with the offset where it failed.
class Cursor {
public:
  Cursor(std::string_view text, ValueError& error) : _text(text), _error(error) {}

  bool atEnd() const { return _pos >= _text.size(); }
  size_t position() const { return _pos; }
  std::string_view rest() const { return _text.substr(_pos); }
  void rewind(size_t position) { _pos = position; }

  /// True when at least one blank was skipped.
  bool skipBlanks() {
    const size_t start = _pos;
    while (!atEnd() && isBlank(_text[_pos])) ++_pos;
    return _pos > start;
  }

  bool take(char c) {
    if (atEnd() || _text[_pos] != c) return false;
    ++_pos;
    return true;
  }

  bool expect(char c, const char* what) {
    skipBlanks();
    if (take(c)) return true;
    return fail(what);
  }

  bool expectEnd() {
    skipBlanks();
    return atEnd() || fail("unexpected text after the value");
  }

  bool fail(const std::string& message) { return failAt(_pos, message); }
  bool failBeyondBound(size_t offset, const std::string& message) {
    _error.beyond_bound = true;
    return failAt(offset, message);
  }
  bool failAt(size_t offset, const std::string& message) {
    _error.offset = offset;
    _error.message = message;
    return false;
  }

  /// A finite number in the C locale, decimal or exponent notation, blanks before it skipped.
  template <typename Number>
  bool number(Number& value) {
    skipBlanks();
    const size_t start = _pos;
    if (!scanNumber()) return false;
    if (_pos - start > max_number_length) return failAt(start, "the number is too long");
    const char* first = _text.data() + start + (_text[start] == '+' ? 1 : 0);
    const char* last = _text.data() + _pos;
    if (shortDecimal(first, last, value)) return true;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) return failBeyondBound(start, "the number is out of range");
    if (result.ec != std::errc() || result.ptr != last) return failAt(start, "expected a number");
    if (!std::isfinite(value)) return failBeyondBound(start, "the number is out of range");
    return true;
  }

  bool integer(long long& value) {
    skipBlanks();
    const size_t start = _pos;
    if (!atEnd() && (_text[_pos] == '-' || _text[_pos] == '+')) ++_pos;
    if (atEnd() || !isDigit(_text[_pos])) return failAt(start, "expected an integer");
    while (!atEnd() && isDigit(_text[_pos])) ++_pos;
    if (_pos - start > max_number_length) return failAt(start, "the number is too long");
    const char* first = _text.data() + start + (_text[start] == '+' ? 1 : 0);
    const std::from_chars_result result = std::from_chars(first, _text.data() + _pos, value);
    if (result.ec != std::errc()) return failAt(start, "the integer is out of range");
    return true;
  }

private:
  size_t skipDigits() {
    const size_t start = _pos;
    while (!atEnd() && isDigit(_text[_pos])) ++_pos;
    return _pos - start;
  }
  void skipSign() {
    if (!atEnd() && (_text[_pos] == '-' || _text[_pos] == '+')) ++_pos;
  }

  // Passes over one number, checking its form.
  bool scanNumber() {
    const size_t start = _pos;
    skipSign();
    size_t mantissa = skipDigits();
    if (!atEnd() && _text[_pos] == '.') {
      ++_pos;
      mantissa += skipDigits();
    }
    if (mantissa == 0) {
      if (ascii_text::startsIgnoringCase(rest(), "nan") || ascii_text::startsIgnoringCase(rest(), "inf"))
        return failAt(start, "NaN and infinite numbers are not allowed");
      return failAt(start, "expected a number");
    }
    if (!atEnd() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
      ++_pos;
      skipSign();
      if (skipDigits() == 0) return failAt(start, "the exponent of the number has no digits");
    }
    return true;
  }

  std::string_view _text;
  ValueError& _error;
  size_t _pos = 0;
};

// A drawing's extent adds up to four of its coordinates and half sizes in
// single precision; within this bound it stays finite.
constexpr float max_drawing_number = 1e36f;

bool drawingNumber(Cursor& cursor, float& value) {
  cursor.skipBlanks();
  const size_t start = cursor.position();
  if (!cursor.number(value)) {
    // A finite number beyond single precision is beyond the bound too.
    double wide = 0;
    ValueError ignored;
    cursor.rewind(start);
    if (!Cursor(cursor.rest(), ignored).number(wide)) return cursor.number(value);
    return cursor.failBeyondBound(start, "coordinates and sizes are within -1e+36 to 1e+36");
  }
  if (std::fabs(value) > max_drawing_number)
    return cursor.failBeyondBound(start, "coordinates and sizes are within -1e+36 to 1e+36");
  return true;
}

// x,y with an optional third component, which keeps its value when left
// out; the cursor stops right after the last number.
bool coordinate(Cursor& cursor, vlm::Vec3f& value, const char* commas) {
  float x = 0, y = 0;
  if (!drawingNumber(cursor, x) || !cursor.expect(',', commas) || !drawingNumber(cursor, y)) return false;
  value.setX(x);
  value.setY(y);
  const size_t after_y = cursor.position();
  cursor.skipBlanks();
  if (!cursor.take(',')) {
    cursor.rewind(after_y);
    return true;
  }
  float z = 0;
  if (!drawingNumber(cursor, z)) return false;
  value.setZ(z);
  return true;
}

bool channel(Cursor& cursor, unsigned char& value) {
  cursor.skipBlanks();
  const size_t start = cursor.position();
  long long number = 0;
  if (!cursor.integer(number)) return false;
  if (number < 0 || number > 255)
    return cursor.failAt(start, "the colour component " + std::to_string(number) + " is not within 0 to 255");
  value = static_cast<unsigned char>(number);
  return true;
}

bool hexColor(Cursor& cursor, vlm::Color& value) {
  const size_t start = cursor.position();
  std::string_view digits = cursor.rest();
  while (!digits.empty() && isBlank(digits.back())) digits.remove_suffix(1);
  if (digits.size() != 6 && digits.size() != 8)
    return cursor.failAt(start - 1, "a colour in the # form has 6 or 8 hexadecimal digits");
  unsigned char channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < digits.size(); i += 2) {
    const int high = hexDigit(digits[i]), low = hexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return cursor.failAt(start + i + (high < 0 ? 0 : 1), "expected a hexadecimal digit");
    channels[i / 2] = static_cast<unsigned char>(high * 16 + low);
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

template <typename Number>
bool wholeNumber(std::string_view text, Number& value, ValueError& error) {
  Cursor cursor(text, error);
  Number number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

}  // namespace

bool parseCoord(std::string_view text, vlm::Coord& value, ValueError& error) {
  Cursor cursor(text, error);
  vlm::Coord parsed;
  if (!coordinate(cursor, parsed, "expected \",\": a coordinate is x,y or x,y,z") || !cursor.expectEnd())
    return false;
  value = parsed;
  return true;
}

bool parseSize(std::string_view text, vlm::Size& value, ValueError& error) {
  Cursor cursor(text, error);
  // Without a depth the host's unit depth stays.
  vlm::Size parsed(0, 0, 1);
  if (!coordinate(cursor, parsed, "expected \",\": a size is w,h or w,h,d") || !cursor.expectEnd()) return false;
  value = parsed;
  return true;
}

bool parseBends(std::string_view text, std::vector<vlm::Coord>& value, ValueError& error) {
  Cursor cursor(text, error);
  std::vector<vlm::Coord> bends;
  cursor.skipBlanks();
  while (!cursor.atEnd()) {
    vlm::Coord bend;
    if (!coordinate(cursor, bend, "expected \",\": bends are coordinates x,y or x,y,z separated by blanks"))
      return false;
    bends.push_back(bend);
    if (!cursor.skipBlanks() && !cursor.atEnd()) return cursor.fail("expected a blank between two bends");
  }
  value = std::move(bends);
  return true;
}

bool parseColor(std::string_view text, vlm::Color& value, ValueError& error) {
  if (text.size() == 9 && text[0] == '#') {
    // The usual form, read at once; any fault is found again below with its place.
    int digits[8];
    bool all_hex = true;
    for (int i = 0; i < 8; ++i) all_hex = (digits[i] = hexDigit(text[size_t(i) + 1])) >= 0 && all_hex;
    if (all_hex) {
      value = vlm::Color(static_cast<unsigned char>(digits[0] * 16 + digits[1]),
                         static_cast<unsigned char>(digits[2] * 16 + digits[3]),
                         static_cast<unsigned char>(digits[4] * 16 + digits[5]),
                         static_cast<unsigned char>(digits[6] * 16 + digits[7]));
      return true;
    }
  }
  Cursor cursor(text, error);
  cursor.skipBlanks();
  if (cursor.take('#')) return hexColor(cursor, value);
  unsigned char channels[4] = {0, 0, 0, 255};
  for (int i = 0; i < 3; ++i)
    if ((i > 0 && !cursor.expect(',', "expected \",\": a colour is #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a")) ||
        !channel(cursor, channels[i]))
      return false;
  cursor.skipBlanks();
  if (cursor.take(',') && !channel(cursor, channels[3])) return false;
  if (!cursor.expectEnd()) return false;
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

bool parseInteger(std::string_view text, int& value, ValueError& error) {
  Cursor cursor(text, error);
  long long number = 0;
  if (!cursor.integer(number) || !cursor.expectEnd()) return false;
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return cursor.failAt(0, "the integer is out of range");
  value = int(number);
  return true;
}

bool parseDouble(std::string_view text, double& value, ValueError& error) { return wholeNumber(text, value, error); }

bool parseFloat(std::string_view text, float& value, ValueError& error) { return wholeNumber(text, value, error); }

bool parseDrawingNumber(std::string_view text, float& value, ValueError& error) {
  Cursor cursor(text, error);
  float number = 0;
  if (!drawingNumber(cursor, number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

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
  Cursor cursor(text, error);
  double number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  if (number < 0 || number > 255) return cursor.failAt(0, "a colour channel is within 0 to 255");
  value = static_cast<unsigned char>(std::lround(number));
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool parseText(std::string_view text, std::string& value, ValueError&) {
  value.assign(text.data(), text.size());
  return true;
}

namespace {

int numberOfName(const std::vector<std::pair<int, std::string>>& names, std::string_view name) {
  for (const auto& entry : names)
    if (entry.second == name) return entry.first;
  return -1;
}

bool parseShape(std::string_view text, int& value, ValueError& error,
                const std::vector<std::pair<int, std::string>>& names, bool (*known)(int), const char* kind) {
  const std::string_view name = trimmed(text);
  const size_t name_at = size_t(name.data() - text.data());
  // Names may start with a digit ("2D - Circle"): a number is all digits.
  const std::string_view digits = !name.empty() && (name.front() == '-' || name.front() == '+') ? name.substr(1) : name;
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

bool knownGlyph(int number) { return vlm::GlyphManager::getInst().isGlyph(number); }

}  // namespace

bool parseGlyph(std::string_view text, int& value, ValueError& error) {
  static const std::vector<std::pair<int, std::string>> names = vlm::GlyphManager::getInst().glyphs();
  return parseShape(text, value, error, names, knownGlyph, "glyph");
}

bool parseEdgeShape(std::string_view text, int& value, ValueError& error) {
  static const std::vector<std::pair<int, std::string>> names = vlm::GlGraphStaticData::edgeShapes();
  return parseShape(text, value, error, names, vlm::GlGraphStaticData::isEdgeShape, "edge shape");
}

namespace {

// The digits of CSS's # forms, the cursor just after the #: #rgb and #rgba
// stand for #rrggbb and #rrggbbaa.
bool cssHexColor(Cursor& cursor, vlm::Color& value) {
  const size_t start = cursor.position();
  std::string_view digits = cursor.rest();
  while (!digits.empty() && isBlank(digits.back())) digits.remove_suffix(1);
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8)
    return cursor.failAt(start - 1, "a CSS colour in the # form has 3, 4, 6 or 8 hexadecimal digits");
  const size_t per_channel = count <= 4 ? 1 : 2;
  unsigned char channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < count; ++i)
    if (hexDigit(digits[i]) < 0) return cursor.failAt(start + i, "expected a hexadecimal digit");
  for (size_t c = 0; c * per_channel < count; ++c) {
    const int high = hexDigit(digits[c * per_channel]);
    const int low = per_channel == 2 ? hexDigit(digits[c * per_channel + 1]) : high;
    channels[c] = static_cast<unsigned char>(high * 16 + low);
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// One component of a colour function: a number, a percentage, or for a
// hue a number of degrees.
struct CssComponent {
  double number = 0;
  bool percent = false;
};

bool cssComponent(Cursor& cursor, CssComponent& component) {
  if (!cursor.number(component.number)) return false;
  component.percent = cursor.take('%');
  if (!component.percent && ascii_text::startsIgnoringCase(cursor.rest(), "deg")) cursor.rewind(cursor.position() + 3);
  return true;
}

unsigned char unitChannel(double unit) {
  return static_cast<unsigned char>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

// A channel of rgb(): 0 to 255, or a percentage.
unsigned char rgbChannel(const CssComponent& c) { return unitChannel(c.percent ? c.number / 100 : c.number / 255); }

// Alpha: 0 to 1, or a percentage.
unsigned char alphaChannel(const CssComponent& c) { return unitChannel(c.percent ? c.number / 100 : c.number); }

// CSS's conversion of hue, saturation and lightness, each of 0 to 1 but the hue in turns.
double hueChannel(double m1, double m2, double hue) {
  hue -= std::floor(hue);
  if (hue * 6 < 1) return m1 + (m2 - m1) * hue * 6;
  if (hue * 2 < 1) return m2;
  if (hue * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
  return m1;
}

vlm::Color fromHsl(const CssComponent components[3], unsigned char alpha) {
  const double hue = components[0].number / 360;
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
bool cssFunctionColor(Cursor& cursor, bool hsl, vlm::Color& value) {
  CssComponent components[3];
  CssComponent alpha{1, false};
  if (!cssComponent(cursor, components[0])) return false;
  cursor.skipBlanks();
  const bool commas = cursor.take(',');
  for (int i = 1; i < 3; ++i) {
    if (i > 1 && commas && !cursor.expect(',', "expected \",\" between the components of the colour")) return false;
    if (!cssComponent(cursor, components[i])) return false;
  }
  cursor.skipBlanks();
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
  Cursor cursor(text, error);
  cursor.skipBlanks();
  if (cursor.take('#')) return cssHexColor(cursor, value);
  const size_t start = cursor.position();
  static constexpr std::pair<std::string_view, bool> functions[] = {
      {"rgba(", false}, {"rgb(", false}, {"hsla(", true}, {"hsl(", true}};
  for (const auto& function : functions)
    if (ascii_text::startsIgnoringCase(cursor.rest(), function.first)) {
      cursor.rewind(start + function.first.size());
      return cssFunctionColor(cursor, function.second, value);
    }
  return cursor.failAt(start, "expected a CSS colour: #rgb, #rrggbb, rgb(), rgba(), hsl() or hsla()");
}

}  // namespace ValueSyntax
