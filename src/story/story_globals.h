#pragma once
// TEMPORARY stand-in, replaced by the runner branch.
#include <functional>
namespace kestrel {
class ScriptRunner;
struct StoryHost {
  std::function<void()> stageFinished;
  std::function<void()> advanceStage;
  std::function<void(int stage, int next)> changeStage;
  void reset() { *this = StoryHost{}; }
};
extern StoryHost storyHost;
extern ScriptRunner* currentRunner;
extern int waitTimer;
}  // namespace kestrel
