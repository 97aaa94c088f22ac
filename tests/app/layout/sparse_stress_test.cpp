// Stress majorization over the sparse model of pivots, and the estimate of
// crossings that large layouts are judged by: the same for any number of
// threads, the model's stress the full one when every node is a pivot, and
// a layout refined to less stress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutShapes.h"
#include "layout/EdgeCrossings.h"
#include "layout/GraphHierarchy.h"
#include "layout/LayoutRandom.h"
#include "layout/SparseStress.h"
#include "layout/StressRefinement.h"

using namespace testing_support;

namespace {

std::vector<LayoutPoint> randomLayout(uint32_t nodes, uint64_t seed) {
  LayoutRandom random(seed);
  std::vector<LayoutPoint> at(nodes);
  for (LayoutPoint& p : at) p = {30 * random.uniform(), 30 * random.uniform()};
  return at;
}

// A grid of side nodes drawn flat, each node moved up to `shake` edges.
std::vector<LayoutPoint> shakenGrid(uint32_t side, double shake, uint64_t seed) {
  LayoutRandom random(seed);
  std::vector<LayoutPoint> at(size_t(side) * side);
  // Nodes are numbered row by row: with 40 to a side, row 1 and column 2 is node 42. The crossing
  // and stress checks on the grid rely on gridGraph() numbering its nodes the same way.
  for (uint32_t r = 0; r < side; ++r)
    for (uint32_t c = 0; c < side; ++c)
      at[r * side + c] = {c + shake * random.uniform(), r + shake * random.uniform()};
  return at;
}

TEST(SparseStress, IsTheSameForAnyNumberOfThreads) {
  const Adjacency graph = Adjacency::of(preferentialGraph(3000, 2, 9));
  std::vector<LayoutPoint> one = randomLayout(graph.nodes(), 4);
  // run() moves the points it is given, so the start is copied before the first run; each thread
  // count then begins from the same layout.
  std::vector<LayoutPoint> start = one;
  SparseStress(graph, 50, 3, 1).run(one, 20, nullptr);
  for (const unsigned threads : {2u, 7u}) {
    std::vector<LayoutPoint> more = start;
    const SparseStress model(graph, 50, 3, threads);
    model.run(more, 20, nullptr);
    for (size_t i = 0; i < one.size(); ++i) {
      // The comparison is exact on purpose: a sum of doubles depends on the order of adding, so a
      // result that varies with how the work is split among threads fails here.
      ASSERT_EQ(one[i].x, more[i].x) << threads << " threads, node " << i;
      ASSERT_EQ(one[i].y, more[i].y) << threads << " threads, node " << i;
    }
    EXPECT_EQ(SparseStress(graph, 50, 3, 1).stressOf(one), model.stressOf(one)) << threads << " threads";
  }
}

TEST(SparseStress, WithEveryNodeAPivotMeasuresTheFullStress) {
  const LayoutGraph grid = gridGraph(9);
  const Adjacency graph = Adjacency::of(grid);
  const std::vector<LayoutPoint> at = randomLayout(graph.nodes(), 2);
  const double full = StressRefinement(graph, 2).stressOf(at);
  // With as many pivots as nodes there is nothing left to approximate, so the tolerance covers
  // rounding alone. The free stressOf() below takes the LayoutGraph instead of the Adjacency and
  // checks the full value a second way.
  EXPECT_NEAR(SparseStress(graph, graph.nodes(), 5, 2).stressOf(at), full, 1e-12);
  EXPECT_NEAR(stressOf(grid, at), full, 1e-9);
}

TEST(SparseStress, RefinesAShakenGridFlat) {
  // Each node moved up to three edges: thousands of crossings.
  const LayoutGraph grid = gridGraph(40);
  const Adjacency graph = Adjacency::of(grid);
  std::vector<LayoutPoint> at = shakenGrid(40, 3, 8);
  // Guards the test itself: without a tangled start, ending at no crossings would prove nothing.
  ASSERT_GT(crossingsOf(grid, at), 1000u);
  SparseStress(graph, 100, 1, 4).run(at, 100, nullptr);
  EXPECT_EQ(crossingsOf(grid, at), 0u);
  // A shake of 0 gives the flat grid whatever the seed. Its stress is not zero, as nodes diagonal
  // across a cell are 2 edges apart but drawn 1.41 apart, so the bound is a ratio to it.
  EXPECT_LE(stressOf(grid, at), 1.05 * stressOf(grid, shakenGrid(40, 0, 8)));
}

TEST(SparseStress, DrawsAHubTreeWithLessStressThanItsRandomStart) {
  const Adjacency graph = Adjacency::of(preferentialGraph(4000, 1, 6));
  std::vector<LayoutPoint> at = randomLayout(graph.nodes(), 1);
  const SparseStress model(graph, 100, 2, 4);
  // Measured by the same model before and after, so that both numbers rest on the same pivots and
  // can be compared.
  const double before = model.stressOf(at);
  model.run(at, 100, nullptr);
  EXPECT_LT(model.stressOf(at), before / 2);
}

struct Sampled {
  const char* name;
  LayoutGraph graph;
};

void PrintTo(const Sampled& s, std::ostream* os) { *os << s.name; }

const Sampled sampled[] = {
    {"ScaleFree", preferentialGraph(400, 2, 3)},
    {"Geometric", geometricGraph(500, 0.08, 4)},
    {"Path", pathGraph(300)},
};

class SampledCrossings : public testing::TestWithParam<Sampled> {};

TEST_P(SampledCrossings, CountEveryCrossingWhenEveryEdgeIsTaken) {
  const Adjacency graph = Adjacency::of(GetParam().graph);
  const std::vector<LayoutPoint> at = randomLayout(graph.nodes(), 3);
  // Each edge is listed under both of its ends: a path of 3 nodes has 4 entries in neighbours and
  // 2 edges.
  const uint32_t edges = uint32_t(graph.neighbours.size() / 2);
  EXPECT_EQ(sampledCrossings(graph, at, edges, 3), double(edgeCrossings(graph, at)));
  // Asking for more edges than there are must still give the exact count, not one scaled by the
  // larger number.
  EXPECT_EQ(sampledCrossings(graph, at, edges + 100, 1), double(edgeCrossings(graph, at)));
}

TEST_P(SampledCrossings, EstimateTheCountFromAShareOfTheEdges) {
  const Adjacency graph = Adjacency::of(GetParam().graph);
  const std::vector<LayoutPoint> at = randomLayout(graph.nodes(), 5);
  const double exact = double(edgeCrossings(graph, at));
  const uint32_t edges = uint32_t(graph.neighbours.size() / 2);
  EXPECT_NEAR(sampledCrossings(graph, at, edges / 3, 4), exact, 0.15 * exact);
  // Equality holds only if both calls sample the same edges, so the choice may depend neither on
  // the thread count nor on state kept between calls.
  EXPECT_EQ(sampledCrossings(graph, at, edges / 3, 4), sampledCrossings(graph, at, edges / 3, 1));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SampledCrossings, testing::ValuesIn(sampled),
                         [](const testing::TestParamInfo<Sampled>& info) { return std::string(info.param.name); });

}  // namespace
