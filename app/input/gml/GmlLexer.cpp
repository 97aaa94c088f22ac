/*
 * Splits GML text into tokens, choosing the reader by one byte of lookahead after blanks and
 * comments are skipped. Keys, numbers and strings gather their text in the caller's token, which
 * is emptied at each call and so can be reused. Bytes from 0x80 up are taken as whole characters
 * through the input, and a failed input is told apart from a plain end of file. Faults go through
 * fail(), which fills in the error and yields false up to the caller.
 */
#include "GmlLexer.h"

#include <cstdio>

#include "GmlEntities.h"
#include "strings/AsciiText.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "input/text/TextInput.h"
#include "strings/Utf8Text.h"

namespace {

// The longest entity name or number between '&' and ';' that is read as one.
constexpr size_t longest_entity = 32;

using ascii_text::isLineBlankOrBreak;
// These tests take an int because peek() gives a negative value at the end, which then belongs to
// no class.
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isKeyCharacter(int c) { return isLetter(c) || isDigit(c) || c == '_'; }
// What may follow a number: a blank, a bracket, a string, a comment or the end.
bool endsNumber(int c) { return c < 0 || isLineBlankOrBreak(c) || c == '[' || c == ']' || c == '"' || c == '#'; }
// The bytes of a string that are taken as they stand.
bool isPlainInString(char byte) {
  // Where char is signed, a byte such as 0xC3 is negative and would pass the test below 0x80
  // without this cast.
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != '"' && c != '&' && c != '\n' && c != '\r';
}

}  // namespace

// The end of the file is a success with the kind End; false means a fault, and the token is then
// not to be used.
bool GmlLexer::next(GmlToken& token, InputError& error) {
  if (!skipBlanksAndComments(error)) return false;
  token.at = _input.here();
  token.text.clear();
  const int c = _input.peek();
  if (c < 0) {
    // A negative peek() can also mean that reading failed, and this must not pass for a complete
    // file.
    if (_input.failed()) return endOfFile(error);
    token.kind = GmlToken::Kind::End;
    return true;
  }
  if (c == '[' || c == ']') {
    _input.take();
    token.kind = c == '[' ? GmlToken::Kind::ListStart : GmlToken::Kind::ListEnd;
    return true;
  }
  if (c == '"') return readString(token, error);
  if (isLetter(c) || c == '_') return readKey(token, error);
  if (isDigit(c) || c == '+' || c == '-' || c == '.') return readNumber(token, error);
  std::string shown_character;
  // The whole character is taken, so that the message does not quote a part of a UTF-8 sequence.
  if (c >= 0x80) {
    _input.takeCharacter(&shown_character);
    shown_character = quoted(shown_character);
  } else if (c < 0x20 || c == 0x7F) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", c);
    shown_character = std::string("the control character ") + code;
  } else {
    shown_character = quoted(std::string(1, static_cast<char>(c)));
  }
  return fail(error, token.at, "unexpected " + shown_character + ": expected a key, a value, \"[\" or \"]\"");
}

bool GmlLexer::skipBlanksAndComments(InputError& error) {
  for (;;) {
    const int c = _input.peek();
    if (c == ' ' || c == '\t') {
      _input.take();
    } else if (c == '\n' || c == '\r') {
      _input.takeLineBreak();
    } else if (c == '#') {
      // Starts with the '#' itself and stops before the line break, which the outer loop takes as
      // a break.
      for (int d = c; d >= 0 && d != '\n' && d != '\r'; d = _input.peek()) {
        if (d >= 0x80)
          _input.takeCharacter(nullptr);
        else
          _input.take();
      }
      if (_input.failed()) return endOfFile(error);
    } else {
      return true;
    }
  }
}

bool GmlLexer::readKey(GmlToken& token, InputError& error) {
  token.kind = GmlToken::Kind::Key;
  // The first character needs no test here: next() calls this at a letter or an underscore, so a
  // digit cannot start a key.
  for (int c = _input.peek(); isKeyCharacter(c); c = _input.peek()) {
    token.text.push_back(static_cast<char>(c));
    _input.take();
    if (token.text.size() > input_bounds::value_bytes)
      return fail(error, token.at, input_bounds::valueTooLong("the key"));
  }
  return true;
}

size_t GmlLexer::takeDigits(std::string& text) {
  size_t count = 0;
  // The text may grow one byte past the limit, which is how readNumber() can tell that a number is
  // too long.
  for (int c = _input.peek(); isDigit(c) && text.size() <= input_bounds::value_bytes; c = _input.peek(), ++count) {
    text.push_back(static_cast<char>(c));
    _input.take();
  }
  return count;
}

