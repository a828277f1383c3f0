#pragma once

#include <cstdint>
#include <functional>

#include "platform/exit_reason.h"
#include "platform/platform.h"
#include "shell/developer_battle.h"

namespace kestrel {

// How the game ended, for the exit code and the headless dump.
struct ShellExit {
  int code = 0;
  ExitReason reason = ExitReason::Close;
};

// The program's run from window to teardown: display start-up, the seed,
// the message pump with the frame loop, and the window's destruction.
// Returns the exit code. A fatal error propagates as FatalErrorExit.
// The developer entries: straight into an ending (1 or 2) or to a stage's
// map (1..88); 0 for the game as usual. `skipOpening` starts at the title as
// the opening movie's end does, its music playing.
struct DeveloperStart {
  int endingVariant = 0;
  int viewStage = 0;  // --stage N: the battle of stage N with the units placed
  BattlePlacements placements;
  bool skipOpening = false;
  // --play N [--turn T] [--choice C]: stage N from its script, or resumed at
  // turn T with the stage-23 answer C.
  int playStage = 0;
  int playTurn = 0;
  int playChoice = 0;
  // --camp N [--gold G]: stage N prepared for a new game's party with G gold
  // (its camp, or the world map when it has none).
  int campStage = 0;
  int campGold = 0;
  // --world N: stage N's journey on the world map.
  int worldStage = 0;
};

// `beforeTeardown` is called once the game has ended, before the window's
// teardown clears the music and the screens (the headless dump is taken
// there).
ShellExit RunGame(uint32_t seed, DeveloperStart start = {}, const std::function<void()>& beforeTeardown = {});

// The window procedure: handles a message as the game window does; true
// when it closed the window. The blocking movie passes its messages here.
bool ShellWindowProc(const WindowMessage& message);

// Plays "opening.avi" from the disc's root, blocking until it ends or is
// skipped.
void PlayOpeningMovie();

// One pass of the frame loop; exposed for tests that step the shell.
void RunOneFrame();

// The stage after `stage`: the next number, skipping at most two numbers the
// stage table marks as no stage.
int32_t NextStageAfter(int32_t stage);

}  // namespace kestrel
