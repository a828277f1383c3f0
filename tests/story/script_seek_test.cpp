// Resuming a saved stage: the script is passed over to the first turn
// marker after the saved turn, its music and sparkles performed and
// nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/scene_states.h"
#include "story/runner_rig.h"
#include "story/script_codes.h"

namespace kestrel {
namespace {

namespace code = script_code;
using testing::RunnerRig;
using testing::ScriptBytes;

using Events = std::vector<std::string>;

// Markers 3, 7 and 0, with commands between them that must not run.
ScriptBytes markedScript() {
  // Music 6 lies before marker 3, music 11 between markers 7 and 0, and music 12 after marker 0,
  // so the recorded music shows how far a seek went.
  return ScriptBytes{}
      .op(code::kMusic)
      .w(6)
      .op(code::kPlaceParty)
      .w(2)
      .w(2)
      .b(0)
      .b(2)
      .op(code::kDialogue)
      .b(1)
      .b(1)
      .b(1)
      .t("a")
      .op(code::kBattle)
      .w(3)
      .op(code::kWait)
      .w(23)
      .op(code::kBattle)
      .w(7)
      .op(code::kMusic)
      .w(11)
      .op(code::kBattle)
      .w(0)
      .op(code::kMusic)
      .w(12);
}

TEST(ScriptSeek, ResumesAtTheFirstMarkerAfterTheSavedTurn) {
  struct Case {
    int resumeTurn;
    int marker;
    Events music;
  };
  // A marker equal to the saved turn does not count: turn 3 passes over marker 3 and stops at 7.
  // Marker 0 ends the seek although it is not greater than 9, so turn 9 passes 3 and 7, performs
  // music 11 on the way and stops before music 12.
  for (const Case& c : {Case{2, 3, {"music 6"}}, Case{3, 7, {"music 6"}}, Case{6, 7, {"music 6"}},
                        Case{9, 0, {"music 6", "music 11"}}}) {
    SCOPED_TRACE(c.resumeTurn);
    RunnerRig rig;
    auto runner = rig.start(1, markedScript(), c.resumeTurn);
    // No frame has been run yet, so the seek must be complete when the constructor returns.
    EXPECT_EQ(runner->state, code::kBattle);
    EXPECT_EQ(runner->turnMarker, c.marker);
    EXPECT_EQ(battleHost.turnMarker, c.marker);
    EXPECT_EQ(rig.events, c.music);
    BattleScene& scene = runner->scene();
    EXPECT_TRUE(scene.party->empty());
    EXPECT_EQ(scene.phase, kPhasePlayerBanner);
    EXPECT_EQ(scene.menu->state, menu_state::kBanner);
    EXPECT_EQ(scene.map->width, StageMapTable[1].width);
    EXPECT_EQ(scene.map->allCondition.sp_surface, nullptr);
    EXPECT_EQ(scene.map->stname.file.filename(), "circle.pxr");
  }
}

// Resume turn 0 starts at the first byte, even in stage 23 (whose side
// scripts are not there to be read).
TEST(ScriptSeek, TurnZeroNeverSeeks) {
  for (const int stage : {1, 23}) {
    RunnerRig rig;
    story.scriptChoice = 2;
    auto runner = rig.start(stage, markedScript(), 0);
    EXPECT_EQ(runner->state, code::kSetup) << stage;
    EXPECT_EQ(runner->reader->pos, 0);
    EXPECT_NE(runner->reader->file.find(RunnerRig::stageName(stage) + ".sct"), std::string::npos);
    // Music 6 is the script's first command, so an empty record shows that construction performed
    // nothing from it.
    EXPECT_TRUE(rig.events.empty());
  }
}

// A saved stage 59 past turn 10 is stage 23's second side: its turns were
// saved 10 higher.
TEST(ScriptSeek, Stage59ResumesInTheSecondSideScript) {
  RunnerRig rig;
  story.scriptChoice = 2;
  rig.writeScript("script23-2", ScriptBytes{}
                                    .op(code::kPlaceParty)
                                    .w(2)
                                    .w(2)
                                    .b(0)
                                    .b(2)
                                    .op(code::kMusic)
                                    .w(13)
                                    .op(code::kSparkles)
                                    .w(3)
                                    .op(code::kMusic)
                                    .w(0)
                                    .op(code::kBattle)
                                    .w(4)
                                    .op(code::kBattle)
                                    .w(6)
                                    .op(code::kMusic)
                                    .w(2));
  // This overload writes the stage's map but no script59, so the runner has to open the side
  // script. The saved turn 14 becomes 14 - 10 = 4; marker 4 is not greater and is passed over, and
  // marker 6 is the first that is.
  auto runner = rig.start(59, 14);
  EXPECT_NE(runner->reader->file.find("script23-2.sct"), std::string::npos);
  EXPECT_EQ(runner->turnMarker, 6);
  // Music 0 comes before the marker reached yet starts no track, and music 2 lies after marker 6,
  // where the seek has stopped.
  EXPECT_EQ(rig.events, Events{"music 13"});
  EXPECT_EQ(runner->scene().effects->effects.size(), 3u);
  EXPECT_TRUE(runner->scene().party->empty());
}

TEST(ScriptSeek, AScriptWithoutTheMarkerOrWithAnUnknownCodeEndsTheGame) {
  // The saved turn is 5, so marker 3 does not end the seek and the body runs out. Marker 0 follows
  // each unknown code and would end the seek if the code were merely skipped. The text claims nine
  // bytes where one is left.
  const std::vector<std::pair<const char*, ScriptBytes>> cases = {
      {"no marker after the turn", ScriptBytes{}.op(code::kBattle).w(3).op(code::kMusic).w(1)},
      {"no marker at all", ScriptBytes{}},
      {"code 40", ScriptBytes{}.op(40).op(code::kBattle).w(0)},
      {"code 15", ScriptBytes{}.op(15).op(code::kBattle).w(0)},
      {"a text past the body", ScriptBytes{}.op(code::kDialogue).b(1).b(1).b(1).b(9).b('x')},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    RunnerRig rig;
    // The error leaves the runner's constructor, so its destructor never runs; the pointers
    // checked below must be null without its help, while the rig is still alive.
    testing::expectReadingError([&] { rig.start(1, script, 5); }, "script01.sct");
    // Nothing points at the runner that was not built.
    EXPECT_EQ(currentRunner, nullptr);
    EXPECT_EQ(battleShared.scene, nullptr);
    EXPECT_EQ(battleHost.script, nullptr);
  }
}

}  // namespace
}  // namespace kestrel
