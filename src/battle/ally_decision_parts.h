#pragma once

// What the allied decisions' files share beyond the enemies' decision
// parts: the allied unit's type, reach and spells, read from a party-style
// record.

#include "battle/decision_parts.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"
#include "rules/unit_record.h"

namespace kestrel::decisions {

// The unit's type row; a type beyond the table (refused when allied units
// are placed) reads as a plain walker without weapon.
inline const UnitTypeInfo& allyTypeOf(const Unit& ally) {
  static constexpr UnitTypeInfo kNoType{0, 1, 0, "", "", 0, 0, 0, 0};
  return ally.character < kUnitTypeCount ? UnitTypeTable[ally.character] : kNoType;
}
inline Cell cellOf(const Unit& u) { return {u.col, u.row}; }

int allyWeaponReach(const Unit& ally);
inline int allyReachFor(const Unit& ally, int reach) { return reach == 1 ? allyWeaponReach(ally) : reach; }
bool allyIsSpear(const Unit& ally);

// Spell `which` (0 or 1) of the unit's list through its count, 0 for none;
// MP suffices when above the spell's cost.
int allySpellSlot(const Unit& ally, int which);
bool allyMpSuffices(const Unit& ally, int spell);
bool allyKnowsSpell(const Unit& ally, int spell);

// The weapon's range from the unit's cell on a cleared grid; its own cell is
// never in it.
void markAllyReach(const Unit& ally, int reach);
void turnAllyTowards(Unit& ally, int column, int row);
void setAllyWalkVelocity(Unit& ally, int step);
// The camera: the unit at (300, 200) on screen.
void panToAlly(const Unit& ally);

// The decision of the unit's mode, first and second, and a confused unit's
// walk and strike, before the AI log's wrapping (ally_decisions.cpp).
bool allyModeFirstDecision(Unit& ally);
bool allyModeSecondDecision(Unit& ally);
bool allyConfusedWalkTowardsNearest(Unit& ally);
bool allyConfusedStrikeNearest(Unit& ally);

}  // namespace kestrel::decisions
