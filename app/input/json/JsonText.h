#ifndef JSONTEXT_H
#define JSONTEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"
#include "JsonPlaces.h"
#include "TextPlaces.h"

class ByteSource;

/// The text of a JSON file as RapidJSON's reader takes it, byte by byte,
/// read from its source in pieces. It keeps
/// the bytes from the place its reader still needs on, so that the places
/// of what was read can be found, and it counts lines and columns through
/// the bytes it gives up.
class JsonText : public JsonPlaces {
public:
  typedef char Ch;

  explicit JsonText(ByteSource& source);

  // RapidJSON's input stream. At the end, at a fault of the source and
  // once the bound is passed, Peek() gives '\0'.
  Ch Peek() const { return *_cursor; }
  Ch Take() {
    const Ch c = *_cursor;
    if (_cursor != _limit && ++_cursor == _limit) refill();
    return c;
  }
  size_t Tell() const { return size_t(_window_offset + uint64_t(_cursor - _window.data())); }
  // RapidJSON's output side, which only in-place parsing uses.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch) {}
  void Flush() {}
  size_t PutEnd(Ch*) { return 0; }

  /// The bytes before offset are needed no longer.
  void keepFrom(uint64_t offset) { _keep_from = offset; }
  /// Where the value or name after the one that ends at end begins: past
  /// the blanks and the one "," or ":" between them. end is kept.
  uint64_t tokenAfter(uint64_t end) const;
  /// The byte at offset, which is kept; '\0' beyond the bytes read.
  char byteAt(uint64_t offset) const;
  /// The bytes from offset, which is kept, to the cursor.
  std::string_view takenSince(uint64_t offset) const;

  /// The place of the byte at offset, which is kept.
  InputPosition placeOf(uint64_t offset) override;

  /// Every byte of the source was taken.
  bool atEnd() const { return _ended && _cursor == _limit; }
  /// The source failed; problem() says why.
  bool failed() const { return _failed; }
  std::string problem() const;
  /// More bytes than the bound had to be kept: the text ended there.
  bool overran() const { return _overran; }
  /// The offset just after the last byte read.
  uint64_t endOffset() const { return _window_offset + uint64_t(_limit - _window.data()); }

private:
  void fill(size_t kept, size_t wanted);
  void refill();
  void drop(size_t count);

  ByteSource& _source;
  // The bytes kept, from _window_offset on, and a '\0' after the last.
  std::vector<char> _window;
  uint64_t _window_offset = 0;
  const char* _cursor = nullptr;
  const char* _limit = nullptr;
  uint64_t _keep_from = 0;
  bool _ended = false;
  bool _failed = false;
  bool _overran = false;
  // Lines and columns at the window's first byte, and as far as counted.
  TextPlaces _window_places;
  TextPlaces _counted;
  uint64_t _counted_offset = 0;
};

#endif
