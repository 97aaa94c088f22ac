#include "TextLines.h"

#include "TextInput.h"
#include "TextMarks.h"
#include "input/drawing/InputBounds.h"
#include "strings/AsciiText.h"

namespace {

bool isPlain(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != '\n' && c != '\r';
}

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

bool TextLines::next(InputError& error) {
  _ascii = true;
  _number = _input.here().line;
  // Most lines lie whole among the bytes at hand, ASCII and ended by LF: they are not copied.
  const std::string_view run = _input.takeAsciiRunInPlace();
  if (_input.peekAtHand() == '\n' && !_first) {
    _input.takeLineBreak();
    _line = run;
    return true;
  }
  _text.assign(run.data(), run.size());
  if (!readPieces(error)) return false;
  _line = _text;
  if (_first) {
    _first = false;
    // The mark is no character of the text: columns count from after it.
    _text.erase(0, text_marks::markLength(_text));
    _line = _text;
  }
  return true;
}

// The rest of a line that its first run did not end, piece by piece.
bool TextLines::readPieces(InputError& error) {
  bool taken = !_text.empty();
  for (;;) {
    if (_text.size() > input_bounds::markup_bytes) {
      error = {start(), "the line is longer than " + input_bounds::inWords(input_bounds::markup_bytes) +
                            ", the longest line read"};
      return false;
    }
    const int c = _input.peek();
    if (c < 0) {
      if (_input.failed()) {
        error = {_input.here(), "the file cannot be read further: " + _input.problem()};
        return false;
      }
      error = InputError();
      return taken;
    }
    taken = true;
    if (c == '\n' || c == '\r') {
      _input.takeLineBreak();
      // A CR before an LF ends no line of its own: the LF does.
      if (c == '\r' && _input.peek() == '\n') _input.takeLineBreak();
      return true;
    }
    if (c >= 0x80) {
      _input.takeCharacter(&_text);
      _ascii = false;
    }
    const size_t before = _text.size();
    _input.takeRun(isPlain, _text);
    taken = taken || _text.size() > before;
  }
}

InputPosition TextLines::placeAt(size_t offset) const {
  if (_ascii) return {_number, int64_t(offset) + 1};
  int64_t characters = 0;
  for (size_t i = 0; i < offset && i < _text.size(); ++i) characters += startsCharacter(_text[i]) ? 1 : 0;
  return {_number, characters + 1};
}

void splitFields(std::string_view line, FieldSeparator separator, std::vector<std::string_view>& fields) {
  fields.clear();
  if (separator == FieldSeparator::Tab) {
    size_t from = 0;
    for (;;) {
      const size_t tab = line.find('\t', from);
      fields.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
      if (tab == std::string_view::npos) return;
      from = tab + 1;
    }
  }
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && ascii_text::isLineBlank(line[i])) ++i;
    const size_t from = i;
    while (i < line.size() && !ascii_text::isLineBlank(line[i])) ++i;
    if (i > from) fields.push_back(line.substr(from, i - from));
  }
}
