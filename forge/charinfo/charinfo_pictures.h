#pragma once

// The pictures of the character information screen (".\hinfo\"): the
// background, the page panels, the buttons with the panel digits, the exit
// button and the large portraits. All but the background are colour-keyed:
// 0 is the key, at the top-left corner, and no painted pixel is 0.

#include "media/pxr.h"

namespace kestrel::forge::charinfo {

PxrPicture backPicture();             // ".\hinfo\h-back.pxr", opaque
PxrPicture boxPicture();              // ".\hinfo\h1-box.pxr"
PxrPicture personPicture();           // ".\hinfo\h2-person.pxr"
PxrPicture outfitPicture();           // ".\hinfo\h3-outfit.pxr"
PxrPicture skillPicture();            // ".\hinfo\h4-skill.pxr"
PxrPicture toolPicture();             // ".\hinfo\h5-tool.pxr"
PxrPicture buttonPicture();           // ".\hinfo\h-button.pxr"
PxrPicture exitPicture();             // ".\hinfo\h-exit.pxr"
PxrPicture humansPicture(bool late);  // ".\hinfo\h-human.pxr", "h-human1.pxr"

}  // namespace kestrel::forge::charinfo
