#ifndef DOTTEXT_H
#define DOTTEXT_H

#include <cstddef>
#include <string_view>

#include "input/drawing/InputError.h"

/// Where one piece of a value's text starts in the file. A quoted string
/// loses the backslash of \" and every backslash before a line break, and
/// "a" + "b" joins two strings: each such seam starts a piece, so that a
/// fault at any byte of the value has its place.
struct DotPiece {
  size_t offset;
  InputPosition at;
};

/// One ID of the file as the grammar hands it on: its text in UTF-8,
/// whether it was an HTML string <...>, and where its pieces stand.
struct DotText {
  std::string_view text;
  bool html = false;
  const DotPiece* pieces = nullptr;
  size_t piece_count = 0;

  /// The place in the file of the character at that byte offset of the text.
  InputPosition placeOf(size_t offset) const;
  InputPosition start() const { return placeOf(0); }
};

#endif
