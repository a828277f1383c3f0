#pragma once

#include "forge/common/canvas.h"
#include "media/pxr.h"

namespace kestrel::forge::units {

// The 56 x 56 face of unit type `type` in its framed box, painted from the
// same look as its figure.
Canvas unitPortrait(int type, bool late);

// ".\spr\cinfo0.pxr" (late false) and ".\spr\cinfo1.pxr" (late true): the
// faces of types 0 to 90, ten a row; cinfo1 has the late looks of 0 to 9 in
// its first row.
PxrPicture portraitSheet(bool late);

}  // namespace kestrel::forge::units
