#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::menu {

// The title picture's backdrop: the dusk landscape, the game's name and the
// menu's frame, without the entries.
Canvas paintTitleBackdrop();

// Entry e (1..4) on the backdrop, in its normal or highlighted look; both
// stay inside the entry's 157 x 30 box.
void paintTitleEntry(Canvas& canvas, int entry, bool highlighted);

}  // namespace kestrel::forge::menu
