#ifndef LAYOUTRANDOM_H
#define LAYOUTRANDOM_H

#include <cstdint>

/// The random numbers of our own layouts: splitmix64, the same on every
/// platform and compiler, so that a seed gives the same layout everywhere;
/// and a number of its own for any key, so that what threads draw does not
/// depend on their order.
class LayoutRandom {
public:
  explicit LayoutRandom(uint64_t seed) : _state(seed) {}

  uint64_t next() { return mix(_state += 0x9e3779b97f4a7c15ull); }
  /// A number in [0, 1).
  double uniform() { return double(next() >> 11) * 0x1.0p-53; }
  /// A number below bound.
  uint32_t below(uint32_t bound) { return uint32_t((next() >> 32) * bound >> 32); }

  /// The number of a key under a seed, in [-1, 1).
  static double keyed(uint64_t seed, uint64_t key) {
    return double(mix(seed ^ mix(key + 0x9e3779b97f4a7c15ull)) >> 11) * 0x1.0p-52 - 1;
  }

private:
  static uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  uint64_t _state;
};

#endif
