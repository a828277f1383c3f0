// The states an allied unit plays out by itself: its blow at an enemy (and
// a confused unit's at whoever it chose), the knock-back of a blow it
// received, its cast, and its fall.
#include <cstdlib>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/effect_layer.h"
#include "battle/party_unit_rules.h"
#include "battle/spell_player.h"
#include "battle/stage_end.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/spell_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kHurtStep = 3;  // the fourth step of the knock-back cries out
constexpr double kDyingFrames = 3;
constexpr int kCastSound = 44;
constexpr int kCastWaitMs = 1000;
constexpr double kBowLaunch = 3;  // the clock at which the arrow leaves
constexpr double kBowHeld = 4;    // the frame the archer holds while it flies
constexpr double kBlowLands = 4;  // the clock past which a weapon strikes
constexpr double kBlowEnds = 8;   // the clock at which the blow is over
constexpr int kBlowWaitMs = 500;
constexpr int kConfusedBlow = 15;

const UnitTypeInfo& typeOf(const Unit& u) { return UnitTypeTable[u.character]; }

// Where the blow goes: a confused unit's fellow first, else the enemy.
struct Aim {
  int column, row, x, y;
};
bool aimOf(const AllyList& list, bool confused, Aim& aim) {
  if (confused && list.fellowTarget) {
    const Unit& f = *list.fellowTarget;
    aim = {f.col, f.row, f.centerX, f.centerY};
    return true;
  }
  if (!list.target) return false;
  const EnemyUnit& e = *list.target;
  aim = {e.cellX, e.cellY, e.centreX, e.centreY};
  return true;
}

}  // namespace

void AllyList::knockBack(Unit& u) {
  u.animClock = 0;
  u.stateTime += scene_.frameDeltaMs;
  if (u.step < 0 || u.step >= static_cast<int>(kRecoilSteps.size()) - 1) u.step = 0;
  const RecoilStep& step = kRecoilSteps[static_cast<std::size_t>(u.step)];
  if (step.time >= u.stateTime) return;
  if (u.step == kHurtStep) PlayEffect(u.state == 6 ? kDodgeSound : typeOf(u).hurtSound);
  switch (u.pushDir) {
    case 1: u.y += step.distance; break;
    case 2: u.y -= step.distance; break;
    case 3: u.x += step.distance; break;
    default: u.x -= step.distance; break;
  }
  ++u.step;
  if (kRecoilSteps[static_cast<std::size_t>(u.step)].time != 0) return;
  u.stateTime = 0;
  u.step = 0;
  u.state = u.state == 10 ? 11 : 0;
}

// The fall: after three frames the unit leaves the field, and the stage-end
// test runs at once, a spell still playing or not.
void AllyList::dyingStep(Unit& u) {
  if (u.animClock < kDyingFrames) return;
  scene_.map->vacate(u.col, u.row, kOccupantAlly);
  freeAlly(&u);
  checkStageEnd();
}

// The casting circle under the caster, then the spell; a second after the
// spell is over the turn ends. `step` tells whether the circle began.
void AllyList::castStep(Unit& u) {
  EffectLayer& fx = *scene_.effects;
  SpellPlayer& spells = *scene_.spells;
  if (u.step == 0) {
    u.step = 1;
    const int id = spells.spellId;
    const bool known = id >= 0 && id < kSpellCount;
    const int circle = known ? SpellTable[static_cast<std::size_t>(id)].circle : 0;
    // A tinted spell plays over a frozen picture of this frame.
    if (known && SpellTable[static_cast<std::size_t>(id)].freezeTint != 0) scene_.captureRequest = 1;
    PlayEffect(kCastSound);
    fx.castCircle(u.col * kCellWidth, u.row * kCellHeight, circle);
  }
  if (fx.circleState == kCircleEnded) {
    fx.circleState = kCircleTakenOver;
    spells.castSpell();
  }
  if (fx.circleState == kCircleTakenOver && spells.idle) {
    fx.circleState = kCircleIdle;
    u.step = 0;
    u.state = 0;
    u.animClock = 0;
    // An enemy that fell to the spell left the stage-end test to its end.
    checkDeferredStageEnd();
    scene_.wait(kCastWaitMs);
    endTurn(u);
  }
}

