// The background animations: the table's frames and places, the clock, the
// clipping at the screen's edges, the sparkles and the resting animation.
#include <gtest/gtest.h>

#include <algorithm>

#include "map/background_animation.h"
#include "map/background_animation_table.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

using testing::SceneRig;

uint16_t addSaturated(uint16_t a, uint16_t b) {
  uint32_t out = 0;
  for (uint32_t mask : {pixelLayout.redMask, pixelLayout.greenMask, pixelLayout.blueMask})
    out |= std::min<uint32_t>((a & mask) + (b & mask), mask);
  return static_cast<uint16_t>(out);
}

TEST(BackgroundAnimationTable, EveryAnimatedMapHasItsAnimation) {
  int animated = 0;
  for (std::size_t s = 0; s < StageMapTable.size(); ++s) {
    const StageMapRow& row = StageMapTable[s];
    if (!row.isStage() || row.animPicture == 0) continue;
    ++animated;
    EXPECT_NE(backgroundAnimation(mapNumberOf(static_cast<int>(s))), nullptr) << "stage " << s;
  }
  EXPECT_EQ(animated, 28);
  EXPECT_EQ(backgroundAnimation(2), nullptr);
  EXPECT_EQ(backgroundAnimation(22)->objects.size(), 13u);
  EXPECT_EQ(backgroundAnimation(41)->objects.size(), 11u);
  EXPECT_EQ(backgroundAnimation(38)->sparkles.size(), 4u);
}

// The frame an object shows at a clock and where that frame lies.
TEST(BackgroundAnimationTable, FramesByClockPhaseAndLayout) {
  struct Case {
    int anim;
    std::size_t object;
    double clock;
    int frame;
    Rect source;
  };
  const Case cases[] = {
      {1, 0, 3.5, 3, {105, 0, 140, 26}},
      {1, 2, 3.5, 0, {0, 0, 35, 26}},                 // 3.5 + 2 wraps at 5
      {19, 5, 2.0, 0, {2261, 0, 2358, 222}},          // phase 5 at 2 wraps at 7
      {19, 5, 1.99, 6, {2261 + 6 * 97, 0, 2261 + 7 * 97, 222}},
      {13, 1, 9.5, 1, {1329, 0, 1428, 100}},
      {4, 2, 1.5, 1, {64, 0, 128, 63}},               // phase 2 of 2 frames
      {28, 0, 7.2, 7, {252, 137, 378, 274}},          // five frames a row
      {28, 1, 6.5, 0, {0, 274, 90, 329}},             // phase 1 wraps at 7, not 10
      {28, 1, 5.0, 6, {540, 274, 630, 329}},
      {22, 9, 4.0, 1, {1015, 40, 1106, 80}},          // three frames a row
      {22, 9, 2.0, 6, {924, 120, 1015, 160}},
      {22, 10, 0.0, 3, {1406, 69, 1538, 138}},        // odd frames in the second column
      {22, 10, 1.0, 4, {1274, 138, 1406, 207}},
      {40, 2, 3.0, 5, {1800 + 500, 0, 1900 + 500, 74}},
      {64, 4, 8.0, 1, {100, 300, 200, 371}},
  };
  for (const Case& c : cases) {
    const BackgroundAnimation& a = *backgroundAnimation(c.anim);
    const AnimObject& o = a.objects[c.object];
    const int f = animObjectFrame(o, c.clock, a.frames);
    EXPECT_EQ(f, c.frame) << c.anim << "/" << c.object;
    EXPECT_EQ(animFrameRect(o, f), c.source) << c.anim << "/" << c.object;
  }
}

