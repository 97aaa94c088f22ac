/*
 * A plain value of four bytes, red, green, blue and alpha, read and set one by one and compared as
 * a whole.
 */
#ifndef VLM_COLOR_H
#define VLM_COLOR_H

#include <cstdint>

namespace vlm {

/// An RGBA colour, one byte per channel.
class Color {
public:
  // Gives opaque black, since alpha starts at 255 and the other channels at 0.
  constexpr Color() = default;
  constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : _r(r), _g(g), _b(b), _a(a) {}

  constexpr uint8_t getR() const { return _r; }
  constexpr uint8_t getG() const { return _g; }
  constexpr uint8_t getB() const { return _b; }
  constexpr uint8_t getA() const { return _a; }

  void setR(uint8_t v) { _r = v; }
  void setG(uint8_t v) { _g = v; }
  void setB(uint8_t v) { _b = v; }
  void setA(uint8_t v) { _a = v; }

  // Alpha counts too, so two fully transparent colours with different red are unequal.
  constexpr bool operator==(const Color& o) const {
    return _r == o._r && _g == o._g && _b == o._b && _a == o._a;
  }
  constexpr bool operator!=(const Color& o) const { return !(*this == o); }

private:
  uint8_t _r = 0, _g = 0, _b = 0, _a = 255;
};

}  // namespace vlm

#endif
