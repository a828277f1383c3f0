// The decision modes 1..9 the stage script gives allied units, each a first
// decision when the turn begins and a second after the walk it started:
// the enemies' modes with the sides exchanged, modes 1 and 2 both the
// charge (allied units have no special attack), mode 4 the march to the
// exit cell, and mode 7 walking up to a spell's full range.
#include "battle/ally_decision_parts.h"
#include "battle/ally_decisions.h"

namespace kestrel {

namespace decisions {

namespace {

constexpr int kGoal = 100;  // approach's reach for the exit cell
constexpr int kCharger = 1;
constexpr int kAmbusher = 6;

int s0(const Unit& u) { return allySpellSlot(u, 0); }
int s1(const Unit& u) { return allySpellSlot(u, 1); }
bool hasTwoSpells(const Unit& u) { return s1(u) != 0; }
bool hasWeapon(const Unit& u) { return !allyTypeOf(u).noWeapon; }

// Short of MP: two spells, under a quarter of its MP left, and enough for
// the second.
bool lowMp(const Unit& u) {
  return hasTwoSpells(u) && u.stats[stat::kMp] * 4 < u.stats[stat::kMaxMp] && allyMpSuffices(u, s1(u));
}

bool charge(Unit& u) { return allyApproach(u, 1) || allyStrikeInReach(u, 2, 1); }
bool strike(Unit& u) { return allyStrikeInReach(u, 2, 1); }

bool caster(Unit& u) {
  if (strike(u)) return true;
  if (allyMpSuffices(u, s0(u))) return allyApproach(u, spellRange(s0(u)) - 1) || allyCastAt(u, 0);
  return charge(u);
}

bool ambush(Unit& u) { return allyStrikeInReach(u, 0, 4) && charge(u); }

// Walks up to the spell's full range, not one short as the enemies do.
bool twoSpellCaster(Unit& u) {
  if (lowMp(u)) return allyApproach(u, spellRange(s1(u))) || allyCastAt(u, 1);
  if (allyMpSuffices(u, s0(u))) return allyApproach(u, spellRange(s0(u))) || allyCastAt(u, 0);
  if (hasWeapon(u)) {
    u.mode = kCharger;  // out of MP for good: it charges from now on
    return charge(u);
  }
  return allyApproach(u, kGoal);
}

bool castAfterWalk(Unit& u) {
  if (lowMp(u)) return allyCastAt(u, 1);
  return allyMpSuffices(u, s0(u)) && allyCastAt(u, 0);
}

bool healer(Unit& u) {
  if (!allyMpSuffices(u, s0(u))) return hasWeapon(u) ? charge(u) : allyApproach(u, kGoal);
  if (allyApproachWounded(u, spellRange(s0(u))) || allyCastAt(u, 0)) return true;
  if (hasTwoSpells(u)) return allyStrikeInReach(u, 0, spellRange(s1(u))) && allyCastAt(u, 1);
  return hasWeapon(u) && charge(u);
}

bool healerAfterWalk(Unit& u) {
  if (allyCastAt(u, 0)) return true;
  if (hasTwoSpells(u)) return allyCastAt(u, 1) || (hasWeapon(u) && strike(u));
  return hasWeapon(u) && strike(u);
}

bool rangedCaster(Unit& u) {
  if (!allyStrikeInReach(u, 0, spellRange(s0(u)))) return false;
  if (lowMp(u)) return allyApproach(u, spellRange(s1(u))) || allyCastAt(u, 1);
  if (allyMpSuffices(u, s0(u))) return allyApproach(u, spellRange(s0(u))) || allyCastAt(u, 0);
  if (hasWeapon(u)) {
    u.mode = kAmbusher;  // out of MP for good: it lies in wait from now on
    return allyStrikeInReach(u, 0, 2) && charge(u);
  }
  return allyApproach(u, kGoal);
}

}  // namespace

bool allyModeFirstDecision(Unit& u) {
  switch (u.mode) {
    case 1:
    case 2: return charge(u);
    case 3: return caster(u);
    case 4:
    case 5: return allyApproach(u, kGoal);
    case 6: return ambush(u);
    case 7: return twoSpellCaster(u);
    case 8: return healer(u);
    case 9: return rangedCaster(u);
    default: return false;  // a mode the allied rules do not know gives up
  }
}

bool allyModeSecondDecision(Unit& u) {
  switch (u.mode) {
    case 1:
    case 2:
    case 5:
    case 6: return strike(u);
    case 3: return strike(u) || (allyMpSuffices(u, s0(u)) && allyCastAt(u, 0));
    case 7:
    case 9: return castAfterWalk(u);
    case 8: return healerAfterWalk(u);
    default: return false;  // mode 4 ends its turn at the exit
  }
}

}  // namespace decisions

}  // namespace kestrel
