// The camp's clocks: the double click's 300 ms window, the input wait that
// only the first camp of a run sits out, the welcome's own second and the
// panel slide, which ends on the new panel in the screen's draw target.
#include <gtest/gtest.h>

#include "market_rig.h"

namespace kestrel::testing {
namespace {

namespace L = market_layout;
using MarketClocks = MarketRig;

TEST_F(MarketClocks, ClicksUpTo299MsApartAreADoubleClick) {
  for (int apart : {299, 300, 301}) {
    SCOPED_TRACE(apart);
    party.ConsumableStock[0] = 0;
    auto m = openCamp();
    enterMode(*m, market_mode::kItems);
    idle(*m, 400);
    click(*m, 40, L::kShopTop + 5, 16);
    idle(*m, apart - 16);
    click(*m, 40, L::kShopTop + 5, 16);
    EXPECT_EQ(party.ConsumableStock[0], apart < 300 ? 1 : 0);
  }
}

// Before the wait is over the camp does nothing with the pointer, not even
// light the button under it.
TEST_F(MarketClocks, OnlyTheFirstCampWaitsItsSecondBeforeThePointerCounts) {
  const int statusX = L::kModeButtons[0].left;
  struct Case {
    const char* what;
    int32_t frameMs;
    int waitFrames;  // frames that pass with the pointer not yet counting
  } cases[] = {
      {"1000 ms of 25 ms frames", 25, 39},
      {"0.75 for each frame over 150 ms", 151, 6},
      {"shorter frames count their time", 140, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    marketClock.reset();
    Market m(kCampStage, screen);
    m.cursorX = statusX;
    m.cursorY = L::kButtonTop;
    for (int f = 0; f < c.waitFrames; ++f) idle(m, c.frameMs);
    EXPECT_EQ(m.hover, 1);
    idle(m, c.frameMs);
    EXPECT_EQ(m.hover, 2);
    EXPECT_EQ(marketClock.inputDelay, 5.0);
  }
  // The next camp lights it at once.
  Market next(kCampStage, screen);
  next.cursorX = statusX;
  next.cursorY = L::kButtonTop;
  idle(next, 1);
  EXPECT_EQ(next.hover, 2);
}

TEST_F(MarketClocks, TheWelcomePanelsWaitASecondOfTheirOwn) {
  auto m = std::make_unique<Market>(kCampStage, screen);
  for (int f = 0; f < 39; ++f) m->draw(25);
  const Surface& back = *m->mBack->sp_surface;
  EXPECT_EQ(screen.drawTarget->at(100, 100), back.at(100, 100)) << "the bare camp";
  EXPECT_EQ(m->sliding, 1);
  // Then the panels fade in: 34 frames of 25 ms take the level from 1 to 255.
  for (int f = 0; f < 33; ++f) m->draw(25);
  EXPECT_EQ(m->sliding, 1);
  m->draw(25);
  EXPECT_EQ(m->sliding, 0);
  const Surface& res = *m->mRes->sp_surface;
  const int sx = L::kWelcomeBig.left + 100 - L::kWelcomeBigX, sy = L::kWelcomeBig.top + 100 - L::kWelcomeBigY;
  ASSERT_NE(res.at(sx, sy), *res.colorKey());
  EXPECT_EQ(screen.drawTarget->at(100, 100), res.at(sx, sy)) << "the big welcome panel";
}

// From level 1 at 0.3 a millisecond the slide's 53rd frame of 16 ms reaches
// 255: that frame is the new panel itself and the slide is over.
TEST_F(MarketClocks, TheSlideEndsOnItsLastFrameInTheDrawTarget) {
  for (bool work : {false, true}) {
    SCOPED_TRACE(work ? "working surface" : "back buffer");
    screen.drawTarget = work ? screen.workSurface.get() : screen.backBuffer.get();
    Surface& other = work ? *screen.backBuffer : *screen.workSurface;
    other.fill(nullptr, 0x1234);
    auto m = openCamp();
    click(*m, L::kModeButtons[1].left, L::kButtonTop);  // equipment
    ASSERT_EQ(m->sliding, 1);
    m->cursorX = 0;
    m->cursorY = 0;
    const Surface& res = *m->mRes->sp_surface;
    const auto panelShown = [&] {
      for (int y = 100; y < 400; y += 7)
        for (int x = 40; x < 640; x += 5)
          if (screen.drawTarget->at(x, y) != res.at(x, L::kEquipmentPanel.top + y)) return false;
      return true;
    };
    for (int f = 1; f <= 52; ++f) m->draw(16);
    EXPECT_EQ(m->sliding, 1);
    EXPECT_FALSE(panelShown());
    m->draw(16);
    EXPECT_EQ(m->sliding, 0);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(other.at(320, 240), 0x1234) << "nothing drawn outside the draw target";
  }
}

}  // namespace
}  // namespace kestrel::testing
