// A saved game's bytes read by the load's own reader, the stage byte set to
// stage 1: what the reader refuses ends there; what it takes restores into
// a new stage-1 battle without a fatal error, every unit in its list on
// the map, and survives a few frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/battle_state.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "battle/scene_states.h"
#include "fuzz_battle_folder.h"
#include "media/input.h"
#include "platform/fatal_error.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "rules/party.h"
#include "rules/random.h"
#include "saves/save_files.h"
#include "saves/save_image.h"
#include "saves/save_restore.h"

namespace {

using namespace kestrel;

constexpr uint8_t kStageOneByte = 1 + 7;  // stage 1 plus the stage's offset

struct Process {
  Process() : backend(HeadlessOptions{}) {
    resetBattleState();
    platform = backend.platform();
    gameFiles.setRoot(fuzz::gameFolder());
    input = std::make_unique<Input>();
  }
  HeadlessBackend backend;
  std::unique_ptr<Input> input;
  std::array<int32_t, 16> treasures{};
};

Process& process() {
  static Process* p = new Process;
  return *p;
}

int count(Unit& sentinel) {
  int n = 0;
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next) ++n;
  return n;
}

int count(EnemyList& enemies) {
  int n = 0;
  for (EnemyUnit* e = enemies.sentinel.next; e != &enemies.sentinel; e = e->next) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Process& p = process();
  std::vector<uint8_t> bytes(data, data + size);
  if (!bytes.empty()) bytes[0] = kStageOneByte;
  const auto image = readSaveImage(bytes);
  if (!image) return 0;
  seedRandom(1);
  newGameParty();
  battleHost.input = p.input.get();
  battleHost.stage = fuzz::kStage;
  battleHost.treasures = &p.treasures;
  saveHost.treasures = &p.treasures;
  auto scene = std::make_unique<BattleScene>(fuzz::kStage, fuzz::screen());
  battleShared.scene = scene.get();
  scene->loadStage(fuzz::kStage);
  scene->phase = kPhasePlayer;
  scene->menu->state = menu_state::kIdle;
  try {
    restoreSavedBattle(*scene, *image, "fuzz");
  } catch (const FatalErrorExit&) {
    std::abort();  // the reader passed a record the battle refuses
  }
  if (count(scene->party->units) != static_cast<int>(image->partyUnits.size()) ||
      count(scene->allies->sentinel) != static_cast<int>(image->allies.size()) ||
      count(*scene->enemies) != static_cast<int>(image->enemies.size()))
    std::abort();
  for (int frame = 0; frame < 3; ++frame) scene->frame(16);
  fuzz::screen().drawTarget = fuzz::screen().backBuffer.get();
  battleShared.scene = nullptr;
  scene.reset();
  return 0;
}
