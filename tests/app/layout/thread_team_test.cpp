// The thread team: each chunk of a round runs once, rounds of more and of
// fewer chunks follow one another, and a caller that finds the team busy,
// or a process forked from the team's, runs nothing on it; parallelRange
// then covers every index all the same.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The child has none of the team's threads: waiting for them would never end.
TEST(ParallelRange, InAForkedProcessCoversEveryIndexOnce) {
  const auto covers = [] {
    std::vector<std::atomic<int>> covered(10000);
    parallelRange(covered.size(), 4, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i) ++covered[i];
    }, 100);
    for (const std::atomic<int>& c : covered)
      if (c != 1) return false;
    return true;
  };
  ASSERT_TRUE(covers());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A child that hangs ends by the alarm, a failure rather than a test that never ends.
    alarm(60);
    _exit(covers() && !ThreadTeam::shared().tryRun(2, [](size_t) {}) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
