// The allied decisions as the allied list asks them, each written to the AI
// log when it is on.
#include "battle/ally_decisions.h"

#include "battle/ally_decision_parts.h"

namespace kestrel {

using namespace decisions;

bool allyFirstDecision(Unit& ally) { return loggedDecision(ally, "first", allyModeFirstDecision); }
bool allySecondDecision(Unit& ally) { return loggedDecision(ally, "second", allyModeSecondDecision); }
bool allyConfusedWalk(Unit& ally) { return loggedDecision(ally, "confused walk", allyConfusedWalkTowardsNearest); }
bool allyConfusedStrike(Unit& ally) { return loggedDecision(ally, "confused strike", allyConfusedStrikeNearest); }

}  // namespace kestrel
