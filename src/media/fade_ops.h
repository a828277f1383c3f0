#pragma once

// Fades to and from black and the camp's cross-fade between two pictures.
// Rectangles and clipping as in blend_ops.h; these write every pixel of the
// rectangle, value 0 included.

#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

// Copies the source with each channel c replaced by ScaleTable[level][c]:
// level 0 is black, 254 nearly the source. A failed lock draws nothing.
void ScaleCopy(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source, int level);

// One frame of the full-screen fade: steps FadeLevel by the frame's time,
// then scale-copies the 640 x 480 source onto the target (the screen's draw
// target) at that level. True in the frame in which the fade reaches its end.
bool FadeScreen(Surface& target, Surface& source, int32_t frameDeltaMs);

// The same for a rectangle of the target, with the caller's own clock.
bool FadeRect(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source, double& level, double& speed,
              int32_t frameDeltaMs);

// One frame of the cross-fade: steps CrossLevel, then blends `srcRect` of
// picture A with the same rectangle of picture B into the target (the
// screen's back buffer) at (dstX, dstY): alpha is `fixedAlpha` unless that
// is 0, else trunc(CrossLevel). Alpha 255 copies A, 0 copies B; in between
// each channel is b + (a - b) * alpha / 256 rounded down, and a 0 pixel of A
// leaves B. True when the clock reaches an end.
bool CrossFade(Surface& target, int dstX, int dstY, Surface& a, Surface& b, const Rect& srcRect, int fixedAlpha,
               int32_t frameDeltaMs);

}  // namespace kestrel
