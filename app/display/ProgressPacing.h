#ifndef PROGRESSPACING_H
#define PROGRESSPACING_H

#include <chrono>
#include <functional>

/// When a module's progress is worth showing again: at the first report,
/// at a new comment, at the last step, and otherwise a few times a second
/// at most. The clock is read every so many steps only: a step is far
/// cheaper than a redraw.
class ProgressPacing {
public:
  using Clock = std::chrono::steady_clock;

  explicit ProgressPacing(std::function<Clock::time_point()> now = Clock::now);

  /// Whether this report is to be shown.
  bool due(int step, int max_step, bool comment_changed);
  /// Whether interval has passed since the last report shown.
  bool elapsed(Clock::duration interval);

  static constexpr auto interval = std::chrono::milliseconds(200);

private:
  std::function<Clock::time_point()> _now;
  Clock::time_point _last;
  bool _shown = false;
};

#endif
