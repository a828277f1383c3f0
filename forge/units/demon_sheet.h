#pragma once

#include "media/pxr.h"

namespace kestrel::forge::units {

// ".\spr\devil0.pxr" (demon 0, type 40) or "devil1.pxr" (demon 1, type
// 41): the demon's body in five rows of eight frames (idle, body blow,
// casting, struck, dying), facing the viewer, its feet on its cell;
// colour-keyed on 0.
PxrPicture demonSheet(int demon);

}  // namespace kestrel::forge::units
