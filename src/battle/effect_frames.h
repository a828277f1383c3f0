#pragma once

// Which frame an effect shows at its clock, and the rectangle of its picture
// that frame is cut from.

#include "battle/effect_layer.h"
#include "platform/rect.h"

namespace kestrel {

// The frame effect `effect` shows now (-1 for a kind without a row).
int effectFrame(const Effect& effect);

// The rectangle of the effect's picture its frame lies in; for a number
// (kind 19), that of digit `digit` (0 the leftmost). A frame before the
// first (a facing outside 1..4) gives a rectangle left of the picture,
// which is never drawn.
Rect effectSource(const Effect& effect, int digit = 0);

}  // namespace kestrel
