#include <gtest/gtest.h>

#include <sstream>

#include "display/TerminalProgress.h"

namespace {

using Clock = TerminalProgress::Clock;

// A clock that only moves when the test says so.
struct FakeClock {
  Clock::time_point now{};
  std::function<Clock::time_point()> reader() {
    return [this] { return now; };
  }
};

int redraws(const std::string& text) {
  int count = 0;
  for (char c : text) count += c == '\r';
  return count;
}

TEST(TerminalProgress, OneLineWithCommentBarPercentageAndCounts) {
  std::ostringstream os;
  FakeClock clock;
  TerminalProgress progress(os, clock.reader());
  progress.setComment("Exporting edges...");
  progress.progress(5, 10);
  EXPECT_EQ(os.str(), "\rExporting edges... [###############---------------] 50% 5/10\033[K");
  os.str("");
  progress.finish();
  EXPECT_EQ(os.str(), "\rExporting edges... [###############---------------] 50% 5/10\033[K\n");
}

TEST(TerminalProgress, RedrawsAFewTimesASecondAtMost) {
  std::ostringstream os;
  FakeClock clock;
  TerminalProgress progress(os, clock.reader());
  const int total = 100000;
  // One comment per step, as modules send them; a second for each thousand steps.
  for (int step = 1; step <= total; ++step) {
    progress.setComment(step <= total / 2 ? "Exporting edges..." : "Exporting nodes...");
    progress.progress(step, total);
    if (step % 1000 == 0) clock.now += std::chrono::milliseconds(10);
  }
  // 1 s in all: the first report, five redraws, the change of comment and the last step.
  EXPECT_GE(redraws(os.str()), 5);
  EXPECT_LE(redraws(os.str()), 9);
  EXPECT_NE(os.str().find("Exporting nodes... [##############################] 100% 100000/100000"), std::string::npos);
}

TEST(TerminalProgress, NothingWithoutReports) {
  std::ostringstream os;
  {
    TerminalProgress progress(os);
    progress.setComment("Exporting nodes...");
  }
  EXPECT_EQ(os.str(), "");
}

TEST(TerminalProgress, KeepsTheErrorForTheHost) {
  std::ostringstream os;
  TerminalProgress progress(os);
  progress.setError("disk full");
  EXPECT_EQ(progress.getError(), "disk full");
}

}  // namespace
