#pragma once

namespace kestrel::launcher {

// Every process-wide object of the launcher back to its start (the menu's
// hot items), then those of the media below it.
void resetLauncherState();

}  // namespace kestrel::launcher
