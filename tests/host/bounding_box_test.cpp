// The box of a drawing: every figure with its border, every label and every
// edge as the SVG export draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <vlm/DrawingTools.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>

namespace {

struct Box {
  float x0, y0, x1, y1;
};

void expectBox(const vlm::BoundingBox& bb, Box want) {
  EXPECT_FLOAT_EQ(bb[0].getX(), want.x0);
  EXPECT_FLOAT_EQ(bb[0].getY(), want.y0);
  EXPECT_FLOAT_EQ(bb[1].getX(), want.x1);
  EXPECT_FLOAT_EQ(bb[1].getY(), want.y1);
}

int glyph(const char* name) { return vlm::GlyphManager::getInst().glyphId(name); }

class BoundingBoxTest : public ::testing::Test {
protected:
  vlm::BoundingBox box(const vlm::BooleanProperty* selection = nullptr) {
    return vlm::computeBoundingBox(&g, layout, size, rotation, selection);
  }
  vlm::node nodeAt(float x, float y, float w, float h, double degrees = 0) {
    vlm::node n = g.addNode();
    layout->setNodeValue(n, vlm::Coord(x, y));
    size->setNodeValue(n, vlm::Size(w, h));
    rotation->setNodeValue(n, degrees);
    return n;
  }

  vlm::Graph g;
  vlm::LayoutProperty* layout = g.getProperty<vlm::LayoutProperty>("viewLayout");
  vlm::SizeProperty* size = g.getProperty<vlm::SizeProperty>("viewSize");
  vlm::DoubleProperty* rotation = g.getProperty<vlm::DoubleProperty>("viewRotation");
  vlm::IntegerProperty* shape = g.getProperty<vlm::IntegerProperty>("viewShape");
  vlm::DoubleProperty* border = g.getProperty<vlm::DoubleProperty>("viewBorderWidth");
  vlm::StringProperty* label = g.getProperty<vlm::StringProperty>("viewLabel");
};

TEST_F(BoundingBoxTest, NoNodesGivesTheZeroBox) { expectBox(box(), {0, 0, 0, 0}); }

TEST_F(BoundingBoxTest, NodeBoxesAroundTheirCentres) {
  nodeAt(1, 1, 2, 4);
  nodeAt(10, -5, 1, 1);
  expectBox(box(), {0, -5.5f, 10.5f, 3});
}

TEST_F(BoundingBoxTest, RotationTurnsTheNodesFigure) {
  nodeAt(0, 0, 4, 2, 90);
  vlm::BoundingBox bb = box();
  EXPECT_NEAR(bb[0].getX(), -1, 1e-6);
  EXPECT_NEAR(bb[1].getY(), 2, 1e-6);
  // At 30 degrees a circle's ellipse reaches sqrt((w cos)^2 + (h sin)^2) and
  // sqrt((w sin)^2 + (h cos)^2) of the half sizes, a square's corners
  // |w cos| + |h sin| and |w sin| + |h cos|.
  vlm::Graph other;
  auto* l = other.getProperty<vlm::LayoutProperty>("l");
  auto* s = other.getProperty<vlm::SizeProperty>("s");
  auto* r = other.getProperty<vlm::DoubleProperty>("r");
  vlm::node n = other.addNode();
  s->setNodeValue(n, vlm::Size(4, 2));
  r->setNodeValue(n, -30);
  vlm::BoundingBox turned = vlm::computeBoundingBox(&other, l, s, r);
  EXPECT_NEAR(turned[1].getX(), std::hypot(2 * 0.8660254, 1 * 0.5), 1e-5);
  EXPECT_NEAR(turned[1].getY(), std::hypot(2 * 0.5, 1 * 0.8660254), 1e-5);
  other.getProperty<vlm::IntegerProperty>("viewShape")->setNodeValue(n, glyph("2D - Square"));
  turned = vlm::computeBoundingBox(&other, l, s, r);
  EXPECT_NEAR(turned[1].getX(), 2 * 0.8660254 + 1 * 0.5, 1e-5);
  EXPECT_NEAR(turned[1].getY(), 2 * 0.5 + 1 * 0.8660254, 1e-5);
}

// An edge's stroke is half a unit wide: a quarter around its ends, and its
// joins at the bends may stick out four times as far as that.
TEST_F(BoundingBoxTest, EdgesWithTheirStroke) {
  vlm::node a = nodeAt(0, 0, 2, 2), b = nodeAt(4, 0, 2, 2);
  vlm::edge e = g.addEdge(a, b);
  layout->setEdgeValue(e, {vlm::Coord(2, 30), vlm::Coord(-7, -2)});
  expectBox(box(), {-8, -3, 5, 31});
  vlm::Graph points;
  auto* at = points.getProperty<vlm::LayoutProperty>("viewLayout");
  const vlm::node c = points.addNode(), d = points.addNode();
  at->setNodeValue(d, vlm::Coord(10, 0));
  points.addEdge(c, d);
  expectBox(vlm::computeBoundingBox(&points, at, nullptr, nullptr), {-0.25f, -0.25f, 10.25f, 0.25f});
}

TEST_F(BoundingBoxTest, OnlySelectedElementsCount) {
  nodeAt(0, 0, 2, 2);
  label->setNodeValue(nodeAt(0, 0, 2, 2), "a label that runs far to the right");
  vlm::node far = nodeAt(100, 100, 2, 2);
  vlm::BooleanProperty selection(&g, "selection");
  selection.setNodeValue(far, true);
  expectBox(box(&selection), {99, 99, 101, 101});
}

// Each glyph's figures as the export draws them, for a node at the origin 4
// wide and 2 high: half sizes 2 and 1.
struct OutlineCase {
  const char* name;
  const char* glyph;
  double degrees, border;
  Box expected;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class GlyphOutline : public BoundingBoxTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(GlyphOutline, HoldsTheFiguresWithTheirBorder) {
  const OutlineCase& c = GetParam();
  const vlm::node n = nodeAt(0, 0, 4, 2, c.degrees);
  shape->setNodeValue(n, glyph(c.glyph));
  border->setNodeValue(n, c.border);
  const vlm::BoundingBox bb = box();
  EXPECT_NEAR(bb[0].getX(), c.expected.x0, 1e-5);
  EXPECT_NEAR(bb[0].getY(), c.expected.y0, 1e-5);
  EXPECT_NEAR(bb[1].getX(), c.expected.x1, 1e-5);
  EXPECT_NEAR(bb[1].getY(), c.expected.y1, 1e-5);
}

// The triangle's apex is a right angle: its miter reaches sqrt(2) half
// borders above it. Its base corners are 45 degrees: 1/sin(22.5) = 2.613
// half borders out along the bisector, which points 22.5 degrees below
// the x axis.
const double apex = 0.25 * std::sqrt(2.0);
const double base_miter = 0.25 / std::sin(M_PI / 8);
const double base_x = 2 + base_miter * std::cos(M_PI / 8), base_y = -1 - base_miter * std::sin(M_PI / 8);

INSTANTIATE_TEST_SUITE_P(
    Glyphs, GlyphOutline,
    ::testing::Values(
        OutlineCase{"EllipseAndHalfItsBorder", "2D - Circle", 0, 0.5, {-2.25f, -1.25f, 2.25f, 1.25f}},
        OutlineCase{"RingIsItsOuterEllipse", "2D - Ring", 0, 0.5, {-2.25f, -1.25f, 2.25f, 1.25f}},
        OutlineCase{"SquareCornersMitred", "2D - Square", 0, 0.5, {-2.25f, -1.25f, 2.25f, 1.25f}},
        OutlineCase{"SquareTurnedAQuarter", "2D - Square", 90, 0.5, {-1.25f, -2.25f, 1.25f, 2.25f}},
        OutlineCase{"TriangleMitres", "2D - Triangle", 0, 0.5,
                    {float(-base_x), float(base_y), float(base_x), float(1 + apex)}},
        OutlineCase{"TriangleUpsideDown", "2D - Triangle", 180, 0.5,
                    {float(-base_x), float(-1 - apex), float(base_x), float(-base_y)}},
        OutlineCase{"DiamondWithoutBorder", "2D - Diamond", 0, 0, {-2, -1, 2, 1}},
        // The crossbar's corners (2, -0.25) and (2, 0.25), turned; the
        // upright bar, half a unit wide, stays within.
        OutlineCase{"CrossTurnedHalfAQuarter", "2D - Cross", 45, 0,
                    {float(-2.25 * std::sqrt(0.5)), float(-2.25 * std::sqrt(0.5)), float(2.25 * std::sqrt(0.5)),
                     float(2.25 * std::sqrt(0.5))}},
        // Only the ball turns; crown and trunk stay upright and have no border.
        OutlineCase{"TreeTurnedAQuarter", "3D - ChristmasTree", 90, 0.2, {-1.6f, -1, 1.6f, 0.8f}},
        // Glyphs the export does not know are circles as wide as the node.
        OutlineCase{"StarIsACircleOfTheWidth", "2D - Star", 0, 1, {-2.5f, -2.5f, 2.5f, 2.5f}},
        OutlineCase{"TorusIsACircleOfTheWidth", "3D - Torus", 30, 0, {-2, -2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// A renderer draws the border of an invalid width 1 wide, as without one.
TEST_F(BoundingBoxTest, InvalidBorderWidthsCountAsOne) {
  const vlm::node a = nodeAt(0, 0, 2, 2);
  border->setNodeValue(a, -3);
  expectBox(box(), {-1.5f, -1.5f, 1.5f, 1.5f});
  border->setNodeValue(a, std::numeric_limits<double>::quiet_NaN());
  expectBox(box(), {-1.5f, -1.5f, 1.5f, 1.5f});
}

// The label starts a quarter of the node's width left of its centre, its
// baseline half of the node's height below the node, in a font 1.5 high.
TEST_F(BoundingBoxTest, LabelsBelowTheirNode) {
  const vlm::node n = nodeAt(20, 10, 72, 24);
  label->setNodeValue(n, "x");
  vlm::TextReach reach;
  ASSERT_TRUE(vlm::labelTextReach("x", reach));
  // The node spans y -2 to 22; the baseline lies at y -8.
  expectBox(box(), {-16, float(-8 - 1.5 * reach.below), 56, 22});
  label->setNodeValue(n, std::string(60, 'W'));
  ASSERT_TRUE(vlm::labelTextReach(std::string(60, 'W'), reach));
  EXPECT_FLOAT_EQ(box()[1].getX(), float(2 + 1.5 * reach.right));
  EXPECT_GT(reach.right, 60 * 0.98) << "a W is nearly an em wide in the common fonts";
}

TEST_F(BoundingBoxTest, LabelsEndAtTheirFirstNul) {
  const vlm::node n = nodeAt(0, 0, 2, 2);
  label->setNodeValue(n, std::string("\0 and what follows it", 21));
  expectBox(box(), {-1, -1, 1, 1});
  label->setNodeValue(n, std::string("ab\0cdefghijklmnop", 17));
  vlm::TextReach reach;
  ASSERT_TRUE(vlm::labelTextReach("ab", reach));
  EXPECT_FLOAT_EQ(box()[1].getX(), float(-0.5 + 1.5 * reach.right));
}

// The host draws with the properties it was told to draw views with, as the
// command line does for a property chosen with --param.
TEST_F(BoundingBoxTest, ViewsDrawnWithOtherPropertiesFollowThem) {
  const vlm::node n = nodeAt(0, 0, 2, 2);
  auto* names = g.getProperty<vlm::StringProperty>("name");
  names->setNodeValue(n, "a long name to the right");
  auto* glyphs = g.getProperty<vlm::IntegerProperty>("glyph");
  glyphs->setNodeValue(n, glyph("2D - Star"));
  size->setNodeValue(n, vlm::Size(4, 2));
  auto* widths = g.getProperty<vlm::DoubleProperty>("pen");
  widths->setNodeValue(n, 2);
  const vlm::BoundingBox plain = box();
  g.setViewProperty(vlm::View::Label, "name");
  g.setViewProperty(vlm::View::Shape, "glyph");
  g.setViewProperty(vlm::View::BorderWidth, "pen");
  EXPECT_EQ(g.viewPropertyName(vlm::View::Label), "name");
  EXPECT_EQ(g.viewPropertyName(vlm::View::Color), "viewColor");
  const vlm::BoundingBox chosen = box();
  EXPECT_FLOAT_EQ(plain[1].getY(), 1);
  EXPECT_FLOAT_EQ(chosen[1].getY(), 3) << "a circle 4 wide with a border 2 wide";
  vlm::TextReach reach;
  ASSERT_TRUE(vlm::labelTextReach("a long name to the right", reach));
  EXPECT_FLOAT_EQ(chosen[1].getX(), float(-1 + 1.5 * reach.right));
  // A subgraph draws as its graph does; a name of no property of the class draws nothing.
  vlm::Graph* sub = g.addSubGraph();
  sub->addNode(n);
  EXPECT_FLOAT_EQ(vlm::computeBoundingBox(sub, layout, size, rotation)[1].getX(), chosen[1].getX());
  g.setViewProperty(vlm::View::Label, "pen");
  EXPECT_FLOAT_EQ(box()[1].getX(), 3);
}

// What a label's characters reach, character by character: the widest of
// the common fonts, marks without advance, what is no character as U+FFFD.
TEST(LabelTextReach, SumsTheWidestAdvances) {
  vlm::TextReach a, aa, empty, e_acute, e_combined, broken, replacement, cjk;
  ASSERT_TRUE(vlm::labelTextReach("a", a));
  ASSERT_TRUE(vlm::labelTextReach("aa", aa));
  EXPECT_FALSE(vlm::labelTextReach("", empty));
  const double advance = aa.right - a.right;
  // DejaVu Sans, the widest here, advances 0.613 em for an a.
  EXPECT_GE(advance, 0.6128);
  EXPECT_LT(advance, 0.65);
  EXPECT_GE(a.above, 0.928) << "DejaVu's ascender";
  EXPECT_GE(a.below, 0.236) << "DejaVu's descender";
  ASSERT_TRUE(vlm::labelTextReach("\xC3\xA9", e_acute));
  ASSERT_TRUE(vlm::labelTextReach("e\xCC\x81", e_combined));
  EXPECT_NEAR(e_combined.right, e_acute.right, 0.05) << "an e with a combining acute is about as wide as an é";
  ASSERT_TRUE(vlm::labelTextReach("\xFF", broken));
  ASSERT_TRUE(vlm::labelTextReach("\xEF\xBF\xBD", replacement));
  EXPECT_DOUBLE_EQ(broken.right, replacement.right);
  ASSERT_TRUE(vlm::labelTextReach("\xE4\xB8\xAD", cjk));
  EXPECT_GE(cjk.right, 1.0) << "an ideograph is an em wide";
  EXPECT_DOUBLE_EQ(cjk.left, a.left) << "no mark starts it";
  // A mark that starts a label reaches left of where it starts.
  vlm::TextReach mark;
  ASSERT_TRUE(vlm::labelTextReach("\xCC\x81", mark));
  EXPECT_GT(mark.left, a.left);
}

}  // namespace
