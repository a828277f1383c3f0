#include "story/story_state.h"

#include "battle/battle_state.h"

namespace kestrel {

void resetStoryState() { resetBattleState(); }

}  // namespace kestrel
