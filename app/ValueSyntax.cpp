/*
 * Turns the texts of attribute values into numbers, coordinates, colours, flags, strings and shape
 * numbers. The parsers for numbers, coordinates and colours run a Cursor over the text, which
 * stops at the first error and records its message and offset; shapes are looked up by number or
 * by name. Each parser works on local variables and assigns its result at the end, so a failed
 * parse leaves the caller's value as it was.
 */
#include "ValueSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include <QStringEncoder>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

namespace ValueSyntax {

namespace {

// Longer number texts are refused rather than copied: no real drawing needs them.
constexpr int max_number_length = 64;

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Returns -1 for other characters, which lets hexColor() point at the very digit that is wrong.
int hexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

// Consumes a value text from the front; every step either succeeds or
// leaves the error with the offset where it failed.
class Cursor {
public:
  // Keeps a view of the text and a reference to the error, so both must outlive the cursor.
  Cursor(QStringView text, ValueError& error) : _text(text), _error(error) {}

  bool atEnd() const { return _pos >= _text.size(); }
  qsizetype position() const { return _pos; }
  QStringView rest() const { return _text.mid(_pos); }
  void rewind(qsizetype position) { _pos = position; }

  /// True when at least one blank was skipped.
  bool skipBlanks() {
    const qsizetype start = _pos;
    while (!atEnd() && isBlank(_text[_pos])) ++_pos;
    return _pos > start;
  }

  // Neither skips blanks nor sets an error, which makes it fit for optional characters.
  bool take(char16_t c) {
    if (atEnd() || _text[_pos] != c) return false;
    ++_pos;
    return true;
  }

  // Skips blanks first, so the error offset is that of the character found in place of the
  // expected one.
  bool expect(char16_t c, const char* what) {
    skipBlanks();
    if (take(c)) return true;
    return fail(what);
  }

  // Blanks may follow a value, but other text may not: without this check \"12abc\" would pass as
  // 12.
  bool expectEnd() {
    skipBlanks();
    return atEnd() || fail("unexpected text after the value");
  }

  // Always returns false, so that a caller can record the error and leave in one return statement.
  bool fail(const std::string& message) { return failAt(_pos, message); }
  bool failAt(qsizetype offset, const std::string& message) {
    _error.offset = offset;
    _error.message = message;
    return false;
  }

  /// A finite number in the C locale, decimal or exponent notation, blanks before it skipped.
  template <typename Number>
  bool number(Number& value) {
    skipBlanks();
    // Taken after the blanks, so that errors point at the first character of the number.
    const qsizetype start = _pos;
    char digits[max_number_length + 1];
    int length = 0;
    if (!scanNumber(digits, length)) return false;
    // std::from_chars() refuses a leading plus sign, though the values may have one.
    const char* first = digits[0] == '+' ? digits + 1 : digits;
    const std::from_chars_result result = std::from_chars(first, digits + length, value);
    if (result.ec == std::errc::result_out_of_range) return failAt(start, "the number is out of range");
    // The conversion must use every character that was scanned; a shorter match counts as an
    // error.
    if (result.ec != std::errc() || result.ptr != digits + length) return failAt(start, "expected a number");
    if (!std::isfinite(value)) return failAt(start, "the number is out of range");
    return true;
  }

