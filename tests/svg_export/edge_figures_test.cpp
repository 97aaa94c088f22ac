/*
 * Checks which SVG element an edge becomes and the exact text of its attributes. Tables of cases
 * feed one parameterised test: each changes a few arguments of a reference edge and compares the
 * whole element. The last test goes further and has rsvg-convert draw a curve with two bends, then
 * looks at single pixels to show that it reaches the target. That test is skipped when the program
 * is not installed; the text comparisons run regardless.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FigureText.h"
#include "ExternalTool.h"
#include "SvgRender.h"
#include "SvgTestSupport.h"

using testing_support::EdgeArgs;
using testing_support::edgeFigureText;

namespace {

// Opacity is the alpha divided by 255 to six significant digits: 128 / 255 gives 0.501961. A line
// has its attributes in another order than the polyline and path, so it does not share
// closing_ref.
const std::string line_ref =
    R"~(<line x1="0" y1="0" x2="30" y2="0" stroke-width="0.5" stroke-opacity="0.501961" stroke="rgb(255,128,0)" )~"
    R"~(id="7"/>)~";
// What follows the points of a polyline or the data of a path.
const std::string closing_ref =
    R"~(fill="none" stroke-width="0.5" stroke="rgb(255,128,0)" id="7" stroke-opacity="0.501961"/>)~";
// Has to stay below closing_ref: strings at this level are built from top to bottom, and an
// earlier place would append one not yet constructed.
const std::string polyline_ref = R"~(<polyline points="0,0 10,20 30,0" )~" + closing_ref;

const std::vector<vlm::Coord> one_bend{{10, 20}};
const std::vector<vlm::Coord> two_bends{{10, 20}, {20, 20}};
const std::vector<vlm::Coord> three_bends{{10, 20}, {20, 20}, {25, 10}};
const std::vector<vlm::Coord> four_bends{{10, 20}, {20, 20}, {25, 10}, {28, 5}};

// Changes only the type and the bends; the id, ends, colour and width stay at the defaults of
// EdgeArgs, which the reference texts spell out.
EdgeArgs edge(const char* type, const std::vector<vlm::Coord>& bends = {}) {
  EdgeArgs a;
  a.type = QString::fromUtf8(type);
  a.bends = bends;
  return a;
}

// The name serves as test name and as failure text; expected is the complete element.
struct EdgeCase {
  const char* name;
  EdgeArgs edge;
  std::string expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// Shared by the three tables below. Each instantiation has its own prefix, so a case name need
// only be unique within its table.
class EdgeFigure : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeFigure, WritesTheWholeElement) { EXPECT_EQ(edgeFigureText(GetParam().edge), GetParam().expected); }

std::string caseName(const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; }

// The reference edge 7 from (0, 0) to (30, 0), rgb(255,128,0) at alpha 128.
const EdgeCase shapes[] = {
    {"NoBendsPolyline", edge("Polyline"), line_ref},
    {"NoBendsCatmullRomSpline", edge("Catmull-Rom Spline"), line_ref},
    {"NoBendsBezierCurve", edge("Bezier Curve"), line_ref},
    {"NoBendsCubicBSpline", edge("Cubic B-Spline"), line_ref},
    {"NoBendsEmptyName", edge(""), line_ref},
    {"NoBendsUnknownName", edge("Spline"), line_ref},
    {"OneBendPolyline", edge("Polyline", one_bend), polyline_ref},
    {"OneBendCatmullRomSpline", edge("Catmull-Rom Spline", one_bend), polyline_ref},
    {"OneBendBezierCurve", edge("Bezier Curve", one_bend), R"~(<path d="M 0,0 Q  10,20 30,0" )~" + closing_ref},
    {"OneBendCubicBSpline", edge("Cubic B-Spline", one_bend), R"~(<path d="M 0,0 Q  10,20 30,0" )~" + closing_ref},
    {"ThreeBendsPolyline", edge("Polyline", three_bends),
     R"~(<polyline points="0,0 10,20 20,20 25,10 30,0" )~" + closing_ref},
    {"ThreeBendsBezierCurveAreTwoSegments", edge("Bezier Curve", three_bends),
     R"~(<path d="M 0,0 Q  10,20 20,20 25,10 30,0" )~" + closing_ref},
    {"ThreeBendsCubicBSplineAreTwoSegments", edge("Cubic B-Spline", three_bends),
     R"~(<path d="M 0,0 Q  10,20 20,20 25,10 30,0" )~" + closing_ref},
};
// Without bends every type gives a line. With bends, Catmull-Rom is drawn as a polyline, while
// Bezier and B-spline become quadratic paths that use two points per segment, a control point and
// an end. Three bends and the target make four points, so two segments: (10,20) to (20,20), then
// (25,10) to (30,0).
INSTANTIATE_TEST_SUITE_P(Shapes, EdgeFigure, ::testing::ValuesIn(shapes), caseName);

// A name that is none of the four, compared whole and with case, draws the
// polyline figure; a path with an even number of bends ends at the target
// with one more segment.
const EdgeCase mended[] = {
    {"UnknownNameIsAPolyline", edge("Spline", one_bend), polyline_ref},
    {"UnknownNameWithThreeBendsIsAPolyline", edge("Spline", three_bends),
     R"~(<polyline points="0,0 10,20 20,20 25,10 30,0" )~" + closing_ref},
    {"EmptyNameIsAPolyline", edge("", one_bend), polyline_ref},
    {"LowerCaseBezierCurveIsAPolyline", edge("bezier curve", one_bend), polyline_ref},
    {"LowerCaseCubicBSplineIsAPolyline", edge("cubic b-spline", one_bend), polyline_ref},
    {"LowerCasePolylineIsAPolyline", edge("polyline", one_bend), polyline_ref},
    {"LeadingBlankIsNotTrimmed", edge(" Bezier Curve", one_bend), polyline_ref},
    {"TrailingBlankIsNotTrimmed", edge("Cubic B-Spline ", one_bend), polyline_ref},
    {"TwoBendsBezierCurveEndAtTheTarget", edge("Bezier Curve", two_bends),
     R"~(<path d="M 0,0 Q  10,20 20,20 30,0 30,0" )~" + closing_ref},
    {"TwoBendsCubicBSplineEndAtTheTarget", edge("Cubic B-Spline", two_bends),
     R"~(<path d="M 0,0 Q  10,20 20,20 30,0 30,0" )~" + closing_ref},
    {"FourBendsBezierCurveEndAtTheTarget", edge("Bezier Curve", four_bends),
     R"~(<path d="M 0,0 Q  10,20 20,20 25,10 28,5 30,0 30,0" )~" + closing_ref},
};
// Two bends and the target are three points, one short of two full segments, so the target is
// written twice: the second segment has (30,0) as both control point and end. Four bends give five
// points and, with the repeat, three segments.
INSTANTIATE_TEST_SUITE_P(Mended, EdgeFigure, ::testing::ValuesIn(mended), caseName);

EdgeArgs coloured(vlm::Color color) {
  EdgeArgs a;
  a.color = color;
  return a;
}

// Lets a case choose the ends, z included, while the colour, width and id keep their defaults.
EdgeArgs between(vlm::Coord source, vlm::Coord target, const std::vector<vlm::Coord>& bends = {}) {
  EdgeArgs a;
  a.node_source = source;
  a.node_target = target;
  a.bends = bends;
  return a;
}

// The id is the largest 32-bit unsigned value, which would come out as -1 if it passed through a
// signed int. A width of 0 must still be written, not left out.
EdgeArgs largestIdAndZeroWidth() {
  EdgeArgs a;
  a.id = 4294967295u;
  a.width = 0;
  return a;
}

const EdgeCase values[] = {
    {"BlackWithFullAlpha", coloured(vlm::Color(0, 0, 0, 255)),
     R"~(<line x1="0" y1="0" x2="30" y2="0" stroke-width="0.5" stroke-opacity="1" stroke="rgb(0,0,0)" id="7"/>)~"},
    {"ZeroAlphaIsStillWritten", coloured(vlm::Color(10, 200, 30, 0)),
     R"~(<line x1="0" y1="0" x2="30" y2="0" stroke-width="0.5" stroke-opacity="0" stroke="rgb(10,200,30)" id="7"/>)~"},
    {"SinglePrecisionCoordinates", between({0.1f, 1234567.f}, {30, 0}),
     R"~(<line x1="0.1" y1="1.23457e+06" x2="30" y2="0" stroke-width="0.5" stroke-opacity="0.501961" )~"
     R"~(stroke="rgb(255,128,0)" id="7"/>)~"},
    {"SinglePrecisionBends", between({0, 0}, {30, 0}, {{0.1f, 1234567.f}}),
     R"~(<polyline points="0,0 0.1,1.23457e+06 30,0" )~" + closing_ref},
    {"ZHasNoEffectOnALine", between({0, 0, 5}, {30, 0, -7}), line_ref},
    {"ZHasNoEffectOnBends", between({0, 0, 5}, {30, 0, -7}, {{10, 20, 3}}), polyline_ref},
    {"LoopWithNegativeCoordinates", between({5, -2.5f}, {5, -2.5f}),
     R"~(<line x1="5" y1="-2.5" x2="5" y2="-2.5" stroke-width="0.5" stroke-opacity="0.501961" )~"
     R"~(stroke="rgb(255,128,0)" id="7"/>)~"},
    {"LargestIdAndZeroWidth", largestIdAndZeroWidth(),
     R"~(<line x1="0" y1="0" x2="30" y2="0" stroke-width="0" stroke-opacity="0.501961" stroke="rgb(255,128,0)" )~"
     R"~(id="4294967295"/>)~"},
};
// Coordinates are written with six significant digits, so 0.1f appears as 0.1 and 1234567 as
// 1.23457e+06. The cases with z expect the very same text as the flat ones, and an edge whose ends
// coincide is still written, as a line of no length.
INSTANTIATE_TEST_SUITE_P(ValueTexts, EdgeFigure, ::testing::ValuesIn(values), caseName);

// A document holding only a black edge from (0, 0) over two bends to (30, 0),
// on a canvas of the graph box (-5, -5) to (35, 25).
std::string twoBendDocument() {
  return testing_support::writerText([](ExportSvg& svg) {
    // Leaves a margin of 5 around the points of the edge, so its stroke is not cut off at the
    // canvas border.
    vlm::BoundingBox bb(vlm::Vec3f(-5, -5, 0), vlm::Vec3f(35, 25, 0));
    svg.writeHeader(bb);
    svg.groupEdge();
    // Opaque black at width 2 covers several pixels at the zoom used, which keeps the samples on
    // the curve clear of the blurred rim.
    svg.representExportEdge(7, QStringLiteral("Bezier Curve"), two_bends, vlm::Coord(0, 0), vlm::Coord(30, 0),
                            vlm::Color(0, 0, 0, 255), 2);
    svg.endGroupEdge();
    svg.groupNode();
    svg.endGroupNode();
    svg.writeEnd();
  });
}

// Used both for rendering and for finding pixels, so the two cannot drift apart. The canvas of 40
// by 30 becomes 160 by 120 pixels.
constexpr int zoom = 4;

// The pixel under a graph point of that canvas.
bool paintedAt(const testing_support::PngImage& r, double x, double y) {
  // Repeats the header's transform: shift by the left edge -5, count y down from the top edge 25,
  // then scale. Point (10, 15) falls on pixel (60, 40). The numbers must follow the box in
  // twoBendDocument.
  const testing_support::Rgba& p = r.at(int((x + 5) * zoom), int((25 - y) * zoom));
  // All three channels must be dark, which tells the black stroke from the white background.
  return p.r < 128 && p.g < 128 && p.b < 128;
}

TEST(EdgeFigures, RendererDrawsTwoBendPathUpToTheTarget) {
  const std::string rsvg = testing_support::findProgram("rsvg-convert");
  if (rsvg.empty())
    GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin), so no path is rendered";
  const std::string document = twoBendDocument();
  const std::string data = R"~(d="M 0,0 Q  10,20 20,20 30,0 30,0")~";
  // Also secures the later replace, which needs the data to be present.
  ASSERT_NE(document.find(data), std::string::npos) << document;

  const testing_support::PngImage drawn =
      testing_support::renderWithRsvg(rsvg, "edge_figures", "two_bend_path", document, zoom);
  ASSERT_TRUE(drawn.error.empty()) << drawn.error;
  // at() does not check its range, so a picture of another size must end the test before any pixel
  // is read.
  ASSERT_EQ(drawn.width, 40 * zoom);
  ASSERT_EQ(drawn.height, 30 * zoom);
  // Halfway along the first curve, a quarter of each end plus half of the control point (10,20)
  // gives x = 5 + 5 = 10 and y = 10 + 5 = 15.
  EXPECT_TRUE(paintedAt(drawn, 10, 15)) << "the first segment's middle";
  // With its control point on the target, the last segment is the straight line from (20,20) to
  // (30,0), which passes through (29.5, 1).
  EXPECT_TRUE(paintedAt(drawn, 29.5, 1)) << "near the target, on the last segment";
  // A blank spot about 9 units from the last segment shows that the canvas is not simply dark all
  // over.
  EXPECT_FALSE(paintedAt(drawn, 30, 20)) << "away from the edge";

  // Without the repeated target the curve stops at the second bend: the
  // same pixel stays blank, so the check above tells the two apart.
  std::string stopped = document;
  // Takes away just the repeated point; the rest of the document stays the same, so any difference
  // between the pictures comes from it.
  stopped.replace(stopped.find(data), data.size(), R"~(d="M 0,0 Q  10,20 20,20 30,0")~");
  const testing_support::PngImage short_drawn =
      testing_support::renderWithRsvg(rsvg, "edge_figures", "two_bend_path_stopped", stopped, zoom);
  ASSERT_TRUE(short_drawn.error.empty()) << short_drawn.error;
  // The first segment must still be there. Otherwise the blank pixel below could just mean that
  // the renderer had dropped the whole path.
  EXPECT_TRUE(paintedAt(short_drawn, 10, 15));
  EXPECT_FALSE(paintedAt(short_drawn, 29.5, 1));
}

}  // namespace
