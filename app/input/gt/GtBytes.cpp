/*
 * A cursor moves over the file's bytes, and integers and strings are decoded at it in the chosen
 * byte order. Callers ask need() before the unchecked reads; string() makes its own checks.
 */
#include "GtBytes.h"

#include <algorithm>

#include "input/drawing/InputBounds.h"
#include "strings/Utf8Text.h"

bool GtBytes::need(uint64_t count, const char* what) {
  if (count <= left()) return true;
  // The fault is placed at the end of the data, not at the cursor.
  return fail(_bytes.size(), std::string("the file ends within ") + what);
}

uint64_t GtBytes::unsignedOf(size_t width) {
  unsigned char bytes[8];
  littleEndianCopy(width, bytes);
  uint64_t value = 0;
  // Folds from the most significant byte down: big-endian 01 02 is copied as 02 01 and gives
  // 0x0102, 258.
  for (size_t i = width; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

void GtBytes::littleEndianCopy(size_t width, unsigned char* into) {
  const auto* from = reinterpret_cast<const unsigned char*>(_bytes.data() + _at);
  if (_big_endian)
    std::reverse_copy(from, from + width, into);
  else
    std::copy(from, from + width, into);
  _at += width;
}

bool GtBytes::string(std::string_view& text, const char* what, Bytes bytes) {
  if (!need(8, what)) return false;
  const size_t start = _at;
  const uint64_t length = unsignedOf(8);
  if (length > input_bounds::value_bytes)
    return fail(start, input_bounds::valueTooLong(std::string("a string of ") + what));
  if (!need(length, what)) return false;
  // The view points into _bytes, so it must not outlive this object.
  text = std::string_view(_bytes).substr(_at, size_t(length));
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  if (bytes == Bytes::text)
    for (size_t i = 0; i < text.size();) {
      const size_t sequence = utf8_text::sequenceLength(p + i, text.size() - i);
      if (sequence == 0) return fail(_at + i, std::string("a string of ") + what + " is no UTF-8");
      i += sequence;
    }
  _at += size_t(length);
  return true;
}

bool GtBytes::fail(size_t offset, std::string message) {
  _fault = {placeOf(offset), std::move(message)};
  return false;
}
