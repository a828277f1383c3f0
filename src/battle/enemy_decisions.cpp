// The four decisions the enemy list asks for, each written to the AI log.
#include "battle/enemy_decisions.h"

#include "battle/decision_parts.h"

namespace kestrel {

using namespace decisions;

bool firstDecision(EnemyUnit& enemy) { return loggedDecision(enemy, "first", modeFirstDecision); }
bool secondDecision(EnemyUnit& enemy) { return loggedDecision(enemy, "second", modeSecondDecision); }
bool confusedWalk(EnemyUnit& enemy) { return loggedDecision(enemy, "confused walk", confusedWalkTowardsNearest); }
bool confusedStrike(EnemyUnit& enemy) { return loggedDecision(enemy, "confused strike", confusedStrikeNearest); }

}  // namespace kestrel
