#pragma once

// The painting shared by the camp's background and its panels: the camp at
// dusk, and the plain mode buttons on their hit areas (every panel covers
// the whole screen, so each repaints them).

#include "forge/common/authored_text.h"
#include "forge/common/canvas.h"

namespace kestrel::forge::market {

const AuthoredText& campWords();

// The camp at dusk: sky, hills, tents and the fire, 640 x 480.
Canvas campScene();
// The four mode buttons, plain, each on its hit area.
void paintModeButtons(Canvas& c);

}  // namespace kestrel::forge::market
