/*
 * Checks the text that surrounds a drawing: the XML header, the canvas size, the transform, the
 * white background, the two groups and the closing tags. Most tests call the writer directly
 * through writerText with a chosen box, while the empty graph and the label go through the whole
 * export. The expected text is compared byte for byte where possible, so a change in indentation,
 * attribute order or number format fails here too.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "SvgTestSupport.h"

using testing_support::exportDocument;
using testing_support::writerText;

namespace {

// The lower corner comes first; the corners are passed on unsorted, with z at 0.
vlm::BoundingBox box(float x0, float y0, float x1, float y1) {
  return vlm::BoundingBox(vlm::Vec3f(x0, y0, 0), vlm::Vec3f(x1, y1, 0));
}

// Makes the calls of a drawing without elements, edges before nodes, as expectedFrame has them.
// The box is taken by value because writeHeader wants a reference it may modify.
std::string frameOf(vlm::BoundingBox bb) {
  return writerText([&](ExportSvg& svg) {
    svg.writeHeader(bb);
    svg.groupEdge();
    svg.endGroupEdge();
    svg.groupNode();
    svg.endGroupNode();
    svg.writeEnd();
  });
}

// The varying attributes come in as finished text rather than numbers, so each case also fixes how
// the numbers are written.
std::string expectedFrame(const std::string& svg_size, const std::string& transform, const std::string& rect) {
  return "<?xml version=\"1.0\"?>\n"
         "<svg " + svg_size + " xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
         "    <g transform=\"" + transform + "\">\n"
         "        <rect " + rect + " fill=\"white\"/>\n"
         "        <g id=\"edges\">\n"
         "            <desc>this is the group of edges</desc>\n"
         "        </g>\n"
         "        <g id=\"nodes\">\n"
         "            <desc>this is the group of nodes</desc>\n"
         "        </g>\n"
         "    </g>\n"
         "</svg>\n";
}

// Without nodes the box has no extent, and every number is expected to be a plain 0, not -0 or an
// infinity.
TEST(DocumentFrame, EmptyGraphGivesTheWholeFrame) {
  vlm::Graph graph;
  EXPECT_EQ(exportDocument(graph), expectedFrame("width=\"0\" height=\"0\"", "translate(0,0) scale(1,-1)",
                                                 "x=\"0\" y=\"0\" width=\"0\" height=\"0\""));
}

struct FrameCase {
  const char* name;
  vlm::BoundingBox box;
  const char* svg_size;
  const char* transform;
  const char* rect;
};

// GoogleTest finds this by argument type and shows the case's name instead of its raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; }

class BoxFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(BoxFrame, GivesTheWholeFrame) {
  const FrameCase& c = GetParam();
  EXPECT_EQ(frameOf(c.box), expectedFrame(c.svg_size, c.transform, c.rect));
}

// The transform moves the box to the origin and turns y downwards. For the box (10, 20) to (110,
// 70), translate(-10,70) scale(1,-1) sends the upper left (10, 70) to (0, 0) and the lower left
// (10, 20) to (0, 50), the bottom of a canvas 50 high.
const FrameCase boxes[] = {
    // The background starts at the lower corner, so it covers the canvas exactly.
    {"AwayFromTheOriginIsShiftedAndCoveredByTheBackground", box(10, 20, 110, 70), "width=\"100\" height=\"50\"",
     "translate(-10,70) scale(1,-1)", "x=\"10\" y=\"20\" width=\"100\" height=\"50\""},
    {"AtTheOrigin", box(0, 0, 200, 100), "width=\"200\" height=\"100\"", "translate(0,100) scale(1,-1)",
     "x=\"0\" y=\"0\" width=\"200\" height=\"100\""},
    {"LargeExtentsUseSixSignificantDigits", box(0, 0, 1234567, 1234567),
     "width=\"1.23457e+06\" height=\"1.23457e+06\"", "translate(0,1.23457e+06) scale(1,-1)",
     "x=\"0\" y=\"0\" width=\"1.23457e+06\" height=\"1.23457e+06\""},
};

INSTANTIATE_TEST_SUITE_P(Boxes, BoxFrame, ::testing::ValuesIn(boxes), caseName);

TEST(DocumentFrame, GetDataBeforeTheEndGivesWhatIsWrittenSoFar) {
  const std::string text = writerText([](ExportSvg& svg) {
    vlm::BoundingBox bb = box(0, 0, 1, 1);
    svg.writeHeader(bb);
    svg.groupEdge();
  });
  // The text stops right after the description: no line break follows until something else is
  // written, and no open element is closed early.
  EXPECT_EQ(text,
            "<?xml version=\"1.0\"?>\n"
            "<svg width=\"1\" height=\"1\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
            "    <g transform=\"translate(0,1) scale(1,-1)\">\n"
            "        <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"white\"/>\n"
            "        <g id=\"edges\">\n"
            "            <desc>this is the group of edges</desc>");
}

// Three elements are open: the node group, the transform group and svg. writeEnd has to close them
// innermost first although endGroupNode was not called.
TEST(DocumentFrame, WriteEndClosesEverythingStillOpen) {
  const std::string text = writerText([](ExportSvg& svg) {
    vlm::BoundingBox bb = box(0, 0, 1, 1);
    svg.writeHeader(bb);
    svg.groupNode();
    svg.writeEnd();
  });
  // The three closing lines take 13, 9 and 7 bytes, 29 in all; change the number along with the
  // text.
  EXPECT_EQ(text.substr(text.size() - 29), "        </g>\n    </g>\n</svg>\n");
}

TEST(DocumentFrame, NonAsciiLabelReachesTheStreamAsUtf8) {
  vlm::Graph graph;
  vlm::node n = graph.addNode();
  // The label mixes sequences of two, three and four bytes. The last needs two UTF-16 units in a
  // QString, so a conversion that handles units one by one would break it.
  graph.getProperty<vlm::StringProperty>("viewLabel")->setNodeValue(n, "\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8C\xB3");
  const std::string text = exportDocument(graph);
  EXPECT_NE(text.find(">\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8C\xB3</text>"), std::string::npos) << text;
}

}  // namespace
