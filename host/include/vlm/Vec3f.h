/*
 * Three floats behind two sets of accessor names that share the same slots: setW(2) also makes
 * getX() return 2. Coord and Size are aliases of one type, so the compiler does not tell a
 * position from an extent.
 */
#ifndef VLM_VEC3F_H
#define VLM_VEC3F_H

namespace vlm {

/// Three floats: a position (x, y, z) or an extent (width, height, depth).
class Vec3f {
public:
  constexpr Vec3f() = default;
  constexpr Vec3f(float x, float y, float z = 0.f) : _v{x, y, z} {}

  constexpr float getX() const { return _v[0]; }
  constexpr float getY() const { return _v[1]; }
  constexpr float getZ() const { return _v[2]; }
  constexpr float getW() const { return _v[0]; }
  constexpr float getH() const { return _v[1]; }
  constexpr float getD() const { return _v[2]; }

  void setX(float v) { _v[0] = v; }
  void setY(float v) { _v[1] = v; }
  void setZ(float v) { _v[2] = v; }
  void setW(float v) { _v[0] = v; }
  void setH(float v) { _v[1] = v; }
  void setD(float v) { _v[2] = v; }

  // i must be 0, 1 or 2, as nothing checks it.
  constexpr float operator[](int i) const { return _v[i]; }
  float& operator[](int i) { return _v[i]; }

  // Exact comparison, so a vector holding NaN differs even from itself.
  constexpr bool operator==(const Vec3f& o) const {
    return _v[0] == o._v[0] && _v[1] == o._v[1] && _v[2] == o._v[2];
  }
  constexpr bool operator!=(const Vec3f& o) const { return !(*this == o); }

private:
  float _v[3] = {0.f, 0.f, 0.f};
};

using Coord = Vec3f;
using Size = Vec3f;

}  // namespace vlm

#endif
