/*
 * Brings a drawn frame to the display: `PresentFrame` gathers it in the back buffer and
 * `FlipFrame` swaps and shows it. When surfaces are lost they are restored and that frame is not
 * shown.
 */
#include "media/screen.h"

#include "platform/platform.h"

namespace kestrel {

namespace {

// How often a fill of lost surfaces is restored and tried again before the
// frame goes on without it.
constexpr int kClearRetries = 3;

}  // namespace

void RestoreAllSurfaces(Screen& screen) {
  for (Surface* s : {screen.primary.get(), screen.backBuffer.get(), screen.workSurface.get()}) {
    if (s) s->restore();
  }
}

void ClearBackBuffer(Screen& screen) {
  if (!screen.backBuffer) return;
  // The first try plus three retries make four fills at most; a last failure is not reported.
  for (int attempt = 0; attempt <= kClearRetries; ++attempt) {
    const BlitResult r = screen.backBuffer->fill(nullptr, 0);
    if (r == BlitResult::Ok) return;
    RestoreAllSurfaces(screen);
  }
}

void FlipFrame(Screen& screen) {
  if (!screen.primary || !screen.backBuffer) return;
  // Marking all three surfaces makes the check below take the restore path.
  if (platform.video->takeSurfacesLost()) {
    for (Surface* s : {screen.primary.get(), screen.backBuffer.get(), screen.workSurface.get()}) {
      if (s) s->markLost();
    }
  }
  if (screen.primary->lost() || screen.backBuffer->lost()) {
    RestoreAllSurfaces(screen);
    return;
  }
  // The swap comes first because the primary is what gets presented.
  screen.primary->swapPixels(*screen.backBuffer);
  platform.video->present(*screen.primary);
  platform.window->framePresented(*screen.primary);
}

void PresentFrame(Screen& screen) {
  if (screen.drawTarget && screen.drawTarget == screen.workSurface.get() && screen.backBuffer) {
    screen.backBuffer->bltFast(0, 0, *screen.workSurface, &screen.screenRect, false);
  }
  FlipFrame(screen);
}

}  // namespace kestrel
