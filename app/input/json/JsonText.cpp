#include "JsonText.h"

#include <algorithm>
#include <cstring>

#include "input/bytes/ByteSource.h"
#include "JsonBounds.h"
#include "strings/AsciiText.h"

namespace {

constexpr size_t piece_size = size_t(1) << 17;

using ascii_text::isLineBlankOrBreak;

}  // namespace

JsonText::JsonText(ByteSource& source) : _source(source) {
  _window.resize(piece_size + 1);
  fill(0, piece_size);
}

// Reads more after the first kept bytes, wanted at most; the cursor at the first new byte.
void JsonText::fill(size_t kept, size_t wanted) {
  if (_window.size() < kept + wanted + 1) _window.resize(kept + wanted + 1);
  const ptrdiff_t got = _ended ? 0 : _source.read(_window.data() + kept, wanted);
  if (got <= 0) {
    _ended = true;
    _failed = got < 0;
  }
  const size_t size = kept + size_t(std::max<ptrdiff_t>(got, 0));
  _window[size] = '\0';
  _cursor = _window.data() + kept;
  _limit = _window.data() + size;
}

// Every byte read was taken: what is no longer needed goes, the rest moves
// to the front, and the next piece follows it.
void JsonText::refill() {
  if (_ended) return;
  const uint64_t end = endOffset();
  const uint64_t keep = std::clamp(_keep_from, _window_offset, end);
  if (end - keep > json_bounds::element_bytes) {
    _overran = _ended = true;
    return;
  }
  drop(size_t(keep - _window_offset));
  const size_t kept = size_t(end - keep);
  // While much is kept, pieces grow with it, so that moving it stays linear
  // in the text, but only to just past the bound.
  fill(kept, std::min(std::max(piece_size, kept), json_bounds::element_bytes + piece_size - kept));
}

// Gives up the first count bytes of the window, counting their lines.
void JsonText::drop(size_t count) {
  if (count == 0) return;
  const uint64_t new_offset = _window_offset + count;
  if (_counted_offset >= new_offset) {
    _window_places.count(_window.data(), count);
  } else {
    _counted.count(_window.data() + (_counted_offset - _window_offset), size_t(new_offset - _counted_offset));
    _counted_offset = new_offset;
    _window_places = _counted;
  }
  const size_t size = size_t(_limit - _window.data());
  std::memmove(_window.data(), _window.data() + count, size - count);
  _window_offset = new_offset;
  _limit = _window.data() + (size - count);
  _cursor = _limit;
}

uint64_t JsonText::tokenAfter(uint64_t end) const {
  const char* p = _window.data() + (std::max(end, _window_offset) - _window_offset);
  while (p < _limit && isLineBlankOrBreak(*p)) ++p;
  if (p < _limit && (*p == ',' || *p == ':')) ++p;
  while (p < _limit && isLineBlankOrBreak(*p)) ++p;
  return _window_offset + uint64_t(p - _window.data());
}

char JsonText::byteAt(uint64_t offset) const {
  if (offset < _window_offset || offset >= endOffset()) return '\0';
  return _window[size_t(offset - _window_offset)];
}

std::string_view JsonText::takenSince(uint64_t offset) const {
  const char* from = _window.data() + (std::max(offset, _window_offset) - _window_offset);
  return std::string_view(from, size_t(_cursor - from));
}

InputPosition JsonText::placeOf(uint64_t offset) {
  offset = std::clamp(offset, _window_offset, endOffset());
  const char* window = _window.data();
  if (offset >= _counted_offset) {
    _counted.count(window + (_counted_offset - _window_offset), size_t(offset - _counted_offset));
    _counted_offset = offset;
    return _counted.place();
  }
  TextPlaces from_start = _window_places;
  from_start.count(window, size_t(offset - _window_offset));
  return from_start.place();
}

std::string JsonText::problem() const { return _source.problem(); }
