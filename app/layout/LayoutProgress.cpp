#include "LayoutProgress.h"

#include <algorithm>
#include <climits>

#include <vlm/PluginProgress.h>

LayoutProgress::LayoutProgress(vlm::PluginProgress& progress, uint64_t iterations, uint64_t total_weight)
    : _progress(progress),
      _iterations(std::clamp<uint64_t>(iterations, 1, INT_MAX)),
      _total_weight(std::max<uint64_t>(total_weight, 1)) {
  _progress.setComment("Laying out");
  show(0);
}

void LayoutProgress::startPart(uint64_t weight, uint64_t ticks) {
  _part_weight = weight;
  _part_ticks = ticks;
  _ticks = 0;
}

bool LayoutProgress::tick() {
  // A library that reports shares also checks in between: nothing to show then.
  if (_part_ticks == 0) return _progress.state() == vlm::VLM_CONTINUE;
  ++_ticks;
  return show(std::min(1.0, double(_ticks) / double(_part_ticks)));
}

bool LayoutProgress::reportShare(double share) { return show(std::clamp(share, 0.0, 1.0)); }

void LayoutProgress::endPart() {
  _weight_done += _part_weight;
  _part_weight = 0;
  show(0);
}

void LayoutProgress::finish() {
  _weight_done = _total_weight;
  _part_weight = 0;
  show(0);
}

// Only a change of the count reaches the display: the library reports far
// more often than the display can redraw.
bool LayoutProgress::show(double part_share) {
  const double done = (double(_weight_done) + part_share * double(_part_weight)) / double(_total_weight);
  const int step = int(std::min(1.0, done) * double(_iterations));
  if (step != _shown) {
    _shown = step;
    if (_progress.progress(step, int(_iterations)) != vlm::VLM_CONTINUE) return false;
  }
  return _progress.state() == vlm::VLM_CONTINUE;
}
