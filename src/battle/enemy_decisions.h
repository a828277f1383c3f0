#pragma once

// What an enemy does when its turn comes: walk towards a victim, strike,
// cast, heal a fellow, use a special attack, march to its goal, lie in wait,
// or, for the demons, choose among their own attacks. A decision either
// starts something (the enemy's state, facing, walk, target and the spell
// player's target are set, the turn goes on) or gives up (false), which ends
// the enemy's turn. Every draw comes from the one generator in the order the
// rules give, so a decision depends on the battle and the seed alone.
//
// A walk or take-off that starts has taken its first step from the path and
// leaves the rest in the battle's ranges: the enemy list pops the next step
// (scene.ranges->popStep()) as the enemy enters each cell, and counts the
// points in `moveUsed`, which the start of the walk sets to the first cell's
// cost (1 for a flyer).

#include "rules/enemy_record.h"

namespace kestrel {

// The decision of the enemy's mode when its turn begins, and after the walk
// it started has ended.
bool firstDecision(EnemyUnit& enemy);
bool secondDecision(EnemyUnit& enemy);
// A confused enemy's walk towards the nearest unit of any side (it strikes
// at once when nothing starts), and its strike after the walk.
bool confusedWalk(EnemyUnit& enemy);
bool confusedStrike(EnemyUnit& enemy);

// The operations the modes are made of.
bool strikeInReach(EnemyUnit& enemy, int act, int reach);
bool approach(EnemyUnit& enemy, int reach);
bool walkTo(EnemyUnit& enemy, int column, int row);
bool approachWounded(EnemyUnit& enemy, int range);
bool startSpecial(EnemyUnit& enemy);
bool castAt(EnemyUnit& enemy, int which);
bool demonChoice(EnemyUnit& enemy);

}  // namespace kestrel
