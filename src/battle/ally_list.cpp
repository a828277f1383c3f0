#include "battle/ally_list.h"

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"

namespace kestrel {

void AllyList::update() {
  if (scene_.phase == kPhaseAllied && battleShared.unitsBusy == 0 && scene_.menu) scene_.menu->nextPhase();
}

}  // namespace kestrel
