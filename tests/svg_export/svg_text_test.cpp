#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "SvgText.h"

namespace {

struct NumberCase {
  double value;
  const char* text;
};

TEST(SvgText, NumberTextHasSixSignificantDigitsInTheCLocale) {
  const NumberCase cases[] = {
      {12.5, "12.5"},       {1.0, "1"},           {0.00001, "1e-05"},      {100000, "100000"},
      {1234567, "1.23457e+06"}, {-0.5, "-0.5"},   {0.1f, "0.1"},           {1.0 / 3, "0.333333"},
      {128 / 255.0, "0.501961"}, {0.0001, "0.0001"}, {-0.0, "0"},         {999999.5, "1e+06"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(SvgText::numberText(c.value), c.text) << c.value;
}

TEST(SvgText, ColourOpacityIdAndPointTexts) {
  EXPECT_EQ(SvgText::colorText(vlm::Color(255, 128, 0, 7)), "rgb(255,128,0)");
  EXPECT_EQ(SvgText::colorText(vlm::Color(0, 0, 0)), "rgb(0,0,0)");
  EXPECT_EQ(SvgText::opacityText(vlm::Color(0, 0, 0, 255)), "1");
  EXPECT_EQ(SvgText::opacityText(vlm::Color(0, 0, 0, 128)), "0.501961");
  EXPECT_EQ(SvgText::opacityText(vlm::Color(0, 0, 0, 0)), "0");
  EXPECT_EQ(SvgText::idText(4294967295u), "4294967295");
  EXPECT_EQ(SvgText::pointText(1.5, -2), "1.5,-2");
  QString list;
  SvgText::appendPoint(list, 0, 0);
  SvgText::appendPoint(list, 10, 20);
  EXPECT_EQ(list, "0,0 10,20");
}

TEST(SvgText, CharactersXmlForbidsBecomeReplacementCharacters) {
  EXPECT_EQ(SvgText::xmlCharacters(QString::fromUtf8("a\tb\nc\r<&>")), QString::fromUtf8("a\tb\nc\r<&>"));
  EXPECT_EQ(SvgText::xmlCharacters(QString::fromUtf8("\xF0\x9F\x8C\xB3 \xC3\xA9")),
            QString::fromUtf8("\xF0\x9F\x8C\xB3 \xC3\xA9"));
  QString bad = QStringLiteral("a");
  bad += QChar(0x01);
  bad += QChar(0xFFFE);
  bad += QChar(0xD800);  // a lone surrogate
  bad += QStringLiteral("b");
  EXPECT_EQ(SvgText::xmlCharacters(bad), QString::fromUtf8("a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"));
}

}  // namespace
