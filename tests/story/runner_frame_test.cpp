// The runner's frame in each control state: what it executes, what it
// waits for, and what it tells the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/transitions.h"
#include "story/runner_rig.h"
#include "story/script_codes.h"

namespace kestrel {
namespace {

namespace code = script_code;
using testing::RunnerRig;
using testing::ScriptBytes;

using Events = std::vector<std::string>;

TEST(ScriptRunnerFrame, AnEmptyScriptInSetupDrawsNothing) {
  RunnerRig rig;
  auto runner = rig.start(1, ScriptBytes{});
  Surface& back = *rig.scene.screen.backBuffer;
  back.fill(nullptr, 0x1234);
  rig.frames(*runner, 5);
  EXPECT_EQ(runner->state, code::kSetup);
  EXPECT_EQ(runner->reader->pos, 0);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {320, 240}, {639, 479}})
    EXPECT_EQ(back.at(x, y), 0x1234) << x << ", " << y;
}

// A wait of 500 ms ends in the frame that brings it to 0 or below; the
// next command runs in the frame after.
TEST(ScriptRunnerFrame, AWaitHoldsTheScriptForItsTime) {
  struct Case {
    int frameMs;
    int framesWaiting;  // frames in the wait state before it ends
  };
  for (const Case c : {Case{200, 2}, Case{250, 1}, Case{500, 0}}) {
    RunnerRig rig;
    auto runner = rig.start(1, ScriptBytes{}.op(code::kWait).w(500).op(code::kMusic).w(7));
    rig.frames(*runner, 1, c.frameMs);
    ASSERT_EQ(runner->state, code::kWait);
    rig.frames(*runner, c.framesWaiting, c.frameMs);
    EXPECT_EQ(runner->state, code::kWait) << c.frameMs;
    EXPECT_EQ(runner->blocked, c.framesWaiting > 0 ? 1 : 0) << c.frameMs;
    rig.frames(*runner, 1, c.frameMs);
    EXPECT_EQ(runner->state, code::kRun) << c.frameMs;
    EXPECT_EQ(runner->blocked, 0);
    EXPECT_TRUE(rig.events.empty()) << c.frameMs;
    rig.frames(*runner, 1, c.frameMs);
    EXPECT_EQ(rig.events, Events{"music 7"}) << c.frameMs;
  }
}

TEST(ScriptRunnerFrame, TheRunStateWaitsForTransitionsAndTheDialogueClick) {
  RunnerRig rig;
  rig.scene.writePortrait(12);
  auto runner = rig.start(1, ScriptBytes{}
                                 .op(code::kRun)
                                 .op(code::kMusic)
                                 .w(5)
                                 .op(code::kDialogue)
                                 .b(1)
                                 .b(2)
                                 .b(0)
                                 .t("hi")
                                 .op(code::kMusic)
                                 .w(6));
  rig.frames(*runner, 1);
  transition.transitionBusy = 1;
  rig.frames(*runner, 3);
  EXPECT_TRUE(rig.events.empty());
  transition.transitionBusy = 0;
  rig.frames(*runner, 2);
  EXPECT_EQ(rig.events, Events{"music 5"});
  EXPECT_EQ(runner->blocked, 1);
  rig.frames(*runner, 3);
  EXPECT_EQ(rig.events, Events{"music 5"});
  runner->unblock();  // the box was clicked
  rig.frames(*runner, 1);
  EXPECT_EQ(rig.events, (Events{"music 5", "music 6"}));
}

