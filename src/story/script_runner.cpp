// TEMPORARY stand-in, replaced by the runner branch.
#include "story/script_runner.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "story/story_globals.h"
namespace kestrel {
StoryHost storyHost;
ScriptRunner* currentRunner = nullptr;
int waitTimer = 0;
ScriptRunner::ScriptRunner(int stage, int, Screen& screen) {
  scene_ = std::make_unique<BattleScene>(stage, screen);
  battleShared.scene = scene_.get();
  battleHost.script = this;
  reader = readScript(scriptFileName(stage));
  currentRunner = this;
}
ScriptRunner::~ScriptRunner() {
  scene_.reset();
  battleHost.script = nullptr;
  currentRunner = nullptr;
}
void ScriptRunner::frame(int32_t ms) { scene_->frame(ms); }
}  // namespace kestrel
