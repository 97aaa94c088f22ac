#ifndef NUMBERCASES_H
#define NUMBERCASES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace testing_support {

/// A seeded stream of doubles for holding number texts against
/// QString::number: in turns, any bit pattern, the single-precision
/// coordinates and sums the figures print, exact halves at the sixth
/// significant digit and their neighbours, values about each power of ten,
/// and opacities. The same seed gives the same stream everywhere.
class NumberCases {
public:
  explicit NumberCases(uint64_t seed) : _state(seed) {}

  double next() {
    const double v = nextOfKind(_turn++ % kinds);
    return below(2) ? -v : v;
  }

private:
  static constexpr unsigned kinds = 7;

  double nextOfKind(unsigned kind) {
    switch (kind) {
      case 0: {
        const uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
      }
      case 1:
        return coordinate();
      case 2:
        // A figure's corner: the centre moved by a fraction of a half extent.
        return double(coordinate()) + (double(below(9)) / 8 - 0.5) * float(below(600) / 20.0);
      case 3:
        return exactHalf();
      case 4: {
        const double half = exactHalf();
        return std::nextafter(half, below(2) ? HUGE_VAL : 0.0);
      }
      case 5: {
        // 10^e, a tiny step off it, or 9.999995 times it.
        const double power = std::pow(10.0, int(below(640)) - 330);
        const double factors[] = {1.0, 1.0 + 1e-15, 1.0 - 1e-15, 9.999995, 9.9999949999, 9.9999950001};
        return power * factors[below(6)];
      }
      default:
        return below(256) / 255.0;
    }
  }

  // Two decimals at most, as drawings store them, within a drawing's extent.
  float coordinate() { return float((double(below(4000000)) - 2000000) / 100.0); }

  // (2N + 1) / 2 * 10^q for a six-digit N, built exactly: n * 5^q * 2^(q-1)
  // for q >= 0 and n / 5^-q * 2^(q-1) below, for every q that has them.
  double exactHalf() {
    const int q = int(below(25)) - 9;
    uint64_t five = 1;
    for (int i = 0; i < std::abs(q); ++i) five *= 5;
    if (q >= 0) {
      // n * 5^q stays below 2^53.
      const uint64_t most = std::min<uint64_t>(1999999, ((uint64_t(1) << 53) - 1) / five);
      const uint64_t n = 200001 + 2 * (random() % ((most - 200001) / 2 + 1));
      return std::ldexp(double(n * five), q - 1);
    }
    // An odd multiple of 5^-q between 200001 and 1999999.
    const uint64_t first = (200001 + five - 1) / five, last = 1999999 / five;
    uint64_t j = first + random() % (last - first + 1);
    if (j % 2 == 0) j = j + 1 <= last ? j + 1 : j - 1;
    return std::ldexp(double(j), q - 1);
  }

  // splitmix64
  uint64_t random() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t below(uint64_t n) { return random() % n; }

  uint64_t _state;
  unsigned _turn = 0;
};

}  // namespace testing_support

#endif
