#pragma once

// What the stage script shares across the game: the running script, the
// time left of its wait, and what it asks of the shell around it.

#include <functional>

namespace kestrel {

class ScriptRunner;

// The runner of the running stage; none while no stage runs.
extern ScriptRunner* currentRunner;
// Milliseconds left of the script's timed wait.
extern int waitTimer;

// What the script asks of the shell, which lies in the layer above. The
// shell fills it before it builds a runner.
struct StoryHost {
  // The stage's closing fade is over: the stage is finished (the shell
  // leaves the running state).
  std::function<void()> stageFinished;
  // Once finished, after each scene frame: the next stage becomes the
  // current one.
  std::function<void()> advanceStage;
  // The stage-23 choice went the other way: the current and the next stage
  // change.
  std::function<void(int stage, int next)> changeStage;

  void reset() { *this = StoryHost{}; }
};

extern StoryHost storyHost;

}  // namespace kestrel
