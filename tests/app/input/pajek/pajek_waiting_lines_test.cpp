// The lines of a Pajek file that wait for their vertices: kept in a few
// bytes more than their words, whatever lines came before, and handed back
// as they were read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/pajek/PajekWaitingLines.h"

namespace {

TextFieldLine lineOf(int64_t number, const std::vector<std::string>& words) {
  TextFieldLine line;
  int64_t column = 1;
  for (const std::string& text : words) {
    TextField& field = line.add();
    field.own(text);
    field.quoted = text.find(' ') != std::string::npos;
    field.at = {number, column};
    column += int64_t(text.size()) + 3;
  }
  line.at = line.fields.front().at;
  return line;
}

std::string shown(const TextFieldLine& line) {
  std::string text = std::to_string(line.at.line) + ":" + std::to_string(line.at.column);
  for (size_t i = 0; i < line.count; ++i)
    text += " [" + std::string(line[i].text()) + (line[i].quoted ? "\" " : " ") + std::to_string(line[i].at.line) + ":" +
            std::to_string(line[i].at.column) + "]";
  return text;
}

TEST(PajekWaitingLines, HandsBackEachLineAsItWasInItsOrder) {
  PajekWaitingLines waiting;
  const TextFieldLine first = lineOf(3, {"1", "200000", "a label", "ic", "Red"});
  const TextFieldLine second = lineOf(70000, {"5", std::string(300, 'x')});
  waiting.keep(first, 2, 0);
  waiting.keep(second, 4, 123456789012);
  std::vector<std::string> replayed;
  EXPECT_TRUE(waiting.replay([&](TextFieldLine& line, uint8_t section, uint64_t cell) {
    replayed.push_back(shown(line) + " in " + std::to_string(section) + " at " + std::to_string(cell));
    return true;
  }));
  EXPECT_EQ(replayed, (std::vector<std::string>{shown(first) + " in 2 at 0", shown(second) + " in 4 at 123456789012"}));
  EXPECT_TRUE(waiting.empty());
}

TEST(PajekWaitingLines, ALineTakesAFewBytesMoreThanItsWordsWhateverCameBefore) {
  PajekWaitingLines waiting;
  TextFieldLine line = lineOf(1, std::vector<std::string>(200, "x"));
  waiting.keep(line, 1, 0);
  // A line read into the same words keeps the longer line's words beyond its count.
  line.count = 2;
  line.fields[0].own("1999999999");
  line.fields[1].own("1999999998");
  EXPECT_LE(waiting.keep(line, 1, 0), 20u + 16u);
}

TEST(PajekWaitingLines, ReplayStopsAtTheFirstLineRefusedAndForgetsThemAll) {
  PajekWaitingLines waiting;
  for (int i = 1; i <= 3; ++i) waiting.keep(lineOf(i, {std::to_string(i)}), 1, 0);
  int visited = 0;
  EXPECT_FALSE(waiting.replay([&](TextFieldLine&, uint8_t, uint64_t) { return ++visited < 2; }));
  EXPECT_EQ(visited, 2);
  EXPECT_TRUE(waiting.empty());
}

}  // namespace
