#pragma once

#include <cstdint>

namespace kestrel {

// The game's one random generator: the C library's classic recurrence
// (seed x 214013 + 2531011, result bits 16..30), values 0..32767. Every
// random decision of the rules draws from it, so a run with a fixed seed
// replays exactly.
struct RandomGenerator {
  uint32_t state = 1;

  void seed(uint32_t s) { state = s; }
  int next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// The process-wide generator, seeded at start-up from the time or --seed.
extern RandomGenerator gameRandom;

inline int rand() { return gameRandom.next(); }
inline void seedRandom(uint32_t s) { gameRandom.seed(s); }

// lo + rand() x (hi - lo) / 32767, as a double.
inline double randomReal(double lo, double hi) { return lo + rand() * (hi - lo) / 32767.0; }

}  // namespace kestrel
