// The lines of the text formats: each whole, in place or copied, whatever
// the pieces its bytes come in; the places of its parts; the byte order
// mark, the line breaks, Latin-1, the bound of a line and a source that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceSource.h"
#include "input/drawing/InputBounds.h"
#include "input/text/TextInput.h"
#include "input/text/TextLines.h"

namespace {

using testing_support::PieceSource;

// Feeds texts to the line reader in pieces of chosen sizes and checks the lines, the places of
// their parts and the error that ends the reading. linesOf runs the reader to its end and keeps
// copies of the lines beside the error, so a test can see both what was read before a fault and
// the fault itself. The test of places drives the reader by hand, since a place is asked of the
// current line.
struct Read {
  std::vector<std::string> lines;
  InputError error;
};

Read linesOf(const std::string& text, size_t piece = 1 << 20, bool fails = false) {
  PieceSource source(text, piece, fails);
  TextInput input(source);
  TextLines lines(input);
  Read read;
  while (lines.next(read.error)) read.lines.emplace_back(lines.text());
  return read;
}

TEST(TextLines, EveryKindOfLineBreakEndsALine) {
  EXPECT_EQ(linesOf("a\nb\r\nc\rd").lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  // A break ends a line and does not open another, so two breaks give two lines, not three.
  EXPECT_EQ(linesOf("a\n\n").lines, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(linesOf("").lines, std::vector<std::string>{});
}

TEST(TextLines, LinesAreWholeWhateverThePiecesOfTheirBytes) {
  std::string text;
  std::vector<std::string> expected;
  for (int i = 0; i < 40000; ++i) {
    expected.push_back(std::to_string(i) + "\t" + std::to_string(i * 7) + (i % 5 ? "" : " \xC3\xA9"));
    text += expected.back() + (i % 3 ? "\n" : "\r\n");
  }
  // The text stays below 1 MiB, so the first size hands it over in one piece, while 7 also cuts
  // through line breaks and two-byte characters.
  for (size_t piece : {size_t(1) << 20, size_t(4093), size_t(7)}) EXPECT_EQ(linesOf(text, piece).lines, expected) << piece;
}

TEST(TextLines, ThePlaceOfAPartCountsCharactersAfterAByteOrderMark) {
  PieceSource source("\xEF\xBB\xBFx \xC3\xA9t\xC3\xA9 y\nab c\n", 3);
  TextInput input(source);
  TextLines lines(input);
  InputError error;
  ASSERT_TRUE(lines.next(error));
  EXPECT_EQ(lines.text(), "x \xC3\xA9t\xC3\xA9 y");
  // The part has to be a view into the line itself, not a copy. Counted in bytes y would be at 9,
  // but each two-byte character is one column and the mark none.
  const InputPosition y = lines.placeOf(lines.text().substr(lines.text().find('y')));
  EXPECT_EQ(y.line, 1);
  EXPECT_EQ(y.column, 7);
  ASSERT_TRUE(lines.next(error));
  EXPECT_EQ(lines.placeOf(lines.text().substr(3)).column, 4);
  EXPECT_EQ(lines.number(), 2);
}

TEST(TextLines, Latin1FromTheFirstByteThatIsNoUtf8) {
  EXPECT_EQ(linesOf("a\nM\xFC ller\n").lines, (std::vector<std::string>{"a", "M\xC3\xBC ller"}));
}

TEST(TextLines, ALineBeyondTheBoundIsRefusedAtItsStart) {
  const Read read = linesOf("a\n" + std::string(input_bounds::markup_bytes + 1, 'x') + "\n");
  EXPECT_EQ(read.lines, std::vector<std::string>{"a"});
  EXPECT_EQ(read.error.position.line, 2);
  EXPECT_EQ(read.error.position.column, 1);
  EXPECT_EQ(read.error.message, "the line is longer than 32 MiB, the longest line read");
}

TEST(TextLines, ASourceThatFailsIsAFault) {
  const Read read = linesOf("a\nb", 1, true);
  // The source fails before a break ends b, so b is not handed out as a line.
  EXPECT_EQ(read.lines, std::vector<std::string>{"a"});
  EXPECT_EQ(read.error.message, "the file cannot be read further: the disk is gone");
}

TEST(Fields, AreBlankOrTabSeparated) {
  std::vector<std::string_view> fields;
  splitFields("  a \t b  c ", FieldSeparator::Blanks, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"a", "b", "c"}));
  // Each tab splits, so two in a row and one at the end leave empty fields, and the earlier fields
  // are replaced.
  splitFields("a b\t\tc\t", FieldSeparator::Tab, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"a b", "", "c", ""}));
}

}  // namespace
