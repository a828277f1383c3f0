/*
 * Supplies save tests with two starting points: an encoded image built from fixed records without
 * any battle, and a live stage-1 scene that WriteSave and ReadSave act on. fixedImage gathers the
 * three record builders into a SaveImage, bytesOf encodes it, and writeBytes puts the bytes at a
 * slot's path for a load to find. SaveRig points the game's process-wide hosts at its own members,
 * so what a load changes can be read back from the fixture. Its scene starts without the units of
 * populate, which a test calls when it needs something to save.
 */
#pragma once

// The saved games' tests: a stage-1 battle scene in a temporary game folder,
// the shell's part of the game as the save host sees it, the save folder in
// the same temporary folder, and small images of a fixed state.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "campaign/world_position.h"
#include "media/input.h"
#include "rules/party.h"
#include "rules/spell_table.h"
#include "saves/save_files.h"
#include "saves/save_folder.h"
#include "saves/save_image.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& file) {
  // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
  // vector, the same as an empty file.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  // The saves folder may not exist yet. The stream closes on return, so a load that follows sees
  // the whole file.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Records that any stage-1 battle takes: on the map, facing down, no spell.
inline Unit partyRecord(int character, int column, int row) {
  Unit u;
  u.character = static_cast<uint8_t>(character);
  u.col = column;
  u.row = row;
  // The end mark in the first place makes an empty spell list, which matches a spell count of 0.
  u.stats[stat::kSpells] = kSpellListEnd;
  // Level and hit points vary with the character, so two units that changed places would show:
  // character 2 has level 5 and 42 hit points.
  u.stats[stat::kLevel] = 3 + character;
  u.stats[stat::kMaxHp] = u.stats[stat::kHp] = 40 + character;
  u.stats[stat::kMaxMp] = u.stats[stat::kMp] = 10;
  u.stats[stat::kAttack] = 20;
  u.stats[stat::kMove] = 5;
  u.stats[stat::kExp] = 42;
  u.stats[stat::kWeapon] = 21;
  return u;
}

inline Unit alliedRecord(int type, int column, int row) {
  // Takes over the values of party character 0, level 3 and 40 hit points among them, then
  // replaces what differs for an ally.
  Unit u = partyRecord(0, column, row);
  u.character = static_cast<uint8_t>(type);
  u.stats[stat::kWeapon] = 0;
  u.stats[stat::kExp] = 0;
  u.animSpeed = 0.005;
  u.turnCol = 0;
  u.turnRow = 0;
  return u;
}

inline EnemyUnit enemyRecord(int type, int column, int row) {
  EnemyUnit e;
  e.type = static_cast<uint8_t>(type);
  e.cellX = column;
  e.cellY = row;
  e.animRate = 0.006;
  e.mode = 1;
  // One spell, then the end mark; the spell count below has to agree with this list.
  e.stats[enemy_stat::kSpells] = 7;
  e.stats[enemy_stat::kSpells + 1] = kSpellListEnd;
  e.stats[enemy_stat::kSpellCount] = 1;
  e.stats[enemy_stat::kLevel] = 9;
  e.stats[enemy_stat::kMaxHp] = e.stats[enemy_stat::kHp] = 120;
  e.stats[enemy_stat::kAttack] = 33;
  return e;
}

