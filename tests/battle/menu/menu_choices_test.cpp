// What the menus do with clicks: the main menu's entries, the command
// menu's orders, the refused spell, the undone move, the right clicks that
// close, and clicks used up so that no later reader sees them.
#include <gtest/gtest.h>

#include <vector>

#include "battle/scene_states.h"
#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;
using testing::SoundLog;

// A main menu at (100, 100), fully open, with the submenu at (166, 206).
void openMain(MenuRig& m) {
  m.menu->state = menu_state::kIdle;
  m.cursorAt(100, 100);
  m.menu->openMainMenu();
  m.frame(200);
}

TEST(MenuChoices, MainMenuEntriesLeadToTheirStates) {
  struct Case {
    int row;        // main menu row, 0..5
    int subRow;     // system submenu row, -1 none
    uint8_t state;  // the menu's state after the click
    int8_t scene;   // the scene's state after the click
  };
  const Case cases[] = {
      {1, -1, menu_state::kConditions, kScenePlay}, {2, -1, menu_state::kIdle, kSceneCharacterScreen},
      {3, -1, menu_state::kOverview, kScenePlay},   {4, -1, menu_state::kRoster, kScenePlay},
      {5, 2, menu_state::kSettings, kScenePlay},    {5, 3, menu_state::kQuit, kScenePlay},
      {5, 0, menu_state::kSave, kScenePlay},        {5, 1, menu_state::kLoad, kScenePlay},
  };
  for (const Case& c : cases) {
    MenuRig m;
    m.partyUnit(0, 2, 2);  // the character screen opens on someone present
    SoundLog sounds(m.rig);
    openMain(m);
    m.cursorAt(110, 100 + 11 + 21 * c.row + 3);
    m.frame();
    if (c.subRow >= 0) {
      m.cursorAt(175, 206 + 10 + 21 * c.subRow + 3);
      m.frame();
    }
    sounds.clear();
    m.input.prevLeftButton = 0, m.input.leftButton = 1;
    const int8_t scene = m.menu->update(kScenePlay);
    EXPECT_EQ(m.menu->state, c.state) << c.row << "/" << c.subRow;
    EXPECT_EQ(scene, c.scene) << c.row << "/" << c.subRow;
    EXPECT_TRUE(sounds.heard(menu_sound::kChoose)) << c.row;
    EXPECT_FALSE(leftClicked()) << "the choice used the click up";
  }
}

TEST(MenuChoices, WithoutASaveScreenItIsFoundClosed) {
  MenuRig m;
  m.menu->state = menu_state::kSave;
  m.frame();
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
}

// Save and load open the game's screen in their mode, run it each frame with
// the cursor, and go back to the map once it has closed.
TEST(MenuChoices, TheSaveScreenRunsInTheMenusModeUntilItCloses) {
  for (const uint8_t mode : {menu_state::kSave, menu_state::kLoad}) {
    MenuRig m;
    std::vector<int> opened;
    int frames = 0;
    bool open = true;
    battleHost.openSaveScreen = [&](int asked) {
      opened.push_back(asked);
      return true;
    };
    battleHost.saveScreenFrame = [&](int, int) {
      ++frames;
      return open;
    };
    m.menu->state = mode;
    m.frame();
    m.frame();
    EXPECT_EQ(opened, std::vector<int>{mode}) << "opened once";
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(m.menu->state, mode);
    open = false;
    m.frame();
    EXPECT_EQ(m.menu->state, menu_state::kIdle);
  }
}

TEST(MenuChoices, RightClicksCloseTheWindows) {
  for (uint8_t s : {menu_state::kMainMenu, menu_state::kOverview, menu_state::kRoster, menu_state::kConditions,
                    menu_state::kSettings, menu_state::kQuit}) {
    MenuRig m;
    m.menu->state = s;
    m.frame(10, 0, 0, false, true);
    EXPECT_EQ(m.menu->state, menu_state::kIdle) << int(s);
  }
}

