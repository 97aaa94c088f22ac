#ifndef DIGITWORDS_H
#define DIGITWORDS_H

#include <cstdint>
#include <cstring>

/// Eight bytes of text taken as one word, its first byte the lowest: the
/// ASCII digits at its front told and summed in the word at once rather
/// than byte by byte. Only where the machine orders a word's bytes so.
namespace digit_words {

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool available = true;
#else
constexpr bool available = false;
#endif

inline uint64_t load(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

/// How many bytes from the word's first on are ASCII digits, 0 to 8.
inline int leadingDigits(uint64_t word) {
  constexpr uint64_t highs = 0xF0F0F0F0F0F0F0F0, threes = 0x3030303030303030;
  // A digit's high half is 3, and still is six above it. The carry of a
  // byte above 0xF9, no digit, changes only the bytes after it.
  const uint64_t others = ((word & highs) ^ threes) | (((word + 0x0606060606060606) & highs) ^ threes);
#if defined(__GNUC__)
  return others ? __builtin_ctzll(others) / 8 : 8;
#else
  int count = 0;
  while (count < 8 && !((others >> (8 * count)) & 0xFF)) ++count;
  return count;
#endif
}

/// The number that the word's first count bytes (1 to 8), each an ASCII
/// digit, spell: moved to the word's top behind zeros, then pairs, fours
/// and the eight summed in its bytes.
inline uint64_t valueOf(uint64_t word, int count) {
  // The bytes after them, whatever a borrow makes of them, are moved out.
  word = (word - 0x3030303030303030) << (8 * (8 - count));
  word = word * 10 + (word >> 8);
  constexpr uint64_t pairs = 0x000000FF000000FF;
  return (((word & pairs) * (100 + (uint64_t(1000000) << 32))) +
          (((word >> 16) & pairs) * (1 + (uint64_t(10000) << 32)))) >>
         32;
}

}  // namespace digit_words

#endif
