// The fade clocks and the fades that run on them.
#include <gtest/gtest.h>

#include "blend_fixture.h"
#include "media/blend_reference.h"
#include "media/fade_clocks.h"
#include "media/fade_ops.h"

namespace kestrel::testing {
namespace {

class FadeClock : public BlendTest {};

TEST_F(FadeClock, FirstFadeReachesBlackInItsFiftyFourthFrameAndTurnsRound) {
  // A frame of 16 ms moves the level by 0.3 x 16 = 4.8. After 53 frames 0.6 is left, so the 54th
  // would pass 0; it is held there, reports the end and turns the speed round.
  double level = 255.0, speed = -0.3;
  for (int frame = 1; frame <= 53; ++frame) ASSERT_FALSE(StepFadeClock(level, speed, 16)) << "frame " << frame;
  // Rounding adds up during the run, so the level is compared with a tolerance; the ends are set
  // exactly and compared exactly.
  EXPECT_NEAR(level, 255.0 - 53 * 4.8, 1e-9);
  EXPECT_TRUE(StepFadeClock(level, speed, 16));
  EXPECT_EQ(level, 0.0);
  EXPECT_EQ(speed, 0.3);
  // The next fade runs up and stops at 254: 0 + 53 x 4.8 = 254.4.
  for (int frame = 1; frame <= 52; ++frame) ASSERT_FALSE(StepFadeClock(level, speed, 16)) << "frame " << frame;
  EXPECT_TRUE(StepFadeClock(level, speed, 16));
  EXPECT_EQ(level, 254.0);
  EXPECT_EQ(speed, -0.3);
}

TEST_F(FadeClock, FrameTimeIsLimited) {
  struct Case {
    bool cross;
    double level, speed;
    int32_t frameMs;
    double expected;
  };
  const Case cases[] = {
      {false, 255.0, -0.3, 500, 225.0},  // 500 ms counts as 100
      {false, 255.0, -0.3, 100, 225.0},
      {false, 255.0, -0.3, 99, 225.3},
      {false, 100.0, 0.2, -40, 100.0},  // a clock running back counts as no time
      {true, 100.0, 0.1, 500, 120.0},   // the cross-fade counts up to 200
      {true, 100.0, 0.1, 200, 120.0},
      {true, 100.0, -0.1, 150, 85.0},
  };
  // No case reaches an end, so the speed must come back unchanged. The 150 ms case lies between
  // the two limits: 100 - 0.1 x 150 = 85, where a limit of 100 would give 90.
  for (const Case& c : cases) {
    double level = c.level, speed = c.speed;
    const bool ended = c.cross ? StepCrossClock(level, speed, c.frameMs) : StepFadeClock(level, speed, c.frameMs);
    EXPECT_FALSE(ended);
    EXPECT_NEAR(level, c.expected, 1e-9) << c.frameMs << " ms";
    EXPECT_EQ(speed, c.speed);
  }
}

TEST_F(FadeClock, CrossFadeClockEndsAt255AndZero) {
  // 1 - 0.1 x 16 is below 0, so the level is held at 0.
  double level = 1.0, speed = -0.1;  // the start values: the first step ends at once
  EXPECT_TRUE(StepCrossClock(level, speed, 16));
  EXPECT_EQ(level, 0.0);
  EXPECT_EQ(speed, 0.1);
  level = 250.0;
  EXPECT_FALSE(StepCrossClock(level, speed, 40));  // 254, where a fade would end
  EXPECT_NEAR(level, 254.0, 1e-9);
  EXPECT_TRUE(StepCrossClock(level, speed, 40));
  EXPECT_EQ(level, 255.0);
  EXPECT_EQ(speed, -0.1);
}

class Fades : public BlendTest {};

TEST_F(Fades, FadeScreenDrawsAtTheSteppedLevelAndReportsTheEnd) {
  // Each layout expects a whole fade of 54 frames from 255, so the clock has to be at its start
  // values when the body begins.
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    // White with a black (0) border column: 0 is written, not skipped.
    Surface picture = surfaceOf(640, 480, layout, [](int x, int) { return x == 0 ? uint16_t{0} : uint16_t{0xFFFF}; });
    blendScreen().drawTarget->fill(nullptr, 0x1234);
    const blend::Channels c = blend::channelsOf(pixelLayout);
    for (int frame = 1; frame <= 54; ++frame) {
      const bool ended = FadeScreen(*blendScreen().drawTarget, picture, 16);
      ASSERT_EQ(ended, frame == 54) << "frame " << frame;
      // The drawing uses the level after the step, cut to a whole number, as the row of
      // ScaleTable. White has 31 in red and blue and greenMax in green, so three lookups give the
      // expected pixel.
      const int level = static_cast<int>(fadeClocks.FadeLevel);
      const auto& row = pixelLayout.ScaleTable[static_cast<size_t>(level)];
      const uint16_t white = blend::join({row[31], row[c.greenMax], row[31]}, c);
      ASSERT_EQ(blendScreen().drawTarget->at(639, 479), white) << "frame " << frame;
      ASSERT_EQ(blendScreen().drawTarget->at(0, 200), 0);
    }
    EXPECT_EQ(blendScreen().drawTarget->at(320, 240), 0) << "the 54th frame is black";
    EXPECT_EQ(fadeClocks.FadeSpeed, 0.3);
  }
}

TEST_F(Fades, FadeRectUsesTheCallersClockAndRectangle) {
  useLayout(Layout::Rgb565);
  Surface photo = filledWith(177, 245, Layout::Rgb565, 0xFFFF);
  double level = 0.0, speed = 0.2;
  blendScreen().drawTarget->fill(nullptr, 0x1234);
  // The level goes from 0 to 0.2 x 16 = 3.2, and row 3 is used. Right and bottom are exclusive:
  // 226, 420 is the last pixel drawn, while column 227 and row 421 keep the fill.
  EXPECT_FALSE(FadeRect(*blendScreen().drawTarget, {50, 176, 227, 421}, 0, 0, photo, level, speed, 16));
  EXPECT_NEAR(level, 3.2, 1e-9);
  EXPECT_EQ(fadeClocks.FadeLevel, 255.0) << "the screen fade's clock is not touched";
  const uint16_t atLevel3 = 0x0020;  // [3][31] = 0, [3][63] = 1
  EXPECT_EQ(blendScreen().drawTarget->at(50, 176), atLevel3);
  EXPECT_EQ(blendScreen().drawTarget->at(226, 420), atLevel3);
  EXPECT_EQ(blendScreen().drawTarget->at(49, 176), 0x1234);
  EXPECT_EQ(blendScreen().drawTarget->at(227, 420), 0x1234);
  EXPECT_EQ(blendScreen().drawTarget->at(50, 421), 0x1234);
}

TEST_F(Fades, CrossFadeWritesTheBackBufferNotTheDrawTarget) {
  useLayout(Layout::Rgb555);
  Surface work(640, 480, Layout::Rgb555);
  // With the draw target on another surface, a drawing that went there instead of the back buffer
  // would show up in work.
  blendScreen().drawTarget = &work;
  Surface a = filledWith(40, 30, Layout::Rgb555, 0x7FFF);
  Surface b = filledWith(40, 30, Layout::Rgb555, 0x0421);
  fadeClocks.CrossLevel = 100.0;
  fadeClocks.CrossSpeed = 0.1;
  // The rectangle is 20 x 10, so drawn from 10, 20 it ends at 29, 29.
  EXPECT_FALSE(CrossFade(*blendScreen().backBuffer, 10, 20, a, b, Rect{5, 5, 25, 15}, 0, 16));
  EXPECT_NEAR(fadeClocks.CrossLevel, 101.6, 1e-9);
  // alpha 101: 1 + (31 - 1) x 101 / 256 = 12.8 -> 12 in every channel.
  EXPECT_EQ(blendScreen().backBuffer->at(10, 20), 0x318C);
  EXPECT_EQ(blendScreen().backBuffer->at(29, 29), 0x318C);
  EXPECT_EQ(blendScreen().backBuffer->at(30, 29), 0);
  EXPECT_EQ(work.at(10, 20), 0) << "the draw target is left alone";
  // A fixed alpha wins over the clock, which still runs.
  EXPECT_FALSE(CrossFade(*blendScreen().backBuffer, 10, 20, a, b, Rect{5, 5, 25, 15}, 255, 16));
  // With alpha 255 the pixel is a's own 31 in each channel; the formula above would give 1 + 30 x
  // 255 / 256 = 30.9, cut to 30.
  EXPECT_EQ(blendScreen().backBuffer->at(10, 20), 0x7FFF);
  EXPECT_NEAR(fadeClocks.CrossLevel, 103.2, 1e-9);
}

}  // namespace
}  // namespace kestrel::testing
