// The reward message box: the gain's cap and accumulation, a gain below 1
// closing it, each kind's duration, the gold it adds, and the level-up's
// sound when the bar reaches 100.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "rules/party.h"

namespace kestrel {
namespace {

using testing::MenuRig;
using testing::SoundLog;

// Runs the box's clock by `ms` (through the menu's draw, as each frame does).
void runFor(MenuRig& m, int ms) {
  m.scene->frameDeltaMs = ms;
  m.menu->draw();
}

TEST(MenuMessage, GainsAreCappedAt99AndAccumulate) {
  struct Case {
    int first, second;
    int gain;  // 0: the box closed
  };
  const Case cases[] = {{150, 0, 99}, {60, 50, 99}, {10, 20, 30}, {5, -5, 0}, {5, -4, 1}, {0, 0, 0}, {-3, 0, 0}};
  for (const Case& c : cases) {
    MenuRig m;
    m.menu->showMessage(1, 40, c.first, 0, 0);
    if (c.second != 0) m.menu->showMessage(1, 40, c.second, 0, 0);
    EXPECT_EQ(m.menu->messageKind != 0, c.gain != 0) << c.first << " then " << c.second;
    if (c.gain != 0) {
      EXPECT_EQ(m.menu->messageB, c.gain) << c.first << " then " << c.second;
    }
  }
}

TEST(MenuMessage, EachKindLastsItsTime) {
  struct Case {
    int kind, a, b, c, d;
    int lastsMs;  // still open at this time, closed 1 ms later
  };
  const Case cases[] = {
      {5, 0, 0, 0, 3, 3000},               // found item: 3001 ms
      {6, 0, 0, 0, 500, 3000},             // found gold
      {1, 20, 10, 0, 0, 500 + 50 + 1000},  // bar 500 ms late, 10 points at 0.2, then 1001 ms
      {3, 20, 99, 300, 0, 500 + 495 + 1000},
      {4, 3, -1, 7, 0, 2000},     // two rewards, one at a time
      {4, -1, -1, -1, 50, 1000},  // gold only
  };
  for (const Case& c : cases) {
    MenuRig m;
    m.menu->showMessage(c.kind, c.a, c.b, c.c, c.d);
    ASSERT_NE(m.menu->messageKind, 0) << c.kind;
    runFor(m, c.lastsMs);
    EXPECT_NE(m.menu->messageKind, 0) << "kind " << c.kind << " at " << c.lastsMs;
    runFor(m, 1);
    EXPECT_EQ(m.menu->messageKind, 0) << "kind " << c.kind << " at " << c.lastsMs + 1;
  }
}

TEST(MenuMessage, ADefeatedEnemysGoldGoesToTheParty) {
  MenuRig m;
  party.partyGold = 100;
  m.menu->showMessage(4, 2, -1, -1, 250);
  EXPECT_EQ(party.partyGold, 350);
  m.menu->showMessage(7, 9, -1, -1, 50);  // appended to the open box
  EXPECT_EQ(party.partyGold, 400);
  EXPECT_EQ(m.menu->messageKind, 4);
  EXPECT_EQ(m.menu->rewardItems[0], 2);
  EXPECT_EQ(m.menu->rewardItems[1], 9);
  EXPECT_EQ(m.menu->messageD, 300);
  m.menu->showMessage(6, 0, 0, 0, 75);  // found gold is the finder's to add
  EXPECT_EQ(party.partyGold, 400);
}

TEST(MenuMessage, AMessageClosesTheInformationBoxes) {
  MenuRig m;
  Unit& u = m.partyUnit(0, 2, 2);
  m.menu->hoverUnit = &u;
  m.menu->clickedAlly = &u;
  m.menu->showMessage(5, 0, 0, 0, 1);
  EXPECT_EQ(m.menu->hoverUnit, nullptr);
  EXPECT_EQ(m.menu->clickedAlly, nullptr);
}

TEST(MenuMessage, TheLevelUpSoundsWhenTheBarReaches100) {
  MenuRig m;
  SoundLog sounds(m.rig);
  m.menu->showMessage(1, 95, 10, 0, 0);
  m.menu->levelUpAt(300, 200);
  runFor(m, 524);  // 95 + 24 x 0.2 = 99.8
  EXPECT_FALSE(sounds.heard(menu_sound::kLevelUp));
  runFor(m, 1);
  EXPECT_TRUE(sounds.heard(menu_sound::kLevelUp));
  sounds.clear();
  runFor(m, 10);
  EXPECT_FALSE(sounds.heard(menu_sound::kLevelUp)) << "once";
}

TEST(MenuMessage, TheHoverTimerRestsWhileAMessageShows) {
  MenuRig m;
  m.menu->state = menu_state::kIdle;
  m.menu->showMessage(6, 0, 0, 0, 10);
  m.frames(5);
  EXPECT_EQ(m.menu->hoverTimer, 0);
  m.frames(400);  // the box closes after 3001 ms
  EXPECT_GT(m.menu->hoverTimer, 0);
}

}  // namespace
}  // namespace kestrel
