#pragma once

// The fades under the game's own names as the shell's screens call them:
// drawn into the display's draw target (when there is one; the clock steps
// either way), stepped by the frame's time.

#include "media/fade_clocks.h"
#include "media/fade_ops.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

inline bool FadeRect(const Rect& dst, int srcX, int srcY, Surface& source, double& level, double& speed) {
  if (!display.drawTarget) return StepFadeClock(level, speed, game.frameDeltaMs);
  return FadeRect(*display.drawTarget, dst, srcX, srcY, source, level, speed, game.frameDeltaMs);
}

inline bool FadeScreen(Surface& source) {
  return FadeRect({0, 0, 640, 480}, 0, 0, source, fadeClocks.FadeLevel, fadeClocks.FadeSpeed);
}

}  // namespace kestrel
