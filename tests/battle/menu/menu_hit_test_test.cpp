// Hit tests at the edges of the entries, and the sticky entries that keep
// a submenu or list open while the cursor crosses over to it.
#include <gtest/gtest.h>

#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

TEST(MenuHitTest, ListsAnswerTheRowUnderThePointAndNothingOutside) {
  struct Case {
    int px, py, entries, width, want;
  };
  // A list at (100, 200) answering 10 for its first row.
  const Case cases[] = {
      {100, 200, 6, 54, 10},
      {153, 200, 6, 54, 10},
      {154, 200, 6, 54, 0},
      {99, 200, 6, 54, 0},
      {100, 199, 6, 54, 0},
      {100, 220, 6, 54, 10},
      {100, 221, 6, 54, 11},
      {100, 325, 6, 54, 15},
      {100, 326, 6, 54, 0},
      {201, 200, 3, 102, 10},
      {202, 200, 3, 102, 0},
      // No rows: no height to divide, nothing to hit.
      {100, 200, 0, 102, 0},
      {100, 200, -1, 102, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(listEntryAt(c.px, c.py, 100, 200, c.entries, c.width, 9), c.want)
        << c.px << "," << c.py << " n " << c.entries;
}

TEST(MenuHitTest, TheMenusEntriesLieFromTheirOffsets) {
  MenuRig m;
  m.menu->mainMenuX = 100, m.menu->mainMenuY = 100;
  m.menu->submenuX = 166, m.menu->submenuY = 206;
  m.menu->commandMenuX = 300, m.menu->commandMenuY = 50;
  struct Case {
    int x, y, main, command;
  };
  const Case cases[] = {
      {106, 111, menu_entry::kEndTurn, 0}, {105, 111, 0, 0}, {159, 236, menu_entry::kSystem, 0}, {106, 237, 0, 0},
      {306, 61, 0, menu_entry::kStay},     {306, 60, 0, 0},  {359, 144, 0, menu_entry::kItem},   {306, 145, 0, 0},
  };
  for (const Case& c : cases) {
    m.cursorAt(c.x, c.y);
    m.menu->stickyEntry = 0;
    EXPECT_EQ(m.menu->mainMenuEntry(), c.main) << c.x << "," << c.y;
    EXPECT_EQ(m.menu->commandEntry(), c.command) << c.x << "," << c.y;
  }
  m.cursorAt(172, 216);
  EXPECT_EQ(m.menu->submenuEntry(), menu_entry::kSave);
  m.cursorAt(172, 279);
  EXPECT_EQ(m.menu->submenuEntry(), menu_entry::kQuit);
}

TEST(MenuHitTest, TheSystemEntryStaysChosenOverItsSubmenu) {
  MenuRig m;
  m.cursorAt(100, 100);
  m.menu->openMainMenu();  // submenu at (166, 206)
  m.cursorAt(172, 279);
  EXPECT_EQ(m.menu->mainMenuEntry(), 0) << "the submenu is not open before the system entry is hovered";
  m.cursorAt(110, 230);
  EXPECT_EQ(m.menu->mainMenuEntry(), menu_entry::kSystem);
  m.cursorAt(163, 230);  // between the two menus
  EXPECT_EQ(m.menu->mainMenuEntry(), 0);
  m.cursorAt(172, 279);
  EXPECT_EQ(m.menu->mainMenuEntry(), menu_entry::kSystem);
  m.cursorAt(110, 215);  // another entry of the main menu
  EXPECT_EQ(m.menu->mainMenuEntry(), menu_entry::kRoster);
  m.cursorAt(172, 279);
  EXPECT_EQ(m.menu->mainMenuEntry(), 0);
}

TEST(MenuHitTest, MagicAndItemEntriesStayChosenOverTheirLists) {
  MenuRig m;
  Unit& u = m.partyUnit(0, 3, 3);
  u.x = 200 - 75, u.y = 100;
  u.stats[stat::kSpellCount] = 2;
  m.scene->party->stock = {};
  m.scene->party->stock[4] = 3;
  m.menu->openCommandMenu(&u);  // menu (200, 100), lists at x 266, spells y 132, items y 153
  m.cursorAt(210, 100 + 11 + 2 * 21);
  EXPECT_EQ(m.menu->commandEntry(), menu_entry::kMagic);
  m.cursorAt(272, 132 + 21 + 21);
  EXPECT_EQ(m.menu->spellEntry(), menu_entry::kFirstSpell + 1);
  EXPECT_EQ(m.menu->commandEntry(), menu_entry::kMagic);
  m.cursorAt(272, 132 + 21 + 42);  // below the last spell
  EXPECT_EQ(m.menu->spellEntry(), 0);
  m.cursorAt(210, 100 + 11 + 3 * 21);
  EXPECT_EQ(m.menu->commandEntry(), menu_entry::kItem);
  m.cursorAt(272, 153 + 21);
  EXPECT_EQ(m.menu->itemEntry(), menu_entry::kFirstItem);
  EXPECT_EQ(m.menu->commandEntry(), menu_entry::kItem);
  m.cursorAt(272, 153 + 42);
  EXPECT_EQ(m.menu->itemEntry(), 0) << "one stocked kind, one row";
}

}  // namespace
}  // namespace kestrel
