#ifndef VLM_EXTENT_H
#define VLM_EXTENT_H

#include <limits>

namespace vlm {

/// The extent of what a drawing covers, grown in double so that the
/// corners come out as the nearest floats.
struct Extent {
  double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double hi[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  bool empty = true;

  /// The box from x - left to x + right and from y - below to y + above.
  /// A side that is not a number leaves the extent as it is.
  void add(double x, double y, double left, double right, double below, double above) {
    lower(lo[0], x - left);
    lower(lo[1], y - below);
    raise(hi[0], x + right);
    raise(hi[1], y + above);
    empty = false;
  }
  /// The box of the half extents about (x, y).
  void add(double x, double y, double half_w, double half_h) { add(x, y, half_w, half_w, half_h, half_h); }

private:
  static void lower(double& bound, double v) {
    if (v < bound) bound = v;
  }
  static void raise(double& bound, double v) {
    if (v > bound) bound = v;
  }
};

}  // namespace vlm

#endif
