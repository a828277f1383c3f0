#pragma once

// The process-wide animation clocks of the fades, the camp's cross-fade and
// the see-through opacity, and the steps that advance a fade clock by the
// frame time. The screens that start a fade write the level and speed first.

#include <cstdint>

namespace kestrel {

struct FadeClocks {
  double FadeLevel = 255.0;  // full-screen fade, 0..254 once running
  double FadeSpeed = -0.3;   // change of FadeLevel per millisecond
  double CrossLevel = 1.0;   // cross-fade of the camp panels, 0..255
  double CrossSpeed = -0.1;
  double SeeThroughAlpha = 120.0;  // opacity of units seen through scenery, of 256

  void reset() { *this = FadeClocks{}; }
};

extern FadeClocks fadeClocks;

// Longest frame a fade step counts: a stalled frame must not jump a fade.
inline constexpr int32_t kFadeStepLimitMs = 100;
inline constexpr int32_t kCrossStepLimitMs = 200;

// One step of a fade clock: level += speed * d, d being the frame time
// limited to 100 ms. At 254 or above the level stops at 254, at 0 or below
// it stops at 0; then the speed turns round, so the next fade runs back the
// other way, and the step returns true ("the fade has reached its end").
bool StepFadeClock(double& level, double& speed, int32_t frameDeltaMs);

// The cross-fade's step: the same with d limited to 200 ms and the end
// points 255 and 0.
bool StepCrossClock(double& level, double& speed, int32_t frameDeltaMs);

}  // namespace kestrel
