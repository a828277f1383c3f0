// The draw list: clipping at the screen's edges, the order by depth, what
// a frozen screen shows, and each draw kind.
#include <gtest/gtest.h>

#include <memory>

#include "map/draw_list.h"
#include "battle/scene_states.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

using testing::SceneRig;

// Tests the clipping function by itself, then the draw queue of a real scene by reading pixels
// back. Requests go in through queueDraw; flushDraws orders them by depth, clips and draws them
// into the rig's draw target and leaves the list empty, so each frame has to queue its sprites
// again. The see-through opacity lives in the shared fadeClocks and battleShared and moves on with
// each flush by frameDeltaMs. Tests therefore set that time before flushing.
TEST(DrawListClip, EachEdgeMovesTheSourceWithTheDestination) {
  struct Case {
    Rect source, dest, clippedSource, clippedDest;
  };
  // In the second row the destination runs 650 - 640 = 10 columns and 500 - 480 = 20 rows over, so
  // the source ends at 55 - 10 = 45 and 55 - 20 = 35.
  const Case cases[] = {
      {{0, 0, 50, 50}, {-10, 0, 40, 50}, {10, 0, 50, 50}, {0, 0, 40, 50}},
      {{5, 5, 55, 55}, {600, 450, 650, 500}, {5, 5, 45, 35}, {600, 450, 640, 480}},
      {{0, 0, 20, 30}, {100, -12, 120, 18}, {0, 12, 20, 30}, {100, 0, 120, 18}},
      {{0, 0, 20, 30}, {100, 100, 120, 130}, {0, 0, 20, 30}, {100, 100, 120, 130}},
      // A left edge before the screen is cut; the right edge then is not.
      {{0, 0, 700, 10}, {-10, 0, 690, 10}, {10, 0, 700, 10}, {0, 0, 690, 10}},
  };
  for (const Case& c : cases) {
    Rect s = c.source, d = c.dest;
    clipRequestToScreen(s, d);
    EXPECT_EQ(s, c.clippedSource);
    EXPECT_EQ(d, c.clippedDest);
  }
}

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = rig.scene(21);
    // Tests read 0 as "nothing was drawn here", so the target has to start out black.
    target().fill(nullptr, 0);
    for (uint16_t i = 0; i < 3; ++i) {
      // Values run from 0x0800 * (i + 1) + 1 to 0x0800 * (i + 2), so no two pictures share one and
      // none is 0 before the key pixel is set. Pixels side by side in pairs, such as x = 4 and x =
      // 5, have the same value.
      pictures[i] = std::make_unique<Surface>(64, 64, rig.screen.layout);
      // Every pixel tells its place and its picture; the top-left is the key.
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pictures[i]->set(x, y, static_cast<uint16_t>(0x0800 * (i + 1) + y * 64 / 2 + x / 2 + 1));
      pictures[i]->set(0, 0, 0);
      pictures[i]->setColorKey(0);
    }
    scene->frameDeltaMs = 16;
  }
  Surface& target() { return *rig.screen.drawTarget; }
  // The list gets a bare pointer to the picture, which has to stay alive until the flush.
  void queue(int kind, int depth, int picture, int x, int y, int size = 32) {
    scene->queueDraw(kind, depth, Rect{0, 0, size, size}, Rect{x, y, x + size, y + size}, pictures[picture].get());
  }

  // Declared before the scene so that it is destroyed after it; the scene works on the rig's
  // screen.
  SceneRig rig;
  std::unique_ptr<BattleScene> scene;
  std::unique_ptr<Surface> pictures[3];
};

TEST_F(DrawListTest, RequestsGetIdsAndStoreTheirDepthTwoHundredHigher) {
  queue(0, 10, 0, 0, 0);
  queue(0, -201, 0, 0, 0);
  EXPECT_EQ(scene->drawList.drawCount, 2u);
  auto order = scene->drawList.takeInDrawingOrder();
  ASSERT_EQ(order.size(), 2u);
  // 10 + 200 = 210, whereas -201 + 200 = -1 wraps round to the largest unsigned value.
  EXPECT_EQ(order[0].depth, 210u);
  EXPECT_EQ(order[0].id, 1u);
  EXPECT_EQ(order[1].depth, 0xFFFFFFFFu);  // -1 as unsigned: drawn after all
  EXPECT_EQ(order[1].id, 2u);
}

TEST_F(DrawListTest, EqualDepthsAreDrawnNewestFirstSoTheOldestEndsOnTop) {
  queue(0, 100, 0, 50, 50);
  queue(0, 100, 1, 50, 50);
  scene->flushDraws();
  EXPECT_EQ(target().at(60, 60), pictures[0]->at(10, 10));
  EXPECT_EQ(scene->drawList.drawCount, 0u);
  EXPECT_TRUE(scene->drawList.empty());
}

TEST_F(DrawListTest, DeeperRequestsLieOnTopAndBelowMinus200IsDrawnLast) {
  // Queued first and still expected on top, so it is the wrapped depth that decides here and not
  // the order of arrival.
  queue(0, -201, 2, 50, 50);
  queue(0, 5000, 1, 50, 50);
  queue(0, 300, 0, 50, 50);
  scene->flushDraws();
  EXPECT_EQ(target().at(60, 60), pictures[2]->at(10, 10));
  queue(0, 5000, 1, 100, 100);
  queue(0, 300, 0, 100, 100);
  scene->flushDraws();
  EXPECT_EQ(target().at(110, 110), pictures[1]->at(10, 10));
}

