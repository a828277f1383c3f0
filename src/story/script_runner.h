#pragma once
// TEMPORARY stand-in of the runner's interface, replaced by the runner branch.
#include <cstdint>
#include <memory>
#include "battle/script_link.h"
#include "story/script_reader.h"
namespace kestrel {
class BattleScene;
class Screen;
class ScriptRunner : public ScriptLink {
 public:
  ScriptRunner(int stage, int resumeTurn, Screen& screen);
  ~ScriptRunner() override;
  void frame(int32_t frameDeltaMs);
  BattleScene& scene() { return *scene_; }
  int8_t scriptState() const override { return state; }
  void setScriptState(int8_t s) override { state = s; }
  void unblock() override { blocked = 0; }
  void switchToChoiceScript(int) override {}
  int blocked = 0;
  std::unique_ptr<ScriptReader> reader;
  int8_t state = 20;
  int turnMarker = 0;
  int markerSeen = 0;
 private:
  std::unique_ptr<BattleScene> scene_;
};
}  // namespace kestrel
