#ifndef TERMINALPROGRESS_H
#define TERMINALPROGRESS_H

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include <vlm/PluginProgress.h>

#include "ProgressPacing.h"

/// Shows the reports of a module as one line on a terminal: comment, bar,
/// percentage and counts, redrawn a few times a second at most.
class TerminalProgress : public vlm::PluginProgress {
public:
  using Clock = ProgressPacing::Clock;

  explicit TerminalProgress(std::ostream& os, std::function<Clock::time_point()> now = Clock::now);
  ~TerminalProgress() override;

  vlm::ProgressState progress(int step, int max_step) override;
  void setComment(const std::string& comment) override;
  /// Draws the last state and ends the line, once something was drawn.
  void finish();
  /// Draws the last state and ends the line drawn so far, so that messages
  /// can follow it; the next report starts a new line.
  void endLine();

private:
  void draw(int step, int max_step);

  std::ostream& _os;
  ProgressPacing _pacing;
  bool _drawn = false;
  bool _line_open = false;
  bool _comment_changed = false;
  bool _finished = false;
};

/// "[###---] 50% 5/10": the bar, percentage and counts of one report.
std::string progressBarText(int step, int max_step);

#endif
