// The ten decision modes the stage script gives enemies, each a first
// decision when the turn begins and a second after the walk it started.
// Every line ends, when nothing in it starts, by giving up.
#include "battle/decision_parts.h"
#include "battle/enemy_decisions.h"
#include "rules/random.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

constexpr int kGoal = 100;  // approach's reach for the goal cell
// The special attacks' spells and the chance of trying one (d3 = 1).
constexpr int kGreatSpecialType = 10;
constexpr int kGreatSpecialSpell = 57;
constexpr int kSpecialSpell = 55;
constexpr int kSpecialPending = 2;  // plan: the special attack follows the walk

int s0(const EnemyUnit& e) { return spellSlot(e, 0); }
int s1(const EnemyUnit& e) { return spellSlot(e, 1); }
bool hasTwoSpells(const EnemyUnit& e) { return s1(e) != 0; }
bool hasWeapon(const EnemyUnit& e) { return !typeOf(e).noWeapon; }
int mpCostOf(int spell) { return SpellTable[static_cast<std::size_t>(spell)].mpCost; }

// Short of MP: two spells, under a quarter of its MP left, and enough for
// the second.
bool lowMp(const EnemyUnit& e) {
  return hasTwoSpells(e) && e.stats[enemy_stat::kMp] * 4 < e.stats[enemy_stat::kMaxMp] && mpSuffices(e, s1(e));
}

// The common charge: walk up to the best victim, else strike what is near.
bool charge(EnemyUnit& e) { return approach(e, 1) || strikeInReach(e, 2, 1); }
bool strike(EnemyUnit& e) { return strikeInReach(e, 2, 1); }

// Mode 2's special attack, tried when the roll comes up.
bool trySpecial(EnemyUnit& e) {
  if (e.type == kGreatSpecialType) {
    if (e.stats[enemy_stat::kMp] > mpCostOf(kGreatSpecialSpell))
      return approach(e, spellRange(kGreatSpecialSpell)) || startSpecial(e);
    return charge(e);
  }
  if (e.stats[enemy_stat::kMp] > mpCostOf(kSpecialSpell)) {
    const bool started = approach(e, 1) || startSpecial(e);
    if (started) e.plan = kSpecialPending;
    return started;
  }
  return charge(e);
}

bool special(EnemyUnit& e) {
  if (rand() % 3 == 1) return trySpecial(e);
  return charge(e);
}

bool caster(EnemyUnit& e) {
  if (strike(e)) return true;
  if (mpSuffices(e, s0(e))) return approach(e, spellRange(s0(e)) - 1) || castAt(e, 0);
  return charge(e);
}

bool ambush(EnemyUnit& e) { return strikeInReach(e, 0, 4) && charge(e); }

bool twoSpellCaster(EnemyUnit& e) {
  if (lowMp(e)) return approach(e, spellRange(s1(e)) - 1) || castAt(e, 1);
  if (mpSuffices(e, s0(e))) return approach(e, spellRange(s0(e)) - 1) || castAt(e, 0);
  if (hasWeapon(e)) {
    e.mode = 1;  // out of MP for good: it charges from now on
    return charge(e);
  }
  return approach(e, kGoal);
}

// The casters' second decision: the spell it walked up to cast.
bool castAfterWalk(EnemyUnit& e) {
  if (lowMp(e)) return castAt(e, 1);
  return mpSuffices(e, s0(e)) && castAt(e, 0);
}

bool healer(EnemyUnit& e) {
  if (!mpSuffices(e, s0(e))) return hasWeapon(e) ? charge(e) : approach(e, kGoal);
  if (approachWounded(e, spellRange(s0(e))) || castAt(e, 0)) return true;
  if (hasTwoSpells(e)) return strikeInReach(e, 0, spellRange(s1(e))) && castAt(e, 1);
  return hasWeapon(e) && charge(e);
}

bool healerAfterWalk(EnemyUnit& e) {
  if (castAt(e, 0)) return true;
  if (hasTwoSpells(e)) return castAt(e, 1) || (hasWeapon(e) && strike(e));
  return hasWeapon(e) && strike(e);
}

bool rangedCaster(EnemyUnit& e) {
  if (!strikeInReach(e, 0, spellRange(s0(e)))) return false;
  if (lowMp(e)) return approach(e, spellRange(s1(e))) || castAt(e, 1);
  if (mpSuffices(e, s0(e))) return approach(e, spellRange(s0(e))) || castAt(e, 0);
  if (hasWeapon(e)) {
    e.mode = 6;  // out of MP for good: it lies in wait from now on
    return strikeInReach(e, 0, 2) && charge(e);
  }
  return approach(e, kGoal);
}

}  // namespace

bool modeFirstDecision(EnemyUnit& e) {
  switch (e.mode) {
    case 1: return charge(e);
    case 2: return special(e);
    case 3: return caster(e);
    case 4:
    case 5: return approach(e, kGoal);
    case 6: return ambush(e);
    case 7: return twoSpellCaster(e);
    case 8: return healer(e);
    case 9: return rangedCaster(e);
    case 10: return demonChoice(e);
    default: return false;  // a mode the rules do not know gives up
  }
}

bool modeSecondDecision(EnemyUnit& e) {
  switch (e.mode) {
    case 1:
    case 5:
    case 6: return strike(e);
    case 2: return e.plan > 1 ? startSpecial(e) : strike(e);
    case 3: return strike(e) || (mpSuffices(e, s0(e)) && castAt(e, 0));
    case 7:
    case 9: return castAfterWalk(e);
    case 8: return healerAfterWalk(e);
    case 10: return demonChoice(e);
    default: return false;  // mode 4 ends its turn at the goal
  }
}

}  // namespace decisions

}  // namespace kestrel
