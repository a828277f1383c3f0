// The camera: edge scrolling, pans, waits, quakes, the frozen and shaken
// screens and the map layer.
#include <gtest/gtest.h>

#include <vector>

#include "battle/scene_states.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

using testing::SceneRig;

class MapView : public ::testing::Test {
 protected:
  SceneRig rig;
};

TEST_F(MapView, ATenRowMapNeverScrollsVertically) {
  auto scene = rig.scene(21);  // 13 x 10 cells: 728 x 480 pixels
  StageMap& map = *scene->map;
  ASSERT_EQ(map.pixelHeight, 480);
  for (int8_t s : {kSceneScrollDown, kSceneScrollUp}) {
    scene->state = s;
    SceneRig::step(*scene, 1000);
    EXPECT_EQ(map.scrollY, 0.0) << int(s);
  }
  // Sideways it scrolls at 0.5 pixels a millisecond up to the map's edge.
  scene->state = kSceneScrollRight;
  SceneRig::step(*scene, 100);
  EXPECT_EQ(map.scrollX, 50.0);
  SceneRig::step(*scene, 100);
  EXPECT_EQ(map.scrollX, 88.0);
  scene->state = kSceneScrollLeft;
  SceneRig::step(*scene, 1000);
  EXPECT_EQ(map.scrollX, 0.0);
  EXPECT_EQ(scene->state, kSceneScrollLeft);  // scrolling never ends by itself
}

TEST_F(MapView, APanBeyondTheCornerStopsAtTheCameraLimitsAndEnds) {
  auto scene = rig.scene(1);  // 952 x 960
  StageMap& map = *scene->map;
  map.frozen = 1;
  scene->panCamera(5000, 5000);
  EXPECT_EQ(map.panTargetX, 952 - 640);
  EXPECT_EQ(map.panTargetY, 960 - 480);
  EXPECT_EQ(map.frozen, 0);
  EXPECT_EQ(scene->state, kScenePan);
  SceneRig::step(*scene, 100);  // 75 pixels along each axis
  EXPECT_EQ(map.scrollX, 75.0);
  EXPECT_EQ(map.scrollY, 75.0);
  int frames = 1;
  while (scene->state == kScenePan && frames < 100) {
    SceneRig::step(*scene, 100);
    ++frames;
  }
  EXPECT_EQ(scene->state, kScenePlay);
  EXPECT_EQ(map.scrollX, 312.0);
  EXPECT_EQ(map.scrollY, 480.0);
  EXPECT_EQ(frames, 7);  // 480 pixels at 75 a frame
  // Back to the top-left corner the same way.
  scene->panCamera(-50, -50);
  EXPECT_EQ(map.panTargetX, 0);
  EXPECT_EQ(map.panTargetY, 0);
  for (int i = 0; i < 7; ++i) SceneRig::step(*scene, 100);
  EXPECT_EQ(map.scrollX, 0.0);
  EXPECT_EQ(map.scrollY, 0.0);
  EXPECT_EQ(scene->state, kScenePlay);
}

TEST_F(MapView, APanDuringAWaitWaitsThenPansThenPlays) {
  auto scene = rig.scene(1);
  std::vector<int> states;
  scene->wait(100);
  states.push_back(scene->state);
  scene->panCamera(150, 0);
  states.push_back(scene->state);
  SceneRig::step(*scene, 60);
  EXPECT_EQ(scene->state, kSceneWaitThenPan);
  EXPECT_EQ(scene->map->scrollX, 0.0);  // the pan waits
  SceneRig::step(*scene, 60);           // 100 - 120 < 0: the wait is over
  states.push_back(scene->state);
  SceneRig::step(*scene, 100);
  SceneRig::step(*scene, 100);
  states.push_back(scene->state);
  EXPECT_EQ(states, (std::vector<int>{10, 13, 5, 0}));
  EXPECT_EQ(scene->map->scrollX, 150.0);
}

TEST_F(MapView, AWaitEndsOnlyOnceItsTimeHasGoneBelowNothing) {
  auto scene = rig.scene(1);
  scene->wait(500);
  SceneRig::step(*scene, 500);
  EXPECT_EQ(scene->state, kSceneWait);
  EXPECT_EQ(scene->map->waitTime, 0);
  SceneRig::step(*scene, 500);
  EXPECT_EQ(scene->state, kScenePlay);
  // A wait asked for in a quake or a freeze leaves that state alone.
  scene->state = kSceneFrozen;
  scene->map->frozen = 1;
  scene->wait(1000);
  EXPECT_EQ(scene->state, kSceneFrozen);
  EXPECT_EQ(scene->map->frozen, 0);
  EXPECT_EQ(scene->map->waitTime, 1000);
}

TEST_F(MapView, AQuakeCapturesTheViewWithItsMargin) {
  struct Case {
    double scrollX, scrollY;
    int shakeX, shakeY, fromX, fromY;
  };
  for (const Case& c : {Case{4, 0, 4, 0, 0, 0}, Case{300, 200, 10, 10, 290, 190}, Case{312, 480, 10, 10, 302, 470}}) {
    auto scene = rig.scene(1);
    StageMap& map = *scene->map;
    map.scrollX = c.scrollX;
    map.scrollY = c.scrollY;
    scene->startQuake();
    EXPECT_EQ(scene->state, kSceneQuake);
    EXPECT_EQ(map.shakeX, c.shakeX);
    EXPECT_EQ(map.shakeY, c.shakeY);
    const Surface& temp = *map.tempScreen.sp_surface;
    const Surface& back = *map.background.sp_surface;
    EXPECT_EQ(temp.at(0, 0), back.at(c.fromX, c.fromY));
    // Shown from (shakeX, shakeY) the capture is the view itself.
    for (auto [sx, sy] : {std::pair{0, 0}, std::pair{639, 0}, std::pair{123, 321}}) {
      const int x = static_cast<int>(c.scrollX) + sx, y = static_cast<int>(c.scrollY) + sy;
      if (x >= map.pixelWidth || y >= map.pixelHeight) continue;
      EXPECT_EQ(temp.at(c.shakeX + sx, c.shakeY + sy), back.at(x, y)) << sx << "," << sy;
    }
  }
}

