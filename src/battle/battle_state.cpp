#include "battle/battle_state.h"

#include "battle/battle_shared.h"
#include "map/map_state.h"

namespace kestrel {

void resetBattleState() {
  battleShared.reset();
  battleSettings.reset();
  battleHost.reset();
  battleClicks.reset();
  resetMapState();
}

}  // namespace kestrel
