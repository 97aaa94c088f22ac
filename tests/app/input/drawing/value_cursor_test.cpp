// The cursor's number within a bound, in both types the readers ask for:
// the drawing's bound holds alike for floats and for doubles; and where a
// number that other text follows ends.
#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "input/drawing/ValueCursor.h"

using ValueSyntax::ValueError;

namespace {

struct Bounded {
  const char* name;
  const char* text;
  bool within;
  size_t offset;
  const char* message;
};

void PrintTo(const Bounded& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class BoundedNumber : public testing::TestWithParam<Bounded> {};

template <typename Number>
void expectBounded(const Bounded& row) {
  ValueError error;
  ValueCursor cursor(row.text, error);
  Number value = 0;
  const bool read = cursor.number(value, ValueSyntax::drawing_bound);
  ASSERT_EQ(read, row.within) << error.message;
  if (read) {
    EXPECT_TRUE(cursor.atEnd());
    return;
  }
  EXPECT_EQ(error.offset, row.offset);
  EXPECT_EQ(error.message, row.message);
}

TEST_P(BoundedNumber, HoldsForFloatAndDouble) {
  expectBounded<float>(GetParam());
  expectBounded<double>(GetParam());
}

const char* const beyond = ValueSyntax::drawing_bound.beyond;

INSTANTIATE_TEST_SUITE_P(
    Texts, BoundedNumber,
    testing::Values(Bounded{"AtTheBound", "1e36", true, 0, ""}, Bounded{"AtTheNegativeBound", " -1e36", true, 0, ""},
                    // Between the float nearest the bound and the bound itself.
                    Bounded{"JustWithin", "9.99999999e35", true, 0, ""},
                    Bounded{"JustBeyond", "1.0000001e36", false, 0, beyond},
                    Bounded{"BeyondAfterBlanks", " \t2e36", false, 2, beyond},
                    Bounded{"FaultOfFormFirst", " x", false, 1, "expected a number"},
                    Bounded{"BeyondEveryType", "1e400", false, 0, "the number is out of range"}),
    [](const testing::TestParamInfo<Bounded>& info) { return std::string(info.param.name); });

// A number followed by other text: the value and the rest, whether the
// number is a short decimal, one of many digits or of another form.
struct Followed {
  const char* name;
  const char* text;
  double value;
  const char* rest;
};

void PrintTo(const Followed& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class FollowedNumber : public testing::TestWithParam<Followed> {};

TEST_P(FollowedNumber, EndsWhereItsTextEnds) {
  ValueError error;
  ValueCursor cursor(GetParam().text, error);
  double value = 0;
  ASSERT_TRUE(cursor.number(value)) << error.message;
  EXPECT_EQ(value, GetParam().value);
  EXPECT_EQ(cursor.rest(), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FollowedNumber,
    testing::Values(Followed{"ShortBeforeAComma", "12.5,3", 12.5, ",3"},
                    Followed{"NegativeBeforeABlank", " -0.75 1", -0.75, " 1"},
                    Followed{"SecondPoint", "1.2.3", 1.2, ".3"},
                    Followed{"Exponent", "12e3,", 12000, ","},
                    Followed{"ManyDigits", "1234567890123456789,", 1234567890123456789.0, ","},
                    Followed{"ManyDecimals", "3.14159265358979323846 x", 3.14159265358979323846, " x"},
                    Followed{"PlusSign", "+4,", 4, ","},
                    Followed{"NoWholeDigits", ".5;", 0.5, ";"}),
    [](const testing::TestParamInfo<Followed>& info) { return std::string(info.param.name); });

// plainNumber reads a decimal followed by sixteen bytes or more a word at a
// time, one at the end of its text byte by byte, as number() reads both:
// each gives the value and the end from_chars gives, in both types, and
// plainNumber tells alike of both whether it is a short plain decimal.
const std::string tail = " 0123456789 12.5,x";

template <typename Number>
void expectReadAlike(const std::string& number) {
  Number expected = 0;
  const char* const first = number.data() + (number[0] == '+' ? 1 : 0);
  const std::from_chars_result parsed = std::from_chars(first, number.data() + number.size(), expected);
  ASSERT_EQ(parsed.ptr, number.data() + number.size()) << number;
  int plain = -1;
  for (const std::string& text : {number, number + tail}) {
    ValueError error;
    ValueCursor cursor(text, error);
    Number value = 0;
    ASSERT_TRUE(cursor.number(value)) << text << ": " << error.message;
    EXPECT_EQ(value, expected) << text;
    EXPECT_EQ(cursor.rest(), text.substr(number.size())) << text;
    ValueCursor again(text, error);
    const bool read = again.plainNumber(value);
    if (read) {
      EXPECT_EQ(value, expected) << text;
      EXPECT_EQ(again.rest(), text.substr(number.size())) << text;
    } else {
      EXPECT_EQ(again.position(), 0u) << text;
    }
    if (plain >= 0) {
      EXPECT_EQ(read, plain == 1) << text;
    }
    plain = read;
  }
}

struct Decimal {
  const char* name;
  const char* text;
};

void PrintTo(const Decimal& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class WordDecimal : public testing::TestWithParam<Decimal> {};

TEST_P(WordDecimal, ReadsAsByteByByte) {
  expectReadAlike<double>(GetParam().text);
  expectReadAlike<float>(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordDecimal,
    testing::Values(Decimal{"Whole", "4"}, Decimal{"Negative", "-66.612"}, Decimal{"LeadingZeros", "0.083333"},
                    Decimal{"SevenAndSeven", "1234567.7654321"}, Decimal{"FifteenDigits", "123456789012345"},
                    Decimal{"SixteenDigits", "1234567890.123456"}, Decimal{"EightWholeDigits", "12345678.5"},
                    Decimal{"EightDecimals", "1.12345678"}, Decimal{"SevenDecimals", "9.9999999"},
                    Decimal{"NoWholeDigits", ".25"}, Decimal{"PointLast", "7."}, Decimal{"Exponent", "1.5e3"},
                    Decimal{"PlusSign", "+2.5"}, Decimal{"NegativeZero", "-0.0"}),
    [](const testing::TestParamInfo<Decimal>& info) { return std::string(info.param.name); });

TEST(WordDecimals, ReadAsByteByByteOnRandomDecimals) {
  std::mt19937 random(3);
  for (int i = 0; i < 4000; ++i) {
    std::string number = random() % 3 == 0 ? "-" : "";
    for (unsigned whole = 1 + random() % 9; whole > 0; --whole) number += char('0' + random() % 10);
    if (const unsigned decimals = random() % 10) {
      number += '.';
      for (unsigned d = decimals; d > 0; --d) number += char('0' + random() % 10);
    }
    expectReadAlike<double>(number);
    expectReadAlike<float>(number);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
