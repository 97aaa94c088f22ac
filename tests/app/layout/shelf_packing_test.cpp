// The packing of components' boxes: never two on one another, the tallest
// first, and many small boxes filling a near-square canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/ShelfPacking.h"

namespace {

using Box = ShelfPacking::Box;

struct Placed {
  double x0, y0, x1, y1;
};

// Callers pair the result with their boxes by index, so place() has to return the corners in the
// order the boxes went in, whatever order it packs them in.
std::vector<Placed> packed(const std::vector<Box>& boxes, double gap) {
  const std::vector<LayoutPoint> corners = ShelfPacking(gap).place(boxes);
  std::vector<Placed> placed;
  for (size_t i = 0; i < boxes.size(); ++i)
    placed.push_back({corners[i].x, corners[i].y, corners[i].x + boxes[i].width, corners[i].y + boxes[i].height});
  return placed;
}

// The gap between two boxes along the axis that separates them most.
double apart(const Placed& a, const Placed& b) {
  // Two boxes that overlap give a negative number, as neither axis separates them. For a box from
  // (0, 0) to (2, 2) and one from (3, 1) to (5, 3), x gives 1 and y gives -1, so the result is 1.
  return std::max(std::max(b.x0 - a.x1, a.x0 - b.x1), std::max(b.y0 - a.y1, a.y0 - b.y1));
}

struct Case {
  const char* name;
  std::vector<Box> boxes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Box> mixed() {
  std::vector<Box> boxes{{40, 30}};
  // Sizes start 1x1, 2x6, 3x5; as 7 and 6 share no factor, all 42 pairs occur before one repeats.
  for (int i = 0; i < 300; ++i) boxes.push_back({double(1 + i % 7), double(1 + (i * 5) % 6)});
  for (int i = 0; i < 50; ++i) boxes.push_back({0, 0});
  return boxes;
}

const Case cases[] = {
    {"OneLargeManySmall", mixed()},
    {"EqualSquares", std::vector<Box>(400, Box{3, 3})},
    {"Points", std::vector<Box>(1000, Box{0, 0})},
    {"WideAndFlat", {{100, 1}, {1, 100}, {50, 50}, {0, 0}}},
};

// The underscore keeps the fixture's name apart from the class under test, which packed() uses.
class ShelfPacking_ : public testing::TestWithParam<Case> {};

TEST_P(ShelfPacking_, KeepsTheGapBetweenEveryTwoBoxes) {
  const std::vector<Placed> placed = packed(GetParam().boxes, 1);
  for (size_t a = 0; a < placed.size(); ++a)
    for (size_t b = a + 1; b < placed.size(); ++b)
      ASSERT_GE(apart(placed[a], placed[b]), 1 - 1e-9) << "boxes " << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(Boxes, ShelfPacking_, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ShelfPacking, FillsANearSquareCanvasWithManySmallBoxes) {
  for (const std::vector<Box>& boxes : {mixed(), std::vector<Box>(400, Box{3, 3}), std::vector<Box>(1000, Box{0, 0})}) {
    const std::vector<Placed> placed = packed(boxes, 1);
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, area = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
      x0 = std::min(x0, placed[i].x0), y0 = std::min(y0, placed[i].y0);
      // The added 1 charges the outermost boxes for a gap too, as area does for each box: 400
      // squares of side 3 count 400 * 16 = 6400, so their canvas must stay below 10240.
      x1 = std::max(x1, placed[i].x1 + 1), y1 = std::max(y1, placed[i].y1 + 1);
      area += (boxes[i].width + 1) * (boxes[i].height + 1);
    }
    const double aspect = (x1 - x0) / (y1 - y0);
    EXPECT_GT(aspect, 0.5);
    EXPECT_LT(aspect, 2);
    EXPECT_LT((x1 - x0) * (y1 - y0), 1.6 * area) << "the canvas wastes little room";
  }
}

TEST(ShelfPacking, PutsTheTallestBoxFirstAtTheTopLeft) {
  const std::vector<Box> boxes{{2, 2}, {5, 9}, {3, 4}};
  const std::vector<Placed> placed = packed(boxes, 1);
  // The top is the larger y here. Equality passes, since another box may share the left or the top
  // edge.
  for (const Placed& other : {placed[0], placed[2]}) {
    EXPECT_LE(placed[1].x0, other.x0);
    EXPECT_GE(placed[1].y1, other.y1);
  }
}

}  // namespace
