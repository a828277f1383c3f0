// The allied phase: each allied unit's turn, its decisions with the allied
// differences, a villager leaving by its exit cell, a fall mid-spell, and
// the phase's end.
#include "battle/allies/ally_rig.h"
#include "battle/ally_decisions.h"
#include "battle/battle_menu.h"
#include "battle/decision_log.h"
#include "battle/party_unit_rules.h"
#include "battle/spell_player.h"

namespace kestrel::testing {
namespace {

class AllyTurn : public ::testing::Test {
 protected:
  void SetUp() override { r.scene->phase = kPhaseAllied; }
  // A frame, with any timed wait over at once.
  void frame() {
    r.frame();
    if (r.scene->state == kSceneWait) r.scene->state = kScenePlay;
  }
  void framesUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) frame();
  }
  AllyRig r;
};

TEST(AllyLeaving, AVillagerAtItsExitEscapesOnceAndVanishesASoldierStays) {
  struct Case {
    int type;
    bool leaves;
  };
  for (const Case c : {Case{kVillager, true}, Case{66, true}, Case{kSoldier, false}}) {
    SCOPED_TRACE(c.type);
    AllyRig rig;
    rig.scene->phase = kPhaseAllied;
    Unit& u = rig.ally(c.type, 2, 2, 0, 5, 2);
    const int users = rig.scene->enemies->pictures.users(c.type);
    bool sawLeaving = false;
    for (int i = 0; i < 2000 && !rig.allies().empty() && !(u.col == 5 && u.state == 0 && u.acted); ++i) {
      rig.frame();
      if (rig.scene->state == kSceneWait) rig.scene->state = kScenePlay;
      if (!rig.allies().empty() && u.state == 9) {
        sawLeaving = true;
        EXPECT_GE(u.animClock, 5);
        EXPECT_EQ(rig.allies().escaped, 1);
      }
    }
    EXPECT_EQ(rig.allies().empty(), c.leaves);
    EXPECT_EQ(sawLeaving, c.leaves);
    EXPECT_EQ(rig.allies().escaped, c.leaves ? 1 : 0);
    EXPECT_EQ(rig.terrain(5, 2), rig.grass + (c.leaves ? 0 : kOccupantAlly));
    EXPECT_EQ(rig.terrain(2, 2), rig.grass) << "the walk left the start cell";
    if (c.leaves) {
      EXPECT_EQ(rig.scene->enemies->pictures.users(c.type), users - 1);
    }
    // The next frames change nothing more: it counted once.
    for (int i = 0; i < 10; ++i) rig.frame();
    EXPECT_EQ(rig.allies().escaped, c.leaves ? 1 : 0);
  }
}

TEST_F(AllyTurn, TheLastAllyFallingMidSpellLeavesAtOnce) {
  Unit& u = r.ally(kSoldier, 3, 3);
  auto* node = new SpellNode();
  node->unit = &u;
  SpellNode& head = r.scene->spells->nodes;
  node->next = head.next;
  node->prev = &head;
  head.next->prev = node;
  head.next = node;
  r.scene->spells->idle = 0;  // a spell is playing
  u.state = 9;
  u.animClock = 2.9;
  r.scene->phase = kPhaseEnemy;
  r.scene->frameDeltaMs = 16;
  // The allied list's own frames only: the spell goes on playing.
  for (int i = 0; i < 100 && !r.allies().empty(); ++i) r.allies().update();
  EXPECT_TRUE(r.allies().empty());
  EXPECT_EQ(node->unit, nullptr) << "the spell lands on nobody where it stood";
  EXPECT_EQ(r.scene->enemies->endCheckPending, 0) << "the test ran at once, not after the spell";
  EXPECT_EQ(r.terrain(3, 3), r.grass);
}

TEST_F(AllyTurn, ThePhaseEndsOnceEveryAllyHasActedAndClearsTheFlags) {
  Unit& atExit = r.ally(kSoldier, 2, 2, 4, 2, 2);  // already at its exit: gives up
  Unit& frozen = r.ally(kSoldier, 4, 4, 1);
  frozen.status = kStatusFrozen;
  r.foe(9, 9);
  r.addUnit(0, 9, 0);          // the battle goes on after the phase
  battleShared.unitsBusy = 1;  // a unit of any side still animating holds the phase
  r.scene->frameDeltaMs = 16;
  r.allies().update();
  EXPECT_EQ(r.scene->phase, kPhaseAllied);
  EXPECT_EQ(atExit.acted, 0);
  frame();
  EXPECT_EQ(r.scene->phase, kPhaseEnemyBanner);
  EXPECT_EQ(atExit.acted, 0) << "the menu's phase change clears the acted flags";
  EXPECT_EQ(frozen.acted, 0);
  EXPECT_EQ(frozen.state, 0) << "held fast, it let its turn pass";
  EXPECT_EQ(r.allies().acting, nullptr);
}

