#ifndef GTBYTES_H
#define GTBYTES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/drawing/InputError.h"

/// The bytes of a .gt file held whole, read front to back in the byte
/// order its header names. Every read that would run past the end fails,
/// saying what it was reading, so that no count the file declares is
/// believed before the bytes it promises are there.
class GtBytes {
public:
  explicit GtBytes(std::string bytes) : _bytes(std::move(bytes)) {}

  void setBigEndian(bool big) { _big_endian = big; }
  bool bigEndian() const { return _big_endian; }

  size_t offset() const { return _at; }
  void seek(size_t offset) { _at = offset; }
  size_t left() const { return _bytes.size() - _at; }
  bool atEnd() const { return _at == _bytes.size(); }

  /// False, with the fault "the file ends within WHAT", when fewer than
  /// count bytes are left.
  bool need(uint64_t count, const char* what);
  uint8_t byte() { return uint8_t(_bytes[_at++]); }
  /// An unsigned integer of width bytes (1, 2, 4 or 8), after need().
  uint64_t unsignedOf(size_t width);
  /// The bytes of a value of width bytes as the file's order gives them,
  /// most significant last, after need().
  void littleEndianCopy(size_t width, unsigned char* into);
  /// A string: its 64-bit length and its bytes; false with the fault of
  /// a string that the file does not hold whole, one beyond the bound of
  /// a value, or, when it is text, one that is no UTF-8.
  enum class Bytes : bool { any, text };
  bool string(std::string_view& text, const char* what, Bytes bytes = Bytes::text);

  /// The place of a byte, as messages give places: line 1, the byte's
  /// offset from 1 as its column.
  static InputPosition placeOf(size_t offset) { return {1, int64_t(offset) + 1}; }
  bool fail(size_t offset, std::string message);
  const InputError& fault() const { return _fault; }

private:
  std::string _bytes;
  size_t _at = 0;
  bool _big_endian = false;
  InputError _fault;
};

#endif
