// The text layer of the formats that are not XML: the place of each
// character through every kind of line break, columns of UTF-8, Latin-1
// from the first sequence that is not UTF-8, whatever the pieces the bytes
// come in, and a source that fails.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "PieceSource.h"
#include "input/bytes/ByteSource.h"
#include "input/text/TextInput.h"

namespace {

using testing_support::PieceSource;

// Takes the whole text; the UTF-8 of its characters, and "line:column" of
// each one marked '@', which is taken as any other character.
struct Walk {
  std::string text;
  std::string places;
};

Walk walk(TextInput& input) {
  Walk done;
  for (int c = input.peek(); c >= 0; c = input.peek()) {
    if (c == '@') done.places += (done.places.empty() ? "" : " ") + std::to_string(input.here().line) + ":" +
                                 std::to_string(input.here().column);
    if (c == '\n' || c == '\r') {
      done.text.push_back(char(c));
      input.takeLineBreak();
    } else if (c >= 0x80) {
      input.takeCharacter(&done.text);
    } else {
      done.text.push_back(char(c));
      input.take();
    }
  }
  return done;
}

struct Case {
  const char* name;
  std::string bytes;
  std::string text;
  std::string places;
};

void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }

class TextPlaces : public testing::TestWithParam<Case> {};

TEST_P(TextPlaces, AreTheSameInAnyPieces) {
  for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(1) << 20}) {
    PieceSource source(GetParam().bytes, piece);
    TextInput input(source);
    const Walk done = walk(input);
    EXPECT_EQ(done.text, GetParam().text) << "pieces of " << piece;
    EXPECT_EQ(done.places, GetParam().places) << "pieces of " << piece;
    EXPECT_EQ(input.offset(), GetParam().bytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextPlaces,
    testing::Values(Case{"LineFeeds", "@a\n b@\n\n@", "@a\n b@\n\n@", "1:1 2:3 4:1"},
                    Case{"CrLfIsOneBreak", "a\r\n@\r\n\r\n @", "a\r\n@\r\n\r\n @", "2:1 4:2"},
                    Case{"ALoneCrIsABreak", "a\r@\rb\r\r@", "a\r@\rb\r\r@", "2:1 5:1"},
                    Case{"Utf8CharactersAreOneColumn", "\xC3\xA9@\xE2\x82\xAC@\xF0\x9F\x98\x80@",
                         "\xC3\xA9@\xE2\x82\xAC@\xF0\x9F\x98\x80@", "1:2 1:4 1:6"},
                    Case{"Latin1FromTheFirstSequenceThatIsNotUtf8", "\xC3\xA9@\xE9@\xC3\xA9@",
                         "\xC3\xA9@\xC3\xA9@\xC3\x83\xC2\xA9@", "1:2 1:4 1:7"},
                    Case{"OverlongAndSurrogatesAreNoUtf8", "\xC0\xAF@", "\xC3\x80\xC2\xAF@", "1:3"},
                    Case{"ACharacterCutByTheEnd", "@\xE2\x82", "@\xC3\xA2\xC2\x82", "1:1"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TextInput, SaysWhereTheTextStopsBeingUtf8) {
  PieceSource source("ok\n  \xC3\xA9\xE9", 2);
  TextInput input(source);
  walk(input);
  ASSERT_TRUE(input.isLatin1());
  EXPECT_EQ(input.latin1From().line, 2);
  EXPECT_EQ(input.latin1From().column, 4);
}

TEST(TextInput, EndsWhereItsSourceFails) {
  PieceSource source("abc", 2, true);
  TextInput input(source);
  EXPECT_EQ(walk(input).text, "abc");
  EXPECT_TRUE(input.failed());
  EXPECT_EQ(input.problem(), "the disk is gone");
}

// The runs taken in place a word at a time, against the same runs taken
// byte by byte: a word's end test marks bytes above the first that ends the
// run too (a borrow carries into them), so every byte is tried at every
// place in a word, before every kind of byte that may follow it, and on
// random texts that mix them.
struct InPlaceRun {
  const char* name;
  std::string_view (*take)(TextInput&, char stop);
  bool (*ends)(unsigned char byte, char stop);
};

const InPlaceRun runs[] = {
    {"word", [](TextInput& input, char stop) { return input.takeWordInPlace(stop); },
     [](unsigned char b, char stop) { return b <= 0x20 || b >= 0x80 || b == static_cast<unsigned char>(stop); }},
    {"ASCII run to a stop", [](TextInput& input, char stop) { return input.takeAsciiRunInPlace(stop); },
     [](unsigned char b, char stop) { return b >= 0x80 || b == '\n' || b == '\r' || b == static_cast<unsigned char>(stop); }},
    {"ASCII run", [](TextInput& input, char) { return input.takeAsciiRunInPlace(); },
     [](unsigned char b, char) { return b >= 0x80 || b == '\n' || b == '\r'; }},
};

// The length taken from the start of bytes, all of them at hand, and the one expected.
void expectRunOf(const InPlaceRun& run, const std::string& bytes, char stop) {
  MemorySource source(bytes);
  TextInput input(source);
  input.peek();
  ASSERT_EQ(input.bytesAtHand(), bytes.size());
  size_t expected = 0;
  while (expected < bytes.size() && !run.ends(static_cast<unsigned char>(bytes[expected]), stop)) ++expected;
  const std::string_view taken = run.take(input, stop);
  ASSERT_EQ(taken.size(), expected) << run.name << " to " << int(stop) << " in " << testing::PrintToString(bytes);
  EXPECT_EQ(taken.data(), input.atHand().data() - taken.size());
  EXPECT_EQ(input.offset(), expected);
}

TEST(TextInputRuns, EndAtTheFirstByteThatEndsThemWhereverItStands) {
  const std::string after = std::string("\0\x01\x1F\x20\x21\x80\xFF,:\n\r-", 12);
  for (const InPlaceRun& run : runs)
    for (char stop : {',', ':'})
      for (size_t at = 0; at < 10; ++at)
        for (int end = 0; end < 256; ++end)
          for (char next : after) {
            std::string bytes(at, 'a');
            bytes += char(end);
            bytes += next;
            bytes += "bcdefghijklmn";
            expectRunOf(run, bytes, stop);
            if (HasFatalFailure()) return;
          }
}

TEST(TextInputRuns, EndAsTakenByteByByteOnRandomTexts) {
  std::mt19937 random(11);
  const std::string common = std::string("abz09_.-#\x20\x21\x7F\x80\xC3\xA9\n\r\t,:;\x1F\0", 23);
  for (int text = 0; text < 3000; ++text) {
    std::string bytes(random() % 40, ' ');
    for (char& b : bytes) {
      // Mostly what names and numbers are made of, now and then any byte.
      const unsigned pick = random() % 16;
      b = pick == 0 ? char(random() % 256) : pick < 4 ? common[random() % common.size()] : char('a' + random() % 26);
    }
    for (const InPlaceRun& run : runs)
      for (char stop : {',', ':', '\t'}) {
        expectRunOf(run, bytes, stop);
        if (HasFatalFailure()) return;
      }
  }
}

}  // namespace

