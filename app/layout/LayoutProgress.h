#ifndef LAYOUTPROGRESS_H
#define LAYOUTPROGRESS_H

#include <cstdint>

namespace vlm {
class PluginProgress;
}

/// Shows a layout's advance on the program's progress display, in the
/// phase "Laying out": the layout runs in parts (the components of a
/// graph), each weighed by its size, and the display counts iterations of
/// the whole as if it were one part.
class LayoutProgress {
public:
  /// iterations: what the display counts to; total_weight: the sum of the parts' weights.
  LayoutProgress(vlm::PluginProgress& progress, uint64_t iterations, uint64_t total_weight);

  /// The next part, of that weight; the library will report `ticks` iterations of it, 0 when it reports none.
  void startPart(uint64_t weight, uint64_t ticks);
  /// One iteration of the part; false when the user wants to stop.
  bool tick();
  /// The share of the part done, from the library's own report; false when the user wants to stop.
  bool reportShare(double share);
  void endPart();
  /// The whole layout is done.
  void finish();

private:
  bool show(double part_share);

  vlm::PluginProgress& _progress;
  uint64_t _iterations;
  uint64_t _total_weight;
  uint64_t _weight_done = 0;
  uint64_t _part_weight = 0;
  uint64_t _part_ticks = 0;
  uint64_t _ticks = 0;
  int _shown = -1;
};

#endif
