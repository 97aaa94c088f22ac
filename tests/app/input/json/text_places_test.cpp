// Lines and columns counted through a text given in pieces, whatever the
// pieces: a CR LF split between two is one line end, a column counts
// characters, not bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/json/TextPlaces.h"

namespace {

struct Counted {
  const char* name;
  std::vector<std::string> pieces;
  int64_t line;
  int64_t column;
};

void PrintTo(const Counted& row, std::ostream* os) { *os << row.name; }

class TextPlacesCase : public testing::TestWithParam<Counted> {};

TEST_P(TextPlacesCase, GiveThePlaceAfterThePieces) {
  TextPlaces places;
  for (const std::string& piece : GetParam().pieces) places.count(piece.data(), piece.size());
  EXPECT_EQ(places.place().line, GetParam().line);
  EXPECT_EQ(places.place().column, GetParam().column);
}

// LongRunsCountedEightAtATime holds 37 + 1 + 20 = 58 characters in 59 bytes, so the next column is
// 59; counting bytes would give 60.
INSTANTIATE_TEST_SUITE_P(
    Pieces, TextPlacesCase,
    testing::Values(Counted{"Nothing", {}, 1, 1}, Counted{"OneLine", {"abc"}, 1, 4},
                    Counted{"LineFeeds", {"a\nbc\n\nde"}, 4, 3},
                    Counted{"CrLfSplitBetweenPieces", {"a\r", "\nb"}, 2, 2},
                    Counted{"LoneCrs", {"a\rb\r\r"}, 4, 1},
                    Counted{"CrThenLfInTheSamePiece", {"\r\n\r\n"}, 3, 1},
                    Counted{"CharactersOfSeveralBytes", {"\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x8C\xB3!"}, 1, 5},
                    Counted{"ACharacterSplitBetweenPieces", {"x\xF0\x9F", "\x8C\xB3y"}, 1, 4},
                    Counted{"LongRunsCountedEightAtATime", {std::string(37, 'a') + "\xC3\xA9" + std::string(20, 'b')}, 1, 59},
                    Counted{"ColumnsAfterTheLastLineFeed", {std::string(100, 'x') + "\n" + std::string(9, 'y')}, 2, 10}),
    [](const testing::TestParamInfo<Counted>& info) { return std::string(info.param.name); });

}  // namespace
