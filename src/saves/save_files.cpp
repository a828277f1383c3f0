// The saved games: the slot summaries, a save of the running battle and a
// load into it.
#include "saves/save_files.h"

#include <string>
#include <vector>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "battle/script_link.h"
#include "campaign/world_position.h"
#include "map/stage_map.h"
#include "media/sound_bank.h"
#include "platform/fatal_error.h"
#include "platform/file_reader.h"
#include "rules/party.h"
#include "saves/save_folder.h"
#include "saves/save_image.h"
#include "saves/save_writer.h"

namespace kestrel {

std::array<SlotSummary, 7> slotSummaries{};
SaveHost saveHost;

namespace {

// Far above the largest file the layout can make (255 allied units and
// enemies, ten party units: under 200 KiB).
constexpr uint64_t kSaveFileLimit = file_limit::kMiB;

bool validSlot(int slot) { return slot >= 1 && slot <= static_cast<int>(slotSummaries.size()); }

// --- what a save holds, from the live game ---

std::vector<Unit> unitsOf(Unit& sentinel) {
  std::vector<Unit> list;
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next) list.push_back(*u);
  return list;
}

std::vector<EnemyUnit> enemiesOf(EnemyList& enemies) {
  std::vector<EnemyUnit> list;
  for (EnemyUnit* e = enemies.sentinel.next; e != &enemies.sentinel; e = e->next) list.push_back(*e);
  return list;
}

SaveImage imageOfLiveGame(BattleScene& scene) {
  SaveImage image;
  image.summary = {saveHost.stage ? *saveHost.stage : 0, scene.menu->turn,
                   saveHost.stagesEntered ? *saveHost.stagesEntered : 0, story.scriptChoice};
  image.scrollX = scene.map->scrollX;
  image.scrollY = scene.map->scrollY;
  image.options = {battleSettings.music, battleSettings.soundEffects, battleSettings.fastScroll,
                   battleSettings.directDrawing};
  image.partyX = worldPosition.partyX;
  image.partyY = worldPosition.partyY;
  image.gold = party.partyGold;
  const BattleStock& stock = scene.party->stock;
  for (std::size_t i = 0; i < image.stock.size(); ++i) image.stock[i] = stock[i];
  image.stockKinds = stock[battle_stock::kKindsHeld];
  image.allies = unitsOf(scene.allies->sentinel);
  image.partyUnits = unitsOf(scene.party->units);
  image.enemies = enemiesOf(*scene.enemies);
  if (saveHost.treasures) image.treasures = *saveHost.treasures;
  image.roster = party.CharacterRoster;
  image.items = party.CharacterItems;
  image.escaped = scene.allies->escaped;
  return image;
}

// --- a load, into the live game ---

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

// The nine steps, from an image already checked whole.
void restoreBattle(BattleScene& scene, const SaveImage& image, const std::filesystem::path& file) {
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

void readSummary(int slotIndex, const std::filesystem::path& file) {
  // A missing file changes nothing; one that cannot be read or holds no
  // summary lists as empty, so a bad file never stops the game starting.
  const auto bytes = readFileIfPresent(file, kSaveFileLimit);
  if (bytes && !*bytes) return;
  Result<SlotSummary> summary = fail("unreadable");
  if (bytes) summary = readSaveSummary(**bytes);
  slotSummaries[static_cast<std::size_t>(slotIndex)] = summary ? *summary : SlotSummary{};
}

void readFull(int slotIndex, const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kSaveFileLimit);
  if (!bytes) damaged(file, bytes.error().reason);
  const auto image = readSaveImage(*bytes);
  if (!image) damaged(file, image.error().reason);
  slotSummaries[static_cast<std::size_t>(slotIndex)] = image->summary;
  if (saveHost.stagesEntered) *saveHost.stagesEntered = image->summary.stagesEntered;
  story.scriptChoice = image->summary.choice;
  if (battleShared.scene) restoreBattle(*battleShared.scene, *image, file);
}

}  // namespace

void ReadSave(int slotIndex, SaveRead mode) {
  if (!validSlot(slotIndex + 1)) return;
  const std::filesystem::path file = slotPath(slotIndex + 1);
  if (mode == SaveRead::Summary) readSummary(slotIndex, file);
  else readFull(slotIndex, file);
}

bool WriteSave(int slot) {
  BattleScene* scene = battleShared.scene;
  if (!validSlot(slot) || scene == nullptr) return false;
  const SaveImage image = imageOfLiveGame(*scene);
  const auto bytes = writeSaveImage(image);
  if (!bytes) return false;
  const std::filesystem::path file = slotPath(slot);
  if (auto made = makeSaveFolder(); !made) FatalError(kCannotSaveText, made.error().reason);
  if (auto written = replaceFileAtomically(file, *bytes); !written) FatalError(kCannotSaveText, written.error().reason);
  slotSummaries[static_cast<std::size_t>(slot - 1)] = image.summary;
  return true;
}

}  // namespace kestrel
