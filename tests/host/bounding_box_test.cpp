#include <gtest/gtest.h>

#include <vlm/DrawingTools.h>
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
};

TEST_F(BoundingBoxTest, NoNodesGivesTheZeroBox) { expectBox(box(), {0, 0, 0, 0}); }

TEST_F(BoundingBoxTest, NodeBoxesAroundTheirCentres) {
  nodeAt(1, 1, 2, 4);
  nodeAt(10, -5, 1, 1);
  expectBox(box(), {0, -5.5f, 10.5f, 3});
}

TEST_F(BoundingBoxTest, RotationTurnsTheNodeBox) {
  nodeAt(0, 0, 4, 2, 90);
  vlm::BoundingBox bb = box();
  EXPECT_NEAR(bb[0].getX(), -1, 1e-6);
  EXPECT_NEAR(bb[1].getY(), 2, 1e-6);
  // At 30 degrees the half extents are |w cos| + |h sin| and |w sin| + |h cos| of the half sizes.
  vlm::Graph other;
  auto* l = other.getProperty<vlm::LayoutProperty>("l");
  auto* s = other.getProperty<vlm::SizeProperty>("s");
  auto* r = other.getProperty<vlm::DoubleProperty>("r");
  vlm::node n = other.addNode();
  s->setNodeValue(n, vlm::Size(4, 2));
  r->setNodeValue(n, -30);
  vlm::BoundingBox turned = vlm::computeBoundingBox(&other, l, s, r);
  EXPECT_NEAR(turned[1].getX(), 2 * 0.8660254 + 1 * 0.5, 1e-5);
  EXPECT_NEAR(turned[1].getY(), 2 * 0.5 + 1 * 0.8660254, 1e-5);
}

TEST_F(BoundingBoxTest, BendsWidenTheBox) {
  vlm::node a = nodeAt(0, 0, 2, 2), b = nodeAt(4, 0, 2, 2);
  vlm::edge e = g.addEdge(a, b);
  layout->setEdgeValue(e, {vlm::Coord(2, 30), vlm::Coord(-7, -2)});
  expectBox(box(), {-7, -2, 5, 30});
}

TEST_F(BoundingBoxTest, OnlySelectedElementsCount) {
  nodeAt(0, 0, 2, 2);
  vlm::node far = nodeAt(100, 100, 2, 2);
  vlm::BooleanProperty selection(&g, "selection");
  selection.setNodeValue(far, true);
  expectBox(box(&selection), {99, 99, 101, 101});
}

}  // namespace
