/*
 * Forgets the runner without deleting it; the emptied host needs filling before another.
 */
#include "story/story_state.h"

#include "battle/battle_state.h"
#include "story/story_globals.h"

namespace kestrel {

void resetStoryState() {
  currentRunner = nullptr;
  waitTimer = 0;
  storyHost.reset();
  resetBattleState();
}

}  // namespace kestrel
