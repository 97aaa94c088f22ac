// Overlap removal: nodes at one place, or crowded, end at least the least
// distance apart (a crowd nearly); nodes already apart stay where they are.
#include <gtest/gtest.h>

#include <vector>

#include "LayoutShapes.h"
#include "layout/OverlapRemoval.h"

using namespace testing_support;

namespace {

TEST(OverlapRemoval, PartsNodesAtOnePlace) {
  std::vector<LayoutPoint> at(50, LayoutPoint{3, 4});
  OverlapRemoval(1, 2).run(at, 500);
  for (const double nearest : nearestDistances(at)) EXPECT_GE(nearest, 0.9);
}

TEST(OverlapRemoval, SpreadsACrowdAndStaysNearIt) {
  ShapeRandom random(3);
  std::vector<LayoutPoint> at(400);
  for (LayoutPoint& p : at) p = {random.uniform(), random.uniform()};
  EXPECT_LT(OverlapRemoval(0.5, 4).run(at, 500), 500u);
  for (const double nearest : nearestDistances(at)) EXPECT_GE(nearest, 0.9 * 0.5);
  for (const LayoutPoint& p : at) EXPECT_LT(distance(p, {0.5, 0.5}), 20);
}

TEST(OverlapRemoval, LeavesNodesAlreadyApartAlone) {
  std::vector<LayoutPoint> at{{0, 0}, {1, 0}, {0, 1}, {5, 5}};
  const std::vector<LayoutPoint> before = at;
  EXPECT_EQ(OverlapRemoval(1, 1).run(at, 10), 0u);
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(at[i].x, before[i].x);
    EXPECT_EQ(at[i].y, before[i].y);
  }
}

// Nodes all at one place have no median spacing to go by: a least
// distance of 0 moves nothing.
TEST(OverlapRemoval, LeastDistanceOfNothingMovesNothing) {
  std::vector<LayoutPoint> at(3, LayoutPoint{1, 1});
  EXPECT_EQ(OverlapRemoval(0, 1).run(at, 10), 0u);
  EXPECT_EQ(at[2].x, 1);
}

}  // namespace
