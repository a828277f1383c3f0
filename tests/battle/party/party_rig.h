#pragma once

// A stage-1 battle (17 x 20 cells of grass, see-through value 1) in the
// player phase with the menu idle on the map, the party of a new game, and
// an input whose buttons each test sets: the party's own part of a battle.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_list.h"
#include "battle/scene_states.h"
#include "map/draw_list.h"
#include "media/input.h"
#include "rules/party.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

class PartyRig : public ::testing::Test {
 protected:
  void SetUp() override {
    newGameParty();
    for (int type = 0; type < 10; ++type) rig.writeUnitSheet(type);
    battleHost.stage = 1;
    scene = rig.scene(1);
    battleHost.input = &input;
    scene->phase = kPhasePlayer;
    scene->menu->state = menu_state::kIdle;
    scene->frameDeltaMs = 10;
  }

  PartyList& party() { return *scene->party; }
  int terrain(int c, int r) const { return scene->map->terrain[r][c]; }
  // The cursor over the middle of a cell, the camera at the map's corner.
  void pointAtCell(int c, int r) {
    scene->menu->cursorX = 56 * c + 28 - static_cast<int>(scene->map->scrollX);
    scene->menu->cursorY = 48 * r + 24 - static_cast<int>(scene->map->scrollY);
  }
  // The buttons of this frame: pressed now, up in the frame before.
  void press(bool left, bool right) {
    input.leftButton = left;
    input.rightButton = right;
    input.prevLeftButton = 0;
    input.prevRightButton = 0;
    battleClicks.consumed = false;
  }
  void release() { input.leftButton = input.rightButton = input.prevLeftButton = input.prevRightButton = 0; }
  // A party update of `ms` milliseconds, the buttons released.
  void updateFor(int ms) {
    scene->frameDeltaMs = ms;
    party().update();
  }
  // The requests the party's draw queued, in drawing order.
  std::vector<DrawRequest> drawn() {
    scene->drawList.clear();
    scene->drawList.drawCount = 0;
    party().draw();
    return scene->drawList.takeInDrawingOrder();
  }
  std::vector<Unit*> listed() {
    std::vector<Unit*> all;
    for (Unit* u = party().units.next; u != &party().units; u = u->next) all.push_back(u);
    return all;
  }

  SceneRig rig;
  Input input;
  std::unique_ptr<BattleScene> scene;
};

}  // namespace kestrel::testing
