#pragma once

#include <cstdint>

namespace kestrel {

// What the battle's story parts ask of the stage script that owns the
// scene, which lies in the layer above: the dialogue box lets it go on or
// sends it down a branch, the victory screens hand it its victory section,
// the title card and the rules read its state. The script runner
// implements it and hands itself to `battleHost.script`; without one (the
// developer's battle) the battle runs as in the script's battle state.
class ScriptLink {
 public:
  virtual ~ScriptLink() = default;
  // The control state (20..33, or what a code from 34 left).
  virtual int8_t scriptState() const = 0;
  virtual void setScriptState(int8_t state) = 0;
  // The box that held the script was clicked: it runs on.
  virtual void unblock() = 0;
  // The answer of the stage-23 choice box: the script of that side runs on.
  virtual void switchToChoiceScript(int choice) = 0;
};

// The story values of the whole game, which the battle's story parts and
// the script read and write: the last choice's answer, which victory
// section follows a won battle, the stage's bonus, the stage that replaces
// the next one, and the later story's looks.
struct StoryValues {
  int scriptChoice = 0;    // 0..2, kept in saved games
  int outcomeCode = 30;    // 30 the ordinary victory section, 31 the other
  int stageBonus = 0;      // the stage's bonus condition was met
  int stageOverride = 0;   // 0, or the stage that replaces the next one
  bool lateStory = false;  // the later story's portraits, figures and looks

  void reset() { *this = StoryValues{}; }
};

extern StoryValues story;

}  // namespace kestrel
