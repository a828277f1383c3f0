#pragma once

#include <array>

#include "map/background_animation_table.h"
#include "platform/rect.h"

namespace kestrel {

// The clocks and places of the sparkles beyond the map's own animation
// clock, and the resting animation's second clock. One set per process;
// they start at 0.
struct BackgroundAnimationClocks {
  std::array<double, kSparkleClocks> sparkleClock{};  // [0] stands unused: the first sparkle runs on the map's clock
  std::array<int, kSparkleClocks> offsetX{};
  std::array<int, kSparkleClocks> offsetY{};
  double restClock = 0;

  void reset() { *this = BackgroundAnimationClocks{}; }
};

extern BackgroundAnimationClocks backgroundAnimationClocks;

// The frame an object shows at `clock`: trunc(clock + phase), less the frame
// count once it reaches it.
int animObjectFrame(const AnimObject& object, double clock, int frames);

// Where one frame goes: its source rectangle in the animation picture and
// its rectangle on the screen, both cut at the screen's edges unless
// `unclipped`; `visible` is false when it lies wholly off the screen.
struct AnimPlacement {
  Rect source;
  Rect screen;
  bool visible = false;
};
AnimPlacement placeAnimFrame(const Rect& frame, int mapX, int mapY, int scrollX, int scrollY, bool unclipped);

}  // namespace kestrel
