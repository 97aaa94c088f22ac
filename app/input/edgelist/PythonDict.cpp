/*
 * Parses the text of one Python dict in a single pass from left to right. dict() loops over the
 * pairs of key and value, value() picks a reader by the value's first character, and string()
 * serves keys, string values and the skipping of containers alike. They share one cursor, which
 * each leaves just behind what it has read. The first fault ends the parse: its reader returns
 * false, and every caller passes that on.
 */
#include "PythonDict.h"

#include "input/drawing/ValueCursor.h"
#include "strings/Utf8Text.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool isWordCharacter(char c) { return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The cursor runs over the same text as _text, so its positions are indexes into _text, and values
// can be cut out as they are written. Only a view is kept: the text must outlive the object.
class DictCursor {
public:
  DictCursor(std::string_view text, ValueSyntax::ValueError& error) : _text(text), _cursor(text, error) {}

  // An empty dict and a comma before the closing brace are both accepted. On failure items keeps
  // what was read so far, the unfinished item included; a key that comes twice gives two items.
  bool dict(std::vector<PythonItem>& items) {
    items.clear();
    if (!_cursor.expect('{', "expected \"{\", the start of a dict of the edge's data")) return false;
    _cursor.skipBlanks();
    if (_cursor.take('}')) return _cursor.expectEnd();
    for (;;) {
      // The reference holds for this round only, as the next emplace_back may move the items.
      PythonItem& item = items.emplace_back();
      _cursor.skipBlanks();
      if (_cursor.peek() != '\'' && _cursor.peek() != '"') return _cursor.fail("expected a key in quotes");
      if (!string(item.key)) return false;
      if (!_cursor.expect(':', "expected \":\" after the key")) return false;
      _cursor.skipBlanks();
      item.offset = _cursor.position();
      if (!value(item)) return false;
      _cursor.skipBlanks();
      if (_cursor.take(',')) {
        _cursor.skipBlanks();
        if (_cursor.take('}')) return _cursor.expectEnd();
        continue;
      }
      if (_cursor.take('}')) return _cursor.expectEnd();
      return _cursor.fail("expected \",\" or \"}\" after the value");
    }
  }

private:
  // Digits, signs and whatever fits no other case go to number(), so a character that starts no
  // value is left for it to refuse.
  bool value(PythonItem& item) {
    const char c = _cursor.peek();
    if (c == '\'' || c == '"') {
      item.kind = ValueKind::String;
      return string(item.value);
    }
    if (c == '[' || c == '(' || c == '{') {
      item.passed_over = true;
      return container(item.value);
    }
    if (isWordCharacter(c) && !isDigit(c)) return word(item);
    return number(item);
  }

  // The whole word is read before it is compared, so "Trueish" is refused at its start rather than
  // taken as True with something after it.
  bool word(PythonItem& item) {
    const size_t start = _cursor.position();
    while (isWordCharacter(_cursor.peek())) _cursor.rewind(_cursor.position() + 1);
    const std::string_view name = _text.substr(start, _cursor.position() - start);
    item.kind = ValueKind::Boolean;
    if (name == "True" || name == "False") {
      item.value = name == "True" ? "1" : "0";
      return true;
    }
    if (name == "None") {
      item.passed_over = true;
      item.value = "None";
      return true;
    }
    return _cursor.failAt(start, "expected a value: a number, a string, True, False or None");
  }

  // The double only serves to find where the number ends. The value keeps the digits as written,
  // so a long integer loses none to rounding.
  bool number(PythonItem& item) {
    const size_t start = _cursor.position();
    double ignored = 0;
    if (!_cursor.number(ignored)) return false;
    item.value = std::string(_text.substr(start, _cursor.position() - start));
    // The spelling decides, not the value: "3" is an Integer, "3.0" and "1e5" are Doubles.
    item.kind = item.value.find_first_of(".eE") == std::string::npos ? ValueKind::Integer : ValueKind::Double;
    return true;
  }

  // A container's text as it stands, to its closing bracket.
  bool container(std::string& text) {
    // The cursor must stand on an opening bracket. In "[1, (2, 3)]" depth goes 1, 2, 1, 0, and the
    // bracket that brings it to 0 ends the text.
    const size_t start = _cursor.position();
    int depth = 0;
    while (!_cursor.atEnd()) {
      const char c = _cursor.peek();
      if (c == '\'' || c == '"') {
        // Strings are read through and dropped, so that a bracket inside one, as in "['a]']", does
        // not count.
        std::string ignored;
        if (!string(ignored)) return false;
        continue;
      }
      _cursor.take(c);
      if (c == '[' || c == '(' || c == '{') ++depth;
      if ((c == ']' || c == ')' || c == '}') && --depth == 0) {
        text = std::string(_text.substr(start, _cursor.position() - start));
        return true;
      }
    }
    return _cursor.failAt(start, "the value's bracket is not closed");
  }

  // A string in quotes, its escapes as Python reads them.
  bool string(std::string& text) {
    text.clear();
    const size_t start = _cursor.position();
    // Only the quote that opened the string closes it: the apostrophe in "it's" is text when the
    // string stands in double quotes.
    const char quote = _cursor.peek();
    _cursor.take(quote);
    while (!_cursor.atEnd()) {
      const char c = _cursor.peek();
      _cursor.take(c);
      if (c == quote) return true;
      if (c != '\\') {
        text += c;
        continue;
      }
      // A backslash as the last character escapes nothing, and the string counts as unclosed.
      if (_cursor.atEnd()) break;
      if (!escape(text)) return false;
    }
    return _cursor.failAt(start, "the string has no closing quote");
  }

  bool escape(std::string& text) {
    // string() has already taken the backslash; one back, errors point at the start of the escape.
    const size_t start = _cursor.position() - 1;
    const char c = _cursor.peek();
    _cursor.take(c);
    switch (c) {
      case 'n': text += '\n'; return true;
      case 't': text += '\t'; return true;
      case 'r': text += '\r'; return true;
      case '\\': case '\'': case '"': text += c; return true;
      case 'x': return code(2, start, text);
      case 'u': return code(4, start, text);
      case 'U': return code(8, start, text);
      default:
        // Python keeps an escape it does not know as it stands.
        text += '\\';
        text += c;
        return true;
    }
  }

  // Each digit adds four bits: "\x41" gives 4 * 16 + 1 = 65, the letter A. The longest escape, of
  // eight digits, just fills the 32 bits of value, so no overflow can occur before the check that
  // the number is a character.
  bool code(int digits, size_t start, std::string& text) {
    uint32_t value = 0;
    for (int i = 0; i < digits; ++i) {
      const int digit = hexValue(_cursor.peek());
      if (digit < 0) return _cursor.failAt(start, "expected " + std::to_string(digits) + " hexadecimal digits in the escape");
      _cursor.take(_cursor.peek());
      value = value * 16 + uint32_t(digit);
    }
    if (!utf8_text::isCharacter(value)) return _cursor.failAt(start, "the escape names no character");
    utf8_text::append(text, value);
    return true;
  }

  std::string_view _text;
  ValueCursor _cursor;
};

}  // namespace

bool parsePythonDict(std::string_view text, std::vector<PythonItem>& items, ValueSyntax::ValueError& error) {
  return DictCursor(text, error).dict(items);
}
