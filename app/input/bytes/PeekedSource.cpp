/*
 * Fills a buffer with the first bytes in the constructor, then serves reads from that buffer until
 * it is used up, and from the wrapped source after that. A fault met while filling is held back
 * until the buffer is spent.
 */
#include "PeekedSource.h"

#include <algorithm>
#include <cstring>
#include <utility>

PeekedSource::PeekedSource(ByteSource& source, size_t head_size) : _source(source) { readHead(head_size); }

// _owned is declared before _source, so the reference binds to a source already held.
PeekedSource::PeekedSource(std::unique_ptr<ByteSource> source, size_t head_size)
    : _owned(std::move(source)), _source(*_owned) {
  readHead(head_size);
}

void PeekedSource::readHead(size_t head_size) {
  _head.resize(head_size);
  size_t got_total = 0;
  while (got_total < head_size) {
    const ptrdiff_t got = _source.read(_head.data() + got_total, head_size - got_total);
    // A short read does not end the loop; only 0 or a negative result does, and only the negative
    // one is a fault.
    if (got <= 0) {
      _failed = got < 0;
      break;
    }
    got_total += size_t(got);
  }
  _head.resize(got_total);
}

ptrdiff_t PeekedSource::read(char* buffer, size_t size) {
  if (_given < _head.size()) {
    const size_t count = std::min(size, _head.size() - _given);
    std::memcpy(buffer, _head.data() + _given, count);
    _given += count;
    _handed_out += count;
    return ptrdiff_t(count);
  }
  if (_failed) return -1;
  const ptrdiff_t got = _source.read(buffer, size);
  if (got > 0) _handed_out += uint64_t(got);
  return got;
}
