// One warning for what a reader passes over of one kind: the count with its
// noun in the singular or the plural, the first alone described, and
// nothing when nothing was passed over.
#include <gtest/gtest.h>

#include <string>

#include "OtherToolReading.h"
#include "input/drawing/PassedOver.h"

namespace {

// How many were passed over, the tail, and the warning.
struct Count {
  const char* name;
  int count;
  std::string tail;
  std::string warning;
};

class PassedOverCount : public testing::TestWithParam<Count> {};

TEST_P(PassedOverCount, GivesOneWarning) {
  PassedOver passed_over{"node type", "node types", "of graphics passed over"};
  for (int i = 0; i < GetParam().count; ++i) passed_over.add([i] { return "\"t" + std::to_string(i) + "\""; });
  EXPECT_EQ(passed_over.count(), uint64_t(GetParam().count));
  EXPECT_EQ(passed_over.warning(GetParam().tail), GetParam().warning);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PassedOverCount,
    testing::Values(Count{"NoneGivesNoWarning", 0, "; such nodes keep the default glyph", ""},
                    Count{"OneInTheSingular", 1, "", "1 node type of graphics passed over, the first \"t0\""},
                    Count{"SeveralInThePluralTheFirstNamed", 3, "; such nodes keep the default glyph",
                          "3 node types of graphics passed over, the first \"t0\"; such nodes keep the default glyph"}),
    testing_support::caseName<Count>);

TEST(PassedOver, DescribesTheFirstAlone) {
  PassedOver passed_over{"value", "values"};
  int described = 0;
  for (int i = 0; i < 4; ++i)
    passed_over.add([&] {
      ++described;
      return std::string("\"x\"");
    });
  EXPECT_EQ(described, 1);
  EXPECT_EQ(passed_over.warning(), "4 values passed over, the first \"x\"");
}

}  // namespace
