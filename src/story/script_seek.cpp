// Resuming a saved stage: the script is passed over, its sparkles and music
// performed, up to the first turn marker after the saved turn.
#include <string>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/scene_states.h"
#include "story/script_codes.h"
#include "story/script_commands.h"
#include "story/script_runner.h"

namespace kestrel {

namespace {
namespace code = script_code;

// What the title card's exit leaves in the stage-name slot: the zoom's
// rising circle.
constexpr const char* kZoomCircle = ".\\backgrd\\circle.pxr";
constexpr int kSystemMemory = 0;
constexpr int kKeyed = 1;

// Passes over the operands of `c` as the code's shape lists them.
void passOver(ScriptReader& reader, uint16_t c) {
  if (!isScriptCommand(c) && !isControlCode(c)) reader.fail("code " + std::to_string(c) + ", which is no code");
  for (const char kind : kScriptCodes[c].operands) {
    if (kind == 'b') reader.readU8();
    if (kind == 'w') reader.readU16();
    if (kind == 't') reader.readText();
  }
}
}  // namespace

void ScriptRunner::seek(int stage, int resumeTurn) {
  if (resumeTurn == 0) return;
  BattleScene& s = *scene_;
  s.loadStage(stage);
  // The title card is not shown again.
  s.map->allCondition.sp_surface.reset();
  s.map->stname = Sprite(kZoomCircle, 0, 0, 0, 0, kSystemMemory, kKeyed);
  setScriptState(code::kSetup);
  int marker = 0;
  bool found = false;
  while (!found && reader->pos < reader->size) {
    const uint16_t c = reader->readU16();
    if (c == code::kBattle) {
      marker = reader->readU16();
      found = marker == 0 || marker > resumeTurn;
    } else if (c == code::kSparkles || c == code::kMusic) {
      runCommand(c, *this, *reader);
    } else {
      passOver(*reader, c);
    }
  }
  if (!found) reader->fail("no turn marker after turn " + std::to_string(resumeTurn));
  turnMarker = marker;
  setScriptState(code::kBattle);
  s.phase = kPhasePlayerBanner;
  s.menu->state = menu_state::kBanner;
}

}  // namespace kestrel
