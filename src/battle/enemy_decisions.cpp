// Work in progress: the enemy decisions' body replaces this file.
#include "battle/enemy_decisions.h"

namespace kestrel {

bool firstDecision(EnemyUnit&) { return false; }
bool secondDecision(EnemyUnit&) { return false; }
bool confusedWalk(EnemyUnit&) { return false; }
bool confusedStrike(EnemyUnit&) { return false; }
bool strikeInReach(EnemyUnit&, int, int) { return false; }
bool approach(EnemyUnit&, int) { return false; }
bool walkTo(EnemyUnit&, int, int) { return false; }
bool approachWounded(EnemyUnit&, int) { return false; }
bool startSpecial(EnemyUnit&) { return false; }
bool castAt(EnemyUnit&, int) { return false; }
bool demonChoice(EnemyUnit&) { return false; }

}  // namespace kestrel