TEST_F(DrawListTest, AFrozenScreenShowsOnlyKindsThreeAndFour) {
  scene->state = kSceneFrozen;
  const int kinds[] = {0, 1, 2, 3, 4, 15};
  // Sprites 32 wide stand 40 apart, so every kind has pixels of its own to check.
  for (int i = 0; i < 6; ++i) queue(kinds[i], 0, 0, 40 * i, 200);
  scene->flushDraws();
  for (int i = 0; i < 6; ++i) {
    const bool shown = kinds[i] == 3 || kinds[i] == 4;
    EXPECT_EQ(target().at(40 * i + 10, 210) != 0, shown) << "kind " << kinds[i];
  }
  EXPECT_TRUE(scene->drawList.empty());  // the others are gone, not kept
}

TEST_F(DrawListTest, ARequestStartingAtMinusTenIsDrawnFromTenPixelsIn) {
  queue(0, 0, 0, -10, 100);
  scene->flushDraws();
  EXPECT_EQ(target().at(0, 100 + 5), pictures[0]->at(10, 5));
  // Ten of the 32 columns are cut off, which leaves 22 on the screen, 0 to 21; column 21 shows
  // source column 31 and column 22 stays black.
  EXPECT_EQ(target().at(21, 100 + 5), pictures[0]->at(31, 5));
  EXPECT_EQ(target().at(22, 100 + 5), 0);
}

TEST_F(DrawListTest, AClippedStretchKeepsItsScale) {
  // 32 x 32 stretched to 64 x 64, starting 20 pixels left of the screen:
  // the screen's first column shows source column 10, not 20.
  scene->queueDraw(kDrawScaled, 0, Rect{0, 0, 32, 32}, Rect{-20, 0, 44, 64}, pictures[1].get());
  scene->flushDraws();
  EXPECT_EQ(target().at(0, 20), pictures[1]->at(10, 10));
  // Each source pixel covers two on the screen: (43 + 20) / 2 = 31 across and 63 / 2 = 31 down.
  EXPECT_EQ(target().at(43, 63), pictures[1]->at(31, 31));
  EXPECT_EQ(target().at(44, 20), 0);
}

TEST_F(DrawListTest, BlinkingSpritesFlashOnCounterValuesSevenToTen) {
  std::vector<bool> bright;
  for (int frame = 0; frame < 12; ++frame) {
    queue(kDrawBlinking, 0, 0, 300, 300);
    scene->flushDraws();
    bright.push_back(target().at(310, 310) != pictures[0]->at(10, 10));
  }
  // The counter is advanced before the draws: 1, 2, ... 10, 0, 1.
  EXPECT_EQ(bright, (std::vector<bool>{false, false, false, false, false, false, true, true, true, true, false, false}));
}

TEST_F(DrawListTest, TheSeeThroughOpacityPulsesBetweenTwentyAndOneThirty) {
  EXPECT_EQ(fadeClocks.SeeThroughAlpha, 120.0);
  // The opacity first falls by 0.1 a millisecond, so 100 ms take 120 to 110. No request is queued;
  // the flush alone moves it.
  scene->frameDeltaMs = 100;
  scene->flushDraws();
  EXPECT_DOUBLE_EQ(fadeClocks.SeeThroughAlpha, 110.0);
  scene->frameDeltaMs = 1000;
  scene->flushDraws();
  // 110 - 100 would be 10; the value stops at 20 and the rate changes sign.
  EXPECT_EQ(fadeClocks.SeeThroughAlpha, 20.0);
  EXPECT_EQ(battleShared.seeThroughRate, 0.1);
  // Two more flushes of 1000 ms: 20 rises to 120, then 220 is held at 130 and the rate turns
  // negative again.
  scene->flushDraws();
  scene->flushDraws();
  EXPECT_EQ(fadeClocks.SeeThroughAlpha, 130.0);
  EXPECT_EQ(battleShared.seeThroughRate, -0.1);
}

TEST_F(DrawListTest, SeeThroughRequestsBlendOnlyWhereTheMaskStands) {
  StageMap& map = *scene->map;
  ASSERT_FALSE(map.backMap.empty());
  map.scrollX = 30;
  // The mask is indexed in map pixels, row first, so the horizontal scroll of 30 is added to the
  // screen column.
  map.backMap[110][30 + 105] = 1;  // screen (105, 110)
  const uint16_t under = fromRgb8({0, 0, 248}, rig.screen.layout);
  target().fill(nullptr, under);
  fadeClocks.SeeThroughAlpha = 128;
  // With no time passing, the flush leaves the opacity at the 128 set above.
  scene->frameDeltaMs = 0;
  queue(kDrawSeeThrough, 0, 0, 100, 100);
  scene->flushDraws();
  // Source columns 4 and 5 hold the same value, so the different results at 104 and 105 come from
  // the mask alone.
  EXPECT_EQ(target().at(104, 110), pictures[0]->at(4, 10));  // no mask: opaque
  EXPECT_NE(target().at(105, 110), pictures[0]->at(5, 10));  // through the mask
  EXPECT_NE(target().at(105, 110), under);
}

}  // namespace
}  // namespace kestrel
