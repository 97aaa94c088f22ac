#include "TerminalProgress.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr auto redraw_interval = std::chrono::milliseconds(200);
constexpr int bar_width = 30;
// The clock is read every so many steps at most: a step is far cheaper than a redraw.
constexpr int steps_between_clock_reads = 256;

}  // namespace

TerminalProgress::TerminalProgress(std::ostream& os, std::function<Clock::time_point()> now)
    : _os(os), _now(std::move(now)) {}

TerminalProgress::~TerminalProgress() { finish(); }

void TerminalProgress::setComment(const std::string& comment) {
  if (comment == getComment()) return;
  vlm::PluginProgress::setComment(comment);
  _comment_changed = true;
}

vlm::ProgressState TerminalProgress::progress(int step, int max_step) {
  const vlm::ProgressState state = vlm::PluginProgress::progress(step, max_step);
  const bool last = step >= max_step;
  // Counts of a few hundred, as a layout's iterations, are each worth a look.
  const int stride = std::clamp(max_step / 1024, 1, steps_between_clock_reads);
  if (!_comment_changed && !last && step % stride != 0) return state;
  const Clock::time_point now = _now();
  if (!_drawn || _comment_changed || last || now - _last_draw >= redraw_interval) {
    _last_draw = now;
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
  // The pacing may have held back the latest reports, so the stored state is drawn once more.
  draw(step(), maxStep());
  _os << '\n';
  _os.flush();
  _line_open = false;
}

void TerminalProgress::draw(int step, int max_step) {
  const int clamped = std::clamp(step, 0, std::max(max_step, 0));
  const int percent = max_step > 0 ? int(int64_t(clamped) * 100 / max_step) : 100;
  const int filled = max_step > 0 ? int(int64_t(clamped) * bar_width / max_step) : bar_width;
  // Return to the line start and clear what a longer line left.
  _os << '\r' << getComment() << " [" << std::string(size_t(filled), '#') << std::string(size_t(bar_width - filled), '-')
      << "] " << percent << "% " << clamped << '/' << max_step << "\033[K";
  _os.flush();
  _drawn = true;
  _line_open = true;
}
