// The coarsening under the multilevel layout: each level merges nodes of
// the one below in pairs, the leaves of a star too, down to a few nodes.
#include <gtest/gtest.h>

#include <vector>

#include "LayoutShapes.h"
#include "layout/GraphHierarchy.h"

using namespace testing_support;

namespace {

// Coarsens graphs of four shapes with GraphHierarchy and checks each pair of neighbouring levels,
// where parents(l) maps the nodes of level l to those of level l + 1. A separate test checks that
// Adjacency counts distinct neighbours.
struct Case {
  const char* name;
  LayoutGraph graph;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case cases[] = {
    {"Star", hubsGraph(1, 1000)},
    {"Path", pathGraph(1000)},
    {"Grid", gridGraph(30)},
    {"HubTree", preferentialGraph(2000, 1, 2)},
};

class GraphHierarchy_ : public testing::TestWithParam<Case> {};

TEST_P(GraphHierarchy_, HalvesEachLevelDownToAFewNodes) {
  const GraphHierarchy hierarchy(GetParam().graph, 1);
  ASSERT_GT(hierarchy.levels(), 1u);
  EXPECT_LE(hierarchy.level(hierarchy.levels() - 1).nodes(), 10u);
  for (size_t l = 0; l + 1 < hierarchy.levels(); ++l) {
    const uint32_t fine = hierarchy.level(l).nodes(), coarse = hierarchy.level(l + 1).nodes();
    // Each level must shed at least a tenth of its nodes. A star is the hard case, as its leaves
    // have no edges among themselves to merge along.
    EXPECT_LE(coarse, 0.9 * fine) << "level " << l;
    EXPECT_GE(2 * coarse, fine) << "at most two nodes merge into one";
    std::vector<int> children(coarse, 0);
    // The checked access throws if a parent lies outside the coarser level.
    for (const uint32_t parent : hierarchy.parents(l)) ++children.at(parent);
    for (const int count : children) EXPECT_TRUE(count == 1 || count == 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GraphHierarchy_, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Adjacency, LeavesOutLoopsAndRepeatedEdges) {
  // Nodes 0 and 1 are joined three times, in both directions, but count once for each other.
  const Adjacency adjacency = Adjacency::of(LayoutGraph{3, {{0, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 2}}});
  EXPECT_EQ(adjacency.degree(0), 1u);
  EXPECT_EQ(adjacency.degree(1), 2u);
  EXPECT_EQ(adjacency.degree(2), 1u);
}

}  // namespace
