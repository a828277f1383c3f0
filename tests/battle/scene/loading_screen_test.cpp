// Building the battle scene: the loading screen and its bar, the scene's
// start values and the failures of the loading pictures.
#include <gtest/gtest.h>

#include "rules/combat_battle.h"
#include "battle/scene_states.h"
#include "support/scene_rig.h"
#include "platform/fatal_error.h"

namespace kestrel {
namespace {

using testing::SceneRig;

// Builds battle scenes on a test rig and compares pixels of the frame last shown with the same
// picture files loaded again as sprites. The constructor runs the whole loading, so its result is
// read afterwards from the primary surface, while single steps are driven through advanceLoading
// on a finished scene. The presented-frame counter tells how often the bar was redrawn.
class LoadingScreen : public ::testing::Test {
 protected:
  SceneRig rig;
  // Every flip shows the frame on the primary surface.
  const Surface& shown() { return *rig.screen.primary; }
};

TEST_F(LoadingScreen, OddAndEvenStagesShowTheirPictureAndBarRows) {
  struct Case {
    int stage;
    const char* picture;
    int barTop;
  };
  // The picture and the bar's source rows change together with the stage's parity: stage 3 takes
  // its strip from row 9 of the bar picture, stage 4 from row 0.
  for (const Case& c : {Case{3, "menu/ld1.pxr", 9}, Case{4, "menu/ld2.pxr", 0}}) {
    rig.writeStage(c.stage);
    BattleScene scene(c.stage, rig.screen);
    EXPECT_EQ(scene.loadProgress, 100);
    Sprite picture(std::string(".\\") + c.picture, 0, 0, 640, 480);
    Sprite bar(".\\menu\\ld1bar.pxr", 0, 0, 513, 60);
    // Full: only the bar picture's last four columns (400..403) remain, at
    // x 594..597, covering rows 450..458.
    EXPECT_EQ(shown().at(10, 10), picture.sp_surface->at(10, 10)) << c.stage;
    EXPECT_EQ(shown().at(593, 450), picture.sp_surface->at(593, 450)) << c.stage;
    for (int y = 0; y < 9; ++y) {
      // A bar column lands 194 pixels further right on the screen, so column 400 is at 594 and
      // column 403 at 597.
      EXPECT_EQ(shown().at(594, 450 + y), bar.sp_surface->at(400, c.barTop + y)) << c.stage << " row " << y;
      EXPECT_EQ(shown().at(597, 450 + y), bar.sp_surface->at(403, c.barTop + y)) << c.stage << " row " << y;
    }
    EXPECT_EQ(shown().at(598, 450), picture.sp_surface->at(598, 450)) << c.stage;
    EXPECT_EQ(shown().at(594, 459), picture.sp_surface->at(594, 459)) << c.stage;
  }
}

TEST_F(LoadingScreen, TheBarMovesInStepsOfFive) {
  rig.writeStage(3);
  BattleScene scene(3, rig.screen);
  Sprite bar(".\\menu\\ld1bar.pxr", 0, 0, 513, 60);
  Sprite picture(".\\menu\\ld1.pxr", 0, 0, 640, 480);
  // At 24 percent 4 x 24 = 96 pixels are filled, shown as 95.
  scene.loadProgress = 0;
  scene.advanceLoading(24);
  EXPECT_EQ(shown().at(289, 450), bar.sp_surface->at(95, 9));
  EXPECT_EQ(shown().at(289 + 114, 458), bar.sp_surface->at(95 + 114, 17));
  // Column 94 lies in the filled part, where the loading picture shows through: 194 + 94 = 288.
  EXPECT_EQ(shown().at(288, 450), picture.sp_surface->at(288, 450));
  // Never beyond 100, and a bar already full is not shown again.
  const int presented = rig.files.rig.backend().presentedFrames();
  scene.advanceLoading(50);
  EXPECT_EQ(scene.loadProgress, 74);
  // 74 + 50 would be 124 and is held at 100. This step still presents a frame, while the next one,
  // starting at 100, presents none, hence two more frames in all.
  scene.advanceLoading(50);
  EXPECT_EQ(scene.loadProgress, 100);
  scene.advanceLoading(10);
  EXPECT_EQ(scene.loadProgress, 100);
  EXPECT_EQ(rig.files.rig.backend().presentedFrames(), presented + 2);
}

TEST_F(LoadingScreen, TheBuildingShowsEightFramesAndStartsInTheBannerPhase) {
  rig.writeStage(3);
  const int before = rig.files.rig.backend().presentedFrames();
  {
    // The inner block destroys the scene before combatState.battle is checked for null below.
    BattleScene scene(3, rig.screen);
    EXPECT_EQ(rig.files.rig.backend().presentedFrames() - before, 8);  // 4, 24, 44, 56, 66, 76, 90, 100
    EXPECT_EQ(scene.phase, kPhasePlayerBanner);
    EXPECT_EQ(scene.state, kScenePlay);
    EXPECT_EQ(scene.zoomStage, 0);
    EXPECT_EQ(scene.drawList.drawCount, 0u);
    EXPECT_NE(scene.map, nullptr);
    for (bool built : {scene.spells != nullptr, scene.menu != nullptr, scene.effects != nullptr,
                       scene.party != nullptr, scene.enemies != nullptr, scene.allies != nullptr,
                       scene.charInfo != nullptr})
      EXPECT_TRUE(built);
    EXPECT_EQ(scene.menu->state, menu_state::kInactive) << "the battle starts with the menu inactive";
    EXPECT_EQ(combatState.battle, &scene) << "the rules ask the running battle";
    EXPECT_EQ(filterLayout.redMask, pixelLayout.redMask);
  }
  EXPECT_EQ(combatState.battle, nullptr);
}

TEST_F(LoadingScreen, MissingLoadingPicturesAreFatal) {
  struct Case {
    const char* remove;
    int stage;
    const char* message;
  };
  for (const Case& c : {Case{"menu/ld1.pxr", 3, "Loading Surface creat faild."},
                        Case{"menu/ld2.pxr", 4, "Loading Surface creat faild."},
                        Case{"menu/ld1bar.pxr", 4, "LoadBar Surface creat faild."}}) {
    // Each case needs its own set of files: the last one expects the bar's message on stage 4,
    // which it can reach only if ld2.pxr, removed in the case before, is there again.
    SceneRig fresh;
    std::filesystem::remove(fresh.files.path(c.remove));
    std::string text;
    try {
      BattleScene scene(c.stage, rig.screen);
    } catch (const FatalErrorExit& e) {
      text = e.what();
    }
    // If the constructor throws nothing, text stays empty, the search finds nothing and the case
    // fails.
    EXPECT_NE(text.find(c.message), std::string::npos) << c.remove << ": " << text;
  }
}

}  // namespace
}  // namespace kestrel
