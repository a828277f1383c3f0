#pragma once

// What an allied unit does when its turn comes: the enemies' decision modes
// with the sides exchanged (its victims are the enemies, its fellows the
// party and allied units) and with the allied differences: victims by
// distance alone, the exit cell as its goal, no special attack, and no
// whole-screen cast without a target. A decision either starts something
// (the unit's state, facing, walk, the allied list's target and the spell
// player's target are set) or gives up (false), which ends the turn.
//
// A walk that starts has taken its first step from the path and leaves the
// rest in the battle's ranges, as the enemies' walks do.

#include "rules/unit_record.h"

namespace kestrel {

// The decision of the unit's mode (1..9) when its turn begins, and after
// the walk it started has ended.
bool allyFirstDecision(Unit& ally);
bool allySecondDecision(Unit& ally);
// A confused allied unit's walk towards the nearest unit of any side (it
// strikes at once when nothing starts), and its strike after the walk.
bool allyConfusedWalk(Unit& ally);
bool allyConfusedStrike(Unit& ally);

// The operations the modes are made of.
bool allyStrikeInReach(Unit& ally, int act, int reach);
bool allyApproach(Unit& ally, int reach);
bool allyWalkTo(Unit& ally, int column, int row);
// A flyer takes off towards the cell, a walker walks to it.
bool allyMoveTowards(Unit& ally, int column, int row);
bool allyApproachWounded(Unit& ally, int range);
bool allyCastAt(Unit& ally, int which);

}  // namespace kestrel
