#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::menu {

// The title's arrow cursor on a transparent 32 x 30 canvas, its tip at the
// top left (where the cursor's position is), the corner pixel left clear
// because it is the menu picture's colour key.
Canvas paintCursor();

}  // namespace kestrel::forge::menu
