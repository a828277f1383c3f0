/*
 * Holds the shared fade clocks and moves a clock on by one frame, both step functions using the
 * same rule with their own frame limit and top.
 */
#include "media/fade_clocks.h"

#include <algorithm>

namespace kestrel {

FadeClocks fadeClocks;

namespace {

bool stepClock(double& level, double& speed, int32_t frameDeltaMs, int32_t limitMs, double top) {
  // The frame time never runs backwards; a negative one counts as none.
  const double d = std::clamp(frameDeltaMs, 0, limitMs);
  level += speed * d;
  bool ended = false;
  if (level >= top) {
    level = top;
    ended = true;
  } else if (level <= 0.0) {
    level = 0.0;
    ended = true;
  }
  // At speed 0.3, level 250 after 20 ms reaches 256, stops at 254 and leaves with speed -0.3.
  if (ended) speed = -speed;
  return ended;
}

}  // namespace

bool StepFadeClock(double& level, double& speed, int32_t frameDeltaMs) {
  return stepClock(level, speed, frameDeltaMs, kFadeStepLimitMs, 254.0);
}

bool StepCrossClock(double& level, double& speed, int32_t frameDeltaMs) {
  return stepClock(level, speed, frameDeltaMs, kCrossStepLimitMs, 255.0);
}

}  // namespace kestrel
