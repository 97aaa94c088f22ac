/*
 * Tests how the export turns values into text: numbers, characters that XML forbids, and UTF-8
 * written in pieces. Colour, opacity, id and point texts are checked through whole edge elements,
 * compared character by character, so the order of attributes is fixed as well.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FigureText.h"
#include "QtPrinting.h"
#include "SvgText.h"

namespace {

struct NumberCase {
  double value;
  const char* text;
};

TEST(SvgText, NumberTextHasSixSignificantDigitsInTheCLocale) {
  // The exponent form starts below 0.0001 and once rounding to six digits reaches a million:
  // 999999.5 becomes 1e+06, while 100000 stays plain. Negative zero loses its sign, and 0.1f shows
  // that the float's error lies beyond the sixth digit.
  const NumberCase cases[] = {
      {12.5, "12.5"},       {1.0, "1"},           {0.00001, "1e-05"},      {100000, "100000"},
      {1234567, "1.23457e+06"}, {-0.5, "-0.5"},   {0.1f, "0.1"},           {1.0 / 3, "0.333333"},
      {128 / 255.0, "0.501961"}, {0.0001, "0.0001"}, {-0.0, "0"},         {999999.5, "1e+06"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(SvgText::numberText(c.value), c.text) << c.value;
}

// Colour, opacity, id and point texts as the attributes of an edge carry them.
TEST(SvgText, ColourOpacityIdAndPointTexts) {
  testing_support::EdgeArgs a;
  a.id = 4294967295u;
  a.color = vlm::Color(255, 128, 0, 7);
  a.node_source = vlm::Coord(1.5, -2);
  a.bends = {vlm::Coord(0, 0), vlm::Coord(10, 20)};
  EXPECT_EQ(testing_support::edgeFigureText(a),
            R"~(<polyline points="1.5,-2 0,0 10,20 30,0" fill="none" stroke-width="0.5" stroke="rgb(255,128,0)" )~"
            R"~(id="4294967295" stroke-opacity="0.027451"/>)~");
  struct OpacityCase {
    vlm::Color color;
    const char* text;
  };
  for (const OpacityCase& c : {OpacityCase{vlm::Color(0, 0, 0), "1"}, OpacityCase{vlm::Color(0, 0, 0, 128), "0.501961"},
                               OpacityCase{vlm::Color(0, 0, 0, 0), "0"}}) {
    // Starts again from the defaults, because bends left over from the first part would give a
    // polyline instead of a line.
    a = testing_support::EdgeArgs();
    a.color = c.color;
    EXPECT_EQ(testing_support::edgeFigureText(a),
              std::string(R"~(<line x1="0" y1="0" x2="30" y2="0" stroke-width="0.5" stroke-opacity=")~") + c.text +
                  R"~(" stroke="rgb(0,0,0)" id="7"/>)~");
  }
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
  // Each of the three bad units gives one U+FFFD. The literal is split before "b" because b is a
  // hex digit and would otherwise join the escape.
  EXPECT_EQ(SvgText::xmlCharacters(bad), QString::fromUtf8("a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"));
}

// The document's bytes come out in pieces; whatever the piece, they are the
// bytes of the whole text at once, pairs of surrogates split or not.
TEST(SvgText, Utf8InPiecesIsTheWholeTextsUtf8) {
  const QChar high(char16_t(0xD83C)), low(char16_t(0xDF33));
  const QString pair = QString(high) + low;
  // Four pairs are eight UTF-16 units, so a cut after three would fall between the halves of the
  // second pair. Lone halves, also at the very end, must come out just as toUtf8 writes them.
  const QString texts[] = {
      QString(),
      QStringLiteral("plain ascii"),
      QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x86\x92 ") + pair + "x" + pair + pair + "yz" + pair,
      pair + pair + pair + pair,
      QStringLiteral("ends on a lone half ") + high,
      QString(low) + "a lone low half, then a high one before a letter" + high + "q",
  };
  for (const QString& text : texts) {
    const QByteArray whole = text.toUtf8();
    for (const qsizetype piece : {qsizetype(2), qsizetype(3), qsizetype(5), SvgText::utf8_piece}) {
      std::ostringstream os;
      SvgText::writeUtf8(text, os, piece);
      EXPECT_EQ(os.str(), whole.toStdString()) << text.toStdString() << " in pieces of " << piece;
    }
  }
}

}  // namespace