// Code 30 runs its section in the frame it is met, a dialogue in it holding
// nothing, then fades in; what follows the closing 22 waits.
TEST(ScriptRunnerFrame, ASectionRunsInOneFrameThenFadesIn) {
  RunnerRig rig;
  rig.scene.writePortrait(0);
  auto runner = rig.start(1, ScriptBytes{}
                                 .op(code::kVictory)
                                 .op(code::kMusic)
                                 .w(3)
                                 .op(code::kDialogue)
                                 .b(1)
                                 .b(0)
                                 .b(0)
                                 .t("x")
                                 .op(code::kSound)
                                 .b(200)
                                 .op(code::kMusic)
                                 .w(4)
                                 .op(code::kRun)
                                 .op(code::kMusic)
                                 .w(9));
  rig.frames(*runner, 1);
  EXPECT_EQ(rig.events, (Events{"music 3", "music 4"}));
  EXPECT_EQ(transition.transitionMode, transition_mode::kFadeIn);
  EXPECT_EQ(runner->state, code::kRun);
  EXPECT_EQ(runner->blocked, 0);
  rig.frames(*runner, 1);
  EXPECT_EQ(rig.events.back(), "music 4") << "what follows waits for the fade in";
  rig.frames(*runner, 30, 100);
  EXPECT_EQ(rig.events.back(), "music 9");
}

// While skipping to its victory section the script passes over commands
// and the operands of 21 and 23 (each here the word 30, which read as a
// code would open the section early); the camera's jump and speed, the
// music and the choice mark still hold, and the skipped dialogue holds
// nothing.
TEST(ScriptRunnerFrame, SkippingConsumesOperandsAndKeepsCameraAndMusic) {
  RunnerRig rig;
  rig.scene.writeUnitSheet(60);
  auto runner = rig.start(1, ScriptBytes{}
                                 .op(code::kWait)
                                 .w(code::kVictory)
                                 .op(code::kBattle)
                                 .w(code::kVictory)
                                 .op(code::kCamera)
                                 .w(110)
                                 .w(112)
                                 .b(2)
                                 .op(code::kMusic)
                                 .w(8)
                                 .op(code::kDialogue)
                                 .b(41)
                                 .b(1)
                                 .b(1)
                                 .t("q")
                                 .op(code::kPlaceParty)
                                 .w(2)
                                 .w(2)
                                 .b(0)
                                 .b(2)
                                 .place(code::kPlaceEnemy, 4, 4, 60, 2, {1, 10})
                                 .op(code::kAltVictory)
                                 .op(code::kVictory)
                                 .op(code::kMusic)
                                 .w(4)
                                 .op(code::kRun));
  BattleScene& scene = runner->scene();
  scene.loadStage(1);
  runner->setScriptState(code::kVictory);  // the victory screens are over
  rig.frames(*runner, 4);
  EXPECT_EQ(runner->state, code::kVictory);
  EXPECT_DOUBLE_EQ(scene.map->scrollX, 10 * 56 - 300);
  EXPECT_DOUBLE_EQ(scene.map->scrollY, 12 * 48 - 200);
  EXPECT_DOUBLE_EQ(scene.map->panSpeed, 0.45);
  EXPECT_EQ(rig.events, Events{"music 8"});
  rig.frames(*runner, 4);
  EXPECT_EQ(scene.dialogue->choice, 99);
  EXPECT_EQ(runner->blocked, 0);
  EXPECT_TRUE(scene.party->empty());
  EXPECT_TRUE(scene.enemies->empty());
  EXPECT_EQ(runner->state, code::kVictory);  // 31 is not awaited
  rig.frames(*runner, 1);
  EXPECT_EQ(runner->state, code::kRun);
  EXPECT_EQ(rig.events, (Events{"music 8", "music 4"}));
}

// Waiting for the figures also waits for the scene to be idle: a camera
// pan still running holds the script.
TEST(ScriptRunnerFrame, WaitingForActorsWaitsForThePanToEnd) {
  RunnerRig rig;
  auto runner = rig.start(1, ScriptBytes{}.op(code::kAwaitActors).op(code::kMusic).w(5));
  BattleScene& scene = runner->scene();
  scene.loadStage(1);
  rig.frames(*runner, 1);
  ASSERT_EQ(runner->state, code::kAwaitActors);
  scene.map->panSpeed = 0.15;
  scene.panCamera(300, 400);
  rig.frames(*runner, 3);
  EXPECT_EQ(runner->state, code::kAwaitActors);
  EXPECT_TRUE(rig.events.empty());
  scene.state = 0;  // the pan is over
  rig.frames(*runner, 2);
  EXPECT_EQ(runner->state, code::kRun);
  EXPECT_EQ(rig.events, Events{"music 5"});
}

