// A stage script from the input, run on stage 1's battle over headless
// frames. The first byte is the saved turn to resume at (its low four
// bits) and whether the stage-23 choice is answered during the run (bit 7,
// bit 6 the side); the second is the frame time; the rest is the body,
// written as the stage's script and as both side scripts. Each frame
// presses the left button every other time, lets every dialogue go and
// hands a battle state its victory section after a while. A script that
// cannot be read on ends the game (FatalErrorExit): an expected end.
// After each frame the reader stays inside its body and the battle hears
// the script's state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/battle_shared.h"
#include "battle/battle_state.h"
#include "battle/script_link.h"
#include "fuzz_battle_folder.h"
#include "media/input.h"
#include "platform/fatal_error.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "rules/party.h"
#include "rules/random.h"
#include "story/script_runner.h"
#include "story/story_state.h"

namespace {

using namespace kestrel;

constexpr int kFrames = 48;
constexpr int kChoiceFrame = 12;
constexpr int kBattleFrames = 8;  // frames a battle state lasts before its victory

void writeScripts(const std::vector<uint8_t>& body) {
  std::vector<uint8_t> file(4);
  const auto n = static_cast<uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) file[static_cast<std::size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
  file.insert(file.end(), body.begin(), body.end());
  for (const char* name : {"script/script01.sct", "script/script23-1.sct", "script/script23-2.sct"})
    fuzz::writeBytes(fuzz::gameFolder() / name, file);
}

void checkRunner(const ScriptRunner& runner) {
  if (runner.reader->pos < 0 || runner.reader->pos > runner.reader->size) std::abort();
  if (battleHost.scriptInBattle != (runner.state == 23)) std::abort();
  if (battleHost.turnMarker != runner.turnMarker) std::abort();
}

void play(ScriptRunner& runner, Input& input, uint8_t flags, int frameMs) {
  int inBattle = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    input.prevLeftButton = input.leftButton;
    input.leftButton = frame % 2 == 1 ? 0x80 : 0;
    runner.frame(frameMs);
    checkRunner(runner);
    runner.unblock();
    if (frame == kChoiceFrame && (flags & 0x80)) runner.switchToChoiceScript(flags & 0x40 ? 2 : 1);
    inBattle = runner.state == 23 ? inBattle + 1 : 0;
    if (inBattle == kBattleFrames) runner.setScriptState(static_cast<int8_t>(30 + frame % 2));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  resetStoryState();
  HeadlessBackend backend(HeadlessOptions{});
  platform = backend.platform();
  gameFiles.setRoot(fuzz::gameFolder());
  seedRandom(1);
  newGameParty();
  writeScripts(std::vector<uint8_t>(data + 2, data + size));
  std::array<int32_t, 16> treasures{};
  {
    Input input;
    battleHost.input = &input;
    battleHost.stage = fuzz::kStage;
    battleHost.treasures = &treasures;
    try {
      ScriptRunner runner(fuzz::kStage, data[0] & 0x0F, fuzz::screen());
      play(runner, input, data[0], data[1] % 64 + 1);
    } catch (const FatalErrorExit&) {
      // The script, or a picture it names, cannot be read on: the game ends.
    }
  }
  resetStoryState();
  platform = Platform{};
  return 0;
}