TEST(MenuChoices, ARightClickOpensTheMainMenuOnlyWithNoUnitSelected) {
  MenuRig m;
  SoundLog sounds(m.rig);
  m.scene->phase = kPhasePlayer;
  m.menu->state = menu_state::kIdle;
  Unit& u = m.partyUnit(1, 4, 4);
  m.scene->party->selected = &u;
  m.menu->hoverUnit = &u;
  m.frame(10, 0, 0, false, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(m.menu->hoverUnit, nullptr) << "the boxes close";
  EXPECT_EQ(m.scene->party->selected, nullptr) << "the party list still saw the click and deselected";
  m.frame();
  m.frame(10, 0, 0, false, true);
  EXPECT_EQ(m.menu->state, menu_state::kMainMenu);
  EXPECT_FALSE(rightClicked()) << "the opening used the click up";
  EXPECT_TRUE(sounds.heard(menu_sound::kOpen));
}

TEST(MenuChoices, AMainMenuIsNotOpenedOutsideThePlayerPhaseOrOverALargeBox) {
  MenuRig m;
  m.menu->state = menu_state::kIdle;
  // (Not the allied or enemy phase: their empty lists would end it at once.)
  m.scene->phase = kPhasePlayerBanner;
  m.frame(10, 0, 0, false, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  m.frame();
  m.scene->phase = kPhasePlayer;
  EnemyUnit& e = m.enemy(6, 6);
  m.menu->clickedEnemy = &e;
  m.frame(10, 0, 0, false, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(m.menu->clickedEnemy, nullptr);
}

// A unit that walked from (3, 3) to (5, 4) and opened its command menu.
struct MovedUnit {
  explicit MovedUnit(MenuRig& m) : unit(m.partyUnit(0, 5, 4)) {
    unit.turnCol = 3, unit.turnRow = 3;
    unit.restFacing = 2, unit.facing = 4;
    unit.stats[stat::kSpellCount] = 1;
    unit.stats[stat::kSpells] = 5;
    m.menu->state = menu_state::kIdle;
    m.scene->party->selected = &unit;
    m.menu->openCommandMenu(&unit);
    m.frame(200);
  }
  Unit& unit;
};

TEST(MenuChoices, ARightClickInTheCommandMenuUndoesTheMove) {
  MenuRig m;
  MovedUnit moved(m);
  Unit& u = moved.unit;
  m.frame(10, 0, 0, false, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(u.col, 3);
  EXPECT_EQ(u.row, 3);
  EXPECT_EQ(u.x, 56 * 3 - 22);
  EXPECT_EQ(u.y, 48 * 3 - 35);
  EXPECT_EQ(u.centerX, 56 * 3 + 28);
  EXPECT_EQ(u.centerY, 48 * 3 + 1);
  EXPECT_EQ(u.facing, 2);
  EXPECT_EQ(m.scene->map->terrain[3][3], 1 + kOccupantParty);
  EXPECT_EQ(m.scene->map->terrain[4][5], 1) << "the cell it had moved to is free again";
  EXPECT_EQ(m.menu->orderUnit, nullptr);
  EXPECT_EQ(m.scene->party->selected, nullptr);
  EXPECT_FALSE(rightClicked());
}

TEST(MenuChoices, AnOrderRunsUntilItsUnitIsIdle) {
  MenuRig m;
  SoundLog sounds(m.rig);
  MovedUnit moved(m);
  const int x = m.menu->commandMenuX + 10, y = m.menu->commandMenuY + 11;
  m.cursorAt(x, y);       // stay
  moved.unit.state = 18;  // the order's own state, as the order would set it
  sounds.clear();
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kOrderRunning);
  EXPECT_TRUE(sounds.heard(menu_sound::kChoose));
  m.frames(3);
  EXPECT_EQ(m.menu->state, menu_state::kOrderRunning);
  moved.unit.state = 0;
  m.frame();
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(m.menu->orderUnit, nullptr);
}

TEST(MenuChoices, ARemovedOrderUnitEndsTheOrder) {
  MenuRig m;
  MovedUnit moved(m);
  m.menu->state = menu_state::kOrderRunning;
  m.menu->hoverUnit = &moved.unit;
  m.menu->forgetUnit(&moved.unit);
  EXPECT_EQ(m.menu->orderUnit, nullptr);
  EXPECT_EQ(m.menu->hoverUnit, nullptr);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
}

// The order of a spell the unit cannot pay for is refused (the orders
// refuse every spell until they join the battle).
TEST(MenuChoices, ARefusedSpellKeepsTheMenuAndItsListOpen) {
  MenuRig m;
  SoundLog sounds(m.rig);
  MovedUnit moved(m);
  const int x = m.menu->commandMenuX + 10, y = m.menu->commandMenuY + 11 + 2 * 21;
  m.cursorAt(x, y);  // magic
  m.frame();
  m.cursorAt(m.menu->spellListX + 10, m.menu->spellListY + 21 + 3);
  m.frame();
  sounds.clear();
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kCommandMenu);
  EXPECT_EQ(m.menu->stickyEntry, menu_entry::kMagic);
  EXPECT_TRUE(sounds.heard(menu_sound::kRefused));
  EXPECT_FALSE(sounds.heard(menu_sound::kChoose));
}

TEST(MenuChoices, MovingOntoANewEntryIsHeardOnce) {
  MenuRig m;
  SoundLog sounds(m.rig);
  openMain(m);
  m.cursorAt(110, 115);
  sounds.clear();
  m.frames(3);
  EXPECT_EQ(sounds.played(), std::vector<int>{menu_sound::kMoveOnto});
  m.cursorAt(110, 140);
  m.frame();
  EXPECT_EQ(sounds.played().size(), 2u);
}

}  // namespace
}  // namespace kestrel
