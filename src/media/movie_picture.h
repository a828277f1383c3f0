#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace kestrel {

// Draws a decoded movie picture (`width` x `height` pixels, top row first,
// `srcPitch` bytes per row) into the locked back buffer the interlaced way:
// picture row r lands on line 2r, each pixel written twice side by side, and
// the odd lines are left as they are (black). The target must be at least
// 2 x width wide and 2 x height - 1 high.
void drawInterlaced(const uint16_t* src, int srcPitch, int width, int height, const LockedPixels& dst);

}  // namespace kestrel
