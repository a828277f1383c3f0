#pragma once

#include <cstdint>

namespace kestrel::forge::maps {

// The forge's own generator for layouts: a fixed recurrence seeded by the
// map number, so every run lays out the same maps.
class LayoutRng {
 public:
  explicit LayoutRng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { next(); }
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // lo..hi inclusive.
  int range(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
  float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
  bool chance(float p) { return unit() < p; }

 private:
  uint32_t state_;
};

}  // namespace kestrel::forge::maps
