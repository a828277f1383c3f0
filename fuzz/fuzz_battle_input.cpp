// A stage-1 battle of six party units and four enemies played by the input:
// every three bytes are one frame's mouse motion (two signed bytes) and
// buttons and frame time (one byte: bit 0 left, bit 1 right, bits 2..7 the
// milliseconds). After each frame the occupant codes of the map must be
// exactly those of the units the lists hold: the stage's own terrain plus
// 20 for each party unit and 10 for each enemy standing on the cell.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/battle_state.h"
#include "battle/scene_states.h"
#include "fuzz_battle_folder.h"
#include "map/stage_map_table.h"
#include "media/input.h"
#include "media/pixel_layout.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "rules/party.h"
#include "rules/random.h"

namespace {

using namespace kestrel;
using fuzz::gameFolder;
using fuzz::kStage;
using fuzz::screen;
using fuzz::terrainAt;

// Every cell's code is its terrain plus the codes of the units on it.
void checkOccupancy(BattleScene& scene) {
  const StageMap& map = *scene.map;
  std::vector<int> expected(static_cast<std::size_t>(map.width * map.height));
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c) expected[static_cast<std::size_t>(r * map.width + c)] = terrainAt(c, r);
  scene.party->forEach([&](Unit& u) { expected[static_cast<std::size_t>(u.row * map.width + u.col)] += 20; });
  scene.enemies->forEach(
      [&](EnemyUnit& e) { expected[static_cast<std::size_t>(e.cellY * map.width + e.cellX)] += 10; });
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c)
      if (map.terrain[r][c] != expected[static_cast<std::size_t>(r * map.width + c)]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every process-wide object of the battle and below back to its start,
  // then the platform of this run.
  resetBattleState();
  HeadlessBackend backend(HeadlessOptions{});
  platform = backend.platform();
  gameFiles.setRoot(gameFolder());
  seedRandom(1);
  newGameParty();
  std::array<int32_t, 16> treasures{2, 2, 13, 23, 9, 8, 2};
  {
    Input input;
    battleHost.input = &input;
    battleHost.stage = kStage;
    battleHost.treasures = &treasures;
    BattleScene scene(kStage, screen());
    battleShared.scene = &scene;
    scene.loadStage(kStage);
    const int cells[6][2] = {{2, 3}, {3, 3}, {4, 3}, {2, 5}, {3, 5}, {4, 5}};
    const int characters[6] = {0, 1, 2, 3, 5, 6};
    for (int i = 0; i < 6; ++i) scene.party->addPartyUnit(cells[i][0], cells[i][1], characters[i], 4);
    const int enemyCells[4][2] = {{10, 3}, {11, 4}, {10, 5}, {11, 6}};
    for (const auto& cell : enemyCells) {
      EnemyPlacement e;
      e.type = 60;
      e.column = cell[0];
      e.row = cell[1];
      e.facing = 3;
      e.maxHp = 40;
      e.attack = 20;
      e.defence = 5;
      e.agility = 5;
      scene.enemies->createEnemy(e);
    }
    scene.menu->state = menu_state::kBanner;
    scene.phase = kPhasePlayerBanner;
    checkOccupancy(scene);
    for (size_t at = 0; at + 3 <= size; at += 3) {
      input.prevLeftButton = input.leftButton;
      input.prevRightButton = input.rightButton;
      input.mouseDX = static_cast<int8_t>(data[at]);
      input.mouseDY = static_cast<int8_t>(data[at + 1]);
      input.leftButton = data[at + 2] & 1 ? 0x80 : 0;
      input.rightButton = data[at + 2] & 2 ? 0x80 : 0;
      scene.frame((data[at + 2] >> 2) + 1);
      checkOccupancy(scene);
    }
  }
  battleHost.reset();
  platform = Platform{};
  return 0;
}
