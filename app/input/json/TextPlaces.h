#ifndef TEXTPLACES_H
#define TEXTPLACES_H

#include <cstddef>
#include <cstdint>

#include "input/drawing/InputError.h"

/// Counts lines and columns through a text as it goes by: each of LF, CR
/// LF and a lone CR ends a line, and a column counts characters of UTF-8.
class TextPlaces {
public:
  /// The place of the next byte after those counted so far.
  InputPosition place() const { return {_line, _column}; }

  /// Counts the bytes as the ones that follow those counted so far.
  void count(const char* bytes, size_t size);

private:
  void countLineByLine(const char* bytes, size_t size);

  int64_t _line = 1;
  int64_t _column = 1;
  // The last byte counted was a CR, so an LF right after it ends no line.
  bool _after_cr = false;
};

#endif
