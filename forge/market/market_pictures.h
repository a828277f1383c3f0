#pragma once

// The pictures of the camp (".\market\"): the camp's background with its
// plain mode buttons, the sheet of panels, buttons, bars and marks, the
// party's small portraits and the item name and price strips. All but the
// background are colour-keyed: 0 is the key, at the top-left corner, and no
// painted pixel is 0.

#include "media/pxr.h"

namespace kestrel::forge::market {

PxrPicture backPicture();                // ".\market\mBack.pxr", opaque
PxrPicture resourcePicture();            // ".\market\mRes.pxr"
PxrPicture portraitPicture(bool later);  // ".\market\Player.pxr", "Playerb.pxr"
PxrPicture textPicture();                // ".\market\mText.pxr"

}  // namespace kestrel::forge::market
