#pragma once

// The software blends that draw a picture onto a screen: the additive glow,
// units seen through scenery, shadows and the flash of a blinking unit.
// Each takes the target rectangle (left, top inclusive; right, bottom
// exclusive), the top-left corner of the source rectangle and the source
// surface.
// A drawing is cut to the real size of source and target; one wholly outside
// draws nothing. Source pixels of value 0 are transparent.

#include <cstdint>

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

// Each channel := min(target + source, the channel's maximum). A failed lock
// draws nothing.
void BlendAdd(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source);

// The stage map's back-map mask as the see-through reads it: one byte per
// map pixel, nonzero where scenery stands in front of units, and the map's
// scroll position, which turns screen positions into map positions.
struct SeeThroughMask {
  const uint8_t* bytes = nullptr;  // height rows of width bytes; null: a stage without a mask
  int width = 0;                   // bytes per row (a grid file's own row length)
  int height = 0;                  // rows
  double scrollX = 0.0;
  double scrollY = 0.0;
};

// Where the mask byte under a target pixel is nonzero, each channel :=
// t + (s - t) * o / 256 rounded down, o = trunc(SeeThroughAlpha); elsewhere
// the source pixel is copied. Map positions outside the mask count as 0.
void BlendSeeThrough(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source,
                     const SeeThroughMask& mask);

// Under every non-zero source pixel the target is halved. The source only
// shapes the shadow.
void DrawShadow(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source);

// The source with red and blue doubled (limited to 31) and green doubled
// (limited to the layout's green maximum). A failed lock is fatal.
void Brighten(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source);

}  // namespace kestrel
