// Which characters each rule of blanks takes: the readers depend on each
// keeping its own set.
#include <gtest/gtest.h>

#include <string>

#include "strings/AsciiText.h"

namespace {

struct Character {
  const char* name;
  char c;
  bool blank;
  bool line_blank_or_break;
  bool line_blank;
};

void PrintTo(const Character& row, std::ostream* os) { *os << row.name; }

class BlankRules : public testing::TestWithParam<Character> {};

TEST_P(BlankRules, TakeTheirOwnCharacters) {
  const Character& row = GetParam();
  EXPECT_EQ(ascii_text::isBlank(row.c), row.blank);
  EXPECT_EQ(ascii_text::isLineBlankOrBreak(row.c), row.line_blank_or_break);
  EXPECT_EQ(ascii_text::isLineBlank(row.c), row.line_blank);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, BlankRules,
    testing::Values(Character{"Space", ' ', true, true, true}, Character{"Tab", '\t', true, true, true},
                    Character{"LineFeed", '\n', true, true, false},
                    Character{"CarriageReturn", '\r', true, true, false},
                    Character{"VerticalTab", '\v', true, false, false}, Character{"FormFeed", '\f', true, false, false},
                    Character{"Nul", '\0', false, false, false}, Character{"Letter", 'a', false, false, false},
                    // Bytes of UTF-8 that some locales take for blanks: NEL and the no-break space.
                    Character{"Byte85", '\x85', false, false, false}, Character{"ByteA0", '\xA0', false, false, false}),
    [](const testing::TestParamInfo<Character>& info) { return std::string(info.param.name); });

}  // namespace
