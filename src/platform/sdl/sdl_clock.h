#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"

namespace kestrel {

// Real time: SDL's milliseconds since the start, wrapping at 32 bits as the
// game's tick count did.
class SdlClock final : public Clock {
 public:
  uint32_t ticks() override { return SDL_GetTicks(); }
  void sleep(uint32_t ms) override { SDL_Delay(ms); }
};

}  // namespace kestrel
