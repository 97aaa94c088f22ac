#include "TextPlaces.h"

#include <cstring>

namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

size_t countOf(const char* bytes, size_t size, char wanted) {
  size_t count = 0;
  const char* end = bytes + size;
  for (const char* p = bytes; (p = static_cast<const char*>(std::memchr(p, wanted, size_t(end - p)))); ++p) ++count;
  return count;
}

// The characters of UTF-8 are the bytes that do not continue one (10xxxxxx),
// counted eight at a time.
size_t charactersIn(const char* bytes, size_t size) {
  constexpr uint64_t high_bits = 0x8080808080808080ull;
  size_t count = 0;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    // A 1 in the low bit of each byte that continues a character, summed into the top byte.
    const uint64_t continuing = (word & ~(word << 1) & high_bits) >> 7;
    count += 8 - size_t((continuing * 0x0101010101010101ull) >> 56);
  }
  for (; i < size; ++i) count += startsCharacter(bytes[i]);
  return count;
}

}  // namespace

void TextPlaces::count(const char* bytes, size_t size) {
  if (size == 0) return;
  // CR is rare: without one, the lines are the LFs and the column runs on from the last.
  if (_after_cr || std::memchr(bytes, '\r', size)) return countLineByLine(bytes, size);
  const size_t breaks = countOf(bytes, size, '\n');
  if (breaks == 0) {
    _column += int64_t(charactersIn(bytes, size));
    return;
  }
  _line += int64_t(breaks);
  const char* last = static_cast<const char*>(memrchr(bytes, '\n', size));
  const size_t after = size_t(bytes + size - last - 1);
  _column = 1 + int64_t(charactersIn(last + 1, after));
}

void TextPlaces::countLineByLine(const char* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const char c = bytes[i];
    if (c == '\n') {
      if (!_after_cr) ++_line;
      _column = 1;
    } else if (c == '\r') {
      ++_line;
      _column = 1;
    } else if (startsCharacter(c)) {
      ++_column;
    }
    _after_cr = c == '\r';
  }
}