TEST(BackgroundAnimationPlacement, CutAtTheScreensEdgesOrSkipped) {
  const Rect frame{200, 10, 300, 84};  // 100 x 74
  struct Case {
    int mapX, mapY, scrollX, scrollY;
    bool visible;
    Rect source, screen;
  };
  const Case cases[] = {
      {0, 100, 30, 0, true, {230, 10, 300, 84}, {0, 100, 70, 174}},      // left edge
      {600, 450, 0, 0, true, {200, 10, 240, 40}, {600, 450, 640, 480}},  // right and bottom
      {50, 0, 0, 20, true, {200, 30, 300, 84}, {50, 0, 150, 54}},        // top
      {0, 0, 100, 0, false, {}, {}},                                     // right edge at 0
      {740, 0, 100, 0, false, {}, {}},                                   // left edge at 640
      {0, 480, 0, 0, false, {}, {}},
  };
  for (const Case& c : cases) {
    const AnimPlacement at = placeAnimFrame(frame, c.mapX, c.mapY, c.scrollX, c.scrollY, false);
    EXPECT_EQ(at.visible, c.visible) << c.mapX << "," << c.mapY;
    if (!c.visible) continue;
    EXPECT_EQ(at.source, c.source) << c.mapX << "," << c.mapY;
    EXPECT_EQ(at.screen, c.screen) << c.mapX << "," << c.mapY;
  }
  // Glows are left whole for the draw list to cut.
  const AnimPlacement glow = placeAnimFrame(frame, 272, -55, 0, 0, true);
  EXPECT_TRUE(glow.visible);
  EXPECT_EQ(glow.source, frame);
  EXPECT_EQ(glow.screen, (Rect{272, -55, 372, 19}));
}

class Animations : public ::testing::Test {
 protected:
  SceneRig rig;
  Surface& target() { return *rig.screen.drawTarget; }
};

TEST_F(Animations, TheClockStartsAgainAtZeroWhenItReachesItsFrameCount) {
  auto scene = rig.scene(1, 175, 26);  // three fires, 5 frames of 35 x 26
  StageMap& map = *scene->map;
  ASSERT_EQ(map.animStage, 1);
  rig.frameMs = 250;
  map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_DOUBLE_EQ(map.animClock, 1.25);
  map.animClock = 4.9;
  map.drawAnimation(rig.mapFrame(*scene));  // 6.15: reset, not 1.15
  EXPECT_EQ(map.animClock, 0.0);
}

TEST_F(Animations, AdditiveFiresAddOntoTheScreen) {
  auto scene = rig.scene(1, 175, 26);
  StageMap& map = *scene->map;
  map.scrollX = 600;
  map.scrollY = 800;
  target().fill(nullptr, 0);
  rig.frameMs = 0;
  map.drawAnimation(rig.mapFrame(*scene));
  // The first fire, frame 0, at (717 - 600, 839 - 800) onto black: the
  // picture's own pixels where no other fire lies over it; where the
  // second fire (frame 1) lies over it too, the two add up.
  const Surface& picture = *map.animPicture->sp_surface;
  EXPECT_EQ(target().at(117 + 30, 39 + 20), picture.at(30, 20));
  EXPECT_EQ(target().at(117 + 5, 39 + 7), addSaturated(picture.at(5, 7), picture.at(35 + 21, 8)));
}

TEST_F(Animations, AnObjectCutByTheLeftEdgeShowsTheInnerPartOfItsFrame) {
  auto scene = rig.scene(19, 2400, 222);
  StageMap& map = *scene->map;
  map.draw(rig.mapFrame(*scene));  // the background first
  map.scrollX = 20;
  map.scrollY = 300;
  map.animClock = 0;
  rig.frameMs = 0;
  map.drawAnimation(rig.mapFrame(*scene));
  const Surface& picture = *map.animPicture->sp_surface;
  // Object 4: 73 x 118 from (1750, 94), phase 4, at map (0, 537).
  EXPECT_EQ(target().at(0, 237), picture.at(1750 + 4 * 73 + 20, 94));
  EXPECT_EQ(target().at(52, 237 + 117), picture.at(1750 + 4 * 73 + 72, 94 + 117));
}

