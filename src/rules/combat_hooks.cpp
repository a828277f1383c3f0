#include "rules/combat_hooks.h"

namespace kestrel {

CombatHooks combatHooks;

}  // namespace kestrel
