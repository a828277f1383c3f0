// The small shared steps of the allied decisions.
#include "battle/ally_decision_parts.h"

#include "battle/party_actions.h"
#include "battle/party_unit_rules.h"

namespace kestrel::decisions {

int allyWeaponReach(const Unit& ally) { return weaponReach(allyTypeOf(ally).reach); }

bool allyIsSpear(const Unit& ally) { return allyTypeOf(ally).reach == reach::kSpear; }

// Both limits matter: the count comes from the unit's record and may exceed the slots there are.
// An id outside the spell list also reads as 0, so a nonzero result can index SpellTable.
int allySpellSlot(const Unit& ally, int which) {
  if (which < 0 || which >= ally.stats[stat::kSpellCount] || which >= stat::kSpellSlots) return 0;
  const int id = ally.stats[static_cast<std::size_t>(stat::kSpells + which)];
  return id > 0 && id < kSpellListEnd ? id : 0;
}

// The comparison is strict: a spell costing 5 needs at least 6 MP.
bool allyMpSuffices(const Unit& ally, int spell) {
  return spell != 0 && ally.stats[stat::kMp] > SpellTable[static_cast<std::size_t>(spell)].mpCost;
}

// Ask with a real spell id, because an empty slot reads as 0 and would match 0.
bool allyKnowsSpell(const Unit& ally, int spell) {
  for (int k = 0; k < stat::kSpellSlots; ++k)
    if (allySpellSlot(ally, k) == spell) return true;
  return false;
}

void markAllyReach(const Unit& ally, int reach) {
  MapRanges& ranges = *scene().ranges;
  // Cleared first, so that cells marked by an earlier fill don't count as within reach.
  ranges.clearDirections();
  ++decisionFillCount;
  ranges.fillReach(ally.col, ally.row, reach);
  // Unmarks the unit's own cell so it can't pick itself as a target; the map check keeps the table
  // index in bounds.
  if (scene().map->contains(ally.col, ally.row)) ranges.directionTable[ally.row][ally.col] = 0;
}

void turnAllyTowards(Unit& ally, int column, int row) { ally.facing = facingTowards(ally.col, ally.row, column, row); }

void setAllyWalkVelocity(Unit& ally, int step) {
  const Velocity v = velocityOf(step);
  ally.vx = v.x;
  ally.vy = v.y;
}

void panToAlly(const Unit& ally) { scene().panCamera(static_cast<int>(ally.x) - 300, static_cast<int>(ally.y) - 200); }

}  // namespace kestrel::decisions
