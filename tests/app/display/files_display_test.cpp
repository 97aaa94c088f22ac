// The display of several exports on a terminal: the count, a line for each
// export running, cut to the width, messages above it, a few redraws a second.
#include <gtest/gtest.h>

#include <sstream>

#include "display/FilesDisplay.h"

namespace {

using Clock = FilesDisplay::Clock;

struct FakeClock {
  Clock::time_point now{};
  std::function<Clock::time_point()> reader() {
    return [this] { return now; };
  }
};

// What the screen's lines are once the display's moves are carried out:
// the display goes back to a line's start and up its own lines, and clears
// from there to the screen's end.
std::string screen(const std::string& written) {
  std::vector<std::string> lines{""};
  size_t row = 0, column = 0;
  for (size_t i = 0; i < written.size(); ++i) {
    const char c = written[i];
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      column = 0;
      if (++row == lines.size()) lines.emplace_back();
    } else if (c == '\033') {
      const size_t end = written.find_first_of("AJ", i);
      const std::string count = written.substr(i + 2, end - i - 2);
      if (written[end] == 'A') row -= count.empty() ? 1 : std::stoul(count);
      if (written[end] == 'J') {
        lines[row].resize(std::min(column, lines[row].size()));
        lines.resize(row + 1);
      }
      i = end;
    } else {
      if (column < lines[row].size())
        lines[row][column] = c;
      else
        lines[row] += c;
      ++column;
    }
  }
  std::string shown;
  for (const std::string& line : lines) shown += line + "\n";
  return shown;
}

TEST(FilesDisplay, CountAndABarForEachExportRunning) {
  std::ostringstream os;
  FakeClock clock;
  FilesDisplay display(os, 3, 80, 24, clock.reader());
  display.started(0, "a.graphml");
  display.started(1, "b.gexf");
  display.progressed(1, "Exporting nodes...", 5, 10);
  display.redrawIfDue();
  EXPECT_EQ(screen(os.str()),
            "0 of 3 files\n"
            "a.graphml: reading\n"
            "b.gexf: Exporting nodes... [###############---------------] 50% 5/10\n");
  display.finished(0);
  display.say("a.graphml:3:4: a fault");
  EXPECT_EQ(screen(os.str()),
            "a.graphml:3:4: a fault\n"
            "1 of 3 files\n"
            "b.gexf: Exporting nodes... [###############---------------] 50% 5/10\n");
  display.finished(1);
  display.finish();
  // The last count stays, on a line of its own.
  EXPECT_EQ(screen(os.str()), "a.graphml:3:4: a fault\n2 of 3 files\n\n");
}

TEST(FilesDisplay, RedrawsAFewTimesASecondAtMost) {
  std::ostringstream os;
  FakeClock clock;
  FilesDisplay display(os, 1, 80, 24, clock.reader());
  display.started(0, "a.graphml");
  int draws = 0;
  for (int step = 1; step <= 1000; ++step) {
    display.progressed(0, "Exporting nodes...", step, 1000);
    const size_t before = os.str().size();
    display.redrawIfDue();
    draws += os.str().size() > before;
    clock.now += std::chrono::milliseconds(1);
  }
  // One second: the first report and one each fifth of a second.
  EXPECT_GE(draws, 5);
  EXPECT_LE(draws, 6);
}

TEST(FilesDisplay, LinesCutToTheWidthAndTheHeight) {
  std::ostringstream os;
  FakeClock clock;
  FilesDisplay display(os, 9, 40, 5, clock.reader());
  for (size_t job = 0; job < 6; ++job) display.started(job, "/a/long/folder/of/drawings/d" + std::to_string(job) + ".graphml");
  display.progressed(0, "Exporting edges...", 1, 4);
  display.redrawIfDue();
  EXPECT_EQ(screen(os.str()),
            "0 of 9 files\n"
            "...d0.graphml: Exporting edges... [####\n"
            "...lder/of/drawings/d1.graphml: reading\n"
            "and 4 more\n");
}

}  // namespace
