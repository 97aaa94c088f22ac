/*
 * Splits GDF text into lines of comma-separated values, reading straight from the input. next()
 * calls readLine() until a line brings at least one value, and readLine() picks readQuoted() or
 * readPlain() by the value's first character. Both leave the input in front of the comma or line
 * break that ends the value, which readLine() then takes. A false from next() means the end of the
 * text when the error's message is empty, and a fault otherwise.
 */
#include "GdfLines.h"

#include "input/drawing/InputBounds.h"
#include "input/text/TextInput.h"
#include "strings/AsciiText.h"

namespace {

using ascii_text::isLineBlank;
bool isLineBreak(int c) { return c == '\n' || c == '\r'; }
// A byte of 0x80 or more belongs to a longer character, so a run stops there and takeCharacter()
// takes that one whole.
bool isPlain(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != ',' && c != '\n' && c != '\r';
}

}  // namespace

bool GdfLines::next(TextFieldLine& line, InputError& error) {
  for (;;) {
    line.count = 0;
    if (_input.peek() < 0) {
      if (_input.failed()) return unreadable(error);
      error = InputError();
      return false;
    }
    if (!readLine(line, error)) return false;
    if (line.count > 0) return true;
  }
}

// A line of blanks alone holds no value; any other holds one more than it has commas.
bool GdfLines::readLine(TextFieldLine& line, InputError& error) {
  int c = _input.peek();
  while (isLineBlank(static_cast<char>(c))) {
    _input.take();
    c = _input.peek();
  }
  // Blanks up to the end of the text pass as an empty line; next() then meets the end itself.
  if (c < 0) return !_input.failed() || unreadable(error);
  if (isLineBreak(c)) {
    _input.takeLineBreak();
    return true;
  }
  line.at = _input.here();
  for (;;) {
    while (isLineBlank(static_cast<char>(c))) {
      _input.take();
      c = _input.peek();
    }
    TextField& value = line.add();
    value.at = _input.here();
    if (!(c == '\'' || c == '"' ? readQuoted(value, error) : readPlain(value, error))) return false;
    c = _input.peek();
    // A comma promises another value: for "a," the loop adds a second one, empty, as readPlain()
    // stops at once.
    if (c == ',') {
      _input.take();
      c = _input.peek();
      continue;
    }
    if (c < 0) return !_input.failed() || unreadable(error);
    _input.takeLineBreak();
    return true;
  }
}

bool GdfLines::readQuoted(TextField& value, InputError& error) {
  std::string& text = value.own();
  value.quoted = true;
  const int quote = _input.peek();
  _input.take();
  for (;;) {
    _input.takeRun([quote](char byte) { return isPlain(byte) && byte != quote; }, text);
    // Tested after each run, so an overlong value is refused while it is read.
    if (text.size() > input_bounds::value_bytes)
      return fail(error, value.at, input_bounds::valueTooLong("the text"));
    const int c = _input.peek();
    if (c == quote) {
      _input.take();
      break;
    }
    if (c < 0 || isLineBreak(c)) {
      if (_input.failed()) return unreadable(error);
      return fail(error, value.at, "the text in quotes has no closing quote on its line");
    }
    // A comma is no end here, but isPlain() stops the run at it, so it is added by hand.
    if (c == ',') {
      text += ',';
      _input.take();
    } else if (c >= 0x80) {
      _input.takeCharacter(&text);
    }
    // Anything else is where the bytes at hand ended: the run goes on.
  }
  // The line "a" ,b is read as two values; "a"b is a fault at the b.
  int c = _input.peek();
  while (isLineBlank(static_cast<char>(c))) {
    _input.take();
    c = _input.peek();
  }
  if (c < 0 || c == ',' || isLineBreak(c)) return true;
  return fail(error, _input.here(), "expected a comma or the end of the line after the text in quotes");
}

bool GdfLines::readPlain(TextField& value, InputError& error) {
  std::string& text = value.own();
  value.quoted = false;
  for (;;) {
    _input.takeRun(isPlain, text);
    if (text.size() > input_bounds::value_bytes)
      return fail(error, value.at, input_bounds::valueTooLong("the value"));
    const int c = _input.peek();
    if (c >= 0x80)
      _input.takeCharacter(&text);
    else if (c < 0 || !isPlain(static_cast<char>(c)))
      break;
  }
  while (!text.empty() && isLineBlank(text.back())) text.pop_back();
  return true;
}

bool GdfLines::unreadable(InputError& error) {
  return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
}

bool GdfLines::fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}
