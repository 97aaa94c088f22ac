/*
 * Gathers small writes in a 64 KiB buffer that drain() empties to the descriptor when it is full
 * or synced. Larger pieces bypass it, after what was pending, so the order of the bytes holds.
 * Once a write has failed, drain() and xsputn() refuse to go on. Nothing drains on destruction, so
 * a sync has to come before that.
 */
#include "DescriptorBuffer.h"

#include <cstring>

#include "DescriptorWrites.h"

namespace {

constexpr std::streamsize buffer_size = std::streamsize(1) << 16;

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : _fd(fd), _buffer(new char[buffer_size]) {
  setp(_buffer.get(), _buffer.get() + buffer_size);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  if (failed()) return 0;
  if (size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, size_t(size));
    pbump(int(size));
    return size;
  }
  if (!drain()) return 0;
  // The buffer is empty now, so this recurses once at most: 65535 bytes are copied, 65536 go
  // straight out.
  if (size < buffer_size) return xsputn(data, size);
  if (!writeOut(data, size_t(size))) return 0;
  // A large piece is most of a document: its way to the disk overlaps what
  // the export still does before the file is synced.
  startWriteback(_fd);
  return size;
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

bool DescriptorBuffer::drain() {
  if (failed()) return false;
  const size_t pending = size_t(pptr() - pbase());
  // Only the pointers move; the bytes stay for the write below.
  setp(_buffer.get(), _buffer.get() + buffer_size);
  return writeOut(_buffer.get(), pending);
}

bool DescriptorBuffer::writeOut(const char* data, size_t size) {
  if (const int error = writeAll(_fd, data, size)) fail(error);
  return !failed();
}
