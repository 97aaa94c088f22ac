// The digits at a word's front, told and summed at once: against the same
// digits taken byte by byte, whatever byte ends them and whatever follows
// it (a carry or a borrow of the word's arithmetic reaches the bytes after
// the end, never those before it).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "strings/DigitWords.h"

namespace {

// The count and the value of the digits at the front of eight bytes, one by one.
int digitsOneByOne(const std::string& bytes, uint64_t& value) {
  value = 0;
  int count = 0;
  while (count < 8 && bytes[count] >= '0' && bytes[count] <= '9') value = value * 10 + uint64_t(bytes[count++] - '0');
  return count;
}

void expectWordOf(const std::string& bytes) {
  uint64_t expected = 0;
  const int count = digitsOneByOne(bytes, expected);
  const uint64_t word = digit_words::load(bytes.data());
  ASSERT_EQ(digit_words::leadingDigits(word), count) << testing::PrintToString(bytes);
  if (count > 0) {
    ASSERT_EQ(digit_words::valueOf(word, count), expected) << testing::PrintToString(bytes);
  }
}

TEST(DigitWords, EndWhereTheFirstOtherByteStands) {
  if (!digit_words::available) GTEST_SKIP() << "words of this machine hold their first byte highest";
  for (int count = 0; count <= 8; ++count)
    for (int end = 0; end < 256; ++end)
      for (char after : std::string("\0\xFF\x2F\x3A""09", 6)) {
        std::string bytes = std::string("90817263").substr(0, size_t(count));
        bytes += char(end);
        bytes += after;
        bytes.resize(8, '7');
        expectWordOf(bytes);
        if (HasFatalFailure()) return;
      }
}

TEST(DigitWords, SumAsDigitsOneByOneOnRandomWords) {
  if (!digit_words::available) GTEST_SKIP() << "words of this machine hold their first byte highest";
  std::mt19937 random(5);
  for (int word = 0; word < 20000; ++word) {
    std::string bytes(8, '0');
    for (char& b : bytes) b = random() % 4 == 0 ? char(random() % 256) : char('0' + random() % 10);
    expectWordOf(bytes);
    if (HasFatalFailure()) return;
  }
  // The largest and smallest of eight.
  expectWordOf("99999999");
  expectWordOf("00000000");
}

}  // namespace