TEST(ScriptRunnerFrame, TheStageEndsOnceItsFadeOutIsOver) {
  RunnerRig rig;
  auto runner = rig.start(1, ScriptBytes{}.op(code::kEndStage));
  rig.frames(*runner, 1);
  EXPECT_EQ(runner->state, code::kEndStage);
  EXPECT_EQ(transition.transitionMode, transition_mode::kFadeOut);
  transition.transitionBusy = 1;
  rig.frames(*runner, 3);
  EXPECT_TRUE(rig.events.empty());
  transition.transitionBusy = 0;
  rig.frames(*runner, 1);
  EXPECT_EQ(rig.events, (Events{"finished", "advance"}));
}

TEST(ScriptRunnerFrame, TheNextMapCodeBeginsTheLaterStoryOnlyInStage31) {
  for (const auto& [stage, late] : std::vector<std::pair<int, bool>>{{31, true}, {30, false}, {32, false}}) {
    RunnerRig rig;
    auto runner = rig.start(stage, ScriptBytes{}.op(code::kNextMap));
    rig.frames(*runner, 1);
    EXPECT_EQ(runner->state, code::kNextMap) << stage;
    EXPECT_EQ(transition.transitionMode, transition_mode::kFadeOut);
    EXPECT_EQ(story.lateStory, late) << stage;
  }
}

// The next-map state passes over everything up to a load-map command,
// which loads the map and runs its section at once.
TEST(ScriptRunnerFrame, TheNextMapRunsTheSectionAfterTheLoadMap) {
  RunnerRig rig;
  rig.scene.writeStage(2);
  auto runner = rig.start(1, ScriptBytes{}
                                 .op(code::kNextMap)
                                 .op(code::kMusic)
                                 .w(3)
                                 .op(code::kRun)
                                 .op(code::kLoadMap)
                                 .w(2)
                                 .op(code::kMusic)
                                 .w(5)
                                 .op(code::kRun));
  rig.frames(*runner, 1);
  transition.transitionBusy = 1;
  rig.frames(*runner, 2);
  EXPECT_EQ(runner->reader->pos, 2);
  transition.transitionBusy = 0;
  rig.frames(*runner, 3);
  EXPECT_EQ(runner->scene().map->width, StageMapTable[2].width);
  EXPECT_EQ(rig.events, (Events{"music 3", "music 5"}));
  EXPECT_EQ(runner->state, code::kRun);
  EXPECT_EQ(transition.transitionMode, transition_mode::kFadeIn);
}

TEST(ScriptRunnerFrame, TheTitleCardTakesTheMarkerOnlyOnAClickAfterIt) {
  RunnerRig rig;
  auto runner = rig.start(
      1, ScriptBytes{}.op(code::kTitleCard).op(code::kMusic).w(5).op(code::kBattle).w(9).op(code::kMusic).w(6));
  rig.frames(*runner, 1);
  EXPECT_EQ(runner->state, code::kTitleCard);
  EXPECT_EQ(transition.transitionMode, transition_mode::kTitleCard);
  rig.frames(*runner, 1, 16, true);  // before the 23: nothing
  EXPECT_EQ(runner->state, code::kTitleCard);
  // The card's strips and panels (which slide a step a frame) hold the
  // script; then it reads on to the 23.
  rig.frames(*runner, 120, 100);
  EXPECT_EQ(transition.transitionBusy, 0);
  EXPECT_EQ(runner->markerSeen, 1);
  EXPECT_EQ(runner->turnMarker, 0);
  EXPECT_EQ(rig.events, Events{"music 5"});  // the script stops at the 23
  runner->scene().map->panSpeed = 0.15;
  rig.frames(*runner, 1, 16, true);
  EXPECT_EQ(runner->state, code::kBattle);
  EXPECT_EQ(runner->turnMarker, 9);
  EXPECT_EQ(transition.transitionMode, transition_mode::kTitleCardOut);
  EXPECT_EQ(runner->scene().menu->state, menu_state::kBanner);
  EXPECT_DOUBLE_EQ(runner->scene().map->panSpeed, 0.75);
  EXPECT_EQ(runner->reader->pos, 10);  // after the marker's operand
}

