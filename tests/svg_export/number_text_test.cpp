/*
 * Holds NumberText::write to the text QString::number gives in its 'g' format with six digits. A
 * table of hard values is tried with both signs and with the neighbouring doubles, a few results
 * are pinned as literals, and two million seeded values cover the rest. Qt is the reference at run
 * time, so both sides are computed in the same process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <QString>

#include "NumberCases.h"
#include "NumberText.h"

namespace {

// The inner call fills the buffer before the constructor reads it, because arguments are evaluated
// first. The returned length bounds the text, so no closing zero is needed.
std::string ours(double v) {
  char text[NumberText::max_length];
  return std::string(text, NumberText::write(v, text));
}

std::string qts(double v) { return QString::number(v, 'g', 6).toStdString(); }

struct HardCase {
  const char* name;
  double value;
};

void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

// Test names allow no signs or points, which is why the table spells out names such as Minus9.
std::string caseName(const ::testing::TestParamInfo<HardCase>& info) { return info.param.name; }

class AgainstQt : public ::testing::TestWithParam<HardCase> {};

// The value, its negation and the doubles on either side of both.
TEST_P(AgainstQt, SameTextAsQStringNumber) {
  for (double v : {GetParam().value, -GetParam().value}) {
    // For an exact half the neighbours must round to different sides. At the ends of the range the
    // step leads on: from the largest double to infinity, and from zero to the smallest
    // subnormals.
    for (double w : {v, std::nextafter(v, -HUGE_VAL), std::nextafter(v, HUGE_VAL)})
      EXPECT_EQ(ours(w), qts(w)) << std::hexfloat << w;
  }
}

constexpr double inf = std::numeric_limits<double>::infinity();

// An example of a half is 5569.125, which is 556912.5 * 10^-2 and lies midway between 5569.12 and
// 5569.13. The rows of nines test the carry: 999999.4999 stays 999999, while 999999.5 becomes
// 1e+06 and so changes its form as well.
const HardCase hard_cases[] = {
    // Exact halves at the sixth significant digit, (2N + 1) / 2 * 10^q, at
    // every scale q that has them: the point in every place and beyond.
    {"HalfAtScaleMinus9", 0.0009765625},
    {"HalfAtScaleMinus8", 0.001953125},
    {"HalfAtScaleMinus7", 0.01171875},
    {"HalfAtScaleMinus6", 0.1015625},
    {"HalfAtScaleMinus5", 1.015625},
    {"HalfAtScaleMinus4", 10.03125},
    {"HalfAtScaleMinus3", 100.0625},
    {"HalfAtScaleMinus2", 5569.125},
    {"HalfAtScaleMinus1", 12345.25},
    {"HalfAtScale0", 123456.5},
    {"HalfAtScale1", 1234565},
    {"HalfAtScale5", 12345650000},
    {"HalfAtScale14", 3.489585e19},
    {"HalfAtScale15", 1.000005e20},
    {"HalfGoingToTheNextPower", 999999.5},
    {"HalfWithTrailingZeros", 100000.5},
    // Where the fixed form gives way to the exponent form.
    {"LargestFixed", 999999},
    {"HundredThousand", 100000},
    {"Million", 1e6},
    {"OneTenThousandth", 1e-4},
    {"OneHundredThousandth", 1e-5},
    {"NinesUpToOneTenThousandth", 9.999995e-5},
    {"NinesUpToAMillion", 999999.4999},
    {"NinesUpToTen", 9.999995},
    {"NinesUpToTen11", 9.999995e10},
    {"NinesUpToTenMinus9", 9.999995e-10},
    {"NinesUpToTen300", 9.999995e300},
    {"NinesUpToTenMinus300", 9.999995e-300},
    // Beyond the powers of ten that are exact in double.
    {"Ten22", 1e22},
    {"Ten23", 1e23},
    {"Ten27", 1e27},
    {"TenMinus17", 1e-17},
    {"TenMinus18", 1e-18},
    {"ThreeDigitExponent", 1.5e-100},
    // The ends of the range.
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min()},
    {"LargestSubnormal", std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min()},
    {"SmallestNormal", std::numeric_limits<double>::min()},
    {"LargestDouble", std::numeric_limits<double>::max()},
    {"Infinity", inf},
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"Zero", 0.0},
    // What the figures print most.
    {"SinglePrecisionTenth", 0.1f},
    {"SinglePrecisionCoordinate", 1234.57f},
    {"Third", 1.0 / 3},
    {"OpacityHalf", 128 / 255.0},
};

INSTANTIATE_TEST_SUITE_P(HardCases, AgainstQt, ::testing::ValuesIn(hard_cases), caseName);

// Literals fix the rules apart from the Qt in use. Halves go away from zero, as 5569.125 gives
// 5569.13 where rounding to even would give 5569.12; zero and NaN lose their sign, and infinity
// keeps it.
TEST(NumberText, QtsRoundingOfHalvesAndZeroSign) {
  EXPECT_EQ(ours(5569.125), "5569.13");
  EXPECT_EQ(ours(-5569.125), "-5569.13");
  EXPECT_EQ(ours(999999.5), "1e+06");
  EXPECT_EQ(ours(-0.0), "0");
  EXPECT_EQ(ours(-inf), "-inf");
  EXPECT_EQ(ours(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberText, SameTextAsQStringNumberOnSeededValues) {
  testing_support::NumberCases cases(20261222);
  char text[NumberText::max_length];
  int differences = 0;
  // Stops after ten differences, so that a general error does not flood the log.
  for (int i = 0; i < 2000000 && differences < 10; ++i) {
    const double v = cases.next();
    const size_t length = NumberText::write(v, text);
    // Compares against a view of the buffer with its length, which avoids building a string for
    // each of the two million values.
    if (QString::number(v, 'g', 6) != QLatin1String(text, qsizetype(length))) {
      ++differences;
      // The hexadecimal form gives the exact double, so a failing value can be copied into the
      // table of hard cases.
      ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << ": " << ours(v) << " against Qt's " << qts(v);
    }
  }
}

}  // namespace