void AllyList::blowStep(Unit& u) {
  // A type that fights without a weapon never strikes with one.
  if (typeOf(u).noWeapon) {
    target = nullptr;
    fellowTarget = nullptr;
    return endBlow(u);
  }
  const bool confused = u.state == kConfusedBlow;
  Aim aim{};
  const bool aimed = aimOf(*this, confused, aim);
  if (typeOf(u).reach == reach::kBow) {
    EffectLayer& fx = *scene_.effects;
    if (fx.arrowState == kArrowIdle && !aimed) return endBlow(u);
    if (fx.arrowState == kArrowIdle && u.animClock > kBowLaunch) {
      fx.arrowTargetX = aim.x;
      fx.arrowTargetY = aim.y;
      scene_.spawnEffect(u.centerX, u.centerY, u.facing, effect::kArrow);
      scene_.spawnEffect(u.centerX, u.centerY, u.facing, effect::kBowFlash);
      PlayEffect(typeOf(u).attackSound);
      fx.arrowState = kArrowFlying;
    }
    if (fx.arrowState == kArrowFlying) {
      u.animClock = kBowHeld;
    } else if (fx.arrowState == kArrowArrived) {
      // The one aimed at may have left the field while the arrow flew.
      if (aimed) {
        scene_.spawnEffect(aim.x, aim.y, u.facing, effect::kImpact);
        strikeTarget(u, confused);
      }
      fx.arrowState = kArrowIdle;
      endBlow(u);
    }
    return;
  }
  if (u.animClock > kBlowLands && aimed) meleeHit(u, confused, aim.column, aim.row, aim.x, aim.y);
  if (u.animClock >= kBlowEnds) endBlow(u);
}

// The weapon lands. A spear goes on into the cell behind an adjacent
// enemy: whoever stands there is struck on the next frame, with a roll of
// its own.
void AllyList::meleeHit(Unit& u, bool confused, int column, int row, int x, int y) {
  const bool spear = typeOf(u).reach == reach::kSpear;
  const int distance = std::abs(column - u.col) + std::abs(row - u.row);
  scene_.spawnEffect(u.centerX, u.centerY, u.facing, typeOf(u).hitEffect);
  scene_.spawnEffect(x, y, u.facing, effect::kImpact);
  if (spear && distance == 2 && (column == u.col || row == u.row)) {
    const int mc = (column + u.col) / 2, mr = (row + u.row) / 2;
    scene_.spawnEffect(mc * kCellWidth + 28, mr * kCellHeight + 1, u.facing, effect::kSpearMiddle);
  }
  PlayEffect(typeOf(u).attackSound);
  const bool enemyStruck = !(confused && fellowTarget);
  strikeTarget(u, confused);
  if (enemyStruck && spear && distance == 1 && scene_.enemies)
    target = scene_.enemies->enemyOnCell(2 * column - u.col, 2 * row - u.row);
}

void AllyList::strikeTarget(Unit& u, bool confused) {
  const int kind = confused ? attack_kind::kBlow : u.state;
  if (confused && fellowTarget) {
    Unit* fellow = fellowTarget;
    fellowTarget = nullptr;
    strikeFellowUnit(&u, fellow, kind);
    return;
  }
  EnemyUnit* struck = target;
  target = nullptr;  // struck once
  if (!struck) return;
  strikeEnemy(&u, struck, kind);
  if (scene_.menu) {
    scene_.menu->hoverEnemy = struck;
    scene_.menu->hoverUnit = nullptr;
  }
}

void AllyList::endBlow(Unit& u) {
  u.state = 0;
  u.animClock = 0;
  target = nullptr;
  fellowTarget = nullptr;
  scene_.wait(kBlowWaitMs);
  // A counter-attack ends no turn: the unit is not the one acting.
  if (acting == &u) endTurn(u);
}

}  // namespace kestrel
