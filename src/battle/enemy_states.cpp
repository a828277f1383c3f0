// The states an enemy plays out by itself: the knock-back of a blow it
// received, its fall, and its cast.
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/enemy_list.h"
#include "battle/enemy_rules.h"
#include "battle/party_unit_rules.h"
#include "battle/stage_end.h"
#include "media/sound_bank.h"
#include "rules/spell_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {
constexpr int kHurtStep = 3;  // the fourth step of the knock-back cries out
constexpr double kDyingFrames = 3;
constexpr int kDeathWaitMs = 1000;
constexpr int kCastSound = 44;
constexpr int kDemonStruck = 19;
constexpr int kDemonDying = 20;
}  // namespace

void EnemyList::knockBack(EnemyUnit& e) {
  e.animClock = 0;
  if (isDemon(e.type)) {
    // A demon does not reel: it shows its struck row.
    e.state = kDemonStruck;
    e.timer = 0;
    e.shakeStep = 0;
    return;
  }
  e.timer += scene_.frameDeltaMs;
  if (e.shakeStep < 0 || e.shakeStep >= static_cast<int>(kRecoilSteps.size()) - 1) e.shakeStep = 0;
  const RecoilStep& step = kRecoilSteps[static_cast<std::size_t>(e.shakeStep)];
  if (step.time >= e.timer) return;
  if (e.shakeStep == kHurtStep) PlayEffect(e.state == 6 ? kDodgeSound : UnitTypeTable[e.type].hurtSound);
  switch (e.knockDir) {
    case 1: e.posY += step.distance; break;
    case 2: e.posY -= step.distance; break;
    case 3: e.posX += step.distance; break;
    default: e.posX -= step.distance; break;
  }
  ++e.shakeStep;
  if (kRecoilSteps[static_cast<std::size_t>(e.shakeStep)].time != 0) return;
  e.timer = 0;
  e.shakeStep = 0;
  e.state = e.state == 10 ? 11 : 0;
}

void EnemyList::dyingStep(EnemyUnit& e) {
  if (isDemon(e.type)) {
    e.state = kDemonDying;
    e.animClock = 0;
    return;
  }
  if (e.animClock >= kDyingFrames) leaveField(e);
}

void EnemyList::leaveField(EnemyUnit& e) {
  scene_.map->vacate(e.cellX, e.cellY, kOccupantEnemy);
  freeEnemy(&e);
  scene_.wait(kDeathWaitMs);
  // While a spell still plays, its end runs the stage-end test.
  if (scene_.spells->idle) checkStageEnd();
  else endCheckPending = 1;
}

// The casting circle under the caster, then the spell; a second after the
// spell is over the turn ends. `shakeStep` tells whether the circle began.
void EnemyList::castStep(EnemyUnit& e, int waitMs) {
  EffectLayer& fx = *scene_.effects;
  if (e.shakeStep == 0) {
    e.shakeStep = 1;
    const int id = scene_.spells->spellId;
    const int circle = id >= 0 && id < kSpellCount ? SpellTable[static_cast<std::size_t>(id)].circle : 0;
    // A tinted spell plays over a frozen picture of this frame.
    if (id >= 0 && id < kSpellCount && SpellTable[static_cast<std::size_t>(id)].freezeTint != 0)
      scene_.captureRequest = 1;
    PlayEffect(kCastSound);
    fx.castCircle(e.cellX * kCellWidth, e.cellY * kCellHeight, circle);
  }
  if (fx.circleState == kCircleEnded) {
    fx.circleState = kCircleTakenOver;
    scene_.spells->castSpell();
  }
  if (fx.circleState == kCircleTakenOver && scene_.spells->idle) {
    fx.circleState = kCircleIdle;
    e.shakeStep = 0;
    e.state = 0;
    e.animClock = 0;
    scene_.wait(waitMs);
    endTurn(e);
  }
}

}  // namespace kestrel
