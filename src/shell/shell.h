#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace kestrel {

// Why the game ended, for the headless dump.
struct ShellExit {
  int code = 0;
  std::string reason;  // "exit", "close", "fatal", "startup", or the backend's
};

// The program's run from window to teardown: display start-up, the seed,
// the message pump with the frame loop, and the window's destruction.
// Returns the exit code. A fatal error propagates as FatalErrorExit.
// The developer entries: straight into an ending (1 or 2) or to a stage's
// map (1..88); 0 for the game as usual.
struct DeveloperStart {
  int endingVariant = 0;
  int viewStage = 0;
};

ShellExit RunGame(uint32_t seed, DeveloperStart start = {});

// Called once the game has ended, before the window's teardown clears the
// music and the screens (the headless dump is taken here).
extern void (*beforeTeardown)();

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
