/*
 * Defines the single shared battle objects, which start with their member defaults.
 */
#include "battle/battle_shared.h"

namespace kestrel {

BattleShared battleShared;
BattleSettings battleSettings;

}  // namespace kestrel
