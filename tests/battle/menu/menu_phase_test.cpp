// The turn's phases through real frames: 0, 1, 3, 2, 4 and back to 0 with
// the turn counted, the banners' timing and digits, and the pan back to the
// party.
#include <gtest/gtest.h>

#include "battle/battle_picture_layout.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

// A stage of the same field as stage 1 with no rules of its own: the
// battle is decided only when one side has fallen.
constexpr int kStageWithoutRules = 9;

TEST(MenuPhases, TheCycleRunsThroughBothBannersAndCountsTheTurn) {
  MenuRig m(kStageWithoutRules);
  Unit& lead = m.partyUnit(0, 8, 9);
  EnemyUnit& ending = m.enemy(2, 2);
  ending.status = 1, ending.statusEnd = 2;
  ending.mode = 11;  // a mode no enemy knows: its turn gives up at once
  EnemyUnit& lasting = m.enemy(3, 2);
  lasting.status = 3, lasting.statusEnd = 3;
  int events = 0;
  battleHost.turnMarker = 2;
  battleHost.turnEvent = [&] { ++events; };
  m.scene->phase = kPhasePlayer;
  m.menu->state = menu_state::kIdle;
  m.scene->ranges->showMoveRange = 1;
  m.menu->nextPhase();
  EXPECT_EQ(m.scene->phase, kPhaseAllied);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
  EXPECT_EQ(m.scene->ranges->showMoveRange, 0);
  m.frame();  // the empty allied list ends its phase
  EXPECT_EQ(m.scene->phase, kPhaseEnemyBanner);
  EXPECT_EQ(m.menu->state, menu_state::kBanner);
  m.frames(49);  // with the click frame, 500 ms: too early
  m.leftClick();
  EXPECT_EQ(m.scene->phase, kPhaseEnemyBanner);
  m.leftClick();
  // The enemy phase began; with nobody to act it ends in the same frame.
  EXPECT_EQ(m.scene->phase, kPhasePlayerBanner);
  EXPECT_EQ(m.menu->turn, 2);
  EXPECT_EQ(ending.status, 0) << "effects ending at turn 2 end";
  EXPECT_EQ(lasting.status, 3);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(m.menu->turnEvents, 1);
  EXPECT_EQ(m.scene->state, kScenePan) << "the camera goes back to the first party unit";
  EXPECT_EQ(m.scene->map->panTargetX, static_cast<int>(lead.x) - 300);
  EXPECT_EQ(m.scene->map->panTargetY, static_cast<int>(lead.y) - 200);
  while (m.scene->state == kScenePan) m.frame(50);
  m.frames(60);
  m.leftClick();
  EXPECT_EQ(m.scene->phase, kPhasePlayer);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
}

// A stage script in one of its own scenes, not in its battle state: the
// stage-end test waits for the battle to be handed back.
class ScriptInScene : public ScriptLink {
 public:
  int8_t scriptState() const override { return 20; }
  void setScriptState(int8_t) override {}
  void unblock() override {}
  void switchToChoiceScript(int) override {}
};

TEST(MenuPhases, AnEnemyPhaseWithoutPartyUnitsMakesNoPan) {
  MenuRig m;
  ScriptInScene script;
  battleHost.script = &script;  // no party yet, and no defeat either
  m.scene->phase = kPhaseEnemy;
  m.menu->state = menu_state::kIdle;
  m.menu->nextPhase();
  EXPECT_EQ(m.scene->phase, kPhasePlayerBanner);
  EXPECT_EQ(m.scene->state, kScenePlay);
}

TEST(MenuPhases, ThePhaseChangeClearsOrdersSelectionAndBoxes) {
  MenuRig m(kStageWithoutRules);
  Unit& u = m.partyUnit(0, 4, 4);
  EnemyUnit& e = m.enemy(6, 6);
  m.scene->phase = kPhasePlayer;
  m.menu->orderUnit = &u;
  m.scene->party->selected = &u;
  m.scene->enemies->acting = &e;
  m.menu->hoverEnemy = &e;
  m.menu->clickedEnemy = &e;
  m.menu->bannerTimer = 700;
  m.menu->nextPhase();
  EXPECT_EQ(m.menu->orderUnit, nullptr);
  EXPECT_EQ(m.scene->party->selected, nullptr);
  EXPECT_EQ(m.scene->enemies->acting, nullptr);
  EXPECT_EQ(m.menu->hoverEnemy, nullptr);
  EXPECT_EQ(m.menu->clickedEnemy, nullptr);
  EXPECT_EQ(m.menu->bannerTimer, 0);
}

// The banner's strip at (263, 221) and, for the player, the turn's last
// two digits at 303 and 313.
TEST(MenuPhases, TheBannerHidesForASecondThenShowsTheTurnsLastTwoDigits) {
  struct Case {
    int8_t phase;
    int turn, timer;
    bool shown;
    int tens, units;
  };
  const Case cases[] = {
      {kPhaseEnemyBanner, 1, 1000, false, 0, 0},
      {kPhaseEnemyBanner, 1, 1001, true, 0, 0},
      {kPhasePlayerBanner, 7, 1001, true, 0, 7},
      {kPhasePlayerBanner, 123, 1500, true, 2, 3},
  };
  for (const Case& c : cases) {
    MenuRig m;
    m.scene->phase = c.phase;
    m.menu->state = menu_state::kBanner;
    m.menu->turn = c.turn;
    m.menu->bannerTimer = c.timer;
    m.cursorAt(600, 20);
    m.target().fill(nullptr, 0);
    m.menu->draw();
    const Surface& sheet = *m.menu->bannerPicture.sp_surface;
    const bool player = c.phase == kPhasePlayerBanner;
    const int stripLeft = player ? 0 : 136;
    EXPECT_EQ(m.target().at(263 + 20, 221 + 5) != 0, c.shown) << c.turn << " at " << c.timer;
    if (!c.shown) continue;
    EXPECT_EQ(m.target().at(263 + 20, 221 + 5), sheet.at(stripLeft + 20, 5));
    if (!player) continue;
    EXPECT_EQ(m.target().at(303 + 4, 221 + 9), sheet.at(250 + 10 * c.tens + 4, 9)) << c.turn;
    EXPECT_EQ(m.target().at(313 + 4, 221 + 9), sheet.at(250 + 10 * c.units + 4, 9)) << c.turn;
  }
}

}  // namespace
}  // namespace kestrel
