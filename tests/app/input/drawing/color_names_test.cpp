// The SVG colour names, against Qt's own list of them.
#include <gtest/gtest.h>

#include <string>

#include <QColor>
#include <QStringList>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "OtherToolReading.h"
#include "input/drawing/ColorNames.h"

namespace {

// Qt knows the SVG names and "transparent", which SVG 1.1 does not name.
QStringList svgNames() {
  QStringList names = QColor::colorNames();
  names.removeAll(QStringLiteral("transparent"));
  return names;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

// "lightgoldenrodyellow" as "LightGoldenrodYellow"-like: every other letter raised.
std::string alternating(std::string text) {
  for (size_t i = 0; i < text.size(); i += 2)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = char(text[i] - 'a' + 'A');
  return text;
}

TEST(ColorNames, EverySvgNameIsFoundInAnyLetterCaseWithQtsColour) {
  const QStringList names = svgNames();
  ASSERT_EQ(names.size(), 147);
  for (const QString& qt_name : names) {
    const QColor expected(qt_name);
    const std::string name = qt_name.toStdString();
    for (const std::string& spelled : {name, upper(name), alternating(name)}) {
      vlm::Color color;
      ASSERT_TRUE(colorOfName(spelled, color)) << spelled;
      EXPECT_EQ(color, vlm::Color(expected.red(), expected.green(), expected.blue(), 255)) << spelled;
    }
  }
}

TEST(ColorNames, OtherNamesAreNotColours) {
  vlm::Color color;
  for (const char* name : {"", "gree", "greenn", "gren", "transparent", "green ", " green", "light blue", "grey50",
                           "\xC4\xB0ndigo", "WH\xC4\xB0TE"})
    EXPECT_FALSE(colorOfName(name, color)) << name;
}

// "grey" sorts after "green": a table written in another order once hid
// green, and a file naming it was refused.
TEST(ColorNames, GreenAndGreyInADrawing) {
  vlm::Graph graph;
  ASSERT_TRUE(testing_support::readDrawing(
      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
      "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/><graph>"
      "<node id=\"a\"><data key=\"c\">green</data></node><node id=\"b\"><data key=\"c\">Grey</data></node>"
      "<node id=\"c\"><data key=\"c\">GREENYELLOW</data></node></graph></graphml>",
      graph));
  auto* colors = dynamic_cast<vlm::ColorProperty*>(graph.getProperty("viewColor"));
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->getNodeValue(vlm::node(0)), vlm::Color(0, 128, 0, 255));
  EXPECT_EQ(colors->getNodeValue(vlm::node(1)), vlm::Color(128, 128, 128, 255));
  EXPECT_EQ(colors->getNodeValue(vlm::node(2)), vlm::Color(173, 255, 47, 255));
}

}  // namespace
