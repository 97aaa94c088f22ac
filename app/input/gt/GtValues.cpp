/*
 * Works on the values in a .gt file's property maps in two steps. pass() moves the reader over one
 * value and returns false if the file is too short for it; text() reads such a value again and
 * writes its text, without looking at the results of its reads. A value must therefore have gone
 * through pass(), and the reader must be back at the value's first byte, before text() is called.
 * Both branch on the type's form and must consume the same bytes for each, or the values after it
 * would be read from the wrong place.
 */
#include "GtValues.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "GtBytes.h"

using graph_tool_types::Form;
using graph_tool_types::Type;

namespace gt_values {

namespace {

const char* const what_values = "the values of a property map";

// Moves the value's own sign bit up to bit 63, then shifts back so that the sign fills the upper
// bits. With width 2, 0xFFFE is shifted by 48 each way and gives -2. The width must be from 1 to
// 8, as a shift by 64 is undefined.
int64_t signedOf(uint64_t bits, size_t width) {
  const unsigned shift = unsigned(64 - 8 * width);
  return int64_t(bits << shift) >> shift;
}

// x86's 80-bit extended form, the first 10 of a long double's 16 bytes:
// 64 bits of mantissa with its leading one, a sign and 15 bits of exponent.
double extendedToDouble(const unsigned char* bytes) {
  uint64_t mantissa = 0;
  for (size_t i = 8; i-- > 0;) mantissa = (mantissa << 8) | bytes[i];
  const unsigned top = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
  const bool negative = (top & 0x8000) != 0;
  const int exponent = int(top & 0x7fff);
  double value;
  // All exponent bits set means infinity or NaN; shifting out the leading one leaves only the
  // fraction, which is zero for infinity. Otherwise the mantissa is an integer with 63 fraction
  // bits, hence the extra -63: 1.0 is stored as 2^63 with exponent 16383, and ldexp(2^63, -63)
  // gives 1. A stored exponent of 0 counts as 1, as subnormal numbers need.
  if (exponent == 0x7fff)
    value = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  else
    value = std::ldexp(double(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
  return negative ? -value : value;
}

// Seventeen significant digits bring a double back exactly, at the price of texts such as
// 0.10000000000000001 for 0.1. The longest result has 24 characters, so the buffer suffices and
// the error code needs no look.
void appendNumber(std::string& text, double value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  text.append(digits, written.ptr);
}

void appendInteger(std::string& text, int64_t value) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, written.ptr);
}

// One scalar of the type's width, whose bytes are there.
void appendScalar(GtBytes& in, const Type& type, std::string& text) {
  if (type.width == 16) {
    unsigned char bytes[16];
    in.littleEndianCopy(16, bytes);
    return appendNumber(text, extendedToDouble(bytes));
  }
  const uint64_t bits = in.unsignedOf(type.width);
  if (type.item == ValueKind::Double) {
    double value;
    // The bits are taken whole as a double, so a Double that is not 16 bytes wide must be 8 wide.
    std::memcpy(&value, &bits, sizeof value);
    return appendNumber(text, value);
  }
  if (type.item == ValueKind::Boolean) {
    text += bits != 0 ? '1' : '0';
    return;
  }
  appendInteger(text, signedOf(bits, type.width));
}

// Each three bytes make 24 bits, written as four digits of 6 bits. One byte left over gives two
// digits and "==", two give three digits and "=": "Man" becomes "TWFu", "M" becomes "TQ==". The
// casts to uint8_t keep bytes above 127 from spreading a sign into the group.
void appendBase64(std::string& text, std::string_view bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint32_t(uint8_t(bytes[i + 2]));
    for (int shift = 18; shift >= 0; shift -= 6) text += digits[(group >> shift) & 63];
  }
  if (i == bytes.size()) return;
  const bool two = i + 2 == bytes.size();
  const uint32_t group = (uint32_t(uint8_t(bytes[i])) << 16) | (two ? uint32_t(uint8_t(bytes[i + 1])) << 8 : 0);
  text += digits[(group >> 18) & 63];
  text += digits[(group >> 12) & 63];
  text += two ? digits[(group >> 6) & 63] : '=';
  text += '=';
}

// graph-tool's writer keeps ", " as the separator of a vector's items: within an item it is ",\ ".
void appendItem(std::string& text, std::string_view item) {
  size_t from = 0;
  for (size_t at; (at = item.find(", ", from)) != std::string_view::npos; from = at + 2) {
    text.append(item.data() + from, at - from);
    text += ",\\ ";
  }
  text.append(item.data() + from, item.size() - from);
}

}  // namespace

bool pass(GtBytes& in, const Type& type) {
  std::string_view text;
  switch (type.form) {
    case Form::Scalar:
      if (!in.need(type.width, what_values)) return false;
      in.seek(in.offset() + type.width);
      return true;
    case Form::Text:
      return in.string(text, what_values);
    case Form::Object:
      return in.string(text, what_values, GtBytes::Bytes::any);
    case Form::Vector: {
      if (!in.need(8, what_values)) return false;
      const uint64_t items = in.unsignedOf(8);
      if (type.width > 0) {
        // Dividing what is left, instead of multiplying the count, keeps a huge count from
        // overflowing. Asking need() for one byte more than is left makes it report the shortage.
        if (items > in.left() / type.width) return in.need(in.left() + 1, what_values);
        in.seek(in.offset() + size_t(items) * type.width);
        return true;
      }
      // Each string takes its length's 8 bytes at least.
      if (items > in.left() / 8) return in.need(in.left() + 1, what_values);
      // Strings differ in length, so the end of the vector is found only by walking through them.
      for (uint64_t i = 0; i < items; ++i)
        if (!in.string(text, what_values)) return false;
      return true;
    }
  }
  return true;
}

void text(GtBytes& in, const Type& type, std::string& text) {
  text.clear();
  std::string_view bytes;
  switch (type.form) {
    case Form::Scalar:
      return appendScalar(in, type, text);
    case Form::Text:
      in.string(bytes, what_values);
      text.assign(bytes.data(), bytes.size());
      return;
    case Form::Object:
      in.string(bytes, what_values, GtBytes::Bytes::any);
      return appendBase64(text, bytes);
    case Form::Vector: {
      const uint64_t items = in.unsignedOf(8);
      for (uint64_t i = 0; i < items; ++i) {
        // The separator goes before every item but the first, so an empty vector gives an empty
        // text.
        if (i > 0) text += ", ";
        if (type.width > 0) {
          appendScalar(in, type, text);
        } else {
          in.string(bytes, what_values);
          appendItem(text, bytes);
        }
      }
      return;
    }
  }
}

}  // namespace gt_values
