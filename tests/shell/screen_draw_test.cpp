// The shell's fades under the game's names: into the display's draw target,
// stepped by the frame's time.
#include "shell/screen_draw.h"

#include <gtest/gtest.h>

#include "media/pixel_layout.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

TEST(ScreenDraw, FadesDrawIntoTheDrawTargetAndWithoutOneOnlyStepTheClock) {
  testing::HeadlessRig rig;
  testing::makeDisplay(rig);
  ASSERT_TRUE(SetUpBlending(*display.backBuffer));
  Surface picture(640, 480, display.layout);
  picture.fill(nullptr, 0xFFFF);
  // Both surfaces get the same mark, so a changed pixel tells which one a fade wrote to.
  display.backBuffer->fill(nullptr, 0x1234);
  display.workSurface->fill(nullptr, 0x1234);
  display.drawTarget = display.workSurface.get();
  game.frameDeltaMs = 16;

  EXPECT_FALSE(FadeScreen(picture));
  // A 16 ms frame takes 4.8 off the level, here and again below: 250.2 - 4.8 = 245.4.
  EXPECT_NEAR(fadeClocks.FadeLevel, 250.2, 1e-9);
  EXPECT_NE(display.workSurface->at(320, 240), 0x1234) << "the working surface is drawn";
  EXPECT_EQ(display.backBuffer->at(320, 240), 0x1234) << "the back buffer is not";

  double level = 0.0, speed = 0.2;
  EXPECT_FALSE(FadeRect({0, 0, 8, 8}, 0, 0, picture, level, speed));
  EXPECT_NEAR(level, 3.2, 1e-9);
  // Only the lowest green bit is lit and nothing of 0x1234 is left: the fade replaces what lay
  // there and does not mix with it.
  EXPECT_EQ(display.workSurface->at(0, 0), 0x0020) << "level 3 of white";

  display.drawTarget = nullptr;
  // The fades above wrote here, so the mark must be restored before a skipped draw can be told
  // from a real one.
  display.workSurface->fill(nullptr, 0x1234);
  EXPECT_FALSE(FadeScreen(picture));
  EXPECT_NEAR(fadeClocks.FadeLevel, 245.4, 1e-9) << "the clock runs on";
  EXPECT_FALSE(FadeRect({0, 0, 8, 8}, 0, 0, picture, level, speed));
  EXPECT_NEAR(level, 6.4, 1e-9);
  EXPECT_EQ(display.workSurface->at(0, 0), 0x1234);
  EXPECT_EQ(display.backBuffer->at(0, 0), 0x1234);
}

}  // namespace
}  // namespace kestrel