  bool integer(long long& value) {
    skipBlanks();
    const qsizetype start = _pos;
    char digits[max_number_length + 1];
    int length = 0;
    // The sign takes one of the 64 places, so a signed integer has at most 63 digits.
    if (!atEnd() && (_text[_pos] == u'-' || _text[_pos] == u'+')) digits[length++] = char(_text[_pos++].unicode());
    if (atEnd() || !isDigit(_text[_pos])) return failAt(start, "expected an integer");
    while (!atEnd() && isDigit(_text[_pos])) {
      if (length == max_number_length) return failAt(start, "the number is too long");
      digits[length++] = char(_text[_pos++].unicode());
    }
    const char* first = digits[0] == '+' ? digits + 1 : digits;
    const std::from_chars_result result = std::from_chars(first, digits + length, value);
    // The form has been checked by now, so what can still fail is a value beyond 64 bits.
    if (result.ec != std::errc()) return failAt(start, "the integer is out of range");
    return true;
  }

private:
  // Copies the characters of one number into digits, checking its form.
  bool scanNumber(char (&digits)[max_number_length + 1], int& length) {
    const qsizetype start = _pos;
    // Scanning goes on past the limit without storing more, so an error in the form is reported
    // ahead of the length. Of 70 digits the first 64 are stored, and the number is refused at the
    // end.
    bool too_long = false;
    auto copy = [&]() {
      too_long = too_long || length == max_number_length;
      if (!too_long) digits[length++] = char(_text[_pos].unicode());
      ++_pos;
    };
    // Returns how many digits it passed, also those no longer stored, so that the callers can
    // demand at least one.
    auto copyDigits = [&]() {
      int count = 0;
      for (; !atEnd() && isDigit(_text[_pos]); ++count) copy();
      return count;
    };
    auto copySign = [&]() {
      if (!atEnd() && (_text[_pos] == u'-' || _text[_pos] == u'+')) copy();
    };
    copySign();
    int mantissa = copyDigits();
    if (!atEnd() && _text[_pos] == u'.') {
      copy();
      mantissa += copyDigits();
    }
    // Digits on both sides of the point are counted together: \"5.\" and \".5\" pass, a lone \".\"
    // does not.
    if (mantissa == 0) {
      // The sign has been consumed by now, so \"-inf\" gets this message too.
      if (startsWithWord(u"nan") || startsWithWord(u"inf"))
        return failAt(start, "NaN and infinite numbers are not allowed");
      return failAt(start, "expected a number");
    }
    // An e that follows the mantissa belongs to the number, so \"1e\" is an error rather than 1
    // with text after it.
    if (!atEnd() && (_text[_pos] == u'e' || _text[_pos] == u'E')) {
      copy();
      copySign();
      if (copyDigits() == 0) return failAt(start, "the exponent of the number has no digits");
    }
    if (too_long) return failAt(start, "the number is too long");
    return true;
  }

  bool startsWithWord(QStringView word) const { return _text.mid(_pos).startsWith(word, Qt::CaseInsensitive); }

