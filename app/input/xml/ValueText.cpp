#include "ValueText.h"

#include <algorithm>

namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

InputPosition ValueText::placeOf(size_t offset) const {
  // The last piece that starts at or before the offset.
  const auto after = std::upper_bound(_pieces.begin(), _pieces.end(), offset,
                                      [](size_t at, const Piece& piece) { return at < piece.offset; });
  if (after == _pieces.begin()) return _start;
  const Piece& piece = *(after - 1);
  InputPosition place = piece.at;
  // A piece holds no line break but as a piece of its own; one that is a
  // character reference stands for more bytes in the file than in the text.
  const size_t end = std::min(offset, _text.size());
  for (size_t i = piece.offset; i < end; ++i)
    if (startsCharacter(_text[i])) ++place.column;
  return place;
}
