/*
 * Refills one buffer from the source and keeps the counts that here() and offset() work with.
 * peek() comes here through peekMore() once the bytes at hand run out, and ensure() then reads
 * more. Line breaks and characters beyond ASCII are taken here because they change the line, the
 * column's correction or the encoding.
 */
#include "TextInput.h"

#include "input/drawing/MessageText.h"

#include <cstring>

#include "strings/Utf8Text.h"
#include "input/bytes/ByteSource.h"

namespace {

constexpr size_t piece_size = size_t(1) << 17;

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
  // Counted before the bytes move to the front, so that offset() stays the same. Views handed out
  // earlier are no longer valid after the move.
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

void TextInput::takeCharacter(std::string* text) {
  if (!_latin1) {
    // A sequence of up to 4 bytes may be split between two pieces. Near the end fewer may be left,
    // so the result is not tested.
    ensure(4);
    const size_t length =
        utf8_text::sequenceLength(reinterpret_cast<const unsigned char*>(_at), static_cast<size_t>(_end - _at));
    if (length > 0) {
      if (text) text->append(_at, length);
      _at += length;
      // A character of 2 bytes moves offset() by 2 and this by 1, so the column moves by 1.
      _continuation_bytes += static_cast<int64_t>(length) - 1;
      return;
    }
    _latin1 = true;
    _latin1_from = here();
  }
  const unsigned char byte = static_cast<unsigned char>(*_at++);
  if (!text) return;
  utf8_text::append(*text, byte);
}

std::string TextInput::encodingWarning() const {
  if (!_latin1) return std::string();
  return "the text is not UTF-8 at " + placeText(_latin1_from) + "; from there on it is read as Latin-1";
}
