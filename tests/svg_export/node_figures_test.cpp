/*
 * Compares the SVG text written for a single node, character by character, with text spelled out
 * here. A case pairs a NodeArgs with its expected figure; the helpers change a few fields and keep
 * the defaults of the rest, so the reference strings hold only while those defaults give centre
 * (20, 10), size 72 by 24 and id 7. Four tables feed one parameterised test through
 * nodeFigureText: known names, small nodes, float against double rounding, and unusual names or
 * attributes. The last test drives an ExportSvg directly from header to end, because it needs many
 * nodes in one writer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include <QString>

#include <vlm/BoundingBox.h>

#include "ExportSvg.h"
#include "FigureText.h"

using testing_support::NodeArgs;
using testing_support::nodeFigureText;

namespace {

// The run every node figure carries for the default colours, border and
// rotation, about the given centre.
std::string style(const std::string& centre) {
  // Adjacent literals are joined before the first plus, so the sum starts from one literal and a
  // std::string. The opacities are alpha over 255 at six digits: 128 / 255 prints as 0.501961 and
  // 51 / 255 as 0.2.
  return R"~(fill="rgb(255,128,0)" fill-opacity="0.501961" stroke="rgb(0,0,255)" stroke-opacity="0.2" )~"
         R"~(stroke-width="1" transform="rotate(30,)~" + centre + ")\"";
}

// These strings are built at start-up in the order of their declaration and the tables below copy
// them, so they must stay above the tables.
const std::string ref = style("20,10");
const std::string ellipse_ref = R"~(<ellipse cx="20" cy="10" rx="36" ry="12" )~" + ref + R"~( id="7"/>)~";
// Half of 72 by 24 is 36 by 12, so the box runs from 20 - 36 = -16 to 56 and from 10 - 12 = -2 to
// 22. The corners start at low x and high y and go on through high x.
const std::string box_polygon_ref = R"~(<polygon points="-16,22 56,22 56,-2 -16,-2" )~" + ref + R"~( id="7"/>)~";
const std::string rect_ref = R"~(<rect x="-16" y="-2" width="72" height="24" )~" + ref + R"~( id="7"/>)~";
// A circle has one radius, and here it is 72 / 2 = 36, where the ellipse keeps 36 and 12 apart.
const std::string circle_ref = R"~(<circle cx="20" cy="10" r="36" )~" + ref + R"~( id="7"/>)~";

// The other fields keep their defaults. The default label has to be empty, since a label would add
// a group and a text element to the figure.
NodeArgs glyph(const char* type) {
  NodeArgs a;
  a.type = QString::fromUtf8(type);
  return a;
}

// A case that moves the node must build its style from the new centre instead of using ref,
// because the rotation turns about the node's own centre.
NodeArgs glyphAt(const char* type, vlm::Coord coord, vlm::Size size) {
  NodeArgs a = glyph(type);
  a.coord = coord;
  a.size = size;
  return a;
}

// The name becomes the last part of the googletest name, so it must be unique within its table and
// hold only letters, digits and underscores.
struct FigureCase {
  const char* name;
  NodeArgs node;
  std::string expected;
};

// googletest finds this overload through the namespace of its argument, so it has to stay beside
// FigureCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class NodeFigure : public ::testing::TestWithParam<FigureCase> {};

// Comparing the whole text also fixes the order of the attributes, the indentation, the line
// breaks between figures and the absence of a final one.
TEST_P(NodeFigure, WritesTheWholeFigure) { EXPECT_EQ(nodeFigureText(GetParam().node), GetParam().expected); }

std::string caseName(const ::testing::TestParamInfo<FigureCase>& info) { return info.param.name; }

// The nineteen known names on the reference node at (20, 10), 72 by 24.
const FigureCase known_names[] = {
    {"Circle", glyph("2D - Circle"), ellipse_ref},
    {"Cone", glyph("3D - Cone"), ellipse_ref},
    {"Cylinder", glyph("3D - Cylinder"), ellipse_ref},
    {"HalfCylinder", glyph("3D - Half Cylinder"), ellipse_ref},
    {"Sphere", glyph("3D - Sphere"), ellipse_ref},
    {"Billboard", glyph("2D - Billboard"), box_polygon_ref},
    {"Window", glyph("2D - Window"), box_polygon_ref},
    {"CubeOutLined", glyph("3D - Cube OutLined"), box_polygon_ref},
    {"CubeOutLinedTransparent", glyph("3D - Cube OutLined Transparent"), box_polygon_ref},
    {"Triangle", glyph("2D - Triangle"), R"~(<polygon points="20,22 56,-2 -16,-2" )~" + ref + R"~( id="7"/>)~"},
    {"Hexagone", glyph("2D - Hexagone"),
     R"~(<polygon points="20,22 56,16 56,4 20,-2 -16,4 -16,16" )~" + ref + R"~( id="7"/>)~"},
    {"Pentagone", glyph("2D - Pentagone"),
     R"~(<polygon points="20,22 56,13.6 38,-2 2,-2 -16,13.6" )~" + ref + R"~( id="7"/>)~"},
    {"Diamond", glyph("2D - Diamond"), R"~(<polygon points="20,22 56,10 20,-2 -16,10" )~" + ref + R"~( id="7"/>)~"},
    {"Square", glyph("2D - Square"), rect_ref},
    {"RoundedBox", glyph("2D - Rounded Box"),
     R"~(<rect x="-16" y="-2" width="72" height="24" rx="3.6" ry="1.2" )~" + ref + R"~( id="7"/>)~"},
    {"CubeIsPolygonThenRect", glyph("3D - Cube"), box_polygon_ref + "\n" + rect_ref},
    {"ChristmasTree", glyph("3D - ChristmasTree"),
     "<g id=\"7\">\n"
     R"~(    <ellipse cx="20" cy="20.8" rx="3.6" ry="1.2" )~" + ref + "/>\n"
     R"~(    <polygon points="20,19.6 48.8,4 -8.8,4" fill="#1A7900"/>)~" "\n"
     R"~(    <polygon points="11,4 29,4 29,-2 11,-2" fill="#7D7900"/>)~" "\n"
     "</g>"},
    {"Ring", glyph("2D - Ring"),
     "<g id=\"7\">\n"
     R"~(    <ellipse cx="20" cy="10" rx="36" ry="12" )~" + ref + "/>\n"
     R"~(    <ellipse cx="20" cy="10" rx="12" ry="4" fill="white" stroke="rgb(0,0,255)" stroke-opacity="0.2" )~"
     R"~(stroke-width="1" transform="rotate(30,20,10)"/>)~" "\n"
     "</g>"},
    {"Cross", glyph("2D - Cross"),
     "<g id=\"7\">\n"
     R"~(    <polygon points="11,22 29,22 29,-2 11,-2" )~" + ref + "/>\n"
     R"~(    <polygon points="-16,13 56,13 56,7 -16,7" )~" + ref + "/>\n"
     "</g>"},
};
// The numbers in the table follow from centre and size. The hexagon's sides turn at 10 + 24 / 4 =
// 16 and 10 - 6 = 4, the rounded box has radii of a twentieth of each side, 3.6 and 1.2, and the
// inner ring is a third of the outer, 12 by 4. The bars of the cross reach an eighth of each side
// from the centre: 20 - 9 = 11 to 29, and 10 - 3 = 7 to 13.
INSTANTIATE_TEST_SUITE_P(KnownNames, NodeFigure, ::testing::ValuesIn(known_names), caseName);

// The small nodes whose coordinates are easy to follow by hand.
const FigureCase small_nodes[] = {
    {"CircleOfSizeTwo", glyphAt("2D - Circle", {0, 0}, {2, 2}),
     R"~(<ellipse cx="0" cy="0" rx="1" ry="1" )~" + style("0,0") + R"~( id="7"/>)~"},
    {"SquareOfSizeTwo", glyphAt("2D - Square", {0, 0}, {2, 2}),
     R"~(<rect x="-1" y="-1" width="2" height="2" )~" + style("0,0") + R"~( id="7"/>)~"},
    {"RoundedBoxOfSizeTwo", glyphAt("2D - Rounded Box", {0, 0}, {2, 2}),
     R"~(<rect x="-1" y="-1" width="2" height="2" rx="0.1" ry="0.1" )~" + style("0,0") + R"~( id="7"/>)~"},
    {"TriangleFourByTwo", glyphAt("2D - Triangle", {10, 20}, {4, 2}),
     R"~(<polygon points="10,21 12,19 8,19" )~" + style("10,20") + R"~( id="7"/>)~"},
    {"DiamondFourByTwo", glyphAt("2D - Diamond", {10, 20}, {4, 2}),
     R"~(<polygon points="10,21 12,20 10,19 8,20" )~" + style("10,20") + R"~( id="7"/>)~"},
    {"ZeroSizeCollapsesOntoTheCentre", glyphAt("2D - Triangle", {20, 10}, {0, 0}),
     R"~(<polygon points="20,10 20,10 20,10" )~" + ref + R"~( id="7"/>)~"},
    {"NegativeSizeIsNotCorrected", glyphAt("2D - Square", {0, 0}, {-2, 4}),
     R"~(<rect x="1" y="-2" width="-2" height="4" )~" + style("0,0") + R"~( id="7"/>)~"},
};
// The negative size goes through the same arithmetic as the others: x is 0 - (-2) / 2 = 1 and the
// width is printed as -2. The zero size still writes three points, each on the centre.
INSTANTIATE_TEST_SUITE_P(SmallNodes, NodeFigure, ::testing::ValuesIn(small_nodes), caseName);

// Sums of two inputs are printed from double, coordinates with a factor from
// single precision: with a half extent of 5e-06 around 1 the two differ.
const vlm::Size tiny{1e-5f, 1e-5f};
// Half of 1e-5f is slightly less than 5e-06. Added to 1 in double it gives just under 1.000005,
// which prints as 1 in the box; rounded to single precision the sum becomes about 1.00000501,
// which prints as 1.00001 in the cross. Reordering or retyping the arithmetic in the writer would
// show up here.
const FigureCase precision[] = {
    {"BoxCornersAreDoubleSums", glyphAt("2D - Billboard", {1, 1}, tiny),
     R"~(<polygon points="0.999995,1 1,1 1,0.999995 0.999995,0.999995" )~" + style("1,1") + R"~( id="7"/>)~"},
    {"HexagonSidesAreSinglePrecision", glyphAt("2D - Hexagone", {1, 1}, tiny),
     R"~(<polygon points="1,1 1,1 1,0.999997 1,0.999995 0.999995,0.999997 0.999995,1" )~" + style("1,1") +
         R"~( id="7"/>)~"},
    {"PentagonFeetAreSinglePrecision", glyphAt("2D - Pentagone", {1, 1}, tiny),
     R"~(<polygon points="1,1 1,1 1,0.999995 0.999997,0.999995 0.999995,1" )~" + style("1,1") + R"~( id="7"/>)~"},
    {"RectCornerIsADoubleDifference", glyphAt("2D - Square", {-1, -1}, tiny),
     R"~(<rect x="-1" y="-1" width="1e-05" height="1e-05" )~" + style("-1,-1") + R"~( id="7"/>)~"},
    {"HexagonBelowZero", glyphAt("2D - Hexagone", {-1, -1}, tiny),
     R"~(<polygon points="-1,-0.999995 -0.999995,-0.999997 -0.999995,-1 -1,-1 -1,-1 -1,-0.999997" )~" +
         style("-1,-1") + R"~( id="7"/>)~"},
    // The composites keep their values in single precision.
    {"TreeValuesAreSinglePrecision", glyphAt("3D - ChristmasTree", {1, 1}, tiny),
     "<g id=\"7\">\n"
     R"~(    <ellipse cx="1" cy="1" rx="5e-07" ry="5e-07" )~" + style("1,1") + "/>\n"
     R"~(    <polygon points="1,1 1,0.999997 0.999996,0.999997" fill="#1A7900"/>)~" "\n"
     R"~(    <polygon points="0.999999,0.999997 1,0.999997 1,0.999995 0.999999,0.999995" fill="#7D7900"/>)~" "\n"
     "</g>"},
    {"CrossValuesAreSinglePrecision", glyphAt("2D - Cross", {1, 1}, tiny),
     "<g id=\"7\">\n"
     R"~(    <polygon points="0.999999,1.00001 1,1.00001 1,0.999995 0.999999,0.999995" )~" + style("1,1") + "/>\n"
     R"~(    <polygon points="0.999995,1 1.00001,1 1.00001,0.999999 0.999995,0.999999" )~" + style("1,1") + "/>\n"
     "</g>"},
};
// The hexagon shows the same effect below 1: a quarter of the size is about 2.5e-06, and 1 minus
// that is about 0.9999974966 in single precision and prints as 0.999997, while the double result
// would print as 0.999998.
INSTANTIATE_TEST_SUITE_P(Precision, NodeFigure, ::testing::ValuesIn(precision), caseName);

// Keeps the default type, which gets the plain circle, so the id is the one attribute that differs
// from circle_ref.
NodeArgs withId(unsigned int id) {
  NodeArgs a;
  a.id = id;
  return a;
}

// Uses the ellipse at the reference place, so the angle inside the transform is the one change in
// the expected text.
NodeArgs withRotation(double rotation) {
  NodeArgs a = glyph("2D - Circle");
  a.rotation = rotation;
  return a;
}

// A fully transparent fill and an opaque border tell the two ellipses of the ring apart: the outer
// one writes fill-opacity 0, while the inner one stays white and has no such attribute.
NodeArgs clearRing() {
  NodeArgs a = glyph("2D - Ring");
  a.color = vlm::Color(0, 0, 0, 0);
  a.borderColor = vlm::Color(0, 0, 0, 255);
  a.borderwidth = 0.25;
  return a;
}

// The glyph tests compare lists without regard to case and as substrings of
// texts joined without separators, the composites and the rect exactly.
const FigureCase glyph_tests[] = {
    {"EmptyNameIsInBothListsButGetsNoCircle", glyph(""), ellipse_ref + "\n" + box_polygon_ref},
    {"OtherCasePassesTheEllipseList", glyph("2d - circle"), ellipse_ref},
    {"OtherCasePassesThePolygonListWithTheBoxPoints", glyph("2d - triangle"), box_polygon_ref},
    {"OtherCaseCubeIsInThePolygonListButNotARect", glyph("3d - cube"), box_polygon_ref},
    {"OtherCaseRingDrawsNothing", glyph("2d - ring"), ""},
    {"OtherCaseCrossDrawsNothing", glyph("2d - cross"), ""},
    {"OtherCaseTreeDrawsNothing", glyph("3d - christmastree"), ""},
    {"OtherCaseSquareDrawsNothing", glyph("2d - square"), ""},
    {"FragmentOfAListedNameGetsItsFigure", glyph("ylinde"), ellipse_ref},
    {"FragmentOfAnUnlistedNameDrawsNothing", glyph("Square"), ""},
    {"AcrossTheEllipseListSeamAlsoGetsTheCircle", glyph("2D - Circle3D - Co"), ellipse_ref + "\n" + circle_ref},
    {"AcrossThePolygonListSeamAlsoGetsTheCircle", glyph("Transparent2D - Tri"), box_polygon_ref + "\n" + circle_ref},
    {"AcrossACompleteListSeamOnlyDrawsNothing", glyph("Circle2D - Bill"), ""},
    {"UnknownNameGetsTheCircleOnly", glyph("3D - Star"), circle_ref},
    {"NameLongerThanTheListsGetsTheCircle", glyph("2D - Circle 2D - Circle 2D - Circle 2D - Circle 2D - Circle "
                                                  "2D - Circle 2D - Circle 2D - Circle 2D - Circle 2D - Circle "
                                                  "2D - Circle 2D - Circle 2D - Circle 2D - Circle 2D - Circle "
                                                  "2D - Circle 2D - Circle 2D - Circle 2D - Circle 2D - Circle "
                                                  "2D - Circle 2D - Circle"),
     circle_ref},
    {"LargestIdIsUnsigned", withId(4294967295u),
     R"~(<circle cx="20" cy="10" r="36" )~" + ref + R"~( id="4294967295"/>)~"},
    {"ZeroRotationStillWritesTheTransform", withRotation(0),
     R"~(<ellipse cx="20" cy="10" rx="36" ry="12" fill="rgb(255,128,0)" fill-opacity="0.501961" )~"
     R"~(stroke="rgb(0,0,255)" stroke-opacity="0.2" stroke-width="1" transform="rotate(0,20,10)" id="7"/>)~"},
    {"NegativeRotationKeepsItsSign", withRotation(-12.5),
     R"~(<ellipse cx="20" cy="10" rx="36" ry="12" fill="rgb(255,128,0)" fill-opacity="0.501961" )~"
     R"~(stroke="rgb(0,0,255)" stroke-opacity="0.2" stroke-width="1" transform="rotate(-12.5,20,10)" id="7"/>)~"},
    {"InnerRingEllipseNeverCarriesFillOpacity", clearRing(),
     "<g id=\"7\">\n"
     R"~(    <ellipse cx="20" cy="10" rx="36" ry="12" fill="rgb(0,0,0)" fill-opacity="0" stroke="rgb(0,0,0)" )~"
     R"~(stroke-opacity="1" stroke-width="0.25" transform="rotate(30,20,10)"/>)~" "\n"
     R"~(    <ellipse cx="20" cy="10" rx="12" ry="4" fill="white" stroke="rgb(0,0,0)" stroke-opacity="1" )~"
     R"~(stroke-width="0.25" transform="rotate(30,20,10)"/>)~" "\n"
     "</g>"},
};
// An empty string is a substring of any text, which is why the empty name passes both list tests.
// "ylinde" passes because it lies inside "Cylinder". "2D - Circle3D - Co" spans two neighbouring
// names of the ellipse list and still gets the circle, whereas "Circle2D - Bill" gets nothing: the
// circle is decided against a text joined in another order, so changing the order of either list
// changes these results.
INSTANTIATE_TEST_SUITE_P(GlyphTests, NodeFigure, ::testing::ValuesIn(glyph_tests), caseName);

// The search resumes one character after the last hit, so overlapping matches would count as well.
// The tags counted below cannot overlap themselves.
size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One writer meets more names than it remembers the figures of: each name
// keeps its figures, the first as the last, remembered or not.
TEST(GlyphNames, EveryNameKeepsItsFiguresAcrossManyNames) {
  // A single writer is used for both rounds, so whatever it remembers about names in the first is
  // still there in the second.
  ExportSvg svg;
  vlm::BoundingBox bb;
  svg.writeHeader(bb);
  svg.groupNode();
  // The type is passed on its own and the remaining arguments are the defaults, so the nodes
  // differ in nothing but their name, even in their id.
  auto write = [&svg](const QString& type) {
    const NodeArgs a = glyph("");
    svg.representExportNode(a.id, type, a.label, a.labelcolor, a.coord, a.size, a.color, a.borderColor,
                            a.borderwidth, a.rotation);
  };
  // The triangle opens a round and the circle closes it, with 1000 distinct unknown names between
  // them. In the second round the triangle therefore returns after more than 1000 other names, and
  // the unknown names return as well.
  for (int round = 0; round < 2; ++round) {
    write(QStringLiteral("2D - Triangle"));
    for (int i = 0; i < 1000; ++i) write(QStringLiteral("3D - Star %1").arg(i));
    write(QStringLiteral("2D - Circle"));
  }
  svg.endGroupNode();
  svg.writeEnd();
  std::ostringstream os;
  svg.getData(os);
  // Two rounds of 1000 unknown names give 2000 circles. A known name mistaken for an unknown one
  // would raise this count and lower one of the next two.
  EXPECT_EQ(occurrences(os.str(), "<circle "), 2000u);
  EXPECT_EQ(occurrences(os.str(), "<ellipse "), 2u);
  // The points are part of the search because a box would also be a polygon; this way the triangle
  // must have kept its own shape.
  EXPECT_EQ(occurrences(os.str(), "<polygon points=\"20,22 56,-2 -16,-2\""), 2u);
}

}  // namespace
