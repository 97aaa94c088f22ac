/*
 * Serves a string as a ByteSource in short reads, moving one offset forward until the bytes run
 * out; from then on each read reports the end or a failure.
 */
#ifndef PIECESOURCE_H
#define PIECESOURCE_H

#include <algorithm>
#include <string>
#include <utility>

#include "input/bytes/ByteSource.h"

namespace testing_support {

/// Hands out its bytes a few at a time, then maybe fails.
class PieceSource : public ByteSource {
public:
  PieceSource(std::string bytes, size_t piece, bool fails = false)
      : _bytes(std::move(bytes)), _piece(piece), _fails(fails) {}
  ptrdiff_t read(char* buffer, size_t size) override {
    if (_at == _bytes.size()) return _fails ? -1 : 0;
    // Ten bytes in pieces of 4 come as 4, 4 and 2.
    const size_t n = std::min({size, _piece, _bytes.size() - _at});
    _bytes.copy(buffer, n, _at);
    _at += n;
    return ptrdiff_t(n);
  }
  std::string problem() const override { return "the disk is gone"; }

private:
  std::string _bytes;
  size_t _piece;
  bool _fails;
  size_t _at = 0;
};

}  // namespace testing_support

#endif
