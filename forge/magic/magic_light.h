#pragma once

// The strokes the spell pictures are drawn with, added to a frame's light:
// each touches only the pixels near it, so a strip of hundreds of frames
// paints in a blink.

#include "forge/common/colour.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::magic {

using effects::Light;

// A soft line from a to b, `width` its half thickness, brightest on its
// axis: trails, bolts, blades of wind.
void streak(Light& light, Point a, Point b, float width, Colour c);
// A ring on the ellipse (rx, ry) round (cx, cy), `width` its half thickness.
void halo(Light& light, float cx, float cy, float rx, float ry, float width, Colour c);
// A four-armed glint: two crossed streaks and a glow in the middle.
void glint(Light& light, Point at, float size, Colour c);

}  // namespace kestrel::forge::magic
