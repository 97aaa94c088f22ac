/*
 * Checks the value parsers of ValueSyntax in three ways: texts that must be read, texts that must
 * be refused, and decimals compared with std::from_chars. The parsers write different types, so
 * printing wraps them into one signature that gives the value as text, and a single table can then
 * hold them all. An accepted row compares that text; a refused row compares the message and the
 * offset in ValueError. The decimal tests leave the wrapper out and compare the bits of the
 * numbers themselves, since printed text would hide small differences.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QString>

#include "input/drawing/ValueSyntax.h"

using namespace ValueSyntax;

namespace {

// Every parser as one signature, with its result printed for comparison.
using Parse = std::function<bool(std::string_view, std::string&, ValueError&)>;

// std::to_string prints a fixed six decimals, so 1e-05 shows as 0.000010 and coordinates that
// differ by less than that may look alike. The tables build their expected text with this same
// function, so both sides are rounded in the same way.
std::string coordText(const vlm::Vec3f& v) {
  return std::to_string(v.getX()) + " " + std::to_string(v.getY()) + " " + std::to_string(v.getZ());
}

// T is deduced from the parser's function pointer alone, while Print may be anything callable with
// a T. A parser must therefore be given as a function or a function pointer; a bare lambda does
// not match this parameter.
template <typename T, typename Print>
Parse printing(bool (*parse)(std::string_view, T&, ValueError&), Print print) {
  // Captures by value, because the Parse constants below outlive this call.
  return [parse, print](std::string_view text, std::string& shown, ValueError& error) {
    // A fresh value for each call, so nothing of an earlier row can show through. When the parser
    // refuses, shown is left as it was.
    T value{};
    if (!parse(text, value, error)) return false;
    shown = print(value);
    return true;
  };
}

const Parse coord = printing(parseCoord, coordText);
// A size is shown as a coordinate is, and the rows tell them apart by the third number: "4,2" as a
// size has depth 1, "1,2" as a coordinate has depth 0.
const Parse size = printing(parseSize, coordText);
// The count stands first, so an empty list shows as "0:" and "1,2 3,4,5" as "2:" followed by two
// coordinates in brackets, in the order they were read.
const Parse bends = printing(parseBends, [](const std::vector<vlm::Coord>& list) {
  std::string shown = std::to_string(list.size()) + ":";
  for (const vlm::Coord& c : list) shown += " (" + coordText(c) + ")";
  return shown;
});
// Red, green, blue, alpha, as decimal numbers. Alpha is shown even where the text names none:
// "#FF8000" gives "255 128 0 255".
std::string colorText(const vlm::Color& c) {
  return std::to_string(c.getR()) + " " + std::to_string(c.getG()) + " " + std::to_string(c.getB()) + " " +
         std::to_string(c.getA());
}

const Parse color = printing(parseColor, colorText);
// The # form alone, without blanks after it, as DOT reads it.
const Parse hex_color_alone = printing(
    +[](std::string_view text, vlm::Color& value, ValueError& error) {
      // The plus before this lambda turns it into a function pointer, from which printing can
      // deduce its T. BlanksAfter::no is what separates this parser from the one above: " #FF8000
      // " is refused here, while blanks on both sides are taken there.
      return parseHexColor(text, value, error, BlanksAfter::no);
    },
    colorText);
// Reads a float held to the drawing's bound, unlike the plain double below: 3.4e38 would fit a
// float and is still refused here.
const Parse drawing_number = printing(parseDrawingNumber, [](float v) { return std::to_string(v); });
const Parse integer = printing(parseInteger, [](int v) { return std::to_string(v); });
// 17 significant digits tell any two doubles apart, so 0.1 shows as 0.10000000000000001; the six
// decimals of std::to_string would hide an error in the last bits.
const Parse number = printing(parseDouble, [](double v) { return QString::number(v, 'g', 17).toStdString(); });
const Parse boolean = printing(parseBoolean, [](int v) { return std::to_string(v); });
// Names and numbers both end as the glyph's number, so "2D - Hexagone" is expected as 4 and " 18 "
// as 18.
const Parse glyph = printing(parseGlyph, [](int v) { return std::to_string(v); });
const Parse edge_shape = printing(parseEdgeShape, [](int v) { return std::to_string(v); });
const Parse text = printing(parseText, [](const std::string& v) { return v; });

struct Accepted {
  const char* name;
  Parse parse;
  const char* input;
  // A std::string rather than a literal, because many rows compute it with coordText.
  std::string expected;
};

// GoogleTest finds this by the row's namespace and prints the input when a test fails; without it
// the row would be printed as raw bytes.
void PrintTo(const Accepted& row, std::ostream* os) { *os << '"' << row.input << '"'; }

class AcceptedValue : public testing::TestWithParam<Accepted> {};

// Stops at a refusal, since shown would then be empty and the comparison would only add noise to
// the parser's own message.
TEST_P(AcceptedValue, GivesItsValue) {
  const Accepted& row = GetParam();
  std::string shown;
  ValueError error;
  ASSERT_TRUE(row.parse(row.input, shown, error)) << error.message;
  EXPECT_EQ(shown, row.expected);
}

// What "1,2" must give however it is spaced; the depth that the text leaves out is 0.
const std::string c12 = coordText(vlm::Coord(1, 2, 0));

// The first field becomes part of the test's name, so it must be unique within the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, AcceptedValue,
    testing::Values(
        Accepted{"CoordTwo", coord, "1,2", c12}, Accepted{"CoordThree", coord, "1,2,3", coordText({1, 2, 3})},
        Accepted{"CoordBlanks", coord, " 1 ,\t2 \n", c12},
        Accepted{"CoordExponent", coord, "1e-05,-0.5", coordText({1e-05f, -0.5f, 0})},
        Accepted{"CoordSigns", coord, "+1.,-.5", coordText({1, -0.5f, 0})},
        Accepted{"SizeKeepsUnitDepth", size, "4,2", coordText({4, 2, 1})},
        Accepted{"SizeWithDepth", size, "4,2,0", coordText({4, 2, 0})},
        Accepted{"BendsNone", bends, "", "0:"}, Accepted{"BendsBlank", bends, "  \n ", "0:"},
        Accepted{"BendsInOrder", bends, "1,2 3,4,5", "2: (" + c12 + ") (" + coordText({3, 4, 5}) + ")"},
        Accepted{"BendsBlanksAround", bends, "\n  1 , 2\t\t1,2  ", "2: (" + c12 + ") (" + c12 + ")"},
        Accepted{"HexColour", color, "#FF8000", "255 128 0 255"},
        Accepted{"HexColourAlphaMixedCase", color, "#ff80aA80", "255 128 170 128"},
        Accepted{"HexColourBlanksAround", color, " #FF8000 \t", "255 128 0 255"},
        Accepted{"HexColourAloneBlanksBefore", hex_color_alone, "\n #ff80aA80", "255 128 170 128"},
        Accepted{"ComponentColour", color, "255, 128,0", "255 128 0 255"},
        Accepted{"ComponentColourAlpha", color, " 1,2,3 , 4 ", "1 2 3 4"},
        Accepted{"CoordAtTheDrawingBound", coord, "1e36,-1e36", coordText({1e36f, -1e36f, 0})},
        Accepted{"DrawingNumber", drawing_number, " -2.5 ", std::to_string(-2.5f)},
        Accepted{"Integer", integer, " -42 ", "-42"}, Accepted{"IntegerLargest", integer, "2147483647", "2147483647"},
        Accepted{"Double", number, "0.1", "0.10000000000000001"}, Accepted{"DoubleExponent", number, "1E3", "1000"},
        Accepted{"BooleanWord", boolean, "true", "1"}, Accepted{"BooleanDigit", boolean, " 0 ", "0"},
        Accepted{"BooleanOtherCase", boolean, "False", "0"},
        Accepted{"GlyphByName", glyph, "2D - Hexagone", "4"}, Accepted{"GlyphByNumber", glyph, " 18 ", "18"},
        Accepted{"GlyphUnknownToWriters", glyph, "2D - Star", "19"},
        Accepted{"EdgeShapeByName", edge_shape, "Bezier Curve", "1"},
        Accepted{"EdgeShapeByNumber", edge_shape, "3", "3"},
        Accepted{"TextAsItStands", text, "  a < b\n", "  a < b\n"},
        Accepted{"TextNonAscii", text, "K\xc3\xb6ln \xe2\x86\x92 \xf0\x9f\x98\x80", "K\xc3\xb6ln \xe2\x86\x92 \xf0\x9f\x98\x80"}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  Parse parse;
  const char* input;
  // Counted in bytes from 0 at the start of the input, leading blanks included: in " 2D - Nonagon"
  // the unknown name starts at 1.
  size_t offset;
  const char* message;
};

void PrintTo(const Refused& row, std::ostream* os) { *os << '"' << row.input << '"'; }

class RefusedValue : public testing::TestWithParam<Refused> {};

// A text wrongly accepted is reported with the value it gave. Message and place are checked apart,
// so that one failure does not hide the other.
TEST_P(RefusedValue, SaysWhatAndWhere) {
  const Refused& row = GetParam();
  std::string shown;
  ValueError error;
  ASSERT_FALSE(row.parse(row.input, shown, error)) << "gave " << shown;
  EXPECT_EQ(error.message, row.message);
  EXPECT_EQ(error.offset, row.offset);
}

// The offset shows how far a parser got. "1,2,3,4" is a whole coordinate up to the comma at 5;
// "1,5;2" reads 1 and 5 and stops at the semicolon at 3, as a comma is never a decimal point. A
// number out of bounds is placed at its first character, after any blanks: 7 in "0,0 1, 5e37". A #
// colour of the wrong length is placed at its #, a wrong digit at the digit itself.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValue,
    testing::Values(
        Refused{"CoordEmpty", coord, "", 0, "expected a number"},
        Refused{"CoordOneNumber", coord, "12", 2, "expected \",\": a coordinate is x,y or x,y,z"},
        Refused{"CoordLetter", coord, "1,a", 2, "expected a number"},
        Refused{"CoordFour", coord, "1,2,3,4", 5, "unexpected text after the value"},
        Refused{"CoordNaN", coord, "NaN,1", 0, "NaN and infinite numbers are not allowed"},
        Refused{"CoordInfinite", coord, "1,-inf", 2, "NaN and infinite numbers are not allowed"},
        Refused{"CoordBeyondSingle", coord, "1e39,0", 0, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"CoordBeyondTheDrawing", coord, "1,2e36", 2, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"DepthBeyondTheDrawing", coord, "1,2,-1e37", 4, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"SizeBeyondTheDrawing", size, "-3e38,1", 0, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"BendBeyondTheDrawing", bends, "0,0 1, 5e37", 7, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"DrawingNumberBeyondTheDrawing", drawing_number, "3.4e38", 0,
                "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"DrawingNumberBeyondSingle", drawing_number, "1e39", 0, "coordinates and sizes are within -1e+36 to 1e+36"},
        Refused{"CoordLocaleComma", coord, "1,5;2", 3, "unexpected text after the value"},
        Refused{"ExponentWithoutDigits", coord, "1e,2", 0, "the exponent of the number has no digits"},
        Refused{"DoubleBeyondRange", number, "1e400", 0, "the number is out of range"},
        Refused{"OverlongNumber", number, "1234567890123456789012345678901234567890123456789012345678901234567890", 0,
                "the number is too long"},
        Refused{"BendsWithoutBlank", bends, "1,2,3,4", 5, "expected a blank between two bends"},
        Refused{"BendsHalfCoordinate", bends, "1,2 3", 5,
                "expected \",\": bends are coordinates x,y or x,y,z separated by blanks"},
        Refused{"ColourComponent256", color, "255,256,0", 4, "the colour component 256 is not within 0 to 255"},
        Refused{"ColourNegative", color, "-1,0,0", 0, "the colour component -1 is not within 0 to 255"},
        Refused{"ColourTwoComponents", color, "1,2", 3,
                "expected \",\": a colour is #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a"},
        Refused{"HexColourShort", color, "#FFF", 0, "a colour in the # form has 6 or 8 hexadecimal digits"},
        Refused{"HexColourBadDigit", color, "#FF80G0", 5, "expected a hexadecimal digit"},
        Refused{"HexColourAloneBlankAfter", hex_color_alone, " #FF8000 ", 1,
                "a colour in the # form has 6 or 8 hexadecimal digits"},
        Refused{"HexColourAloneBadDigit", hex_color_alone, " #12345g", 7, "expected a hexadecimal digit"},
        Refused{"HexColourAloneWithoutHash", hex_color_alone, " FF8000", 1,
                "expected \"#\": a colour in the # form is #RRGGBB or #RRGGBBAA"},
        Refused{"IntegerFraction", integer, "1.5", 1, "unexpected text after the value"},
        Refused{"IntegerBeyondRange", integer, "2147483648", 0, "the integer is out of range"},
        Refused{"Boolean", boolean, "yes", 0, "expected true, false, 1 or 0"},
        Refused{"GlyphUnknownName", glyph, " 2D - Nonagon", 1, "the host knows no glyph named \"2D - Nonagon\""},
        Refused{"GlyphOtherCase", glyph, "2d - circle", 0, "the host knows no glyph named \"2d - circle\""},
        Refused{"GlyphUnknownNumber", glyph, "99", 0, "the host knows no glyph number 99"},
        Refused{"EdgeShapeGlyphName", edge_shape, "2D - Circle", 0, "the host knows no edge shape named \"2D - Circle\""},
        Refused{"EdgeShapeUnknownNumber", edge_shape, "-1", 0, "the host knows no edge shape number -1"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// A decimal of up to 18 digits, the point anywhere within them or none,
// now and then a sign: around the lengths where the short way gives way to
// from_chars.
std::string randomDecimal(std::mt19937_64& random) {
  const int digits = int(random() % 18) + 1;
  // 0 stands for no point. Otherwise the point falls at 1 to digits - 1, so a digit stands on each
  // side of it: 5 digits give 1 to 4. The test for more than one digit also keeps the remainder
  // from being taken by zero.
  const int point = digits > 1 && random() % 4 != 0 ? int(random() % uint64_t(digits - 1)) + 1 : 0;
  // Only a minus, because std::from_chars does not take a leading plus.
  std::string text = random() % 3 == 0 ? "-" : "";
  for (int i = 0; i < digits; ++i) {
    // The point goes before digit i: 5 digits with the point at 2 give the form 12.345.
    if (i == point && point > 0) text += '.';
    // Zeros often, so that leading and trailing ones and whole powers of ten come up.
    text += random() % 3 == 0 ? '0' : char('0' + random() % 10);
  }
  return text;
}

// The text must be one that std::from_chars reads, without blanks or a plus before the number, or
// the first assertion fails before the parser is tried.
template <typename Number>
void expectAsFromChars(const std::string& text, bool (*parse)(std::string_view, Number&, ValueError&)) {
  Number expected{}, got{};
  ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), expected).ec, std::errc()) << text;
  ValueError error;
  ASSERT_TRUE(parse(text, got, error)) << text << ": " << error.message;
  // Compares the bits, because == would take -0 and 0 for equal.
  EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << text << " gave " << got << ", from_chars " << expected;
}

// Decimal texts are read to the bit as from_chars reads them, whichever
// way the parser takes for them.
TEST(DecimalNumbers, ReadAsFromCharsReadsThem) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated. The remainders
  // taken in randomDecimal keep this true across standard libraries, which the library's own
  // distributions would not.
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const std::string text = randomDecimal(random);
    expectAsFromChars(text, parseFloat);
    expectAsFromChars(text, parseDouble);
  }
  // Texts at the edges of what the types hold exactly: 16777216 is 2 to the 24th, after which a
  // float skips whole numbers; 4503599627370497 is 2 to the 52nd plus 1, exact as a double but not
  // as a float. The zeros check that the sign is kept.
  for (const char* text : {"16777215", "16777216", "9999999", "0.0000000001", "1.0000000001", "-0", "0.0", "-0.0",
                           "999999999999999", "0.0000000000000000000001", "4503599627370497", "2465.50", "106.18"}) {
    expectAsFromChars(std::string(text), parseFloat);
    expectAsFromChars(std::string(text), parseDouble);
  }
}

// An optional sign and any letter case are taken, but the word must be whole: "na" is too short,
// and "info" and "nano" only begin like one.
TEST(NonFiniteWords, AreTheSpellingsProgramsWrite) {
  for (const char* word : {"nan", "NaN", "-nan", "inf", "+inf", "-inf", "Infinity", "-INFINITY"})
    EXPECT_TRUE(ValueSyntax::spellsNonFinite(word)) << word;
  for (const char* word : {"", "-", "na", "info", "infinite", "nano", "1", "ellipse", "nan(0x1)"})
    EXPECT_FALSE(ValueSyntax::spellsNonFinite(word)) << word;
}

}  // namespace
