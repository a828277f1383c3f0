// A checked image restored into the running battle, in the load's nine
// steps.
#include "saves/save_restore.h"

#include "battle/ally_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "campaign/world_position.h"
#include "map/stage_map.h"
#include "media/sound_bank.h"
#include "platform/fatal_error.h"
#include "rules/party.h"
#include "saves/save_files.h"

namespace kestrel {

namespace {

// The options are set as their buttons set them: the sound follows its
// flag, the draw target the direct-drawing flag, and music off stops the
// track the seek started. The scroll speed stays slow, as every battle
// starts.
void applyOptions(BattleScene& scene, const std::array<int, 4>& options) {
  battleSettings.music = options[0];
  battleSettings.soundEffects = options[1];
  battleSettings.fastScroll = options[2];
  battleSettings.directDrawing = options[3];
  soundEffects.soundEnabled = options[1] != 0 && soundEffects.bank != nullptr;
  Screen& screen = scene.screen();
  screen.drawTarget = options[3] != 0 ? screen.backBuffer.get() : screen.workSurface.get();
  if (options[0] == 0 && battleHost.setMusic) battleHost.setMusic(false);
}

[[noreturn]] void damaged(const std::filesystem::path& file, const std::string& cause) {
  FatalError(kDamagedSaveText, file.string() + ": " + cause);
}

template <typename Record, typename Restore>
void restoreEach(const std::filesystem::path& file, const std::vector<Record>& saved, Restore restore) {
  for (const Record& r : saved)
    if (auto done = restore(r); !done) damaged(file, done.error().reason);
}

}  // namespace

void restoreSavedBattle(BattleScene& scene, const SaveImage& image, const std::filesystem::path& file) {
  scene.map->scrollX = image.scrollX;
  scene.map->scrollY = image.scrollY;
  applyOptions(scene, image.options);
  worldPosition.partyX = image.partyX;
  worldPosition.partyY = image.partyY;
  party.partyGold = image.gold;
  BattleStock& stock = scene.party->stock;
  for (std::size_t i = 0; i < image.stock.size(); ++i) stock[i] = party.ConsumableStock[i] = image.stock[i];
  restoreEach(file, image.allies, [&](const Unit& u) { return scene.allies->restoreAlly(u); });
  restoreEach(file, image.partyUnits, [&](const Unit& u) { return scene.party->restorePartyUnit(u); });
  restoreEach(file, image.enemies, [&](const EnemyUnit& e) { return scene.enemies->restoreEnemy(e); });
  if (saveHost.treasures) *saveHost.treasures = image.treasures;
  party.CharacterRoster = image.roster;
  party.CharacterItems = image.items;
  stock[battle_stock::kKindsHeld] = image.stockKinds;
  scene.allies->escaped = image.escaped;
}

}  // namespace kestrel
