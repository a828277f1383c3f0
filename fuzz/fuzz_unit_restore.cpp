// Saved unit records of arbitrary bytes restored into a stage-1 battle. The
// input's first byte chooses the record: 0 (mod 3), the 408 bytes of a party
// unit; 1, the 288 bytes of an enemy; 2, the 408 bytes of an allied unit
// (the rest of the input, cut or padded with zeros). Read by the save's record layout, a record is restored into
// its list, which refuses any outside value with its cause. A restored unit
// must stand on its cell with its side's code and survive a few frames drawn
// with whatever statistics it brought; once removed, the map holds the
// stage's own terrain again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/battle_state.h"
#include "battle/scene_states.h"
#include "fuzz_battle_folder.h"
#include "media/input.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "rules/party.h"
#include "rules/random.h"
#include "rules/record_layout.h"

namespace {

using namespace kestrel;

// One battle for the whole run: restores add and remove one unit each.
struct Battle {
  Battle() : backend(HeadlessOptions{}) {
    resetBattleState();
    platform = backend.platform();
    gameFiles.setRoot(fuzz::gameFolder());
    seedRandom(1);
    newGameParty();
    input = std::make_unique<Input>();
    battleHost.input = input.get();
    battleHost.stage = fuzz::kStage;
    scene = std::make_unique<BattleScene>(fuzz::kStage, fuzz::screen());
    battleShared.scene = scene.get();
    scene->loadStage(fuzz::kStage);
    scene->phase = kPhasePlayer;
    scene->menu->state = menu_state::kIdle;
  }
  HeadlessBackend backend;
  std::unique_ptr<Input> input;
  std::unique_ptr<BattleScene> scene;
};

Battle& battle() {
  static Battle* b = new Battle;
  return *b;
}

bool mapIsTheStages(const StageMap& map) {
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c)
      if (map.terrain[r][c] != fuzz::terrainAt(c, r)) return false;
  return true;
}

}  // namespace

namespace {

void restoreEnemyRecord(Battle& b, std::span<const uint8_t> bytes) {
  std::vector<uint8_t> record(kEnemyRecordSize, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
  const auto saved = readEnemyRecord(record);
  if (!saved) return;
  const auto restored = b.scene->enemies->restoreEnemy(*saved);
  if (!restored) {
    if (!mapIsTheStages(*b.scene->map)) std::abort();
    return;
  }
  EnemyUnit* e = *restored;
  if (e->type > 90 || e->facing < 1 || e->facing > 4 || !b.scene->map->contains(e->cellX, e->cellY)) std::abort();
  if (b.scene->map->terrain[e->cellY][e->cellX] != fuzz::terrainAt(e->cellX, e->cellY) + kOccupantEnemy) std::abort();
  for (int frame = 0; frame < 3; ++frame) b.scene->frame(16);
  if (b.scene->enemies->first() == e) {
    b.scene->map->vacate(e->cellX, e->cellY, kOccupantEnemy);
    b.scene->enemies->freeEnemy(e);
  }
  if (!b.scene->enemies->empty() || !mapIsTheStages(*b.scene->map)) std::abort();
}

void restoreAllyRecord(Battle& b, std::span<const uint8_t> bytes) {
  std::vector<uint8_t> record(kUnitRecordSize, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
  const auto saved = readUnitRecord(record);
  if (!saved) return;
  const auto restored = b.scene->allies->restoreAlly(*saved);
  if (!restored) {
    if (!mapIsTheStages(*b.scene->map)) std::abort();
    return;
  }
  Unit* a = *restored;
  if (a->facing < 1 || a->facing > 4 || !b.scene->map->contains(a->col, a->row)) std::abort();
  if (b.scene->map->terrain[a->row][a->col] != fuzz::terrainAt(a->col, a->row) + kOccupantAlly) std::abort();
  for (int frame = 0; frame < 3; ++frame) b.scene->frame(16);
  if (b.scene->allies->first() == a) {
    b.scene->map->vacate(a->col, a->row, kOccupantAlly);
    b.scene->allies->freeAlly(a);
  }
  if (!b.scene->allies->empty() || !mapIsTheStages(*b.scene->map)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Battle& b = battle();
  if (size == 0) return 0;
  if (data[0] % 3 == 1) {
    restoreEnemyRecord(b, std::span<const uint8_t>(data + 1, size - 1));
    return 0;
  }
  if (data[0] % 3 == 2) {
    restoreAllyRecord(b, std::span<const uint8_t>(data + 1, size - 1));
    return 0;
  }
  ++data;
  --size;
  std::vector<uint8_t> record(kUnitRecordSize, 0);
  std::copy_n(data, std::min(size, record.size()), record.begin());
  const auto saved = readUnitRecord(record);
  if (!saved) return 0;
  const auto restored = b.scene->party->restorePartyUnit(*saved);
  if (!restored) {
    if (!mapIsTheStages(*b.scene->map)) std::abort();  // a refusal leaves nothing behind
    return 0;
  }
  Unit* u = *restored;
  if (u->character > 9 || u->facing < 1 || u->facing > 4 || u->status < 0 || u->status > 5) std::abort();
  if (!b.scene->map->contains(u->col, u->row)) std::abort();
  if (b.scene->map->terrain[u->row][u->col] != fuzz::terrainAt(u->col, u->row) + kOccupantParty) std::abort();
  for (int frame = 0; frame < 3; ++frame) b.scene->frame(16);
  // A unit may have died of its own numbers in those frames.
  if (b.scene->party->first() == u) {
    b.scene->map->vacate(u->col, u->row, kOccupantParty);
    b.scene->party->removeUnit(u);
  }
  if (!b.scene->party->empty() || !mapIsTheStages(*b.scene->map)) std::abort();
  return 0;
}
