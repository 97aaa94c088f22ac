#include "PlainTokens.h"

#include "input/drawing/InputBounds.h"

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// By byte: what ends a run of a word's ASCII, blanks and the bytes beyond
// ASCII (ends_word), and of a name's, the same and the ':' of a port (ends_name).
struct WordEnds {
  bool ends_word[256] = {}, ends_name[256] = {};
  WordEnds() {
    for (int c = 0; c < 256; ++c) ends_word[c] = ends_name[c] = c >= 0x80 || isBlank(c);
    ends_name[static_cast<unsigned char>(':')] = true;
  }
};
const WordEnds word_ends;

}  // namespace

bool PlainTokens::fail(InputPosition at, std::string message) {
  _error = {at, std::move(message)};
  _token.kind = Token::Kind::Fault;
  return false;
}

const PlainTokens::Token& PlainTokens::next() {
  if (_token.kind == Token::Kind::Fault) return _token;
  if (_given_back) {
    _given_back = false;
    return _token;
  }
  // Cleared rather than made anew, so that the texts keep their room.
  _token.kind = Token::Kind::End;
  _token.text = std::string_view();
  _text.clear();
  _token.port.clear();
  _token.quoted = _token.html = _token.has_port = false;
  for (int c = _input.peek(); c >= 0 && isBlank(c); c = _input.peek()) {
    if (c == ' ')
      _input.take();
    else if (c == '\n' || c == '\r')
      _input.takeLineBreak();
    else
      _input.take();
  }
  _token.at = _input.here();
  const int c = _input.peek();
  if (c < 0) {
    if (_input.failed()) fail(_token.at, "the file cannot be read further: " + _input.problem());
    return _token;
  }
  _token.kind = Token::Kind::Field;
  if (c == '"') {
    _token.quoted = true;
    const bool closed = quoted(_text);
    _token.text = _text;
    if (!closed) return _token;
    port();
  } else if (c == '<') {
    _token.html = true;
    html(_text);
    _token.text = _text;
  } else {
    // An unquoted name holds no ':' in DOT's quoting: one starts its port.
    // Most names and numbers are a run of ASCII within the bytes at hand.
    const bool* ends = word_ends.ends_name;
    _token.text = _input.takeRunInPlace([ends](char b) { return !ends[static_cast<unsigned char>(b)]; });
    const int after = _input.peek();
    if (_token.text.empty() || !(after < 0 || isBlank(after) || (after < 0x80 && ends[after]))) {
      _text.assign(_token.text.data(), _token.text.size());
      word(_text, ends);
      _token.text = _text;
    }
    if (_input.peek() == ':') {
      _input.take();
      _token.has_port = true;
      // The bound is the whole word's, the name's and the port's.
      word(_token.port, word_ends.ends_word, _token.text.size() + 1);
    }
  }
  if (_token.kind != Token::Kind::Fault && _token.text.size() > input_bounds::value_bytes)
    fail(_token.at, input_bounds::valueTooLong("the field"));
  return _token;
}

void PlainTokens::word(std::string& text, const bool* ends, size_t before) {
  auto plain = [ends](char b) { return !ends[static_cast<unsigned char>(b)]; };
  for (;;) {
    // Most words are one run of ASCII in the bytes at hand.
    _input.takeRun(plain, text);
    if (before + text.size() > input_bounds::value_bytes) return;
    const int c = _input.peek();
    if (c < 0 || isBlank(c) || (c < 0x80 && ends[c])) return;
    if (c >= 0x80) _input.takeCharacter(&text);
    if (before + text.size() > input_bounds::value_bytes) return;
  }
}

bool PlainTokens::quoted(std::string& text) {
  _input.take();
  for (;;) {
    const int c = _input.peek();
    if (c < 0) return fail(_token.at, "the quoted string has no closing double quote");
    if (c == '"') {
      _input.take();
      return true;
    }
    if (c == '\\') {
      _input.take();
      const int escaped = _input.peek();
      if (escaped == '"') {
        _input.take();
        text += '"';
      } else if (escaped == '\n' || escaped == '\r') {
        _input.takeLineBreak();
      } else {
        text += '\\';
      }
      if (text.size() > input_bounds::value_bytes) return fail(_token.at, input_bounds::valueTooLong("the field"));
    } else if (!takeCharacter(c, text)) {
      return false;
    }
  }
}

// <...> with its brackets balanced; the outer pair is not the label's.
bool PlainTokens::html(std::string& text) {
  _input.take();
  int depth = 1;
  for (;;) {
    const int c = _input.peek();
    if (c < 0) return fail(_token.at, "the HTML label has no closing \">\"");
    if (c == '>' && --depth == 0) {
      _input.take();
      return true;
    }
    if (c == '<') ++depth;
    if (!takeCharacter(c, text)) return false;
  }
}

// One character of a quoted or HTML field, a line break as "\n"; false
// beyond the bound of a value.
bool PlainTokens::takeCharacter(int c, std::string& text) {
  if (c == '\n' || c == '\r') {
    text += '\n';
    _input.takeLineBreak();
  } else if (c < 0x80) {
    _input.take();
    text += char(c);
  } else {
    _input.takeCharacter(&text);
  }
  return text.size() <= input_bounds::value_bytes || fail(_token.at, input_bounds::valueTooLong("the field"));
}

void PlainTokens::port() {
  if (_input.peek() != ':') return;
  _input.take();
  _token.has_port = true;
  word(_token.port, word_ends.ends_word);
}
