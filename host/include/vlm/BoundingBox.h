/*
 * Keeps a box as two corners, index 0 the lower and 1 the upper, and derives extents and centre
 * from them on each call. Nothing sorts the corners, so a lower one beyond the upper gives a
 * negative extent.
 */
#ifndef VLM_BOUNDINGBOX_H
#define VLM_BOUNDINGBOX_H

#include <vlm/Vec3f.h>

namespace vlm {

/// An axis-parallel box given by its lower and upper corners.
class BoundingBox {
public:
  constexpr BoundingBox() = default;
  constexpr BoundingBox(const Vec3f& lower, const Vec3f& upper) : _corner{lower, upper} {}

  constexpr const Vec3f& operator[](int i) const { return _corner[i]; }
  // Writes straight into the corner; i must be 0 or 1, as no bound is checked.
  Vec3f& operator[](int i) { return _corner[i]; }

  constexpr float width() const { return _corner[1].getX() - _corner[0].getX(); }
  constexpr float height() const { return _corner[1].getY() - _corner[0].getY(); }
  constexpr float depth() const { return _corner[1].getZ() - _corner[0].getZ(); }
  constexpr Vec3f center() const {
    return Vec3f((_corner[0].getX() + _corner[1].getX()) / 2.f,
                 (_corner[0].getY() + _corner[1].getY()) / 2.f,
                 (_corner[0].getZ() + _corner[1].getZ()) / 2.f);
  }

private:
  Vec3f _corner[2];
};

}  // namespace vlm

#endif
