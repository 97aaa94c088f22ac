#ifndef FILESDISPLAY_H
#define FILESDISPLAY_H

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ProgressPacing.h"

/// The progress of several exports on a terminal: a line "k of n files",
/// and under it a line for each export running with its input, the
/// module's comment, bar, percentage and counts; redrawn a few times a
/// second at most, each line cut to the terminal's width. Messages are
/// shown above it.
class FilesDisplay {
public:
  using Clock = ProgressPacing::Clock;

  FilesDisplay(std::ostream& os, size_t total, int columns, int rows,
               std::function<Clock::time_point()> now = Clock::now);

  void started(size_t job, const std::string& name);
  void progressed(size_t job, const std::string& comment, int step, int max_step);
  void finished(size_t job);
  /// A message line, shown at once above the display.
  void say(const std::string& line);
  /// Draws what changed, unless the last drawing is too recent.
  void redrawIfDue();
  /// Leaves the last count on its own line.
  void finish();

private:
  struct Running {
    size_t job;
    std::string name;
    std::string comment;
    int step = 0;
    int max_step = 0;
    bool reported = false;
  };

  Running* find(size_t job);
  std::vector<std::string> lines(bool with_running) const;
  std::string runningLine(const Running& running) const;
  void erase();
  void draw(bool with_running);

  std::ostream& _os;
  size_t _total;
  size_t _done = 0;
  int _columns;
  int _rows;
  std::vector<Running> _running;
  ProgressPacing _pacing;
  size_t _drawn_lines = 0;
  bool _changed = false;
  bool _finished = false;
};

#endif
