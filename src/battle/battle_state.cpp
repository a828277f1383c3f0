/*
 * Puts the battle's shared globals back in one call; the running scene is forgotten, not
 * destroyed.
 */
#include "battle/battle_state.h"

#include "battle/actor_list.h"
#include "battle/battle_shared.h"
#include "battle/dialogue_box.h"
#include "battle/script_link.h"
#include "battle/transitions.h"
#include "map/map_state.h"

namespace kestrel {

void resetBattleState() {
  battleShared.reset();
  battleSettings.reset();
  // Drops the input pointer and callbacks, which must be filled again before the next scene.
  battleHost.reset();
  battleClicks.reset();
  story.reset();
  transition.reset();
  dialogueShared.reset();
  actorPictureLoaded.fill(0);
  resetMapState();
}

}  // namespace kestrel