  QStringView _text;
  ValueError& _error;
  qsizetype _pos = 0;
};

// A drawing's extent adds up to four of its coordinates and half sizes in
// single precision; within this bound it stays finite.
constexpr float max_drawing_number = 1e36f;

bool drawingNumber(Cursor& cursor, float& value) {
  cursor.skipBlanks();
  // The cursor stands behind the number once it is read, so its start is kept for the range error.
  const qsizetype start = cursor.position();
  if (!cursor.number(value)) return false;
  if (std::fabs(value) > max_drawing_number)
    return cursor.failAt(start, "coordinates and sizes are within -1e+36 to 1e+36");
  return true;
}

// x,y with an optional third component, which keeps its value when left
// out; the cursor stops right after the last number.
bool coordinate(Cursor& cursor, vlm::Vec3f& value, const char* commas) {
  // x and y are stored before a third component is read, so a bad z leaves value half changed; the
  // callers pass a local for that reason.
  float x = 0, y = 0;
  if (!drawingNumber(cursor, x) || !cursor.expect(u',', commas) || !drawingNumber(cursor, y)) return false;
  value.setX(x);
  value.setY(y);
  const qsizetype after_y = cursor.position();
  cursor.skipBlanks();
  if (!cursor.take(u',')) {
    // Gives back the blanks after y, which parseBends() needs to see as the separator. In \"1,2
    // 3,4\" it would otherwise find the 3 with no blank before it.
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
  const qsizetype start = cursor.position();
  long long number = 0;
  if (!cursor.integer(number)) return false;
  // Checked before the cast, which would turn 256 into 0.
  if (number < 0 || number > 255)
    return cursor.failAt(start, "the colour component " + std::to_string(number) + " is not within 0 to 255");
  value = static_cast<unsigned char>(number);
  return true;
}

bool hexColor(Cursor& cursor, vlm::Color& value) {
  // The cursor stands just behind the #, so start - 1 is the offset of the # itself.
  const qsizetype start = cursor.position();
  QStringView digits = cursor.rest();
  while (!digits.isEmpty() && isBlank(digits.back())) digits.chop(1);
  if (digits.size() != 6 && digits.size() != 8)
    return cursor.failAt(start - 1, "a colour in the # form has 6 or 8 hexadecimal digits");
  // With six digits the loop leaves the fourth channel at 255, which is opaque.
  unsigned char channels[4] = {0, 0, 0, 255};
  for (qsizetype i = 0; i < digits.size(); i += 2) {
    const int high = hexDigit(digits[i]), low = hexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return cursor.failAt(start + i + (high < 0 ? 0 : 1), "expected a hexadecimal digit");
    // Each pair of digits makes one channel: in ff8000 the pair 80 at index 2 gives 8 * 16 + 0 =
    // 128 for channels[1].
    channels[i / 2] = static_cast<unsigned char>(high * 16 + low);
  }
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// Reads a text that holds one number and nothing else but blanks around it. The type chosen sets
// the range: 1e50 is a valid double but out of range as a float.
template <typename Number>
bool wholeNumber(QStringView text, Number& value, ValueError& error) {
  Cursor cursor(text, error);
  Number number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

}  // namespace

// Without a z the coordinate keeps the one that a new Coord starts with.
bool parseCoord(QStringView text, vlm::Coord& value, ValueError& error) {
  Cursor cursor(text, error);
  vlm::Coord parsed;
  if (!coordinate(cursor, parsed, "expected \",\": a coordinate is x,y or x,y,z") || !cursor.expectEnd())
    return false;
  value = parsed;
  return true;
}

bool parseSize(QStringView text, vlm::Size& value, ValueError& error) {
  Cursor cursor(text, error);
  // Without a depth the host's unit depth stays.
  vlm::Size parsed(0, 0, 1);
  if (!coordinate(cursor, parsed, "expected \",\": a size is w,h or w,h,d") || !cursor.expectEnd()) return false;
  value = parsed;
  return true;
}

// An empty or blank text is valid and gives no bends, which also clears what value held.
bool parseBends(QStringView text, std::vector<vlm::Coord>& value, ValueError& error) {
  Cursor cursor(text, error);
  std::vector<vlm::Coord> bends;
  cursor.skipBlanks();
  while (!cursor.atEnd()) {
    vlm::Coord bend;
    if (!coordinate(cursor, bend, "expected \",\": bends are coordinates x,y or x,y,z separated by blanks"))
      return false;
    bends.push_back(bend);
    // Three components are read greedily, so \"1,2,3,4\" is one bend 1,2,3 followed by a comma,
    // and fails here. At the end of the text no blank is needed.
    if (!cursor.skipBlanks() && !cursor.atEnd()) return cursor.fail("expected a blank between two bends");
  }
  value = std::move(bends);
  return true;
}

// A leading # selects the hexadecimal form, which reads all the rest; otherwise three or four
// decimal components are read, and a missing fourth means an alpha of 255.
bool parseColor(QStringView text, vlm::Color& value, ValueError& error) {
  Cursor cursor(text, error);
  cursor.skipBlanks();
  if (cursor.take(u'#')) return hexColor(cursor, value);
  unsigned char channels[4] = {0, 0, 0, 255};
  for (int i = 0; i < 3; ++i)
    if ((i > 0 && !cursor.expect(u',', "expected \",\": a colour is #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a")) ||
        !channel(cursor, channels[i]))
      return false;
  cursor.skipBlanks();
  // Once the comma is taken a fourth component is required, so \"1,2,3,\" is an error.
  if (cursor.take(u',') && !channel(cursor, channels[3])) return false;
  if (!cursor.expectEnd()) return false;
  value = vlm::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

bool parseInteger(QStringView text, int& value, ValueError& error) {
  Cursor cursor(text, error);
  long long number = 0;
  if (!cursor.integer(number) || !cursor.expectEnd()) return false;
  // The cursor reads 64 bits, so 3000000000 gets this far and is refused here instead of being cut
  // to an int.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return cursor.failAt(0, "the integer is out of range");
  value = int(number);
  return true;
}

bool parseDouble(QStringView text, double& value, ValueError& error) { return wholeNumber(text, value, error); }

bool parseFloat(QStringView text, float& value, ValueError& error) { return wholeNumber(text, value, error); }

// Unlike parseFloat(), it also refuses finite values beyond the bound for drawings, such as 1e37.
bool parseDrawingNumber(QStringView text, float& value, ValueError& error) {
  Cursor cursor(text, error);
  float number = 0;
  if (!drawingNumber(cursor, number) || !cursor.expectEnd()) return false;
  value = number;
  return true;
}

// Accepts the words in any letter case and with blanks around them, and stores 1 or 0.
bool parseBoolean(QStringView text, int& value, ValueError& error) {
  const QStringView word = text.trimmed();
  if (word == u"1" || word.compare(u"true", Qt::CaseInsensitive) == 0) {
    value = 1;
    return true;
  }
  if (word == u"0" || word.compare(u"false", Qt::CaseInsensitive) == 0) {
    value = 0;
    return true;
  }
  error.offset = 0;
  error.message = "expected true, false, 1 or 0";
  return false;
}

// Accepts fractions and rounds them to the nearest whole number, halves upwards: 127.5 gives 128.
// The range is checked before rounding, so 255.4 is refused.
bool parseChannel(QStringView text, unsigned char& value, ValueError& error) {
  Cursor cursor(text, error);
  double number = 0;
  if (!cursor.number(number) || !cursor.expectEnd()) return false;
  if (number < 0 || number > 255) return cursor.failAt(0, "a colour channel is within 0 to 255");
  value = static_cast<unsigned char>(std::lround(number));
  return true;
}

// Keeps the text as it is, blanks included, and has no failing case.
bool parseText(QStringView text, std::string& value, ValueError&) {
  // Stateless: every value is a whole text.
  static QStringEncoder to_utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  // requiredSpace() gives an upper bound, so the string is cut to the bytes really written
  // afterwards.
  std::string bytes(size_t(to_utf8.requiredSpace(text.size())), '\0');
  char* end = to_utf8.appendToBuffer(bytes.data(), text);
  bytes.resize(size_t(end - bytes.data()));
  value = std::move(bytes);
  return true;
}

namespace {

// Host names compared with the value as it stands, without a text per value.
class ShapeNames {
public:
  // The names are converted to UTF-16 once, so that find() can compare them directly with a view
  // of the value.
  explicit ShapeNames(const std::vector<std::pair<int, std::string>>& names) {
    for (const auto& entry : names) _names.emplace_back(entry.first, QString::fromStdString(entry.second));
  }
  // The comparison minds letter case, and the first entry wins when two share a name.
  int find(QStringView name) const {
    for (const auto& entry : _names)
      if (entry.second == name) return entry.first;
    return -1;
  }

private:
  std::vector<std::pair<int, QString>> _names;
};

bool parseShape(QStringView text, int& value, ValueError& error, const ShapeNames& names, bool (*known)(int),
                const char* kind) {
  const QStringView name = text.trimmed();
  // Names may start with a digit ("2D - Circle"): a number is all digits.
  const QStringView digits = !name.isEmpty() && (name.front() == u'-' || name.front() == u'+') ? name.mid(1) : name;
  // \"12\" and \"-3\" are read as numbers, whereas \"2D - Circle\" has other characters and is
  // looked up as a name. A lone sign leaves no digits and is looked up as a name too.
  if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit)) {
    int number = 0;
    // The untrimmed text is passed on, so that offsets in the error still count from the start of
    // the value.
    if (!parseInteger(text, number, error)) return false;
    if (!known(number)) {
      error.offset = text.indexOf(name);
      error.message = std::string("the host knows no ") + kind + " number " + std::to_string(number);
      return false;
    }
    value = number;
    return true;
  }
  const int number = names.find(name);
  // -1 stands for no match, so this lookup works only for shapes whose numbers are not negative.
  if (number < 0) {
    error.offset = text.indexOf(name);
    error.message = std::string("the host knows no ") + kind + " named \"" + name.toString().toStdString() + "\"";
    return false;
  }
  value = number;
  return true;
}

// Wraps the call on the manager's instance in a plain function, as parseShape() takes a function
// pointer.
bool knownGlyph(int number) { return vlm::GlyphManager::getInst().isGlyph(number); }

}  // namespace

bool parseGlyph(QStringView text, int& value, ValueError& error) {
  // Filled at the first call and kept, so names are those the manager had then, while numbers are
  // checked with it each time.
  static const ShapeNames names(vlm::GlyphManager::getInst().glyphs());
  return parseShape(text, value, error, names, knownGlyph, "glyph");
}

bool parseEdgeShape(QStringView text, int& value, ValueError& error) {
  static const ShapeNames names(vlm::GlGraphStaticData::edgeShapes());
  return parseShape(text, value, error, names, vlm::GlGraphStaticData::isEdgeShape, "edge shape");
}

}  // namespace ValueSyntax