bool GmlLexer::readNumber(GmlToken& token, InputError& error) {
  std::string& text = token.text;
  // An Integer until a point, an exponent or an infinity shows otherwise: "12" is an Integer;
  // "12.", ".5" and "1e3" are Reals.
  token.kind = GmlToken::Kind::Integer;
  int c = _input.peek();
  if (c == '+' || c == '-') {
    text.push_back(static_cast<char>(c));
    _input.take();
  }
  // +INF and -INF, as networkx writes infinite reals.
  if (ascii_text::lower(_input.peek()) == 'i') {
    for (const char expected : {'i', 'n', 'f'}) {
      if (ascii_text::lower(_input.peek()) != expected) return fail(error, token.at, "expected a number");
      text.push_back(static_cast<char>(_input.peek()));
      _input.take();
    }
    token.kind = GmlToken::Kind::Real;
  } else {
    size_t mantissa = takeDigits(text);
    if (_input.peek() == '.') {
      token.kind = GmlToken::Kind::Real;
      text.push_back('.');
      _input.take();
      mantissa += takeDigits(text);
    }
    // Digits on either side of the point will do, but "-" or "." alone is no number.
    if (mantissa == 0) return fail(error, token.at, "expected a number");
    c = _input.peek();
    if (c == 'e' || c == 'E') {
      token.kind = GmlToken::Kind::Real;
      text.push_back(static_cast<char>(c));
      _input.take();
      c = _input.peek();
      if (c == '+' || c == '-') {
        text.push_back(static_cast<char>(c));
        _input.take();
      }
      if (takeDigits(text) == 0) return fail(error, token.at, "the exponent of the number has no digits");
    }
  }
  // Tested before the following byte, because a number cut off at the limit may have digits left,
  // which would be reported as a wrong ending.
  if (text.size() > input_bounds::value_bytes)
    return fail(error, token.at, input_bounds::valueTooLong("the number"));
  // Keeps "12abc" from being read as a number and a key; the fault is placed at the "a".
  if (!endsNumber(_input.peek()))
    return fail(error, _input.here(), "expected a blank, \"[\" or \"]\" after the number " + quoted(text));
  return true;
}

bool GmlLexer::readString(GmlToken& token, InputError& error) {
  token.kind = GmlToken::Kind::String;
  std::string& text = token.text;
  // Takes the opening quote. Neither quote becomes part of the text.
  _input.take();
  for (;;) {
    _input.takeRun(isPlainInString, text);
    // Checked on each turn of the loop, so what the branches below append is counted as well.
    if (text.size() > input_bounds::value_bytes)
      return fail(error, token.at, input_bounds::valueTooLong("the string"));
    const int c = _input.peek();
    if (c < 0) return _input.failed() ? endOfFile(error) : fail(error, token.at, "the string has no closing quote");
    if (c == '"') {
      _input.take();
      return true;
    }
    if (c == '&') {
      readEntity(text);
    } else if (c == '\n' || c == '\r') {
      text.push_back(static_cast<char>(c));
      _input.takeLineBreak();
    } else if (c >= 0x80) {
      _input.takeCharacter(&text);
    }
  }
}

// An entity that is well formed and known becomes its character; anything
// else stays as it stands, as the text of the string.
void GmlLexer::readEntity(std::string& text) {
  const size_t start = text.size();
  text.push_back('&');
  _input.take();
  // The bytes go into the text as they are read, so giving up needs no undoing: "AT&T" simply
  // stays. The count includes the '&', which leaves room for 32 characters of name.
  for (int c = _input.peek(); (isKeyCharacter(c) || c == '#') && text.size() - start <= longest_entity;
       c = _input.peek()) {
    text.push_back(static_cast<char>(c));
    _input.take();
  }
  if (_input.peek() != ';') return;
  const std::string name = text.substr(start + 1);
  uint32_t code = 0;
  bool known = false;
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const size_t first = hex ? 2 : 1;
    // At least one digit and at most eight, leading zeros included.
    known = name.size() > first && name.size() - first <= 8;
    for (size_t i = first; known && i < name.size(); ++i) {
      const char d = name[i];
      int digit = isDigit(d) ? d - '0' : -1;
      if (hex && digit < 0 && ascii_text::lower(d) >= 'a' && ascii_text::lower(d) <= 'f') digit = ascii_text::lower(d) - 'a' + 10;
      known = digit >= 0 && digit < (hex ? 16 : 10);
      // For "&#xE9;" this gives 14 * 16 + 9 = 233. A bad digit of -1 spoils the code, but known is
      // false by then, which ends the loop and leaves the code unused. Stopping above 0x10FFFF
      // keeps the product within 32 bits.
      code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
      known = known && code <= 0x10FFFF;
    }
  } else {
    known = gmlEntityCharacter(name, code);
  }
  // The ';' has not been taken yet, so it is read next as an ordinary byte of the string.
  if (!known || !utf8_text::isCharacter(code)) return;
  _input.take();
  // Cuts the raw text back to before the '&' and puts the character in its place, in UTF-8.
  text.resize(start);
  utf8_text::append(text, code);
}

bool GmlLexer::endOfFile(InputError& error) {
  return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
}

bool GmlLexer::fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}
