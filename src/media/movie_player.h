#pragma once

#include <functional>
#include <string>

#include "media/screen.h"
#include "platform/platform.h"
#include "platform/sound_device.h"

namespace kestrel {

// How a shown movie picture reaches the screen: the game always flips the
// display's chain; the copy puts the back buffer onto the primary surface.
enum class MovieFlip { Copy = 0, PageFlip = 1 };

// The caller's window procedure for the messages the movie does not take
// itself (all but a left-button press). Returns true when the window was
// closed; the movie then ends at once. A close always ends the movie.
using MovieMessageHandler = std::function<bool(const WindowMessage&)>;

// Plays a movie file full-screen on the screen: each 320-pixel-wide picture
// doubled into the back buffer on every other line, flipped at the stream's
// frame rate, its PCM sound track streamed through `sound` (none: silent).
// The arrow cursor is hidden while it plays and shown afterwards as
// `cursorShownAfter` says. Blocks until the movie ends (after the frames its
// header counts, or at the stream's last frame when that comes first), or
// Esc or the left button skips it. Returns 0 when the movie was shown (to
// its end or skipped) and -1 when it was not shown, after a warning line on
// standard error naming the file and why; callers go on either way.
int PlayMovie(Screen& screen, const std::string& path, SoundDevice* sound, MovieFlip flip = MovieFlip::PageFlip,
              const MovieMessageHandler& otherMessages = {}, bool cursorShownAfter = false);

}  // namespace kestrel
