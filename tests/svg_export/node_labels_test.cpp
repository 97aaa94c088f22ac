/*
 * Checks how a node's label appears in the SVG output: its group, its place, its escaping and its
 * treatment of characters XML does not allow. The table compares the exact text from
 * nodeFigureText. The later tests build whole documents, either through the writer or from a
 * graph, and read them back with Qt's XML reader, since only a complete document can be judged
 * well formed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "FigureText.h"
#include "SvgTestSupport.h"

using testing_support::NodeArgs;
using testing_support::nodeFigureText;

namespace {

// Has to be declared before circle_ref and the table, which copy it while they are built at
// start-up.
const std::string style_ref =
    R"~(fill="rgb(255,128,0)" fill-opacity="0.501961" stroke="rgb(0,0,255)" stroke-opacity="0.2" )~"
    R"~(stroke-width="1" transform="rotate(30,20,10)")~";
// The figure for the unknown type that labelled() uses by default, a single line, so the cases can
// concentrate on the label.
const std::string circle_ref = R"~(<circle cx="20" cy="10" r="36" )~" + style_ref + R"~( id="7"/>)~";

// The label of the reference node, in red at alpha 51.
std::string text(const std::string& content) {
  // The content goes in as it is, so a case passes it already escaped. The place follows from the
  // reference node: x is 20 - 72 / 4 = 2, and y is the lower edge -2 less a quarter of the height,
  // -8, negated to 8.
  return R"~(<text x="2" y="8" fill="rgb(255,0,0)" fill-opacity="0.2" font-size="1.5" transform="scale(1,-1)">)~" +
         content + "</text>";
}

// Both strings are read as UTF-8 up to the first zero byte, so a label containing U+0000 cannot be
// made here; documentWithLabel takes a QString for that.
NodeArgs labelled(const char* label, const char* type = "3D - Star") {
  NodeArgs a;
  a.type = QString::fromUtf8(type);
  a.label = QString::fromUtf8(label);
  return a;
}

// Gives the second point for the placement rule: x is 10 - 4 / 4 = 9, and y is 20 - 1 - 2 / 4 =
// 18.5, negated. The font size stays 1.5 although the node is much smaller than the reference one.
NodeArgs smallNode() {
  NodeArgs a = labelled("n");
  a.coord = vlm::Coord(10, 20);
  a.size = vlm::Size(4, 2);
  a.labelcolor = vlm::Color(0, 0, 0, 255);
  a.rotation = 0;
  return a;
}

struct LabelCase {
  const char* name;
  NodeArgs node;
  std::string expected;
};

// Must stay in the namespace of LabelCase for googletest to find it; failures then show the name
// instead of raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class NodeLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(NodeLabel, WritesTheWholeNode) { EXPECT_EQ(nodeFigureText(GetParam().node), GetParam().expected); }

// A label wraps the figures in a group without an id and indents them by four spaces, so the lines
// inside a composite move from four to eight. The id remains on the figure or on the composite's
// own group.
const LabelCase cases[] = {
    {"EmptyLabelHasNoGroupAndNoText", labelled(""), circle_ref},
    {"OneBlankIsALabel", labelled(" "), "<g>\n    " + circle_ref + "\n    " + text(" ") + "\n</g>"},
    {"BlanksAreKept", labelled("  a b  "), "<g>\n    " + circle_ref + "\n    " + text("  a b  ") + "\n</g>"},
    {"MarkupIsEscaped", labelled("<a & b>"),
     "<g>\n    " + circle_ref + "\n    " + text("&lt;a &amp; b&gt;") + "\n</g>"},
    {"NonAsciiIsKept", labelled("\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8C\xB3"),
     "<g>\n    " + circle_ref + "\n    " + text("\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8C\xB3") + "\n</g>"},
    {"LineBreakStaysInOneText", labelled("two\nlines"),
     "<g>\n    " + circle_ref + "\n    " + text("two\nlines") + "\n</g>"},
    {"GlyphThatDrawsNothingStillGetsItsLabel", labelled("x", "2d - ring"), "<g>\n    " + text("x") + "\n</g>"},
    {"SeveralFiguresShareTheGroup", labelled("x", "3D - Cube"),
     "<g>\n"
     R"~(    <polygon points="-16,22 56,22 56,-2 -16,-2" )~" + style_ref + R"~( id="7"/>)~" "\n"
     R"~(    <rect x="-16" y="-2" width="72" height="24" )~" + style_ref + R"~( id="7"/>)~" "\n"
     "    " + text("x") + "\n"
     "</g>"},
    {"CompositeNestsInsideTheLabelGroup", labelled("x", "2D - Cross"),
     "<g>\n"
     "    <g id=\"7\">\n"
     R"~(        <polygon points="11,22 29,22 29,-2 11,-2" )~" + style_ref + "/>\n"
     R"~(        <polygon points="-16,13 56,13 56,7 -16,7" )~" + style_ref + "/>\n"
     "    </g>\n"
     "    " + text("x") + "\n"
     "</g>"},
    // Below the box, a quarter width left of the centre, y negated for the
    // text's own flip; the node's rotation is not applied to it.
    {"PlacementOfASmallNode", smallNode(),
     "<g>\n"
     R"~(    <circle cx="10" cy="20" r="2" fill="rgb(255,128,0)" fill-opacity="0.501961" stroke="rgb(0,0,255)" )~"
     R"~(stroke-opacity="0.2" stroke-width="1" transform="rotate(0,10,20)" id="7"/>)~" "\n"
     R"~(    <text x="9" y="-18.5" fill="rgb(0,0,0)" fill-opacity="1" font-size="1.5" )~"
     R"~(transform="scale(1,-1)">n</text>)~" "\n"
     "</g>"},
};
INSTANTIATE_TEST_SUITE_P(Labels, NodeLabel, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// The text content of the first "text" element, or the reader's error.
struct Parsed {
  // Stays empty when the reader reaches the end of the document without an error.
  QString error;
  // Null until a text element has been read, which is how parse() recognises the first one.
  QString text;
};

Parsed parse(const std::string& document) {
  QXmlStreamReader reader(QByteArray::fromStdString(document));
  Parsed parsed;
  // The loop runs on after the label has been found, so that an error later in the document is
  // noticed too.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text") && parsed.text.isNull())
      parsed.text = reader.readElementText();
  }
  if (reader.hasError()) parsed.error = reader.errorString();
  return parsed;
}

// Makes the calls of a full export in their order, with an empty edge group before the nodes,
// because the reader needs a closed root element.
std::string documentWithLabel(const QString& label) {
  return testing_support::writerText([&](ExportSvg& svg) {
    vlm::BoundingBox bb;
    svg.writeHeader(bb);
    svg.groupEdge();
    svg.endGroupEdge();
    svg.groupNode();
    NodeArgs a;
    a.label = label;
    svg.representExportNode(a.id, a.type, a.label, a.labelcolor, a.coord, a.size, a.color, a.borderColor,
                            a.borderwidth, a.rotation);
    svg.endGroupNode();
    svg.writeEnd();
  });
}

TEST(NodeLabels, CharactersXmlForbidsLeaveAWellFormedDocument) {
  const QChar replacement(QChar::ReplacementCharacter);
  // The labels are put together from QChar pieces, since a lone surrogate has no valid UTF-8 form
  // and a zero would end a C string.
  const struct {
    const char* what;
    QString label;
  } forbidden[] = {
      {"U+0000", QStringLiteral("a") + QChar(0x0000) + QStringLiteral("b")},
      {"U+0001", QStringLiteral("a") + QChar(0x0001) + QStringLiteral("b")},
      {"U+001F", QStringLiteral("a") + QChar(0x001F) + QStringLiteral("b")},
      {"U+FFFE", QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b")},
      {"U+FFFF", QStringLiteral("a") + QChar(0xFFFF) + QStringLiteral("b")},
      {"lone high surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")},
      {"lone low surrogate", QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")},
  };
  for (const auto& c : forbidden) {
    // Adds the code point to a failure message, as the cases share one loop.
    SCOPED_TRACE(c.what);
    const Parsed parsed = parse(documentWithLabel(c.label));
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // The character must be replaced by U+FFFD and not dropped: the text keeps its three
    // characters.
    EXPECT_EQ(parsed.text, QStringLiteral("a") + replacement + QStringLiteral("b"));
  }
}

TEST(NodeLabels, ControlCharacterFromTheGraphShowsAsReplacement) {
  vlm::Graph graph;
  vlm::node n = graph.addNode();
  // The hexadecimal escape ends at 07 because h is not a hexadecimal digit. A following letter
  // from a to f would have been taken into it.
  graph.getProperty<vlm::StringProperty>("viewLabel")->setNodeValue(n, "bell\x07here");
  const std::string document = testing_support::exportDocument(graph);
  // EF BF BD is U+FFFD in UTF-8. Searching the raw text shows that the character itself is written
  // and not a numeric reference, which the reader would turn into the same text.
  EXPECT_NE(document.find(">bell\xEF\xBF\xBDhere</text>"), std::string::npos) << document;
  const Parsed parsed = parse(document);
  EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
  EXPECT_EQ(parsed.text, QString::fromUtf8("bell\xEF\xBF\xBDhere"));
}

// Tab and line feed are control characters that XML permits, so replacing everything below U+0020
// would fail here.
TEST(NodeLabels, WhitespaceXmlAllowsIsKept) {
  const Parsed parsed = parse(documentWithLabel(QStringLiteral("a\tb\nc")));
  EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
  EXPECT_EQ(parsed.text, QStringLiteral("a\tb\nc"));
}

}  // namespace
