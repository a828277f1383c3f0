// Where the menus open: never off the screen, at their limits.
#include <gtest/gtest.h>

#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

TEST(MenuPlacement, TheMainMenuAndItsSubmenuStayOnScreen) {
  struct Case {
    int cursorX, cursorY;
    int x, subX, y, subY;
  };
  const Case cases[] = {
      {574, 100, 574, 508, 100, 206},  // 574 opens to the right; its submenu would pass 573
      {575, 100, 509, 443, 100, 206},  // 575 opens to the left
      {507, 100, 507, 573, 100, 206},  // the submenu just fits at 573
      {508, 100, 508, 442, 100, 206}, {100, 267, 100, 166, 267, 373},  // 267 + 212 = 479: the submenu goes below
      {100, 268, 100, 166, 268, 374},                                  // 268 + 212 reaches 480: the submenu at 374
      {100, 320, 100, 166, 320, 374}, {100, 321, 100, 166, 173, 279},  // below 320 the menu opens upwards
  };
  for (const Case& c : cases) {
    MenuRig m;
    m.cursorAt(c.cursorX, c.cursorY);
    m.menu->openMainMenu();
    EXPECT_EQ(m.menu->mainMenuX, c.x) << c.cursorX << "," << c.cursorY;
    EXPECT_EQ(m.menu->submenuX, c.subX) << c.cursorX << "," << c.cursorY;
    EXPECT_EQ(m.menu->mainMenuY, c.y) << c.cursorX << "," << c.cursorY;
    EXPECT_EQ(m.menu->submenuY, c.subY) << c.cursorX << "," << c.cursorY;
    EXPECT_EQ(m.menu->state, menu_state::kMainMenu);
  }
}

// The anchor is the unit's picture x + 75 and its picture y on the screen.
TEST(MenuPlacement, TheCommandMenuAndItsListsStayOnScreen) {
  struct Case {
    int anchorX, anchorY, spells, stocked;
    int x, y, listX, spellY, itemY;
  };
  const Case cases[] = {
      {459, 100, 2, 1, 459, 100, 525, 132, 153},  // the lists just fit at 525
      {460, 100, 2, 1, 460, 100, 346, 132, 153},  // past 525: left of the menu
      {574, 363, 2, 1, 574, 363, 460, 394, 415},  // lists moved up to end at 478
      {575, 364, 2, 1, 509, 259, 395, 291, 312},  // past 574 and 363: left and up
      {100, 300, 12, 20, 100, 300, 166, 184, 16}, {100, 10, 12, 20, 100, 10, 166, 42, 16},
      {100, 0, 0, 0, 100, 0, 166, 32, 53},
  };
  for (const Case& c : cases) {
    MenuRig m;
    Unit& u = m.partyUnit(0, 3, 3);
    u.x = c.anchorX - 75;
    u.y = c.anchorY;
    u.stats[stat::kSpellCount] = c.spells;
    for (int id = 0; id < c.stocked; ++id) m.scene->party->stock[static_cast<std::size_t>(id)] = 1;
    for (int id = c.stocked; id < 20; ++id) m.scene->party->stock[static_cast<std::size_t>(id)] = 0;
    m.menu->openCommandMenu(&u);
    EXPECT_EQ(m.menu->commandMenuX, c.x) << c.anchorX;
    EXPECT_EQ(m.menu->commandMenuY, c.y) << c.anchorY;
    EXPECT_EQ(m.menu->spellListX, c.listX) << c.anchorX;
    EXPECT_EQ(m.menu->itemListX, c.listX) << c.anchorX;
    EXPECT_EQ(m.menu->spellListY, c.spellY) << c.anchorY;
    EXPECT_EQ(m.menu->itemListY, c.itemY) << c.anchorY;
    EXPECT_EQ(m.menu->stockedKinds, c.stocked);
    EXPECT_EQ(m.menu->orderUnit, &u);
    EXPECT_EQ(m.scene->party->selected, &u);
    EXPECT_EQ(m.menu->state, menu_state::kCommandMenu);
  }
}

TEST(MenuPlacement, TheOpeningMenuGrowsFromTheAnchorAndChoosesOnlyWhenOpen) {
  MenuRig m;
  m.menu->state = menu_state::kIdle;
  m.cursorAt(100, 100);
  m.menu->openMainMenu();
  // 66 / 0.6 = 110 ms to open; the conditions entry is the second row.
  m.cursorAt(110, 100 + 11 + 21 + 5);
  m.frame(50);
  m.frame(50, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kMainMenu) << "a click while opening chooses nothing";
  m.frame(10);
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kConditions);
}

TEST(MenuPlacement, TheOpeningRectangleGrowsLeftAndUpNearTheEdges) {
  MenuRig m;
  m.cursorAt(600, 400);
  m.menu->openMainMenu();
  m.target().fill(nullptr, 0);
  m.scene->frameDeltaMs = 50;  // 30 pixels wide, 148 x 30 / 66 = 67 high
  m.menu->cursorShape = cursor_shape::kArrow;
  m.menu->draw();
  // Grown to the left of and above the anchor; the cursor covers the anchor.
  EXPECT_NE(m.target().at(575, 340), 0);
  EXPECT_EQ(m.target().at(569, 340), 0);
  EXPECT_EQ(m.target().at(575, 330), 0);
  EXPECT_EQ(m.target().at(601, 340), 0);
}

}  // namespace
}  // namespace kestrel
