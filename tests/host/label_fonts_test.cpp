// The reach the host gives a label's text against what a renderer draws of
// it in the common fonts: the ink of every line lies within it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <vlm/DrawingTools.h>

#include "ExternalTool.h"
#include "PngImage.h"
#include "SvgRender.h"

namespace {

using namespace testing_support;

// The families a document without one is drawn in, and those whose metrics
// the common ones share: fontconfig gives each the font it has for it.
const char* const families[] = {"DejaVu Sans",     "DejaVu Serif", "Liberation Sans", "Liberation Serif",
                                "Nimbus Sans",     "Nimbus Roman", "Arial",           "Helvetica",
                                "Times New Roman", "sans-serif",   "serif",           ""};

// Characters outside ASCII are spelled as UTF-8 bytes. A d after such a byte is written \x64,
// because a plain d is a hex digit and would be read as part of the escape. A text's position here
// is its number in the test names, so inserting one renames those after it.
const char* const texts[] = {
    "The quick brown fox jumps over the lazy dog",
    "WWWWWWWW MMMMMMMM mmmmmmmm @@@@ %%%% ####",
    "0123456789 +-*/=<>()[]{}|~^`'\"",
    "Mme. Thenardier, \xC5\x92uvre \xC3\x86\xC3\x98\xC3\x85 \xC3\x9F\xC3\xBC\xC3\xB6\xC3\xA4 "
    "\xC3\x87\xC3\xA9\xC3\x88",
    "\xC5\x81\xC3\xB3\x64\xC5\xBA \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 \xC4\x84\xC4\x98 \xC4\xB0\xC4\xB1",
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xCE\x91\xCE\x92\xCE\x93\xCE\x94\xCE\xA9",
    "\xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0 \xD0\x96\xD0\xA9\xD0\xAE\xD0\xAF",
    "Vi\xE1\xBB\x87t Nam \xE1\xBA\xA4 \xE1\xBA\xAA \xE1\xBA\xB6 \xE1\xBB\x96",
    "fi fl ffi \xE2\x80\xA6 \xE2\x80\x93 \xE2\x80\x94 \xE2\x80\x9C\xE2\x80\x9D \xE2\x82\xAC",
    "jjjj \xC2\xBF\xC2\xA1 gypq",
};

// The document in the test spells this size out as 1.5, so the two must change together.
constexpr double font_size = 1.5;
constexpr double zoom = 20;
// Leaves room left of the text and above it, so that ink reaching past its start or its ascent is
// measured, not cut off.
constexpr double start_x = 2, baseline_y = 4;

// Works byte by byte, which leaves UTF-8 sequences whole, as none of their bytes equals an ASCII
// character. A > may stand unescaped in XML text.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

struct FontCase {
  const char* family;
  size_t text;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << (*c.family ? c.family : "no family") << " #" << c.text; }

// Pairs every family with every text: 12 families and 10 texts make 120 cases.
std::vector<FontCase> fontCases() {
  std::vector<FontCase> cases;
  for (const char* family : families)
    for (size_t t = 0; t < std::size(texts); ++t) cases.push_back({family, t});
  return cases;
}

// Test names may hold only letters, digits and underscores, so Times New Roman with text 3 becomes
// TimesNewRoman_3 and sans-serif becomes sans_serif. It reads only the parameter and not the
// index, which lets the test body call it with an index of 0.
std::string caseName(const testing::TestParamInfo<FontCase>& info) {
  std::string name = *info.param.family ? info.param.family : "NoFamily";
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  std::replace(name.begin(), name.end(), '-', '_');
  return name + "_" + std::to_string(info.param.text);
}

class LabelFont : public testing::TestWithParam<FontCase> {
protected:
  // A skip during SetUp keeps the test body from running, so the body can rely on rsvg being set.
  void SetUp() override {
    rsvg = findProgram("rsvg-convert");
    if (rsvg.empty())
      GTEST_SKIP() << "rsvg-convert not found: install the Debian package librsvg2-bin "
                      "(scripts/test installs it as root)";
  }
  std::string rsvg;
};

TEST_P(LabelFont, InkLiesWithinTheReach) {
  const std::string text = texts[GetParam().text];
  const std::string family = GetParam().family;
  vlm::TextReach reach;
  ASSERT_TRUE(vlm::labelTextReach(text, reach));
  // One em to spare on the right and two below the baseline, so ink beyond the reach still lands
  // in the image and fails the checks.
  const double width = start_x + (reach.right + 1) * font_size, height = baseline_y + 2 * font_size;
  const std::string document =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
      std::to_string(height) + "\"><text x=\"" + std::to_string(start_x) + "\" y=\"" + std::to_string(baseline_y) +
      "\" font-size=\"1.5\"" + (family.empty() ? "" : " font-family=\"" + family + "\"") + ">" + escaped(text) +
      "</text></svg>";
  const PngImage image = renderWithRsvg(rsvg, "label_fonts", caseName({GetParam(), 0}), document, zoom);
  ASSERT_TRUE(image.error.empty()) << image.error;
  // The bounds start inside out, so the first inked pixel sets all four. A blank image leaves
  // right at -1, which the assertion after the loop catches. The document paints no background, so
  // any alpha above zero is ink, faint edges included.
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y).a > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0) << "no ink";
  // Serves only to name the font in a failure message; without fc-match the checks run all the
  // same.
  const std::string fc_match = findProgram("fc-match");
  SCOPED_TRACE("drawn in " + (fc_match.empty() ? std::string("a font fontconfig chose")
                                                : runProgram(fc_match, {family.empty() ? "serif" : family}).out));
  // One pixel for the edge of antialiasing.
  const double px = 1 / zoom;
  // Pixel x covers x to x + 1, so the far sides add one: a last inked column of 59 ends at 60 / 20
  // = 3 units. The reach is in ems, hence the factor font_size, and y grows downwards, so what
  // lies above the baseline is subtracted.
  EXPECT_LE((right + 1) * px, start_x + reach.right * font_size + px);
  EXPECT_GE(left * px, start_x - reach.left * font_size - px);
  EXPECT_GE(top * px, baseline_y - reach.above * font_size - px);
  EXPECT_LE((bottom + 1) * px, baseline_y + reach.below * font_size + px);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LabelFont, testing::ValuesIn(fontCases()), caseName);

}  // namespace
