// The strip effect: how long it holds the script, and what each row shows
// at each position between the old and the new picture.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/transition_parts.h"
#include "transition_rig.h"

namespace kestrel {
namespace {

using testing::TransitionRig;

TEST(TransitionStrips, TheLastRowStartsBehindAndReachesTheNewPictureInTime) {
  struct Case {
    int mode;
    double lastStart;
    int doneMs;
  };
  // The last starts fit 30 rows set 0.3 apart for the title card (-8 - 29 x 0.3 = -16.7) and 0.6
  // apart for the game over (-8 - 29 x 0.6 = -25.4). Both times fit a speed of 0.02 per ms: 1235
  // ms cover 24.7, from -16.7 to 8.
  for (const Case& c :
       {Case{transition_mode::kTitleCard, -16.7, 1235}, Case{transition_mode::kGameOver, -25.4, 1670}}) {
    SCOPED_TRACE(c.mode);
    TransitionRig r;
    startTransition(c.mode);
    EXPECT_EQ(r.scene->state, kSceneTransition);
    EXPECT_NEAR(transition.strips[0], -8.0, 1e-9);
    EXPECT_NEAR(transition.strips.back(), c.lastStart, 1e-9);
    int elapsed = 0;
    while (transition.strips.back() < transition_layout::kStripEnd) {
      r.frame(5);
      elapsed += 5;
      // This also runs after the frame that brings the last row to its end, so the script is still
      // held in that frame.
      ASSERT_EQ(transition.transitionBusy, 1) << "held at " << elapsed << " ms";
      ASSERT_LT(elapsed, 3000);
    }
    EXPECT_NEAR(elapsed, c.doneMs, 5);
  }
}

TEST(TransitionStrips, EachRowShowsItsPictureByItsPosition) {
  Surface oldPicture(640, 480, Layout::Rgb565), newPicture(640, 480, Layout::Rgb565), target(640, 480, Layout::Rgb565);
  oldPicture.fill(nullptr, 0x1111);
  newPicture.fill(nullptr, 0x2222);
  // Row i at position p covers lines top..bottom (of its 16) with the old
  // or the new picture; the rest of the row is black.
  struct Case {
    double p;
    uint16_t colour;
    int top, bottom;
  };
  const Case cases[] = {{-9, 0x1111, 0, 16}, {-8, 0x1111, 0, 16}, {-4, 0x1111, 4, 12},  {-0.5, 0x1111, 7, 8},
                        {0, 0, 0, 0},        {3, 0x2222, 5, 11},  {7.5, 0x2222, 0, 15}, {8, 0x2222, 0, 16}};
  std::array<double, 30> strips{};
  for (std::size_t i = 0; i < std::size(cases); ++i) strips[i] = cases[i].p;
  for (std::size_t i = std::size(cases); i < strips.size(); ++i) strips[i] = 9;
  // A colour found in neither picture shows that the black part of a row is really drawn and not
  // just left alone.
  target.fill(nullptr, 0x7777);
  transition_parts::drawStrips(target, oldPicture, newPicture, strips);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    for (int line = 0; line < 16; ++line) {
      const uint16_t want = line >= c.top && line < c.bottom ? c.colour : 0;
      for (int x : {0, 320, 639})
        ASSERT_EQ(target.at(x, 16 * static_cast<int>(i) + line), want) << "p " << c.p << " line " << line;
    }
  }
  EXPECT_EQ(target.at(100, 16 * 29), 0x2222);
}

TEST(TransitionStrips, RowsWithoutHeightOrWithoutAPictureDrawNothing) {
  TransitionRig r;
  Surface target(640, 480, Layout::Rgb565);
  target.fill(nullptr, 0x5555);
  const Sprite& panels = r.scene->map->allCondition;
  for (const Rect& rows :
       {Rect{0, 100, 280, 100}, Rect{0, 100, 280, 90}, Rect{0, 100, 0, 125}, Rect{0, 1040, 280, 1060}}) {
    transition_parts::drawRows(target, 360, 280, panels, rows);
  }
  r.scene->map->allCondition.sp_surface.reset();
  transition_parts::drawRows(target, 360, 280, r.scene->map->allCondition, {0, 100, 280, 125});
  // The target is not refilled between the five calls, so one look at the end catches a stray
  // pixel from any of them.
  for (int y = 270; y < 320; ++y)
    for (int x = 350; x < 640; ++x) ASSERT_EQ(target.at(x, y), 0x5555) << x << "," << y;
}

}  // namespace
}  // namespace kestrel
