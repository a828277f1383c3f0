#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrel {

// Whether the video driver SDL chose can show the game's window. With no
// display to reach (DISPLAY and WAYLAND_DISPLAY unset, as over ssh) SDL falls
// back on its offscreen driver, and a game drawn there runs unseen and
// cannot be answered. The drivers that show nothing (offscreen, dummy) serve
// only when asked for by name in `asked`, SDL's video driver hint (the
// SDL_VIDEODRIVER variable: a comma-separated list, case ignored), as the
// tests ask for them. Returns why the driver is refused, none when it shows.
std::optional<std::string> refusedVideoDriver(std::string_view chosen, std::string_view asked);

}  // namespace kestrel
