// An enemy's weapon blow: its own attack (state 2), the counter-attack
// (11) that plays the same, and a confused enemy's blow (15), which may
// strike a fellow enemy. A bow's blow waits for its arrow; a spear's reaches
// through the first unit to the one behind it, each struck with its own
// roll.
#include <cstdlib>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/effect_layer.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr double kBowLaunch = 3;  // the clock at which the arrow leaves
constexpr double kBowHeld = 4;    // the frame the archer holds while it flies
constexpr double kBlowLands = 4;  // the clock past which a weapon strikes
constexpr double kBlowEnds = 8;   // the clock at which the blow is over
constexpr int kBlowWaitMs = 500;
constexpr int kConfusedBlow = 15;

const UnitTypeInfo& typeOf(const EnemyUnit& e) { return UnitTypeTable[e.type]; }

struct Aim {
  int column, row, x, y;
};

}  // namespace

void EnemyList::blowStep(EnemyUnit& e) {
  // A type that fights without a weapon never strikes with one.
  if (typeOf(e).noWeapon) {
    target = nullptr;
    fellowTarget = nullptr;
    return endBlow(e);
  }
  const bool confused = e.state == kConfusedBlow;
  if (typeOf(e).reach == reach::kBow) bowStep(e, confused);
  else meleeStep(e, confused);
}

// The one a blow is aimed at: for a confused enemy a fellow enemy first,
// else the party or allied unit.
static bool aimOf(const EnemyList& list, bool confused, Aim& aim) {
  if (confused && list.fellowTarget) {
    const EnemyUnit& f = *list.fellowTarget;
    aim = {f.cellX, f.cellY, f.centreX, f.centreY};
    return true;
  }
  if (!list.target) return false;
  const Unit& u = *list.target;
  aim = {u.col, u.row, u.centerX, u.centerY};
  return true;
}

void EnemyList::strikeTarget(EnemyUnit& e, bool confused) {
  const int kind = confused ? attack_kind::kBlow : e.state;
  if (confused && fellowTarget) {
    EnemyUnit* fellow = fellowTarget;
    fellowTarget = nullptr;
    strikeFellowEnemy(&e, fellow, kind);
    return;
  }
  Unit* struck = target;
  strikeUnit(&e, struck, kind);
  if (scene_.menu) {
    scene_.menu->hoverUnit = struck;
    scene_.menu->hoverEnemy = nullptr;
  }
}

void EnemyList::bowStep(EnemyUnit& e, bool confused) {
  EffectLayer& fx = *scene_.effects;
  Aim aim{};
  const bool aimed = aimOf(*this, confused, aim);
  if (fx.arrowState == kArrowIdle && !aimed) return endBlow(e);
  if (fx.arrowState == kArrowIdle && e.animClock > kBowLaunch) {
    fx.arrowTargetX = aim.x;
    fx.arrowTargetY = aim.y;
    scene_.spawnEffect(e.centreX, e.centreY, e.facing, effect::kArrow);
    scene_.spawnEffect(e.centreX, e.centreY, e.facing, effect::kBowFlash);
    PlayEffect(typeOf(e).attackSound);
    fx.arrowState = kArrowFlying;
  }
  if (fx.arrowState == kArrowFlying) {
    e.animClock = kBowHeld;
  } else if (fx.arrowState == kArrowArrived) {
    // The one aimed at may have left the field while the arrow flew.
    if (aimed) {
      scene_.spawnEffect(aim.x, aim.y, e.facing, effect::kImpact);
      strikeTarget(e, confused);
    }
    target = nullptr;
    fx.arrowState = kArrowIdle;
    endBlow(e);
  }
}

void EnemyList::meleeStep(EnemyUnit& e, bool confused) {
  Aim aim{};
  if (e.animClock > kBlowLands && aimOf(*this, confused, aim)) {
    const bool spear = typeOf(e).reach == reach::kSpear;
    const int distance = std::abs(aim.column - e.cellX) + std::abs(aim.row - e.cellY);
    scene_.spawnEffect(e.centreX, e.centreY, e.facing, typeOf(e).hitEffect);
    scene_.spawnEffect(aim.x, aim.y, e.facing, effect::kImpact);
    if (spear && distance == 2 && (aim.column == e.cellX || aim.row == e.cellY)) {
      const int mc = (aim.column + e.cellX) / 2, mr = (aim.row + e.cellY) / 2;
      scene_.spawnEffect(mc * kCellWidth + 28, mr * kCellHeight + 1, e.facing, effect::kSpearMiddle);
    }
    PlayEffect(typeOf(e).attackSound);
    const bool unitStruck = !(confused && fellowTarget);
    strikeTarget(e, confused);
    if (unitStruck) {
      // The spear goes on into the cell behind an adjacent unit: whoever
      // stands there is struck on the next frame, with a roll of its own.
      Unit* behind = nullptr;
      if (spear && distance == 1) {
        const int bc = 2 * aim.column - e.cellX, br = 2 * aim.row - e.cellY;
        behind = scene_.party ? scene_.party->unitOnCell(bc, br) : nullptr;
        if (!behind && scene_.allies) behind = scene_.allies->allyOnCell(bc, br);
      }
      target = behind;
    }
  }
  if (e.animClock >= kBlowEnds) endBlow(e);
}

void EnemyList::endBlow(EnemyUnit& e) {
  e.state = 0;
  e.animClock = 0;
  scene_.wait(kBlowWaitMs);
  // A counter-attack ends no turn: the enemy is not the one acting.
  if (acting == &e) endTurn(e);
}

}  // namespace kestrel
