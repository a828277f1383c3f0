#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge {

// The launcher's menu picture, 400 x 300: a night sky over hills, the game's
// name, and the four entries on a dark plate at the places the launcher's
// menu table gives them. `highlighted` paints every entry lit, as the
// launcher shows the one under the mouse. The words come from
// data/launcher.txt.
Canvas paintLauncherMenu(bool highlighted);

// The window's 32 x 32 icon, transparent around a rounded plate.
Canvas paintLauncherIcon();

}  // namespace kestrel::forge
