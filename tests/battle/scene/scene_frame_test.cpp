// The battle frame: its order, what it presents, the capture and the
// frozen screen, the zoom, and the range overlay's markers.
#include <gtest/gtest.h>

#include <memory>

#include "battle/range_overlay.h"
#include "battle/scene_states.h"
#include "battle/scene_zoom.h"
#include "support/scene_rig.h"
#include "rules/unit_record.h"

namespace kestrel {
namespace {

using testing::SceneRig;

class SceneFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = rig.scene(1);  // 952 x 960
    rig.frameMs = 100;
  }
  const Surface& background() { return *scene->map->background.sp_surface; }
  const Surface& shown() { return *rig.screen.primary; }

  SceneRig rig;
  std::unique_ptr<BattleScene> scene;
};

TEST_F(SceneFrame, AFrameDrawsTheMapAndPresentsIt) {
  scene->map->scrollX = 40;
  scene->map->scrollY = 30;
  battleShared.unitsBusy = 1;
  rig.frame(*scene);
  EXPECT_EQ(shown().at(0, 0), background().at(40, 30));
  EXPECT_EQ(shown().at(639, 479), background().at(679, 509));
  EXPECT_EQ(battleShared.unitsBusy, 0);
  // Drawing into the working surface, the frame is copied over to be shown.
  rig.screen.drawTarget = rig.screen.workSurface.get();
  scene->map->scrollX = 80;
  rig.frame(*scene);
  EXPECT_EQ(shown().at(0, 0), background().at(80, 30));
}

TEST_F(SceneFrame, DuringAPanTheFrameStillDrawsAndTheCameraMoves) {
  scene->panCamera(300, 0);
  rig.frame(*scene);
  EXPECT_EQ(scene->state, kScenePan);
  EXPECT_EQ(scene->map->scrollX, 75.0);
  EXPECT_EQ(shown().at(0, 0), background().at(75, 0));
}

TEST_F(SceneFrame, TheCaptureFreezesTheFrameDrawnSoFar) {
  scene->map->scrollX = 150;
  scene->map->scrollY = 100;
  scene->spells->freezeTint = 9;
  scene->captureRequest = 1;
  // During a pan the request waits; the frame that ends the pan takes it.
  scene->panCamera(200, 100);
  rig.frameMs = 10;  // 7.5 pixels a frame
  int frames = 0;
  while (scene->captureRequest == 1 && frames < 20) {
    EXPECT_EQ(scene->state, kScenePan);
    rig.frame(*scene);
    ++frames;
  }
  EXPECT_EQ(frames, 7);
  ASSERT_EQ(scene->state, kSceneFrozen);
  EXPECT_EQ(scene->map->scrollX, 200.0);
  const Surface& temp = *scene->map->tempScreen.sp_surface;
  EXPECT_EQ(temp.at(10, 20), static_cast<uint16_t>((background().at(210, 120) & pixelLayout.halfMask) >> 1));
  // From the next frame on the view is the capture, with only the spell's
  // kinds over it.
  auto spark = std::make_unique<Surface>(8, 8, rig.screen.layout);
  spark->fill(nullptr, fromRgb8({0, 64, 0}, rig.screen.layout));
  scene->queueDraw(0, 0, Rect{0, 0, 8, 8}, Rect{300, 300, 308, 308}, spark.get());
  scene->queueDraw(3, 0, Rect{0, 0, 8, 8}, Rect{320, 300, 328, 308}, spark.get());
  scene->map->scrollX = 0;
  rig.frame(*scene);
  EXPECT_EQ(scene->map->frozen, 1);
  EXPECT_EQ(shown().at(0, 0), temp.at(0, 0));
  EXPECT_EQ(shown().at(300, 300), temp.at(300, 300));
  EXPECT_NE(shown().at(320, 300), temp.at(320, 300));
}

TEST_F(SceneFrame, TheCharacterScreenStateShowsOnlyTheScreen) {
  scene->state = kSceneCharacterScreen;
  scene->map->scrollX = 0;
  rig.screen.backBuffer->fill(nullptr, 0);
  battleShared.unitsBusy = 1;
  rig.frame(*scene);
  EXPECT_EQ(battleShared.unitsBusy, 1);  // no battle frame ran
  EXPECT_EQ(shown().at(300, 5), scene->charInfo->backPicture.sp_surface->at(300, 5));
}

TEST(SceneZoom, TheStepsPerFrameFollowThePointAndTheMapsEdges) {
  SceneRig rig;
  auto scene = rig.scene(1);  // 952 x 960
  struct Case {
    int x, y, stepX, stepY, panX, panY;
  };
  const Case cases[] = {
      {800, 800, 30, 22, 312, 480},  // near the right and bottom edges
      {100, 100, 0, 0, 0, 0},        // near the left and top
      {400, 400, 18, 10, 100, 200},  // (400 - 100 - 150) / 8, (400 - 200 - 114) / 8
      {700, 750, 29, 19, 312, 480},  // (700 - 312 - 150) / 8, (750 - 480 - 114) / 8
  };
  for (const Case& c : cases) {
    scene->state = kScenePlay;
    scene->startZoom(c.x, c.y);
    EXPECT_EQ(scene->zoom.stepX, c.stepX) << c.x;
    EXPECT_EQ(scene->zoom.stepY, c.stepY) << c.y;
    EXPECT_EQ(scene->map->panTargetX, c.panX) << c.x;
    EXPECT_EQ(scene->map->panTargetY, c.panY) << c.y;
    EXPECT_EQ(scene->state, kScenePan);
    EXPECT_EQ(scene->zoomStage, kZoomWaitForPan);
  }
}

