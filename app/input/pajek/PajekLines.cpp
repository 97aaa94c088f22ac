/*
 * Cuts the bytes of a TextInput into words, one line for each call of next(). next() repeats
 * readLine() until a line yields a word, and readLine() picks readQuoted() or readPlain() by the
 * word's first character. What ends a plain word is left in the input for readLine() to look at
 * again; a closing quote is taken with its text. A false from a helper means that error is filled.
 */
#include "PajekLines.h"

#include "input/drawing/InputBounds.h"
#include "input/text/TextInput.h"
#include "strings/AsciiText.h"

namespace {

using ascii_text::isLineBlank;
bool isLineBreak(int c) { return c == '\n' || c == '\r'; }
bool isPlain(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '"';
}
bool isInQuotes(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != '\n' && c != '\r' && c != '"';
}


}  // namespace

bool PajekLines::next(TextFieldLine& line, InputError& error) {
  for (;;) {
    line.count = 0;
    const int c = _input.peek();
    if (c < 0) {
      if (_input.failed()) return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
      error = InputError();
      return false;
    }
    if (!readLine(line, error)) return false;
    // A line of nothing but "" is still returned, since an empty quoted text counts as a word.
    if (line.count > 0) return true;
  }
}

bool PajekLines::readLine(TextFieldLine& line, InputError& error) {
  bool first = true;
  for (;;) {
    int c = _input.peek();
    while (isLineBlank(c)) {
      _input.take();
      c = _input.peek();
    }
    // The last line may lack a line break: its words are still a full line. With no words, next()
    // peeks again and reports the end.
    if (c < 0) return !_input.failed() || fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
    if (isLineBreak(c)) {
      _input.takeLineBreak();
      return true;
    }
    if (first && c == '%') {
      // Stops before the line break, which the next call of readLine() then takes as a blank line.
      // A % after the first word is part of a word.
      skipRestOfLine();
      return true;
    }
    if (first) line.at = _input.here();
    first = false;
    TextField& word = line.add();
    word.at = _input.here();
    if (!(c == '"' ? readQuoted(word, error) : readPlain(word, error))) return false;
  }
}

bool PajekLines::readQuoted(TextField& word, InputError& error) {
  std::string& text = word.own();
  word.quoted = true;
  _input.take();
  for (;;) {
    _input.takeRun(isInQuotes, text);
    if (text.size() > input_bounds::value_bytes)
      return fail(error, word.at, input_bounds::valueTooLong("the text"));
    const int c = _input.peek();
    if (c == '"') {
      _input.take();
      return true;
    }
    if (c < 0 || isLineBreak(c)) {
      if (_input.failed()) return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
      return fail(error, word.at, "the text in quotes has no closing quote on its line");
    }
    if (c >= 0x80) _input.takeCharacter(&text);
  }
}

bool PajekLines::readPlain(TextField& word, InputError& error) {
  std::string& text = word.own();
  word.quoted = false;
  for (;;) {
    _input.takeRun(isPlain, text);
    if (text.size() > input_bounds::value_bytes)
      return fail(error, word.at, input_bounds::valueTooLong("the word"));
    const int c = _input.peek();
    // A quote ends the word too, so ab"c d" gives the two words ab and c d. A failed read also
    // ends it with true; readLine() peeks again and reports the failure.
    if (c >= 0x80)
      _input.takeCharacter(&text);
    else if (c < 0 || !isPlain(static_cast<char>(c)))
      return true;
  }
}

void PajekLines::skipRestOfLine() {
  for (int c = _input.peek(); c >= 0 && !isLineBreak(c); c = _input.peek()) {
    if (c >= 0x80)
      _input.takeCharacter(nullptr);
    else
      _input.take();
  }
}

bool PajekLines::fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}
