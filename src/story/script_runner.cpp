// The runner's life: building the scene and reading the script, the frame
// of each control state, and the teardown.
#include "story/script_runner.h"

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/transitions.h"
#include "media/input.h"
#include "story/script_codes.h"
#include "story/story_globals.h"

namespace kestrel {

namespace {
namespace code = script_code;

// A saved stage 23 or 59 past turn 10 runs the side script of the stored
// choice; its turns were saved 10 higher.
constexpr int kChoiceTurnOffset = 10;
constexpr double kBattlePanSpeed = 0.75;

bool resumesInSideScript(int stage, int resumeTurn) {
  return (stage == 23 || stage == 59) && resumeTurn > kChoiceTurnOffset;
}

bool transitionRunning() { return transition.transitionBusy != 0; }
}  // namespace

ScriptRunner::ScriptRunner(int stage, int resumeTurn, Screen& screen) {
  battleHost.stage = stage;
  scene_ = std::make_unique<BattleScene>(stage, screen);
  battleShared.scene = scene_.get();
  currentRunner = this;
  battleHost.script = this;
  // The battle menu gives the script back at the start of turn `turnMarker`.
  battleHost.turnEvent = [this] {
    if (state == code::kBattle && turnMarker != 0) setScriptState(code::kRun);
  };
  try {
    const bool side = resumesInSideScript(stage, resumeTurn);
    reader = readScript(side ? choiceScriptName(story.scriptChoice) : scriptFileName(stage));
    blocked = markerSeen = turnMarker = 0;
    waitTimer = 0;
    setScriptState(code::kSetup);
    seek(stage, side ? resumeTurn - kChoiceTurnOffset : resumeTurn);
  } catch (...) {
    // A script that cannot be read or resumed ends the game; nothing may
    // point at this half-built runner or its scene on the way out.
    disconnect();
    throw;
  }
}

ScriptRunner::~ScriptRunner() {
  dropReader();
  BattleScene& s = *scene_;
  if (s.scriptSprites) s.scriptSprites->removeAll();
  if (s.party)
    while (Unit* u = s.party->first()) s.party->removeUnit(u);
  if (s.allies)
    while (Unit* u = s.allies->first()) s.allies->freeAlly(u);
  if (s.enemies)
    while (EnemyUnit* e = s.enemies->first()) s.enemies->freeEnemy(e);
  scene_.reset();
  disconnect();
}

void ScriptRunner::disconnect() {
  if (battleHost.script == this) {
    battleHost.script = nullptr;
    battleHost.turnEvent = nullptr;
  }
  if (battleShared.scene == scene_.get() || !scene_) battleShared.scene = nullptr;
  if (currentRunner == this) currentRunner = nullptr;
}

void ScriptRunner::dropReader() {
  if (!reader) return;
  if (scene_ && scene_->dialogue) {
    const uint8_t* begin = reader->data.data();
    scene_->dialogue->forgetText(begin, begin + reader->data.size());
  }
  reader.reset();
}

void ScriptRunner::tellBattle() {
  battleHost.scriptInBattle = state == code::kBattle;
  // The cursor shows the waiting shape while the script plays its scene.
  battleHost.scriptWaiting = state != code::kBattle;
  battleHost.turnMarker = turnMarker;
}

void ScriptRunner::setScriptState(int8_t newState) {
  state = newState;
  tellBattle();
}

void ScriptRunner::titleCardClick() {
  const Input* input = battleHost.input;
  if (!markerSeen || !input || !input->leftClicked()) return;
  turnMarker = reader->readU16();
  markerSeen = 0;
  startTransition(transition_mode::kTitleCardOut);
  setScriptState(code::kBattle);
  scene_->menu->state = menu_state::kBanner;
  scene_->map->panSpeed = kBattlePanSpeed;
}

void ScriptRunner::frame(int32_t frameDeltaMs) {
  tellBattle();
  switch (state) {
    case code::kSetup: executeOne(); return;
    case code::kWait:
      waitTimer -= frameDeltaMs;
      blocked = 1;
      if (waitTimer <= 0) {
        blocked = 0;
        setScriptState(code::kRun);
      }
      break;
    case code::kRun:
      if (blocked == 0 && !transitionRunning()) executeOne();
      break;
    case code::kBattle: break;
    case code::kEndStage: {
      const bool finished = !transitionRunning();
      if (finished && storyHost.stageFinished) storyHost.stageFinished();
      scene_->frame(frameDeltaMs);
      if (finished && storyHost.advanceStage) storyHost.advanceStage();
      return;
    }
    case code::kAwaitActors:
      if (scene_->scriptSprites->actorsIdle() && scene_->state == 0) setScriptState(code::kRun);
      break;
    case code::kTitleCard:
      if (!transitionRunning() && markerSeen == 0) executeOne();
      titleCardClick();
      break;
    case code::kVictory:
    case code::kAltVictory:
    case code::kSkipToEnd: executeOne(); break;
    case code::kNextMap:
      if (!transitionRunning()) executeOne();
      break;
    default:  // the halts, and what a code from 34 left: nothing
      return;
  }
  scene_->frame(frameDeltaMs);
}

}  // namespace kestrel
