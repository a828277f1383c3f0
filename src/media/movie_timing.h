#pragma once

#include <cstdint>
#include <optional>

namespace kestrel {

// The movie's clocks: pictures are timed in 1/1024 ms, the sound is topped up
// by a periodic timer of about 100 ms.

// Frames per second of a video stream, rounded up; none when the rate or the
// scale is 0 (such a stream has no frame rate and is not shown).
constexpr std::optional<uint32_t> movieFramesPerSecond(uint32_t rate, uint32_t scale) {
  if (rate == 0 || scale == 0) return std::nullopt;
  return static_cast<uint32_t>((uint64_t{rate} + scale - 1) / scale);
}

// The time of one picture in 1/1024 ms.
constexpr int64_t movieFrameTime(uint32_t fps) { return 1024000 / int64_t{fps}; }

// The timer's resolution: the platform clock counts whole milliseconds.
inline constexpr uint32_t kMovieTimerPeriodMs = 1;

// The refill interval for a timer of period `period`: about 100 ms, a whole
// number of periods. None for a period of 0 (no timer).
constexpr std::optional<uint32_t> movieRefillIntervalMs(uint32_t period) {
  if (period == 0) return std::nullopt;
  return (period / 2 + 100) / period * period;
}

static_assert(movieFramesPerSecond(15, 1) == 15u);
static_assert(movieFramesPerSecond(30000, 1001) == 30u);
static_assert(movieFrameTime(15) == 68266);
static_assert(movieRefillIntervalMs(1) == 100u);

}  // namespace kestrel
