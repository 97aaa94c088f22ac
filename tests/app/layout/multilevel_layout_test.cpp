// Our multilevel layout on its own: the same for any number of threads,
// as good as igraph's layouts on the measures of quality, no node on
// another, and stopped when the report says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutShapes.h"
#include "layout/IgraphLayouts.h"
#include "layout/MultilevelLayout.h"

using namespace testing_support;

namespace {

std::vector<LayoutPoint> ours(const LayoutGraph& graph, unsigned threads = 4, uint64_t seed = 1) {
  LayoutPlacement placement;
  EXPECT_TRUE(MultilevelLayout(seed, threads).layOut(graph, placement, nullptr));
  return placement.nodes;
}

std::vector<LayoutPoint> igraphs(LayoutAlgorithm algorithm, const LayoutGraph& graph) {
  IgraphSession igraph(1);
  LayoutPlacement placement;
  std::string problem;
  EXPECT_TRUE(igraph.layOut(algorithm, graph, placement, problem)) << problem;
  return placement.nodes;
}

TEST(MultilevelLayout, IsTheSameForAnyNumberOfThreads) {
  // Large enough that every level below the coarsest is shared out.
  const LayoutGraph graph = preferentialGraph(6000, 2, 5);
  const std::vector<LayoutPoint> one = ours(graph, 1);
  for (const unsigned threads : {2u, 7u}) {
    const std::vector<LayoutPoint> more = ours(graph, threads);
    ASSERT_EQ(more.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) {
      ASSERT_EQ(one[i].x, more[i].x) << threads << " threads, node " << i;
      ASSERT_EQ(one[i].y, more[i].y) << threads << " threads, node " << i;
    }
  }
}

TEST(MultilevelLayout, AnotherSeedGivesAnotherLayout) {
  const LayoutGraph graph = gridGraph(6);
  EXPECT_NE(ours(graph, 1, 1)[0].x, ours(graph, 1, 2)[0].x);
}

TEST(MultilevelLayout, StopsWhenTheReportSaysSo) {
  LayoutPlacement placement;
  int reports = 0;
  const bool done = MultilevelLayout(1, 1).layOut(preferentialGraph(500, 1, 3), placement, [&reports](double share) {
    EXPECT_GE(share, 0);
    EXPECT_LE(share, 1);
    return ++reports < 10;
  });
  EXPECT_FALSE(done);
  EXPECT_EQ(reports, 10);
}

struct Shape {
  const char* name;
  LayoutGraph graph;
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

// The shapes on which layouts stack nodes: many leaves on few hubs, a grid,
// a long path, hub trees.
const Shape crowded[] = {
    {"LeavesOnFewHubs", hubsGraph(3, 400)},
    {"Grid", gridGraph(30)},
    {"LongPath", pathGraph(3000)},
    {"HubTree", preferentialGraph(3000, 1, 7)},
};

class NoNodeOnAnother : public testing::TestWithParam<Shape> {};

TEST_P(NoNodeOnAnother, LeavesEveryNodeItsOwnRoom) {
  const LayoutGraph& graph = GetParam().graph;
  const std::vector<LayoutPoint> at = ours(graph);
  const std::vector<double> nearest = nearestDistances(at);
  const double edge = medianEdgeLength(graph, at), diameter = medianOf(nearest) / 3;
  size_t overlapping = 0;
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_GE(nearest[i], 0.01 * edge) << "node " << i << " on another";
    overlapping += nearest[i] < diameter;
  }
  EXPECT_LE(overlapping, at.size() / 1000) << "nodes closer to another than a node's diameter";
}

INSTANTIATE_TEST_SUITE_P(Shapes, NoNodeOnAnother, testing::ValuesIn(crowded),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// Against igraph's Fruchterman-Reingold on each shape: stress within 10 %,
// neighbourhoods kept at least 90 % as well, crossings no more than 1.5
// times (and a few) as many.
const Shape measured[] = {
    {"Grid", gridGraph(15)},
    {"HubTree", preferentialGraph(400, 1, 3)},
    {"ScaleFree", preferentialGraph(300, 2, 4)},
    {"Geometric", geometricGraph(300, 0.1, 6)},
    {"Path", pathGraph(200)},
    // Beyond the bound of the full stress model: refined over pivots.
    {"LargeGeometric", geometricGraph(2300, 0.03, 6)},
    {"LargeScaleFree", preferentialGraph(2100, 2, 4)},
};

class AgainstTheLibrary : public testing::TestWithParam<Shape> {};

TEST_P(AgainstTheLibrary, IsAsGoodOnStressNeighbourhoodsAndCrossings) {
  const LayoutGraph& graph = GetParam().graph;
  const std::vector<LayoutPoint> mine = ours(graph);
  const std::vector<LayoutPoint> theirs = igraphs(LayoutAlgorithm::FruchtermanReingold, graph);
  EXPECT_LE(stressOf(graph, mine), 1.1 * stressOf(graph, theirs));
  EXPECT_GE(neighbourhoodOf(graph, mine), 0.9 * neighbourhoodOf(graph, theirs));
  EXPECT_LE(double(crossingsOf(graph, mine)), 1.5 * double(crossingsOf(graph, theirs)) + 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, AgainstTheLibrary, testing::ValuesIn(measured),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A grid drawn flat: the stress of Kamada-Kawai, which draws it so.
TEST(MultilevelLayout, DrawsAGridFlat) {
  const LayoutGraph grid = gridGraph(15);
  EXPECT_EQ(crossingsOf(grid, ours(grid)), 0u);
  EXPECT_LE(stressOf(grid, ours(grid)), 1.1 * stressOf(grid, igraphs(LayoutAlgorithm::KamadaKawai, grid)));
}

}  // namespace
