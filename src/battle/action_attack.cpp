// The weapon blow of a party unit: the normal attack (state 2), the
// counter-attack (11) that plays the same, and the blow of a confused unit
// (15), which may strike a friend. A bow's blow waits for its arrow; a
// spear's reaches through the first enemy to the one behind it.
#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "media/sound_bank.h"
#include "rules/combat.h"

namespace kestrel {

namespace {

using namespace actions;

constexpr double kBowLaunch = 3;  // the body clock at which the arrow leaves
constexpr double kBowHeld = 4;    // the frame the archer holds while it flies
constexpr double kBlowLands = 4;  // the body clock past which a weapon strikes
constexpr double kBlowEnds = 8;   // the body clock at which the blow is over

BlowTarget targetOf(bool friendsToo) {
  PartyList& party = *scene().party;
  BlowTarget t;
  t.enemy = party.enemyTarget;
  if (!t.enemy && friendsToo) t.friendly = party.unitTarget;
  return t;
}

void clearTargets() {
  scene().party->enemyTarget = nullptr;
  scene().party->unitTarget = nullptr;
}

// The rules decide the blow; the struck one shows in the small box.
void resolveBlow(Unit& unit, const BlowTarget& t) {
  BattleMenu& menu = *scene().menu;
  if (t.enemy) {
    strikeEnemy(&unit, t.enemy, unit.state);
    menu.hoverEnemy = t.enemy;
    menu.hoverUnit = nullptr;
  } else {
    strikeFellowUnit(&unit, t.friendly, unit.state);
    menu.hoverUnit = t.friendly;
    menu.hoverEnemy = nullptr;
  }
}

// A confused unit's blow ends without the treasure, the stage-end check or
// the poison step of an order.
void endConfusedBlow(Unit& unit) {
  unit.state = unit_state::kIdle;
  unit.animClock = 0;
  unit.stateTime = 0;
  deselect(unit);
}

void endBlow(Unit& unit, bool confused) {
  if (confused) endConfusedBlow(unit);
  else finishAction(unit);
}

void launchArrow(Unit& unit, const BlowTarget& t) {
  EffectLayer& fx = *scene().effects;
  fx.arrowTargetX = t.centreX();
  fx.arrowTargetY = t.centreY();
  scene().spawnEffect(unit.centerX, unit.centerY, unit.facing, effect::kArrow);
  scene().spawnEffect(unit.centerX, unit.centerY, unit.facing, effect::kBowFlash);
  PlayEffect(typeOf(unit).attackSound);
  fx.arrowState = kArrowFlying;
}

void arrowLanded(Unit& unit, const BlowTarget& t, bool confused) {
  if (t.any()) {
    scene().spawnEffect(t.centreX(), t.centreY(), unit.facing, effect::kImpact);
    resolveBlow(unit, t);
  }
  clearTargets();
  scene().effects->arrowState = kArrowIdle;
  endBlow(unit, confused);
}

void bowWork(Unit& unit, bool confused) {
  EffectLayer& fx = *scene().effects;
  const BlowTarget t = targetOf(confused);
  if (fx.arrowState == kArrowIdle && !t.any()) {
    unit.state = unit_state::kIdle;
    unit.animClock = 0;
    deselect(unit);
    return;
  }
  if (fx.arrowState == kArrowIdle && unit.animClock > kBowLaunch) launchArrow(unit, t);
  if (fx.arrowState == kArrowFlying) unit.animClock = kBowHeld;
  else if (fx.arrowState == kArrowArrived) arrowLanded(unit, t, confused);
}

// The spear's next target: the enemy in the cell beyond an adjacent one.
EnemyUnit* enemyBeyond(const Unit& unit, const BlowTarget& t) {
  if (typeOf(unit).reach != reach::kSpear || cellDistance(unit.col, unit.row, t.column(), t.row()) != 1) return nullptr;
  const int c = 2 * t.column() - unit.col, r = 2 * t.row() - unit.row;
  return enemyCode(terrainAt(c, r)) ? scene().enemies->enemyOnCell(c, r) : nullptr;
}

void weaponStrike(Unit& unit, const BlowTarget& t) {
  BattleScene& s = scene();
  s.spawnEffect(unit.centerX, unit.centerY, unit.facing, typeOf(unit).hitEffect);
  s.spawnEffect(t.centreX(), t.centreY(), unit.facing, effect::kImpact);
  if (typeOf(unit).reach == reach::kSpear && twoInLine(unit.col, unit.row, t.column(), t.row())) {
    const int mc = (unit.col + t.column()) / 2, mr = (unit.row + t.row()) / 2;
    s.spawnEffect(cellCentreX(mc), cellCentreY(mr), unit.facing, effect::kSpearMiddle);
  }
  PlayEffect(typeOf(unit).attackSound);
  resolveBlow(unit, t);
  // The one behind is struck on the next frame, as the blow's second hit.
  EnemyUnit* next = enemyBeyond(unit, t);
  clearTargets();
  s.party->enemyTarget = next;
}

void meleeWork(Unit& unit, bool confused) {
  const BlowTarget t = targetOf(confused);
  if (unit.animClock > kBlowLands && t.any()) weaponStrike(unit, t);
  if (unit.animClock >= kBlowEnds) endBlow(unit, confused);
}

void anyBlowWork(Unit& unit, bool confused) {
  if (typeOf(unit).reach == reach::kBow) bowWork(unit, confused);
  else meleeWork(unit, confused);
}

}  // namespace

namespace actions {

void blowWork(Unit& unit) { anyBlowWork(unit, false); }
void confusedBlowWork(Unit& unit) { anyBlowWork(unit, true); }

}  // namespace actions

}  // namespace kestrel
