#pragma once

// Shared by the blending tests: the three layouts, surfaces filled from a
// function, and a fixture that builds the blend tables for a layout and
// gives the tests a screen with a back buffer as its draw target.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "media/screen.h"
#include "platform/surface.h"
#include "support/headless_rig.h"

namespace kestrel::testing {

inline constexpr std::array<Layout, 3> kLayouts{Layout::Rgb565, Layout::Rgb555, Layout::Bgr565};

inline Surface surfaceOf(int w, int h, Layout layout, const std::function<uint16_t(int, int)>& pixel) {
  Surface s(w, h, layout);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, pixel(x, y));
  return s;
}

inline Surface filledWith(int w, int h, Layout layout, uint16_t value) {
  return surfaceOf(w, h, layout, [value](int, int) { return value; });
}

// The screen the blending tests draw on.
inline Screen& blendScreen() {
  static Screen screen;
  return screen;
}

// Builds the tables for `layout` from a back buffer of that layout, and makes
// a fresh 640 x 480 back buffer the draw target of the tests' screen.
inline void useLayout(Layout layout) {
  Screen& screen = blendScreen();
  screen = Screen{};
  screen.backBuffer = std::make_unique<Surface>(640, 480, layout);
  screen.drawTarget = screen.backBuffer.get();
  screen.layout = layout;
  ASSERT_TRUE(SetUpBlending(*screen.backBuffer));
}

class BlendTest : public ::testing::Test {
 protected:
  void TearDown() override {
    blendScreen() = Screen{};
    resetProcessState();
  }
};

}  // namespace kestrel::testing
