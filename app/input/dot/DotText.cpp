#include "DotText.h"

#include <algorithm>

namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

InputPosition DotText::placeOf(size_t offset) const {
  if (piece_count == 0) return {};
  const DotPiece* end = pieces + piece_count;
  // The last piece that starts at or before the offset.
  const DotPiece* after =
      std::upper_bound(pieces, end, offset, [](size_t at, const DotPiece& piece) { return at < piece.offset; });
  const DotPiece& piece = after == pieces ? pieces[0] : *(after - 1);
  InputPosition place = piece.at;
  // A quoted string may hold line breaks of its own.
  const size_t stop = std::min(offset, text.size());
  for (size_t i = piece.offset; i < stop; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else if (startsCharacter(text[i])) {
      ++place.column;
    }
  }
  return place;
}
