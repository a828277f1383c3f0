#pragma once

// The screen's surfaces as the display's start-up makes them (without the
// title or the media), in the headless backend's layout, for the layers
// that are handed a screen.

#include <memory>

#include "media/screen.h"
#include "media/sprite.h"
#include "support/headless_rig.h"

namespace kestrel::testing {

inline void makeScreen(Screen& screen, Layout layout) {
  screen.layout = layout;
  screen.primary = std::make_unique<Surface>(640, 480, layout);
  screen.backBuffer = std::make_unique<Surface>(640, 480, layout);
  screen.workSurface = std::make_unique<Surface>(640, 480, layout);
  screen.drawTarget = screen.backBuffer.get();
  // Pictures load in the display's layout.
  pictureDefaults.layout = layout;
}

}  // namespace kestrel::testing
