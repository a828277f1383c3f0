// The developer's stage viewer: a bare battle scene of a stage whose camera
// follows the cursor to the screen's edges.
#include "shell/stage_viewer.h"

#include <gtest/gtest.h>


#include "battle/scene_states.h"
#include "media/input.h"
#include "platform/fatal_error.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

using testing::SceneRig;

TEST(StageViewer, TheCursorScrollsAtTheEdgesAndIsDrawnOverTheMap) {
  SceneRig rig(&display);
  rig.writeStage(9);
  game.input = std::make_unique<Input>();
  StageViewer viewer(9);
  EXPECT_EQ(battleShared.scene, &viewer.scene());
  EXPECT_EQ(viewer.scene().map->width, 17);
  game.frameDeltaMs = 100;

  viewer.Frame();  // the cursor starts in the middle: no scrolling
  EXPECT_EQ(viewer.scene().state, kScenePlay);
  const Surface& background = *viewer.scene().map->background.sp_surface;
  EXPECT_NE(display.primary->at(301, 245), background.at(301, 245));  // the arrow
  EXPECT_EQ(display.primary->at(290, 245), background.at(290, 245));

  game.input->mouseDX = 400;  // twice that: far past the right edge
  game.input->mouseDY = 300;  // and the bottom one, which wins
  viewer.Frame();
  EXPECT_EQ(viewer.cursorX(), 639);
  EXPECT_EQ(viewer.cursorY(), 479);
  EXPECT_EQ(viewer.scene().state, kSceneScrollDown);
  EXPECT_EQ(viewer.scene().map->scrollY, 50.0);
  EXPECT_EQ(viewer.scene().map->scrollX, 0.0);

  game.input->mouseDX = -1000;
  game.input->mouseDY = 0;
  viewer.Frame();
  EXPECT_EQ(viewer.scene().state, kSceneScrollLeft);
  game.input->mouseDX = 100;
  viewer.Frame();
  EXPECT_EQ(viewer.scene().state, kSceneScrollDown);  // still on the bottom edge
  game.input->mouseDY = -100;
  viewer.Frame();
  EXPECT_EQ(viewer.scene().state, kScenePlay);
}

// The largest motions an int holds: doubled, they still clamp to the edges.
TEST(StageViewer, TheCursorClampsTheLargestMotions) {
  SceneRig rig(&display);
  rig.writeStage(9);
  game.input = std::make_unique<Input>();
  StageViewer viewer(9);
  for (const int32_t motion : {kMouseMotionLimit, -kMouseMotionLimit}) {
    game.input->mouseDX = game.input->mouseDY = motion;
    viewer.Frame();
    const bool right = motion > 0;
    EXPECT_EQ(viewer.cursorX(), right ? 639 : 0);
    EXPECT_EQ(viewer.cursorY(), right ? 479 : 0);
  }
}

TEST(StageViewer, AStageWithoutAMapIsFatal) {
  SceneRig rig(&display);
  EXPECT_THROW(StageViewer viewer(57), FatalErrorExit);
}

}  // namespace
}  // namespace kestrel
