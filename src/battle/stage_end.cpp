// The stage-end test: whether the battle is won or lost, and when it is,
// the battle frozen and the victory or defeat transition armed.
#include "battle/stage_end.h"

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/dialogue_box.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "battle/stage_end_parts.h"
#include "battle/transitions.h"

namespace kestrel {

namespace {

// The stage script's state while the battle runs.
constexpr int8_t kScriptBattleState = 23;
// The decided battle goes on for three seconds before its transition.
constexpr int kDecidedDelayMs = 3000;

// The test runs only while the battle itself runs: not while the script
// plays a scene, and not once a transition has begun.
bool battleRunning(const BattleScene& scene) {
  if (battleHost.script && battleHost.script->scriptState() != kScriptBattleState) return false;
  return scene.state != kSceneTransition;
}

// The party test comes first: a last blow that fells the last enemy and
// the last able unit together is a defeat.
StageDecision decide(const FieldCounts& field) {
  if (field.ableParty == 0) return {true, false};
  if (field.livingEnemies == 0) {
    story.outcomeCode = kOrdinaryOutcome;
    applyClearedRule(battleHost.stage, field);
    return {true, true};
  }
  return applyRunningRules(battleHost.stage, field);
}

// Nothing moves any more: the menu lets go of every unit and box, the
// overlays are off and the player's phase waits for the transition.
void freezeBattle(BattleScene& scene, bool victory) {
  transition.transitionMode = victory ? transition_mode::kVictory : transition_mode::kGameOver;
  scene.state = kSceneTransition;
  if (scene.menu) scene.menu->reset();
  if (scene.ranges) {
    scene.ranges->showMoveRange = 0;
    scene.ranges->showAttackRange = 0;
  }
  transition.transitionDelay = kDecidedDelayMs;
  scene.phase = kPhasePlayer;
}

}  // namespace

bool checkStageEnd() {
  BattleScene* scene = battleShared.scene;
  if (!scene || !battleRunning(*scene)) return false;
  const StageDecision d = decide(countField(*scene));
  if (!d.decided) return false;
  freezeBattle(*scene, d.victory);
  return true;
}

void checkDeferredStageEnd() {
  BattleScene* scene = battleShared.scene;
  if (!scene || !scene->enemies || !scene->enemies->endCheckPending) return;
  scene->enemies->endCheckPending = 0;
  checkStageEnd();
}

// The spell player's step timers are members of the scene's spell player,
// which a new stage builds afresh; they need no reset here.
void resetStageRules() {
  transition.reset();  // no transition armed, no delay counting
  story.outcomeCode = kOrdinaryOutcome;
  battleShared.unitsBusy = 0;
  dialogueShared.reset();
}

}  // namespace kestrel
