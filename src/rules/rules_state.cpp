/*
 * Replaces the party, the generator (state back to 1) and the combat record, then resets the
 * platform.
 */
#include "rules/rules_state.h"

#include "platform/platform_state.h"
#include "rules/combat_battle.h"
#include "rules/party.h"
#include "rules/random.h"

namespace kestrel {

void resetRulesState() {
  party.reset();
  gameRandom = RandomGenerator{};
  combatState.reset();
  resetPlatformState();
}

}  // namespace kestrel
