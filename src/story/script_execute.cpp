// Obeying the script one code at a time: commands through the command
// table, control codes by their effect, the skipping states passing over
// what they do not await, and the sections that run at once.
#include <string>

#include "battle/actor_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/transitions.h"
#include "story/script_codes.h"
#include "story/script_commands.h"
#include "story/script_runner.h"
#include "story/story_globals.h"

namespace kestrel {

namespace {
namespace code = script_code;

constexpr double kBattlePanSpeed = 0.75;
// The stage whose next-map code begins the later story.
constexpr int kLateStoryStage = 31;

std::string codeText(uint16_t c) { return "code " + std::to_string(c); }
}  // namespace

void ScriptRunner::executeOne() {
  if (reader->pos >= reader->size) return;
  const uint16_t c = reader->readU16();
  if (c < code::kSetup) {
    if (!isScriptCommand(c)) reader->fail(codeText(c) + ", which is no command");
    // Only a dialogue that is really opened holds the script: a skipped one
    // shows nothing to click.
    blocked = c == code::kDialogue && state < code::kVictory ? 1 : 0;
    runCommand(c, *this, *reader);
    return;
  }
  if (skips(c)) {
    // The operands are passed over too, so none is taken for a code.
    if (c == code::kWait || c == code::kBattle) reader->readU16();
    return;
  }
  if (state == code::kTitleCard && c == code::kBattle) {
    // The title card takes the battle's turn only on the player's click.
    markerSeen = 1;
    return;
  }
  obeyControl(c);
}

bool ScriptRunner::skips(uint16_t c) const {
  switch (state) {
    case code::kVictory:
    case code::kAltVictory: return c != static_cast<uint16_t>(state);
    case code::kNextMap: return true;
    case code::kSkipToEnd: return c != code::kEndStage && c != code::kTitleCard;
    default: return false;
  }
}

void ScriptRunner::obeyControl(uint16_t c) {
  BattleScene& s = *scene_;
  switch (c) {
    case code::kWait: waitTimer = reader->readU16(); break;
    case code::kRun: blocked = 0; break;
    case code::kBattle:
      turnMarker = reader->readU16();
      s.menu->state = menu_state::kBanner;
      s.map->panSpeed = kBattlePanSpeed;
      break;
    case code::kEndStage: startTransition(transition_mode::kFadeOut); break;
    case code::kTitleCard:
      startTransition(transition_mode::kTitleCard);
      s.scriptSprites->removeAll();
      break;
    case code::kVictory:
    case code::kAltVictory: runSectionAtOnce(); return;  // the section leaves the run state
    case code::kNextMap:
      s.scriptSprites->removeAll();
      startTransition(transition_mode::kFadeOut);
      if (battleHost.stage == kLateStoryStage) {
        story.lateStory = true;
        // The list is empty now: every figure that comes takes its later
        // picture and plays the rows that picture holds.
        s.scriptSprites->chooseAnimRows();
      }
      break;
    default:  // 20, the halts, 33, and codes from 34, which do nothing more
      break;
  }
  setScriptState(static_cast<int8_t>(c & 0xFF));
}

void ScriptRunner::runSectionAtOnce() {
  setScriptState(code::kRun);
  blocked = 0;
  for (;;) {
    if (reader->pos >= reader->size) reader->fail("the body ends inside a section that runs at once");
    const uint16_t c = reader->readU16();
    if (c == code::kRun) break;
    if (!isScriptCommand(c)) reader->fail(codeText(c) + " inside a section that runs at once");
    runCommand(c, *this, *reader);
  }
  startTransition(transition_mode::kFadeIn);
  blocked = 0;
}

}  // namespace kestrel
