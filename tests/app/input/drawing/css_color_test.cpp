// Colours as CSS writes them, which tools of the web (sigma.js,
// Cytoscape.js, d3) use: the # forms, the colour functions, the names.
#include <gtest/gtest.h>

#include <string>

#include <vlm/Color.h>

#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/ValueSyntax.h"

namespace {

// One spelling and the colour it stands for. A row whose colour lists three components leaves the
// alpha to the default of vlm::Color, so only rows about transparency write a fourth.
struct CssCase {
  const char* name;
  std::string text;
  vlm::Color color;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CssCase.
// Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const CssCase& row, std::ostream* os) { *os << row.name; }

class CssColor : public testing::TestWithParam<CssCase> {};

// The colour is compared only after the parser has accepted the text; a refusal ends the test with
// the parser's own message.
TEST_P(CssColor, Reads) {
  vlm::Color color;
  ValueSyntax::ValueError error;
  ASSERT_TRUE(parseCssColorText(GetParam().text, color, error)) << error.message;
  EXPECT_EQ(color, GetParam().color);
}

// The numbers follow from scaling to 0..255 and rounding. A short hex digit is doubled, so f80 is
// ff, 88, 00, or 255, 136, 0. Half of 255 is 127.5 and gives 128, an alpha of 0.25 is 63.75 and
// gives 64, and 40% gives 102. Out of range components are clamped, 300 to 255 and -5 to 0, while
// a hue wraps, -120 being 240 degrees, which is blue. Row names become part of the test names, so
// they need to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, CssColor,
    testing::Values(CssCase{"ShortHex", "#f80", {255, 136, 0}}, CssCase{"ShortHexWithAlpha", "#f808", {255, 136, 0, 136}},
                    CssCase{"Hex", "#1F77b4", {31, 119, 180}}, CssCase{"HexWithAlpha", " #1f77b480 ", {31, 119, 180, 128}},
                    CssCase{"Rgb", "rgb(255, 0, 10)", {255, 0, 10}},
                    CssCase{"RgbOfPercentages", "rgb(100%, 50%, 0%)", {255, 128, 0}},
                    CssCase{"Rgba", "RGBA(0,0,255,0.25)", {0, 0, 255, 64}},
                    CssCase{"RgbWithBlanksAndSlash", "rgb(10 20 30 / 40%)", {10, 20, 30, 102}},
                    CssCase{"ComponentsClampedAsCssDoes", "rgba(300, -5, 12.6, 2)", {255, 0, 13}},
                    CssCase{"Hsl", "hsl(120, 100%, 25%)", {0, 128, 0}},
                    CssCase{"HslOfDegreesWithAlpha", "hsla(240deg, 100%, 50%, 0.5)", {0, 0, 255, 128}},
                    CssCase{"HueAroundTheCircle", "hsl(-120, 100%, 50%)", {0, 0, 255}},
                    CssCase{"SvgName", "SteelBlue", {70, 130, 180}}, CssCase{"Green", "green", {0, 128, 0}},
                    CssCase{"GreenYellowAndGrey", "greenyellow", {173, 255, 47}}, CssCase{"Grey", "grey", {128, 128, 128}},
                    CssCase{"CssOnlyName", "rebeccapurple", {102, 51, 153}},
                    CssCase{"Transparent", "transparent", {0, 0, 0, 0}},
                    CssCase{"ComponentsAsGraphmlWritesThem", "10,20,30", {10, 20, 30}}),
    [](const testing::TestParamInfo<CssCase>& info) { return std::string(info.param.name); });

// A text to refuse, with the exact message and the offset counted from the start of the whole
// text, leading blanks included: "  bluish" is reported at 2.
struct CssFault {
  const char* name;
  std::string text;
  size_t offset;
  std::string message;
};

void PrintTo(const CssFault& row, std::ostream* os) { *os << row.name; }

class CssColorFault : public testing::TestWithParam<CssFault> {};

TEST_P(CssColorFault, SaysWhatAndWhere) {
  vlm::Color color;
  ValueSyntax::ValueError error;
  ASSERT_FALSE(parseCssColorText(GetParam().text, color, error));
  EXPECT_EQ(error.offset, GetParam().offset);
  EXPECT_EQ(error.message, GetParam().message);
}

// Where something is missing, the offset is the place at which it was expected: 11, the end of the
// text, for the unclosed "rgb(1, 2, 3", and 8, the bracket, for "rgb(1, 2)". A wrong count of hex
// digits concerns the whole value and is reported at 0, a wrong digit at its own place.
INSTANTIATE_TEST_SUITE_P(
    Faults, CssColorFault,
    testing::Values(
        CssFault{"HexOfFiveDigits", "#12345", 0, "a CSS colour in the # form has 3, 4, 6 or 8 hexadecimal digits"},
        CssFault{"HexDigit", "#12g", 3, "expected a hexadecimal digit"},
        CssFault{"FunctionNotClosed", "rgb(1, 2, 3", 11, "expected \")\" after the components of the colour"},
        CssFault{"MissingComponent", "rgb(1, 2)", 8, "expected \",\" between the components of the colour"},
        CssFault{"ComponentNotANumber", "hsl(a, 1%, 1%)", 4, "expected a number"},
        CssFault{"TextAfterTheFunction", "rgb(1,2,3) x", 11, "unexpected text after the value"},
        CssFault{"UnknownName", "  bluish", 2,
                 "expected a colour: a CSS colour name, #rgb, #rrggbb, rgb(), rgba(), hsl() or hsla()"}),
    [](const testing::TestParamInfo<CssFault>& info) { return std::string(info.param.name); });

}  // namespace
