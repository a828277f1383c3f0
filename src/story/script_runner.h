#pragma once

#include <cstdint>
#include <memory>

#include "battle/script_link.h"
#include "story/script_reader.h"

namespace kestrel {

class BattleScene;
struct Screen;

// The stage script of the running stage: it owns the battle scene for the
// whole stage and obeys the script frame by frame, in one of the control
// states 20..33 (the value of the last control code obeyed). It is the
// battle's `ScriptLink` and the current runner while it lives.
class ScriptRunner : public ScriptLink {
 public:
  // Builds the scene of `stage` on `screen` and reads the stage's script
  // (stage 23's side script when a saved stage 23 or 59 resumes past turn
  // 10); with `resumeTurn` not 0 the script is passed over to the first
  // turn marker after that turn and the battle resumes there.
  ScriptRunner(int stage, int resumeTurn, Screen& screen);
  // The reader first, then the story figures and the units of every side,
  // then the scene.
  ~ScriptRunner() override;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // One frame of the script in its state, with the scene's frame where the
  // state runs the battle.
  void frame(int32_t frameDeltaMs);
  // Reads and obeys one code; an exhausted script does nothing more.
  void executeOne();
  // Runs the commands after the current code in this frame up to the next
  // code 22, then fades in.
  void runSectionAtOnce();

  // --- ScriptLink ---
  int8_t scriptState() const override { return state; }
  void setScriptState(int8_t newState) override;
  void unblock() override { blocked = 0; }
  void switchToChoiceScript(int choice) override;

  BattleScene& scene() { return *scene_; }
  const BattleScene& scene() const { return *scene_; }

  int blocked = 0;  // 1 while a dialogue or a timed wait holds the run state
  std::unique_ptr<ScriptReader> reader;
  int8_t state = 20;
  int turnMarker = 0;  // the turn at which the battle hands the script back; 0 only its end
  int markerSeen = 0;  // title card: a code 23 reached, its operand not read yet

 private:
  // Passes over the script up to the first turn marker after `resumeTurn`.
  void seek(int stage, int resumeTurn);
  // A control code met outside the skipping: its effect and its state.
  void obeyControl(uint16_t code);
  // The skipping states pass over this control code.
  bool skips(uint16_t code) const;
  void titleCardClick();
  // What the battle reads of the script, as it is now.
  void tellBattle();
  // The reader goes; the dialogue box lets go of the texts it held.
  void dropReader();
  // Nothing of the game points at this runner or its scene any more.
  void disconnect();
  // The stage-23 sides change: allied units and the enemies there before
  // swap sides, and three of the party go over to the enemy.
  void changeSides();

  std::unique_ptr<BattleScene> scene_;
};

}  // namespace kestrel