TEST_F(AllyTurn, AnAllyWalksToTheNearestEnemyNotTheWeakest) {
  Unit& u = r.ally(kSoldier, 1, 5, 1);
  EnemyUnit& near = r.foe(4, 5, 200);
  EnemyUnit& weak = r.foe(1, 9, 200);
  weak.stats[enemy_stat::kHp] = 1;  // nearly dead, but farther by a cell
  frame();
  ASSERT_EQ(u.state, 1) << "the charge walks";
  EXPECT_EQ(r.allies().acting, &u);
  EXPECT_EQ(u.destCol, 3) << "beside the nearer, healthy enemy";
  EXPECT_EQ(u.destRow, 5);
  // It walks up and strikes it with its blow.
  framesUntil([&] { return u.state == 2; }, 1000);
  ASSERT_EQ(u.state, 2);
  EXPECT_EQ(r.allies().target, &near);
  const int hp = near.stats[enemy_stat::kHp];
  framesUntil([&] { return u.state != 2; }, 1000);
  const bool struck = near.stats[enemy_stat::kHp] < hp || near.state == 6;
  EXPECT_TRUE(struck) << "the blow was dealt (hit or dodged)";
  EXPECT_EQ(weak.stats[enemy_stat::kHp], 1);
}

TEST_F(AllyTurn, ModeSevenWalksUpToTheSpellsFullRange) {
  // An enemy's mode 7 stops one cell short of its spell's range; an allied
  // unit goes up to the full range.
  constexpr int kSpell = 1;
  ASSERT_EQ(SpellTable[kSpell].kind, spell_kind::kHarmful);
  const int range = SpellTable[kSpell].range;
  ASSERT_LT(range, 10);
  EnemyPlacement p = r.placement(kSoldier, 0, 5, 7);
  p.maxMp = SpellTable[kSpell].mpCost + 10;
  p.firstSpell = kSpell;
  Unit& u = *r.allies().createAlly(p);
  r.foe(10, 5);
  frame();
  ASSERT_EQ(u.state, 1);
  EXPECT_EQ(u.plan, range);
  EXPECT_EQ(10 - u.destCol, range);
}

}  // namespace
}  // namespace kestrel::testing

namespace kestrel::testing {
namespace {

TEST(AllyFlight, AFlyerTakesOffForItsExitAndLandsThere) {
  AllyRig r;
  constexpr int kFlyer = 20;
  r.rig.writeUnitSheet(kFlyer);
  r.scene->phase = kPhaseAllied;
  Unit& u = r.ally(kFlyer, 1, 1, 4, 4, 1);
  r.scene->map->terrain[1][2] = 0;  // impassable on foot, not in the air
  r.frame();
  ASSERT_EQ(u.state, 4) << "it takes off";
  EXPECT_EQ(u.destCol, 4);
  EXPECT_EQ(u.destRow, 1);
  for (int i = 0; i < 2000 && !(u.state == 0 && u.col == 4); ++i) {
    r.frame();
    if (r.scene->state == kSceneWait) r.scene->state = kScenePlay;
  }
  EXPECT_EQ(u.col, 4);
  EXPECT_EQ(u.lift, 0) << "landed";
  EXPECT_EQ(r.terrain(4, 1), r.grass + kOccupantAlly);
}

}  // namespace
}  // namespace kestrel::testing

namespace kestrel::testing {
namespace {

TEST(AllyModes, EachDecisionWritesItsLineToTheAiLog) {
  AllyRig r;
  std::vector<std::string> lines;
  decisionLog = [&](const std::string& line) { lines.push_back(line); };
  Unit& marcher = r.ally(kSoldier, 2, 2, 4, 6, 2);
  Unit& idle = r.ally(kSoldier, 8, 8, 10);
  EXPECT_TRUE(allyFirstDecision(marcher));
  EXPECT_FALSE(allyFirstDecision(idle));
  decisionLog = nullptr;
  ASSERT_EQ(lines.size(), 2u);
  const std::string turn = "turn " + std::to_string(r.scene->currentTurn());
  EXPECT_EQ(lines[0], turn + " ally 2 type 60 at 2,2 first: walkTo 6,2");
  EXPECT_EQ(lines[1], turn + " ally 1 type 60 at 8,8 first: gives up");
}

TEST(AllyModes, AModeTheAlliedRulesDoNotKnowGivesUp) {
  for (const int mode : {10, 11, 255}) {
    SCOPED_TRACE(mode);
    AllyRig r;
    Unit& u = r.ally(kSoldier, 2, 2, mode, 8, 8);
    r.foe(3, 2);  // an enemy beside it: any charge would strike
    EXPECT_FALSE(allyFirstDecision(u));
    EXPECT_FALSE(allySecondDecision(u));
    EXPECT_EQ(u.state, 0);
    EXPECT_EQ(r.allies().target, nullptr);
  }
}

}  // namespace
}  // namespace kestrel::testing