TEST(SceneZoom, ZoomsInHoldsAndZoomsOutThroughBothTables) {
  SceneRig rig;
  auto scene = rig.scene(1);
  rig.frameMs = 100;
  scene->startZoom(400, 400);
  const Surface& background = *scene->map->background.sp_surface;
  // 1875 ms of pan and wait at 0.008 a millisecond: 19 frames of 100.
  int frames = 0;
  while (scene->zoomStage == kZoomWaitForPan && frames < 30) {
    rig.frame(*scene);
    ++frames;
    if (scene->zoomStage == kZoomWaitForPan) {
      EXPECT_EQ(rig.screen.primary->at(0, 0), background.at(int(scene->map->scrollX), int(scene->map->scrollY)));
    }
  }
  EXPECT_EQ(frames, 19);
  EXPECT_EQ(scene->zoomClock, 15.0);
  EXPECT_EQ(rig.screen.drawTarget, rig.screen.workSurface.get());
  ASSERT_EQ(scene->map->scrollX, 100.0);
  ASSERT_EQ(scene->map->scrollY, 200.0);
  // Eight steps in: the window shrinks by the tables and moves by the steps.
  for (int i = 0; i < 8; ++i) {
    rig.frame(*scene);
    EXPECT_EQ(scene->zoom.offsetX, 18 * (i + 1));
    EXPECT_EQ(scene->zoom.offsetY, 10 * (i + 1));
    EXPECT_EQ(rig.screen.primary->at(0, 0), background.at(100 + 18 * (i + 1), 200 + 10 * (i + 1))) << i;
    // The window's last pixel lands on the screen's last.
    const int lastX = 100 + 18 * (i + 1) + kZoomWidths[static_cast<std::size_t>(i)] - 1;
    const int lastY = 200 + 10 * (i + 1) + kZoomHeights[static_cast<std::size_t>(i)] - 1;
    EXPECT_EQ(rig.screen.primary->at(639, 479), background.at(lastX, lastY)) << i;
  }
  EXPECT_EQ(scene->zoomStage, kZoomHeld);
  rig.frame(*scene);
  rig.frame(*scene);
  EXPECT_EQ(scene->zoomStage, kZoomHeld);
  EXPECT_EQ(rig.screen.primary->at(639, 479), background.at(100 + 144 + 399, 200 + 80 + 299));
  // The attack is done: eight steps back out.
  scene->zoomStage = kZoomOut;
  for (int i = 7; i >= 0; --i) {
    rig.frame(*scene);
    EXPECT_EQ(rig.screen.primary->at(0, 0), background.at(100 + 18 * (i + 1), 200 + 10 * (i + 1))) << i;
    EXPECT_EQ(scene->zoom.offsetX, 18 * i);
  }
  EXPECT_EQ(scene->zoomStage, kZoomDone);
  EXPECT_EQ(rig.screen.drawTarget, rig.screen.backBuffer.get());
  rig.frame(*scene);
  EXPECT_EQ(scene->zoomStage, kZoomNone);
  EXPECT_EQ(rig.screen.primary->at(0, 0), background.at(100, 200));
}

class RangeOverlayDraw : public SceneFrame {
 protected:
  void SetUp() override {
    SceneFrame::SetUp();
    StageMap& map = *scene->map;
    MapRanges& ranges = *scene->ranges;
    ranges.clearDirections();
    ranges.fillMoveRange(2, 2, 1);  // the cell and its four neighbours
    map.transeInfo[1][2] = 3;       // scenery in front of the cell above
    ranges.showMoveRange = 1;
    scene->phase = kPhasePlayer;
    rig.frameMs = 0;
  }
  Unit unit;
};

TEST_F(RangeOverlayDraw, NothingWithoutASelectedPartyUnitOrOutsideThePlayerPhase) {
  scene->drawMap();
  EXPECT_EQ(rig.screen.drawTarget->at(2 * 56 + 11 + 5, 2 * 48 + 11 + 5), background().at(2 * 56 + 16, 2 * 48 + 16));
  EXPECT_TRUE(scene->drawList.empty());
  scene->party->selected = &unit;
  scene->phase = kPhaseEnemy;
  scene->drawMap();
  EXPECT_TRUE(scene->drawList.empty());
}

TEST_F(RangeOverlayDraw, MarkersLieUnderTheSpritesOrBehindTheScenery) {
  scene->party->selected = &unit;
  scene->drawMap();
  const Surface& tiles = *scene->map->appendage.sp_surface;
  // The origin's marker, frame 0 of the walking row, copied at once.
  EXPECT_EQ(rig.screen.drawTarget->at(2 * 56 + 11 + 5, 2 * 48 + 11 + 5), tiles.at(5, 26 + 5));
  // The cell above waits in the draw list as a see-through request.
  auto requests = scene->drawList.takeInDrawingOrder();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, kDrawSeeThrough);
  EXPECT_EQ(requests[0].depth, 200u);
  EXPECT_EQ(requests[0].dest, (Rect{2 * 56 + 11, 48 + 11, 2 * 56 + 45, 48 + 35}));
  EXPECT_EQ(requests[0].source, (Rect{0, 26, 34, 50}));
  EXPECT_EQ(requests[0].surface, scene->map->appendage.sp_surface.get());
}

}  // namespace
}  // namespace kestrel
