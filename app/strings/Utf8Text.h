#ifndef UTF8TEXT_H
#define UTF8TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>

/// UTF-8 as the readers check it and write it: the shortest form of each
/// character, no surrogates, nothing beyond U+10FFFF.
namespace utf8_text {

/// How many bytes the character that starts at p takes, of the n (at
/// least 1) at hand: 1 for ASCII; 0 where the bytes are no UTF-8 (an
/// overlong form, a surrogate, beyond U+10FFFF, cut short).
inline size_t sequenceLength(const unsigned char* p, size_t n) {
  const unsigned char lead = p[0];
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (n < length) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return length;
}

/// Whether a character reference may stand for the code point: U+0001 to
/// U+10FFFF, no surrogate.
inline bool isCharacter(uint32_t code) { return code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Appends the code point, at most U+10FFFF, as UTF-8; a byte of Latin-1
/// is the code point of its character.
inline void append(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | (code >> 6));
    text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | (code >> 12));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | (code >> 18));
    text += char(0x80 | ((code >> 12) & 0x3F));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  }
}

}  // namespace utf8_text

#endif
