// The cursor's number within a bound, in both types the readers ask for:
// the drawing's bound holds alike for floats and for doubles; and where a
// number that other text follows ends.
#include <gtest/gtest.h>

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

}  // namespace
