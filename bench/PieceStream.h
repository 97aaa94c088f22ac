#ifndef BENCH_PIECESTREAM_H
#define BENCH_PIECESTREAM_H

#include <unistd.h>

#include <cstddef>
#include <vector>

/// RapidJSON's input stream over a file descriptor, read in pieces of the
/// size the JSON reader reads, with a '\0' after the last byte as the
/// reader's own stream has.
class PieceStream {
public:
  typedef char Ch;
  static constexpr size_t piece_size = size_t(1) << 17;

  explicit PieceStream(int fd) : _fd(fd), _buffer(piece_size + 1) { refill(); }
  Ch Peek() const { return _buffer[_at]; }
  Ch Take() {
    const Ch c = _buffer[_at];
    if (_at < _end && ++_at == _end) refill();
    return c;
  }
  size_t Tell() const { return _before + _at; }
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  size_t PutEnd(Ch*) { return 0; }

private:
  void refill() {
    _before += _end;
    const ssize_t got = ::read(_fd, _buffer.data(), piece_size);
    _end = got > 0 ? size_t(got) : 0;
    _buffer[_end] = '\0';
    _at = 0;
  }

  int _fd;
  std::vector<char> _buffer;
  size_t _at = 0, _end = 0, _before = 0;
};

#endif
