/*
 * Resets the shell's globals from the top down, so screens built on the display go before it does.
 */
#include "shell/shell_state.h"

#include "saves/saves_state.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/state_trail.h"
#include "shell/title_screen.h"

namespace kestrel {

void resetShellState() {
  game.reset();
  display.reset();
  titleShared.reset();
  stateTrail.clear();
  stageTrail.clear();
  resetSavesState();
}

}  // namespace kestrel