// A fixed state of stage 1 with the given numbers of units of each side.
inline SaveImage fixedImage(int allies, int partyUnits, int enemies) {
  SaveImage image;
  image.summary = {1, 4, 2, 1};
  image.scrollX = 120.5;
  image.scrollY = 64;
  image.options = {1, 0, 1, 0};
  // The two bytes of each coordinate differ, so a swapped byte order would show. The gold below
  // does the same with four bytes and has its top bit set.
  image.partyX = 0x0123;
  image.partyY = 0x0345;
  image.gold = 0x81020304;
  image.stock[0] = 3;
  image.stock[1] = 99;
  image.stock[2] = 7;
  image.stock[19] = 1;
  // Must equal the number of stock entries above zero, here 0, 1, 2 and 19; a load refuses a file
  // where it does not. 99 is the highest count accepted.
  image.stockKinds = 4;
  // Ten to a row: ally 12 stands at (2, 11). Enemies start at row 15, so up to 50 allies keep
  // clear of them.
  for (int i = 0; i < allies; ++i) image.allies.push_back(alliedRecord(30, i % 10, 10 + i / 10));
  for (int i = 0; i < partyUnits; ++i) image.partyUnits.push_back(partyRecord(i, i, 1));
  for (int i = 0; i < enemies; ++i) image.enemies.push_back(enemyRecord(12, i % 10, 15 + i / 10));
  image.treasures = {2, 3, 4, 150, 5, 6, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Each roster value is unique, from -5 at [0][0] to 9016 at [9][21], so a misplaced or unsigned
  // read would show.
  for (int c = 0; c < 10; ++c) {
    for (int v = 0; v < 22; ++v)
      image.roster[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] = c * 1000 + v - 5;
    // Gives item ids 0 to 99, below 208, the first id a load refuses.
    for (int v = 0; v < 10; ++v)
      image.items[static_cast<std::size_t>(c)][static_cast<std::size_t>(v)] = (c * 10 + v) % 208;
  }
  image.escaped = 2;
  return image;
}

inline std::vector<uint8_t> bytesOf(const SaveImage& image) {
  auto bytes = writeSaveImage(image);
  EXPECT_TRUE(bytes) << bytes.error().reason;
  // A failed encoding is reported above and gives an empty vector, so callers that index the bytes
  // rely on success.
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// A stage-1 battle as a save sees it, the shell's values its host.
class SaveRig : public ::testing::Test {
 protected:
  void SetUp() override {
    newGameParty();
    // The sheets are written before the scene and its units are made; 12 and 30 are the enemy and
    // ally types used in this header.
    for (const int type : {0, 1, 2, 3, 12, 30}) rig.writeUnitSheet(type);
    battleHost.stage = 1;
    battleHost.input = &input;
    battleHost.treasures = &treasures;
    // saveHost and battleHost share one treasures array, so a load's change is seen by both.
    saveHost = {&stage, &stagesEntered, &treasures};
    setSaveFolder(folder());
    scene = rig.scene(1);
    scene->phase = kPhasePlayer;
    scene->menu->state = menu_state::kIdle;
  }
  // Runs before the members are destroyed, so the global pointer does not outlive the scene.
  void TearDown() override { battleShared.scene = nullptr; }

  std::filesystem::path folder() const { return rig.files.rig.folder() / "saves"; }
  // Slots count from 1 here, while ReadSave and slotSummaries count from 0: slotFile(5) belongs to
  // index 4.
  std::filesystem::path slotFile(int slot) const { return folder() / slotFileName(slot); }

  // A battle with a unit of each side on the map.
  void populate() {
    // Tests compare loads and dumps with these numbers, so a change here must be carried over to
    // them. Gold 1234 is 4 * 256 + 210, for example, and the dump test expects 210 as its byte 0.
    scene->party->addPartyUnit(2, 3, 1, 2);
    scene->party->addPartyUnit(4, 3, 3, 1);
    EnemyPlacement enemy;
    enemy.column = 10;
    enemy.row = 12;
    enemy.type = 12;
    enemy.maxHp = 77;
    enemy.attack = 18;
    enemy.firstSpell = 5;
    enemy.goalColumn = 9;
    enemy.goalRow = 9;
    scene->enemies->createEnemy(enemy);
    EnemyPlacement ally;
    ally.column = 6;
    ally.row = 7;
    ally.type = 30;
    ally.maxHp = 55;
    scene->allies->createAlly(ally);
    scene->menu->turn = 6;
    stagesEntered = 3;
    treasures = {1, 5, 5, 302, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    party.partyGold = 1234;
  }

  SceneRig rig;
  Input input;
  // Declared after rig and input, so it is destroyed before them.
  std::unique_ptr<BattleScene> scene;
  int32_t stage = 1;
  int32_t stagesEntered = 1;
  std::array<int32_t, 16> treasures{};
};

}  // namespace kestrel::testing
