/*
 * Draws a module's progress over and over on one terminal line. Each report goes to the base class
 * first, which keeps the state, and is drawn if the pacing lets it through. endLine closes the
 * line for messages, and a later report opens another.
 */
#include "TerminalProgress.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr int bar_width = 30;

}  // namespace

TerminalProgress::TerminalProgress(std::ostream& os, std::function<Clock::time_point()> now)
    : _os(os), _pacing(std::move(now)) {}

TerminalProgress::~TerminalProgress() { finish(); }

void TerminalProgress::setComment(const std::string& comment) {
  // The same comment set again is no change, so it does not get past the pacing.
  if (comment == getComment()) return;
  vlm::PluginProgress::setComment(comment);
  _comment_changed = true;
}

vlm::ProgressState TerminalProgress::progress(int step, int max_step) {
  const vlm::ProgressState state = vlm::PluginProgress::progress(step, max_step);
  if (_pacing.due(step, max_step, _comment_changed)) {
    _comment_changed = false;
    draw(step, max_step);
  }
  return state;
}

void TerminalProgress::finish() {
  if (_finished) return;
  _finished = true;
  endLine();
}

void TerminalProgress::endLine() {
  if (!_line_open) return;
  // The pacing may have held back the latest report, so the line is brought up to date before it
  // ends.
  draw(step(), maxStep());
  _os << '\n';
  _os.flush();
  _line_open = false;
}

void TerminalProgress::draw(int step, int max_step) {
  // Return to the line start and clear what a longer line left.
  _os << '\r' << getComment() << ' ' << progressBarText(step, max_step) << "\033[K";
  _os.flush();
  _drawn = true;
  _line_open = true;
}

std::string progressBarText(int step, int max_step) {
  const int clamped = std::clamp(step, 0, std::max(max_step, 0));
  // The product is taken in 64 bits, as it would overflow an int above some 21 million steps. Step
  // 5 of 10 gives 50 percent and 15 of 30 marks; a max_step of 0 gives a full bar.
  const int percent = max_step > 0 ? int(int64_t(clamped) * 100 / max_step) : 100;
  const int filled = max_step > 0 ? int(int64_t(clamped) * bar_width / max_step) : bar_width;
  return "[" + std::string(size_t(filled), '#') + std::string(size_t(bar_width - filled), '-') + "] " +
         std::to_string(percent) + "% " + std::to_string(clamped) + "/" + std::to_string(max_step);
}
