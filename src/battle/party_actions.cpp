// The party's actions: reach and facing, the hand-out of each action state's
// work, and the end every completed action shares.
#include "battle/party_actions.h"

#include <cmath>
#include <cstdlib>

#include "battle/action_parts.h"
#include "battle/stage_end.h"
#include "rules/combat.h"

namespace kestrel {

namespace {

// A vertical facing wins once the rows differ by more than this share of
// the columns (a little less than a diagonal).
constexpr double kVerticalRatio = 0.8511;

// Walking velocities by step code, pixels per millisecond.
struct Velocity {
  double vx, vy;
};
constexpr Velocity kStepVelocity[5] = {{0, 0}, {0, -0.15}, {0, 0.15}, {-0.15, 0}, {0.15, 0}};

}  // namespace

int weaponReach(int reachKind) { return reachKind == reach::kBow ? 4 : reachKind == reach::kSpear ? 2 : 1; }

int8_t facingTowards(int c, int r, int tc, int tr) {
  // A target in the same column has no horizontal part: it counts as
  // straight above or below.
  const double ratio = tc == c ? 1.0 : std::abs(tr - r) / static_cast<double>(std::abs(tc - c));
  if (ratio > kVerticalRatio) return tr > r ? 2 : 1;
  return tc > c ? 4 : 3;
}

void actionStateWork(Unit& unit) {
  using namespace unit_state;
  switch (unit.state) {
    case kAttack:
    case kCounter: actions::blowWork(unit); break;
    case kCasting: actions::castWork(unit); break;
    case kSpecialSmall: actions::specialHitsWork(unit); break;
    case kSpecialZoom: actions::zoomWaitWork(unit); break;
    case kConfusedAttack: actions::confusedBlowWork(unit); break;
    case kSpecialLarge: actions::largeSpecialWork(unit); break;
    case kUsingItem: actions::itemWork(unit); break;
    case kChoosingFacing:
    case kChoosingItemTarget:
    case kChoosingAttackTarget:
    case kChoosingSpellTarget: actions::waitingWork(unit); break;
    default: break;
  }
}

void finishAction(Unit& unit) {
  unit.state = unit_state::kIdle;
  unit.animClock = 0;
  unit.stateTime = 0;
  unit.step = 0;
  actions::deselect(unit);
  actions::scene().party->pickUpTreasure(&unit);
  checkStageEnd();
  poisonTick(&unit);
}

namespace actions {

Unit* friendOnCell(int column, int row) {
  // The party's own units first, in list order, then the allied list.
  PartyList& party = *scene().party;
  for (Unit* u = party.units.next; u != &party.units; u = u->next)
    if (u->col == column && u->row == row) return u;
  return scene().allies->allyOnCell(column, row);
}

void walkStep(Unit& unit, int step) {
  const Velocity& v = kStepVelocity[step >= 1 && step <= 4 ? step : 0];
  unit.vx = v.vx;
  unit.vy = v.vy;
}

}  // namespace actions

}  // namespace kestrel