// The battle reads the script's state through the host: the battle state
// takes input, any other shows the waiting cursor; the turn event gives
// the script back only with a marker.
TEST(ScriptRunnerFrame, TheBattleHearsTheStateAndGivesTheScriptBackAtTheMarker) {
  for (const int marker : {5, 0}) {
    RunnerRig rig;
    auto runner = rig.start(1, ScriptBytes{}.op(code::kBattle).w(static_cast<uint16_t>(marker)));
    EXPECT_FALSE(battleHost.scriptInBattle);
    EXPECT_TRUE(battleHost.scriptWaiting);
    EXPECT_EQ(battleHost.script, runner.get());
    rig.frames(*runner, 1);
    EXPECT_TRUE(battleHost.scriptInBattle);
    EXPECT_FALSE(battleHost.scriptWaiting);
    EXPECT_EQ(battleHost.turnMarker, marker);
    ASSERT_TRUE(battleHost.turnEvent);
    battleHost.turnEvent();
    EXPECT_EQ(runner->state, marker != 0 ? code::kRun : code::kBattle) << marker;
    EXPECT_EQ(battleHost.scriptInBattle, marker == 0);
  }
}

TEST(ScriptRunnerFrame, ACodeFrom34LeavesItsLowByteAndTheFrameDoesNothing) {
  RunnerRig rig;
  auto runner = rig.start(1, ScriptBytes{}.op(0x0128).op(code::kMusic).w(4));
  rig.frames(*runner, 3);
  EXPECT_EQ(runner->state, 0x28);
  EXPECT_EQ(runner->reader->pos, 2);
  EXPECT_TRUE(rig.events.empty());
}

TEST(ScriptRunnerFrame, CodesWithoutAMeaningEndTheGame) {
  const std::vector<std::pair<const char*, ScriptBytes>> cases = {
      {"code 0", ScriptBytes{}.op(0)},
      {"code 13", ScriptBytes{}.op(13)},
      {"code 19", ScriptBytes{}.op(19)},
      {"a wait in a section", ScriptBytes{}.op(code::kVictory).op(code::kWait).w(5).op(code::kRun)},
      {"the body ends in a section", ScriptBytes{}.op(code::kVictory).op(code::kMusic).w(1)},
      {"an operand past the body", ScriptBytes{}.op(code::kCamera).w(1)},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    RunnerRig rig;
    auto runner = rig.start(1, script);
    testing::expectReadingError([&] { rig.frames(*runner, 3); }, "script01.sct");
  }
}

TEST(ScriptRunnerFrame, TheRunnerLetsGoOfTheBattleWhenDestroyed) {
  RunnerRig rig;
  auto runner = rig.start(1, ScriptBytes{});
  EXPECT_EQ(currentRunner, runner.get());
  EXPECT_EQ(battleShared.scene, &runner->scene());
  runner.reset();
  EXPECT_EQ(currentRunner, nullptr);
  EXPECT_EQ(battleShared.scene, nullptr);
  EXPECT_EQ(battleHost.script, nullptr);
  EXPECT_FALSE(battleHost.turnEvent);
}

}  // namespace
}  // namespace kestrel
