#pragma once

// The save and load screen's five pictures, painted to the screen's layout
// (saves/save_screen_layout.h).

#include "media/pxr.h"

namespace kestrel::forge::saves {

PxrPicture windowPicture();   // ".\spr\save-scr.pxr"
PxrPicture barPicture();      // ".\spr\savebar.pxr"
PxrPicture headerPicture();   // ".\spr\save.pxr"
PxrPicture confirmPicture();  // ".\spr\slbox.pxr"
PxrPicture buttonPicture();   // ".\spr\savetext.pxr"

}  // namespace kestrel::forge::saves
