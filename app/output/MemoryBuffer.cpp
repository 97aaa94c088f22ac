/*
 * Appends blocks and, through overflow(), single characters to a string in memory; a failed
 * allocation becomes ENOMEM.
 */
#include "MemoryBuffer.h"

#include <cerrno>
#include <new>

MemoryBuffer::int_type MemoryBuffer::overflow(int_type c) {
  // An eof carries no character, so there is nothing to append.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char one = traits_type::to_char_type(c);
  return xsputn(&one, 1) == 1 ? c : traits_type::eof();
}

std::streamsize MemoryBuffer::xsputn(const char* data, std::streamsize size) {
  if (failed()) return 0;
  try {
    _bytes.append(data, size_t(size));
  } catch (const std::bad_alloc&) {
    fail(ENOMEM);
    return 0;
  } catch (const std::length_error&) {
    fail(ENOMEM);
    return 0;
  }
  return size;
}