TEST_F(Animations, AnimationTwentyThreeCoversTheTopLeftCorner) {
  auto scene = rig.scene(23, 306 * 7, 190);
  StageMap& map = *scene->map;
  rig.frameMs = 600;  // 3 frames at 0.005
  map.draw(rig.mapFrame(*scene));
  const Surface& picture = *map.animPicture->sp_surface;
  const Surface& back = *map.background.sp_surface;
  EXPECT_EQ(target().at(0, 0), picture.at(3 * 306, 0));
  EXPECT_EQ(target().at(305, 189), picture.at(3 * 306 + 305, 189));
  EXPECT_EQ(target().at(306, 0), back.at(306, 0));
  EXPECT_EQ(target().at(0, 190), back.at(0, 190));
}

TEST_F(Animations, AFrozenViewShowsNoAnimation) {
  auto scene = rig.scene(23, 306 * 7, 190);
  StageMap& map = *scene->map;
  map.frozen = 1;
  rig.frameMs = 600;
  map.draw(rig.mapFrame(*scene));
  EXPECT_EQ(map.animClock, 0.0);
}

TEST_F(Animations, GlowsAreQueuedWithTheSprites) {
  auto scene = rig.scene(17, 256, 126);  // two glows of 128 x 126
  StageMap& map = *scene->map;
  rig.frameMs = 0;
  map.drawAnimation(rig.mapFrame(*scene));
  ASSERT_EQ(scene->drawList.size(), 2u);
  auto requests = scene->drawList.takeInDrawingOrder();
  // Equal depths: the second glow (queued last) comes first; it stands
  // above the map's top and is cut there by the draw list.
  EXPECT_EQ(requests[0].kind, 1);
  EXPECT_EQ(requests[0].depth, 700u);
  EXPECT_EQ(requests[0].dest, (Rect{272, 0, 400, 71}));
  EXPECT_EQ(requests[0].source, (Rect{128, 55, 256, 126}));
  EXPECT_EQ(requests[1].dest, (Rect{272, 60, 400, 186}));
}

TEST_F(Animations, SparklesMoveToARandomPlaceEachTimeTheirFramesHavePlayed) {
  auto scene = rig.scene(6, 240, 20);
  StageMap& map = *scene->map;
  seedRandom(77);
  RandomGenerator expected;
  expected.seed(77);
  map.animClock = 11.99;
  backgroundAnimationClocks.sparkleClock[1] = 5;
  rig.frameMs = 10;
  map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_EQ(map.animClock, 0.0);
  EXPECT_DOUBLE_EQ(backgroundAnimationClocks.sparkleClock[1], 5.12);
  EXPECT_EQ(backgroundAnimationClocks.offsetX[0], expected.next() % 40);
  EXPECT_EQ(backgroundAnimationClocks.offsetY[0], expected.next() % 40);
  EXPECT_EQ(backgroundAnimationClocks.offsetX[1], 0);  // still in its first play
  // The second sparkle's turn; animation 38's boxes have their own sizes.
  backgroundAnimationClocks.sparkleClock[1] = 11.95;
  map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_EQ(backgroundAnimationClocks.offsetX[1], expected.next() % 40);
  EXPECT_EQ(backgroundAnimationClocks.offsetY[1], expected.next() % 40);
}

TEST_F(Animations, TheRestingAnimationRestsThenStartsAgainAtRandom) {
  auto scene = rig.scene(55, 704, 186);
  StageMap& map = *scene->map;
  rig.frameMs = 100;  // 1.8 frames
  for (int i = 0; i < 6; ++i) map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_EQ(map.animClock, 10.0);  // resting on the eleventh picture
  EXPECT_EQ(backgroundAnimationClocks.restClock, 0.0);
  map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_DOUBLE_EQ(backgroundAnimationClocks.restClock, 0.1);
  EXPECT_EQ(map.animClock, 10.0);  // no draw of 0..49 is below 0.1 but 0
  const Surface& picture = *map.animPicture->sp_surface;
  EXPECT_EQ(target().at(31 + 2, 58 + 3), picture.at(640 + 2, 3));
  // Rested long enough, any draw starts it again.
  backgroundAnimationClocks.restClock = 60;
  map.drawAnimation(rig.mapFrame(*scene));
  EXPECT_EQ(map.animClock, 0.0);
  EXPECT_EQ(backgroundAnimationClocks.restClock, 0.0);
}

}  // namespace
}  // namespace kestrel
