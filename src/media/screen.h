#pragma once

// The surfaces every frame is drawn into and shown from: the flipping chain
// (the primary surface with one back buffer), the 640 x 480 working surface
// in system memory, and the draw target, which is one of the back buffer and
// the working surface. The shell's display record is a Screen with the
// mode's numbers beside it; every screen object below the shell is handed
// the Screen it draws into.

#include <memory>

#include "platform/pixel_format.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

struct Screen {
  std::unique_ptr<Surface> primary;
  std::unique_ptr<Surface> backBuffer;
  std::unique_ptr<Surface> workSurface;
  Surface* drawTarget = nullptr;  // backBuffer or workSurface
  Rect screenRect{0, 0, 640, 480};
  Layout layout = Layout::Rgb565;  // of the mode set, read from the device
};

// Fills the back buffer black, whatever the draw target; lost surfaces are
// restored and the fill tried again a few times.
void ClearBackBuffer(Screen& screen);
// Exchanges the back buffer and the primary surface and shows the new front.
void FlipFrame(Screen& screen);
// Copies the working surface to the back buffer when the frame was drawn
// there, then flips.
void PresentFrame(Screen& screen);
// Restores every surface of the screen after their memory was lost.
void RestoreAllSurfaces(Screen& screen);

}  // namespace kestrel
