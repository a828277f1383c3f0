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
#include "platform/diagnostics.h"
#include "platform/fatal_error.h"
#include "platform/file_reader.h"
#include "rules/party.h"
#include "saves/save_folder.h"
#include "saves/save_image.h"
#include "saves/save_restore.h"
#include "saves/save_writer.h"

namespace kestrel {

// Entry i belongs to slot i + 1. An entry changes when its slot is read or after a save has
// reached the disk, and a slot whose file is missing keeps what it had.
std::array<SlotSummary, 7> slotSummaries{};
// Borrowed pointers, null until the shell sets them, so each use below tests the one it needs
// first.
SaveHost saveHost;

namespace {

// Far above the largest file the layout can make (255 allied units and
// enemies, ten party units: under 200 KiB).
constexpr uint64_t kSaveFileLimit = file_limit::kMiB;

// Takes the slot number 1..7, not the index: ReadSave adds 1 to its index before asking, and
// WriteSave passes its slot as it is.
bool validSlot(int slot) { return slot >= 1 && slot <= static_cast<int>(slotSummaries.size()); }

// --- what a save holds, from the live game ---

std::vector<Unit> unitsOf(Unit& sentinel) {
  std::vector<Unit> list;
  // The list is a ring closed by the sentinel, which is no unit itself. In an empty list the
  // sentinel's next is the sentinel, so the result is empty.
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next) list.push_back(*u);
  return list;
}

std::vector<EnemyUnit> enemiesOf(EnemyList& enemies) {
  std::vector<EnemyUnit> list;
  for (EnemyUnit* e = enemies.sentinel.next; e != &enemies.sentinel; e = e->next) list.push_back(*e);
  return list;
}

// The scene's menu, map and lists must all exist, as they are followed without a test. Without the
// host's pointers the stage and the stages entered go in as 0 and the treasures as zeros.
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
  // Only the 20 item counts are copied here; the same array keeps the number of kinds under an
  // index of its own, taken on the next line.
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

void readSummary(int slotIndex, const std::filesystem::path& file) {
  // A missing file changes nothing; one that cannot be read or holds no
  // summary lists as empty, so a bad file never stops the game starting.
  const auto bytes = readFileIfPresent(file, kSaveFileLimit);
  if (bytes && !*bytes) return;
  // Starts as a failure, which stands when the file could not be read, so both an unreadable file
  // and a bad summary end as the empty SlotSummary.
  Result<SlotSummary> summary = fail("unreadable");
  if (bytes) summary = readSaveSummary(**bytes);
  slotSummaries[static_cast<std::size_t>(slotIndex)] = summary ? *summary : SlotSummary{};
}

// File and image are both complete before the first assignment, so a damaged save leaves the live
// game as it was. The lines after each FatalError use the result and count on that call not
// returning.
void readFull(int slotIndex, const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kSaveFileLimit);
  if (!bytes) FatalError(kDamagedSaveText, file.string() + ": " + bytes.error().reason);
  const auto image = readSaveImage(*bytes);
  if (!image) FatalError(kDamagedSaveText, file.string() + ": " + image.error().reason);
  slotSummaries[static_cast<std::size_t>(slotIndex)] = image->summary;
  if (saveHost.stagesEntered) *saveHost.stagesEntered = image->summary.stagesEntered;
  story.scriptChoice = image->summary.choice;
  // Without a running scene the load ends here, with only the summary, the stages entered and the
  // choice taken.
  if (battleShared.scene) restoreSavedBattle(*battleShared.scene, *image, file);
}

}  // namespace

void ReadSave(int slotIndex, SaveRead mode) {
  // An index outside 0..6 is ignored without a message, for a full load too.
  if (!validSlot(slotIndex + 1)) return;
  const std::filesystem::path file = slotPath(slotIndex + 1);
  if (mode == SaveRead::Summary) readSummary(slotIndex, file);
  else readFull(slotIndex, file);
}

void resetSaveFiles() {
  saveHost.reset();
  resetSaveFolder();
  saveFileCalls.reset();
}

bool WriteSave(int slot) {
  BattleScene* scene = battleShared.scene;
  if (!validSlot(slot) || scene == nullptr) return false;
  // The image is turned into bytes in memory before the folder or the file is touched, so a
  // refused save changes nothing on disk.
  const SaveImage image = imageOfLiveGame(*scene);
  const std::filesystem::path file = slotPath(slot);
  const auto bytes = writeSaveImage(image);
  if (!bytes) {
    // The game only plays its refusal sound: the line says why.
    Warning(file.string() + ": not saved: " + bytes.error().reason);
    return false;
  }
  if (auto made = makeSaveFolder(); !made) FatalError(kCannotSaveText, made.error().reason);
  if (auto written = replaceFileAtomically(file, *bytes); !written) FatalError(kCannotSaveText, written.error().reason);
  // Set only once the file is in place, so the list never shows a save that failed. Slot 3 is
  // entry 2.
  slotSummaries[static_cast<std::size_t>(slot - 1)] = image.summary;
  return true;
}

}  // namespace kestrel
