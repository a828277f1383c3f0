#pragma once

// The colour filters of the screen captures (frozen, shaking and tinted
// screens): a rectangle of the source copied into the top-left corner of the
// target, each pair of neighbouring pixels filtered by the filter type.

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

// Filter types 0..10 (blend_reference.h, kFilterRules); another type copies
// nothing. The copy is cut to the real size of both surfaces, so a
// 660 x 500 capture of the map goes whole into a picture that large. A pixel
// at an even offset from the rectangle's left edge is the first of its pair;
// a rectangle of odd width ends with a lone first pixel. A failed lock is
// fatal.
void FilterCopy(Surface& source, const Rect& srcRect, Surface& target, int type);

}  // namespace kestrel
