#pragma once

#include "launcher/menu_layout.h"

namespace kestrel::launcher {

// The entry under a point of the client area, tested in the window's own
// order: the game entry first, then nothing left of x = 27, then the codec,
// run-time and exit entries by their rows and right edges. Both the mouse
// move and the button release classify this way.
MenuItem itemAt(int x, int y);

// The rectangle repainted when `item` becomes hot: the entry's own, or the
// whole menu area when the mouse is over no entry.
Rect repaintRect(MenuItem item);

}  // namespace kestrel::launcher