TEST_F(MapView, TheQuakesTintIsTheSpellPlayers) {
  auto scene = rig.scene(1);
  scene->spells->quakeTint = 9;  // every channel halved
  scene->map->scrollX = 100;
  scene->map->scrollY = 100;
  scene->startQuake();
  const Surface& temp = *scene->map->tempScreen.sp_surface;
  const Surface& back = *scene->map->background.sp_surface;
  const uint16_t halved = static_cast<uint16_t>((back.at(95, 95) & pixelLayout.halfMask) >> 1);
  EXPECT_EQ(temp.at(5, 5), halved);
}

TEST_F(MapView, QuakePatternOneTakesAStepOnlyOnceItsTimeHasPassed) {
  auto scene = rig.scene(1);
  StageMap& map = *scene->map;
  map.scrollX = 100;
  map.scrollY = 100;
  scene->spells->quakePattern = 1;
  scene->startQuake();
  int firstStep = 0, end = 0;
  std::vector<int> frozen;
  for (int frame = 1; frame <= 10 && end == 0; ++frame) {
    SceneRig::step(*scene, 30);
    if (firstStep == 0 && map.scrollX != 100) firstStep = frame;
    frozen.push_back(map.frozen);
    if (scene->state == kScenePlay) end = frame;
  }
  EXPECT_EQ(firstStep, 2);
  EXPECT_EQ(end, 8);
  // Steps 30..180 freeze, 90 shows the live map; the end unfreezes.
  EXPECT_EQ(frozen, (std::vector<int>{0, 1, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(map.scrollX, 100.0);
  EXPECT_EQ(map.scrollY, 100.0);
  EXPECT_EQ(map.quake.step, 0);
  EXPECT_EQ(map.quake.clockMs, 0.0);
}

TEST_F(MapView, TheShakeAndTheCameraAreClamped) {
  auto scene = rig.scene(1);
  StageMap& map = *scene->map;
  scene->spells->quakePattern = 2;
  scene->startQuake();  // at (0, 0): no margin on the left or the top
  ASSERT_EQ(map.shakeX, 0);
  std::vector<std::pair<int, int>> shakes, camera;
  for (int frame = 0; frame < 16 && scene->state == kSceneQuake; ++frame) {
    SceneRig::step(*scene, 30);
    if (map.quake.step != 0 || scene->state == kScenePlay) {
      shakes.emplace_back(map.shakeX, map.shakeY);
      camera.emplace_back(static_cast<int>(map.scrollX), static_cast<int>(map.scrollY));
    }
  }
  // The first step (-8, -7) is swallowed by both clamps; the rest add up.
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {8, 3}, {2, 7}, {5, 14}, {2, 9}, {8, 6}, {8, 7}};
  EXPECT_EQ(shakes, expected);
  EXPECT_EQ(camera, expected);  // so the camera does not come back to (0, 0)
  // A step past 20 stops there.
  scene->spells->quakePattern = 1;
  map.scrollX = map.scrollY = 100;
  scene->startQuake();
  map.shakeX = 18;
  map.quake = {1, 45};  // the next step is (60, +4, +3)
  SceneRig::step(*scene, 30);
  EXPECT_EQ(map.shakeX, 20);
  EXPECT_EQ(map.scrollX, 104.0);
}

TEST_F(MapView, TheMapLayerShowsTheViewOrTheFrozenCapture) {
  auto scene = rig.scene(1);
  StageMap& map = *scene->map;
  Surface& target = *rig.screen.drawTarget;
  map.scrollX = 100.7;
  map.scrollY = 50.2;
  map.draw(rig.mapFrame(*scene));
  const Surface& back = *map.background.sp_surface;
  EXPECT_EQ(target.at(0, 0), back.at(100, 50));
  EXPECT_EQ(target.at(639, 479), back.at(739, 529));
  // Frozen: the capture's window at the shake offset, nothing over it.
  map.frozen = 1;
  map.shakeX = 7;
  map.shakeY = 3;
  scene->ranges->showMoveRange = 1;
  map.draw(rig.mapFrame(*scene));
  const Surface& temp = *map.tempScreen.sp_surface;
  EXPECT_EQ(target.at(0, 0), temp.at(7, 3));
  EXPECT_EQ(target.at(639, 479), temp.at(646, 482));
}

TEST_F(MapView, ALostBackgroundIsRestoredAndTheMarkerTilesReloaded) {
  auto scene = rig.scene(1);
  StageMap& map = *scene->map;
  const Surface* tilesBefore = map.appendage.sp_surface.get();
  map.background.sp_surface->markLost();
  rig.screen.primary->markLost();
  map.draw(rig.mapFrame(*scene));
  EXPECT_FALSE(map.background.sp_surface->lost());
  EXPECT_FALSE(rig.screen.primary->lost());
  ASSERT_NE(map.appendage.sp_surface, nullptr);
  EXPECT_NE(map.appendage.sp_surface.get(), tilesBefore);
  EXPECT_TRUE(map.appendage.sp_surface->colorKey().has_value());
  // The next frame shows the map again.
  map.draw(rig.mapFrame(*scene));
  EXPECT_EQ(rig.screen.drawTarget->at(3, 4), map.background.sp_surface->at(3, 4));
}

}  // namespace
}  // namespace kestrel
