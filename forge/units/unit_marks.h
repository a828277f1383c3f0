#pragma once

#include "media/pxr.h"

namespace kestrel::forge::units {

// ".\spr\shadow.pxr": the ellipse under every unit. The game darkens the
// screen under each pixel that is not 0, so the soft rim is a thinning
// dither rather than a fade.
PxrPicture shadowPicture();

// ".\spr\arrow.pxr": the facing arrows a unit shows while its new facing is
// chosen, arrow f (1 up, 2 down, 3 left, 4 right) in slot f; slot 0 blank.
PxrPicture arrowPicture();

}  // namespace kestrel::forge::units
