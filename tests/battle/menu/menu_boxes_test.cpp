// The idle map's boxes: the small box after a rest, the large box on a
// click, bars cut to their strips; the roster's columns and its pan; the
// overview's proportions and its camera move.
#include <gtest/gtest.h>

#include "battle/scene_states.h"
#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

// The cursor on the centre of an enemy on cell (6, 5), the camera at 0.
struct EnemyUnderCursor {
  explicit EnemyUnderCursor(MenuRig& m) : enemy(m.enemy(6, 5)) {
    m.scene->phase = kPhasePlayer;
    m.menu->state = menu_state::kIdle;
    m.cursorAt(enemy.centreX, enemy.centreY);
  }
  EnemyUnit& enemy;
};

TEST(MenuBoxes, ARestingCursorShowsTheSmallBoxOnceAndMotionHidesIt) {
  MenuRig m;
  EnemyUnderCursor under(m);
  m.frames(49);
  EXPECT_EQ(m.menu->hoverEnemy, nullptr) << "490 ms";
  m.frames(11);
  EXPECT_EQ(m.menu->hoverEnemy, &under.enemy) << "600 ms";
  m.menu->hoverEnemy = nullptr;
  m.frames(50);
  EXPECT_EQ(m.menu->hoverEnemy, nullptr) << "once per rest";
  m.frame(10, 0, 0);
  m.frames(60);
  m.frame(10, 1, 0);
  EXPECT_EQ(m.menu->hoverTimer, 0);
  EXPECT_EQ(m.menu->hoverEnemy, nullptr);
}

TEST(MenuBoxes, ALeftClickOpensTheLargeBoxWhichStopsEdgeScrolling) {
  MenuRig m;
  EnemyUnderCursor under(m);
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->clickedEnemy, &under.enemy);
  EXPECT_TRUE(leftClicked()) << "the party list reads the same click";
  m.frame();
  m.cursorAt(639, 100);
  EXPECT_EQ(m.menu->update(kScenePlay), kScenePlay);
  m.cursorAt(300, 470);  // nothing there: the box closes
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->clickedEnemy, nullptr);
}

TEST(MenuBoxes, TheHoldTimerRunsWhileTheButtonIsHeld) {
  MenuRig m;
  m.scene->phase = kPhasePlayer;
  m.menu->state = menu_state::kIdle;
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->holdTime, 0) << "pressed this frame";
  m.frame(10, 0, 0, true);
  m.frame(15, 0, 0, true);
  EXPECT_EQ(m.menu->holdTime, 25);
  m.frame();
  EXPECT_EQ(m.menu->holdTime, 0);
}

// The small box's HP bar from (0, 79) at (+76, +35), cut to 0..100 pixels.
TEST(MenuBoxes, TheSmallBoxsBarsStayInTheirStrips) {
  struct Case {
    int hp;
    int bar;  // pixels of strip drawn
  };
  const Case cases[] = {{-5, 0}, {0, 0}, {20, 50}, {40, 100}, {90, 100}};
  for (const Case& c : cases) {
    MenuRig m;
    Unit& u = m.partyUnit(0, 2, 2);
    u.stats[stat::kHp] = c.hp;
    m.menu->hoverUnit = &u;
    m.cursorAt(100, 100);  // left half: the box at (425, 380)
    m.target().fill(nullptr, 0);
    m.menu->draw();
    const Surface& sheet = *m.menu->unitBoxPicture.sp_surface;
    // Columns past the number's field, on the bar's lowest row.
    for (int col : {30, 49, 50, 99, 100}) {
      const int x = 425 + 76 + col, y = 380 + 35 + 9;
      const uint16_t want = col < c.bar ? sheet.at(col, 79 + 9) : sheet.at(76 + col, 35 + 9);
      EXPECT_EQ(m.target().at(x, y), want) << "hp " << c.hp << " column " << col;
    }
  }
}

TEST(MenuBoxes, TheSmallBoxKeepsAwayFromTheCursor) {
  for (int cursorX : {319, 320}) {
    MenuRig m;
    Unit& u = m.partyUnit(0, 2, 2);
    m.menu->hoverUnit = &u;
    m.cursorAt(cursorX, 100);
    m.target().fill(nullptr, 0);
    m.menu->draw();
    const int x = cursorX < 320 ? 425 : 20;
    EXPECT_EQ(m.target().at(x + 185, 382), m.menu->unitBoxPicture.sp_surface->at(185, 2)) << cursorX;
  }
}

TEST(MenuBoxes, TheRosterFillsColumnsOfFiveAndPansToTheClickedUnit) {
  MenuRig m;
  for (int k = 0; k < 7; ++k) m.partyUnit(k, 2 + k, 4 + k);
  m.menu->state = menu_state::kRoster;
  m.cursorAt(600, 20);
  m.target().fill(nullptr, 0);
  m.menu->draw();
  const Surface& sheet = *m.menu->unitBoxPicture.sp_surface;
  EXPECT_EQ(m.target().at(126 + 185, 70 + 4 * 79 + 2), sheet.at(185, 2)) << "the fifth card ends the first column";
  EXPECT_EQ(m.target().at(324 + 185, 70 + 1 * 79 + 2), sheet.at(185, 2)) << "the seventh card";
  EXPECT_EQ(m.target().at(324 + 185, 70 + 2 * 79 + 2), 0) << "no eighth";
  // The sixth unit's card, lit under the cursor; a click pans to it.
  m.cursorAt(324 + 100, 70 + 10);
  m.target().fill(nullptr, 0);
  m.menu->draw();
  EXPECT_EQ(m.target().at(324 + 185, 72), sheet.at(190 + 185, 2));
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(m.scene->state, kScenePan);
  EXPECT_EQ(m.scene->map->panTargetX, 56 * 7 - 22 - 300);
  EXPECT_EQ(m.scene->map->panTargetY, 48 * 9 - 35 - 200);
}

TEST(MenuBoxes, TheOverviewKeepsTheMapsProportions) {
  struct Case {
    int stage;  // stage 1: 952 x 960, stage 6: 1624 x 480
    int x, y, w, h;
  };
  for (const Case& c : {Case{1, 102, 20, 436, 440}, Case{6, 20, 152, 600, 177}}) {
    MenuRig m(c.stage);
    m.menu->openOverview();
    EXPECT_EQ(m.menu->overviewX, c.x) << c.stage;
    EXPECT_EQ(m.menu->overviewY, c.y) << c.stage;
    EXPECT_EQ(m.menu->overviewWidth, c.w) << c.stage;
    EXPECT_EQ(m.menu->overviewHeight, c.h) << c.stage;
    EXPECT_DOUBLE_EQ(m.menu->overviewScale, c.w / (c.stage == 1 ? 952.0 : 1624.0));
  }
}

TEST(MenuBoxes, AnOverviewClickMovesTheCameraWithinTheMap) {
  MenuRig m;
  m.menu->openOverview();
  m.menu->state = menu_state::kOverview;
  m.cursorAt(639, 479);  // the rectangle is kept in the overview's corner
  m.frame(10, 0, 0, true);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_NEAR(m.scene->map->scrollX, 952 - 640, 3);
  EXPECT_NEAR(m.scene->map->scrollY, 960 - 480, 3);
  EXPECT_LE(m.scene->map->scrollX, 952 - 640);
  EXPECT_LE(m.scene->map->scrollY, 960 - 480);
}

}  // namespace
}  // namespace kestrel
