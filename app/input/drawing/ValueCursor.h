#ifndef VALUECURSOR_H
#define VALUECURSOR_H

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "ValueSyntax.h"
#include "strings/AsciiText.h"

/// Consumes a value text from the front; every step either succeeds or
/// leaves the error with the offset where it failed. Blanks are those of
/// ascii_text::isLineBlankOrBreak.
class ValueCursor {
public:
  ValueCursor(std::string_view text, ValueSyntax::ValueError& error) : _text(text), _error(error) {}

  bool atEnd() const { return _pos >= _text.size(); }
  size_t position() const { return _pos; }
  /// The next character, '\0' at the end.
  char peek() const { return atEnd() ? '\0' : _text[_pos]; }
  std::string_view rest() const { return _text.substr(_pos); }
  void rewind(size_t position) { _pos = position; }

  /// True when at least one blank was skipped.
  bool skipBlanks() {
    const size_t start = _pos;
    while (!atEnd() && ascii_text::isLineBlankOrBreak(_text[_pos])) ++_pos;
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
  bool failAt(size_t offset, const std::string& message) {
    _error.offset = offset;
    _error.message = message;
    return false;
  }
  /// The fault of a number that no drawing can hold (ValueError::beyond_bound).
  bool failBeyondBound(size_t offset, const std::string& message) {
    _error.beyond_bound = true;
    return failAt(offset, message);
  }

  /// A finite float or double in the C locale, decimal or exponent
  /// notation, blanks before it skipped.
  template <typename Number>
  bool number(Number& value) {
    skipBlanks();
    const size_t start = _pos;
    const Plain plain = plainDecimal(value);
    if (plain == Plain::Read) return true;
    if (plain == Plain::Other && !scanNumber()) return false;
    if (_pos - start > max_number_length) return failAt(start, "the number is too long");
    const char* first = _text.data() + start + (_text[start] == '+' ? 1 : 0);
    const char* last = _text.data() + _pos;
    // A plain decimal of many digits is none that shortDecimal reads.
    if (plain == Plain::Other && shortDecimal(first, last, value)) return true;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) return failBeyondBound(start, "the number is out of range");
    if (result.ec != std::errc() || result.ptr != last) return failAt(start, "expected a number");
    if (!std::isfinite(value)) return failBeyondBound(start, "the number is out of range");
    return true;
  }

  /// Such a number within the bound, or the bound's fault at its start.
  template <typename Number>
  bool number(Number& value, const ValueSyntax::NumberBound& bound) {
    skipBlanks();
    const size_t start = _pos;
    if (!number(value)) {
      // A finite number beyond single precision is beyond the bound too.
      double wide = 0;
      ValueSyntax::ValueError ignored;
      if (std::is_same_v<Number, float> && ValueCursor(_text.substr(start), ignored).number(wide))
        return failBeyondBound(start, bound.beyond);
      return false;
    }
    // The value and the bound as they stand, in double.
    if (std::fabs(double(value)) > bound.magnitude) return failBeyondBound(start, bound.beyond);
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
  // Longer number texts are refused rather than read: no real drawing needs them.
  static constexpr size_t max_number_length = 64;

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // The decimals drawings are full of, "2465.50" or "-0.7": when their
  // digits make a whole number and their fraction a power of ten that the
  // type holds exactly, one division rounds as from_chars does, in far less
  // time. False for any other text, which from_chars then reads.
  template <typename Number>
  static bool shortDecimal(const char* first, const char* last, Number& value) {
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
    return decimalOf(whole, digits, decimals, negative, value);
  }

  // The value of a whole number of digits, less decimals of them after the
  // point, where the type holds both the number and the power exactly.
  template <typename Number>
  static bool decimalOf(uint64_t whole, int digits, int decimals, bool negative, Number& value) {
    static_assert(std::is_same_v<Number, float> || std::is_same_v<Number, double>);
    constexpr bool single = std::is_same_v<Number, float>;
    // Powers of ten that float and double hold exactly.
    static constexpr float float_tens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    static constexpr double double_tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Whole numbers below 2^24 and 2^53 (the 7 and 15 digits plainDecimal
    // reads), and the powers above.
    constexpr int most_digits = single ? 7 : 15;
    constexpr int most_decimals = single ? 10 : 22;
    if (digits == 0 || digits > most_digits || decimals > most_decimals) return false;
    if constexpr (single)
      value = float(whole) / float_tens[decimals];
    else
      value = double(whole) / double_tens[decimals];
    if (negative) value = -value;
    return true;
  }

  // What plainDecimal made of the text: a number read, a decimal of more
  // digits than it reads (passed over, for from_chars), or another text.
  enum class Plain { Read, Long, Other };

  // A short decimal with nothing after it that could go on a number
  // ("12.5," or "-3"), read in one pass: the value and the end that
  // scanNumber and shortDecimal give it. Any other text is left as it is,
  // but a decimal of too many digits, whose end is taken.
  template <typename Number>
  Plain plainDecimal(Number& value) {
    const char* const first = _text.data() + _pos;
    const char* const end = _text.data() + _text.size();
    const char* p = first;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    // More digits than decimalOf takes are only passed over.
    constexpr int most_digits = std::is_same_v<Number, float> ? 7 : 15;
    uint64_t whole = 0;
    int digits = 0, decimals = 0;
    for (; p != end && isDigit(*p); ++p, ++digits)
      if (digits < most_digits) whole = whole * 10 + uint64_t(*p - '0');
    if (digits == 0) return Plain::Other;
    if (p != end && *p == '.') {
      for (++p; p != end && isDigit(*p); ++p, ++decimals)
        if (digits + decimals < most_digits) whole = whole * 10 + uint64_t(*p - '0');
      if (decimals == 0) return Plain::Other;
    }
    if (p != end && (*p == '.' || *p == 'e' || *p == 'E')) return Plain::Other;
    const bool long_one = digits + decimals > most_digits;
    if (!long_one && !decimalOf(whole, digits + decimals, decimals, negative, value)) return Plain::Other;
    _pos += size_t(p - first);
    return long_one ? Plain::Long : Plain::Read;
  }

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
        return failBeyondBound(start, "NaN and infinite numbers are not allowed");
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
  ValueSyntax::ValueError& _error;
  size_t _pos = 0;
};

#endif
