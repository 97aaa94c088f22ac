#include "TextInput.h"

#include <cstring>

#include "input/bytes/ByteSource.h"

namespace {

constexpr size_t piece_size = size_t(1) << 17;

bool continues(const char* byte) { return (static_cast<unsigned char>(*byte) & 0xC0) == 0x80; }

}  // namespace

TextInput::TextInput(ByteSource& source) : _source(source), _buffer(piece_size) {
  _at = _end = _buffer.data();
}

std::string TextInput::problem() const { return _source.problem(); }

int TextInput::peekMore() {
  if (!ensure(1)) return -1;
  return static_cast<unsigned char>(*_at);
}

bool TextInput::ensure(size_t n) {
  if (static_cast<size_t>(_end - _at) >= n) return true;
  if (_done) return false;
  const size_t kept = static_cast<size_t>(_end - _at);
  _buffer_offset += static_cast<uint64_t>(_at - _buffer.data());
  std::memmove(_buffer.data(), _at, kept);
  _at = _buffer.data();
  _end = _at + kept;
  while (static_cast<size_t>(_end - _at) < n && !_done) {
    const ptrdiff_t got = _source.read(_buffer.data() + (_end - _at), _buffer.size() - static_cast<size_t>(_end - _at));
    if (got < 0) _failed = true;
    if (got <= 0) _done = true;
    if (got > 0) _end += got;
  }
  return static_cast<size_t>(_end - _at) >= n;
}

void TextInput::takeLineBreak() {
  const char byte = *_at++;
  // A CR before an LF ends no line of its own: the LF does.
  if (byte == '\r' && peek() == '\n') return;
  ++_line;
  _line_start = offset();
  _continuation_bytes = 0;
}

// The shortest form of each character, no surrogates, nothing beyond U+10FFFF.
size_t TextInput::utf8Length() const {
  const unsigned char lead = static_cast<unsigned char>(_at[0]);
  const size_t at_hand = static_cast<size_t>(_end - _at);
  size_t length;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at_hand < length) return 0;
  const unsigned char second = static_cast<unsigned char>(_at[1]);
  if (second < low || second > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (!continues(_at + i)) return 0;
  return length;
}

void TextInput::takeCharacter(std::string* text) {
  if (!_latin1) {
    ensure(4);
    const size_t length = utf8Length();
    if (length > 0) {
      if (text) text->append(_at, length);
      _at += length;
      _continuation_bytes += static_cast<int64_t>(length) - 1;
      return;
    }
    _latin1 = true;
    _latin1_from = here();
  }
  const unsigned char byte = static_cast<unsigned char>(*_at++);
  if (!text) return;
  text->push_back(static_cast<char>(0xC0 | (byte >> 6)));
  text->push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}
