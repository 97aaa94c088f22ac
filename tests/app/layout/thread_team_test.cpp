// The thread team: each chunk of a round runs once, rounds of more and of
// fewer chunks follow one another, and a caller that finds the team busy
// runs nothing on it; parallelRange then covers every index all the same.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "layout/ParallelRange.h"
#include "layout/ThreadTeam.h"

namespace {

struct Rounds {
  const char* name;
  std::vector<size_t> chunks;
};

class ThreadTeamRounds : public testing::TestWithParam<Rounds> {};

TEST_P(ThreadTeamRounds, RunEachChunkOnce) {
  ThreadTeam team;
  for (const size_t chunks : GetParam().chunks) {
    std::vector<std::atomic<int>> runs(chunks);
    ASSERT_TRUE(team.tryRun(chunks, [&](size_t c) { ++runs[c]; }));
    for (size_t c = 0; c < chunks; ++c) EXPECT_EQ(runs[c], 1) << chunks << " chunks, chunk " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Team, ThreadTeamRounds,
                         testing::Values(Rounds{"One", {1}}, Rounds{"Growing", {2, 5, 16}},
                                         Rounds{"ShrinkingAfterMany", {16, 3, 2, 9}},
                                         Rounds{"ManyOfTheSame", std::vector<size_t>(200, 4)}),
                         [](const testing::TestParamInfo<Rounds>& info) { return std::string(info.param.name); });

TEST(ThreadTeam, IsBusyForAnotherCallerWhileItRuns) {
  ThreadTeam team;
  std::atomic<int> inner_runs{0};
  bool inner_ran = true;
  ASSERT_TRUE(team.tryRun(3, [&](size_t c) {
    if (c == 0) inner_ran = team.tryRun(2, [&](size_t) { ++inner_runs; });
  }));
  EXPECT_FALSE(inner_ran);
  EXPECT_EQ(inner_runs, 0);
  EXPECT_TRUE(team.tryRun(2, [&](size_t) { ++inner_runs; }));
  EXPECT_EQ(inner_runs, 2);
}

// A range within a range finds the shared team busy and starts threads of its own.
TEST(ParallelRange, WithinARangeCoversEveryIndexOnce) {
  constexpr size_t outer = 8, inner = 4000;
  std::vector<std::atomic<int>> covered(outer * inner);
  parallelRange(outer, 4, [&](size_t begin, size_t end) {
    for (size_t o = begin; o < end; ++o)
      parallelRange(inner, 4, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) ++covered[o * inner + i];
      }, 100);
  }, 1);
  for (size_t i = 0; i < covered.size(); ++i) ASSERT_EQ(covered[i], 1) << i;
}

}  // namespace
