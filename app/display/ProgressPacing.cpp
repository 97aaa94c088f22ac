/*
 * Decides whether a report is worth drawing; due and elapsed share the time of the last one let
 * through, and each restarts the interval when it returns true.
 */
#include "ProgressPacing.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int steps_between_clock_reads = 256;

}  // namespace

ProgressPacing::ProgressPacing(std::function<Clock::time_point()> now) : _now(std::move(now)) {}

bool ProgressPacing::due(int step, int max_step, bool comment_changed) {
  const bool last = step >= max_step;
  // Counts of a few hundred, as a layout's iterations, are each worth a look.
  const int stride = std::clamp(max_step / 1024, 1, steps_between_clock_reads);
  // Of 100000 steps every 97th gets as far as the clock; below 2048 steps, each does.
  if (!comment_changed && !last && step % stride != 0) return false;
  const Clock::time_point now = _now();
  // Until something was shown, _last holds no reading to compare with.
  if (_shown && !comment_changed && !last && now - _last < interval) return false;
  _shown = true;
  _last = now;
  return true;
}

bool ProgressPacing::elapsed(Clock::duration span) {
  const Clock::time_point now = _now();
  if (_shown && now - _last < span) return false;
  _shown = true;
  _last = now;
  return true;
}
