#ifndef ASCIITEXT_H
#define ASCIITEXT_H

#include <algorithm>
#include <string>
#include <string_view>

/// Letter case and blanks of ASCII alone, the same under every locale:
/// the C library's tolower() and isspace() follow LC_CTYPE, under which
/// "I" need not be the capital of "i" (tr_TR) and bytes of UTF-8 may be
/// letters or blanks.
namespace ascii_text {

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

/// Equal once ASCII letters are compared without their case.
inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

/// Whether text starts with start, ASCII letters compared without their case.
inline bool startsIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && sameIgnoringCase(text.substr(0, start.size()), start);
}

/// Ordered as sameIgnoringCase compares.
inline bool lessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

/// Space, tab, line feed, vertical tab, form feed, carriage return: the
/// blanks of isspace() in the C locale.
inline bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Space and tab, the blanks within a line.
inline bool isLineBlank(char c) { return c == ' ' || c == '\t'; }

/// Space, tab, line feed, carriage return: JSON's white space, and XML's,
/// without the vertical tab and form feed of isBlank.
inline bool isLineBlankOrBreak(char c) { return isLineBlank(c) || c == '\n' || c == '\r'; }

}  // namespace ascii_text

#endif
