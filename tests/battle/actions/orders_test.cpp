// The command menu's orders and the choice of a target on the map: the
// facing rule, the weapon ranges, clicks that take, miss or cancel.
#include <gtest/gtest.h>

#include "battle/action_parts.h"
#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"
#include "battle/scene_zoom.h"
#include "rules/spell_table.h"

namespace kestrel {
namespace {

using testing::ActionRig;

// Covers the part of an order before anything is struck: an order function puts the unit into a
// waiting state, and a click then takes a target, is ignored, or cancels. orderAttack and
// orderStay close the party's acceptClicks, and a taken target or a cancel opens it again. The aim
// also shares the marked cells, the chosen spell and the target pointer, so each way out has to
// leave these fit for the next order. The facing and reach rules are checked first, as plain
// functions without a rig.
TEST(ActionFacing, VerticalOnlyAboveTheRatioAndForTheSameColumn) {
  struct Case {
    int dc, dr;
    int8_t facing;
  };
  // 5/6 = 0.833 lies below 0.8511, 6/7 = 0.857 above it.
  const Case cases[] = {
      {6, 5, 4},  {-6, 5, 3}, {7, 6, 2}, {-7, -6, 1}, {1, 1, 2},  // a diagonal is vertical
      {0, 3, 2},                                                  // the same column: no divisor, vertical
      {0, -1, 1}, {0, 0, 1},                                      // the cell itself looks up
      {-3, 0, 3}, {3, 2, 4},
  };
  // The row distance is divided by the column distance: (3, 2) gives 0.667 and turns sideways to
  // 4, while (1, 1) gives 1 and turns down to 2. Starting from (10, 10) keeps the cells of
  // negative offsets above zero.
  for (const Case& c : cases) EXPECT_EQ(facingTowards(10, 10, 10 + c.dc, 10 + c.dr), c.facing) << c.dc << "," << c.dr;
  EXPECT_EQ(weaponReach(reach::kMelee), 1);
  EXPECT_EQ(weaponReach(reach::kBow), 4);
  EXPECT_EQ(weaponReach(reach::kSpear), 2);
}

class OrderTest : public ::testing::Test {
 protected:
  ActionRig a;
};

TEST_F(OrderTest, TheArchersAttackReachesFourStepsButNotItsOwnCell) {
  Unit& archer = a.addUnit(6, 5, 5);
  orderAttack(archer);
  EXPECT_EQ(archer.state, unit_state::kChoosingAttackTarget);
  EXPECT_EQ(a.party().acceptClicks, 0);
  EXPECT_EQ(a.scene->ranges->showAttackRange, 1);
  // A direction of 0 means the cell is not marked. Steps are columns plus rows: (9, 5) and (7, 7)
  // both lie 4 away and are marked, while (10, 5) and (8, 7) lie 5 away and are not.
  EXPECT_EQ(actions::directionAt(5, 5), 0);
  EXPECT_NE(actions::directionAt(9, 5), 0);
  EXPECT_NE(actions::directionAt(7, 7), 0);
  EXPECT_EQ(actions::directionAt(10, 5), 0);
  EXPECT_EQ(actions::directionAt(8, 7), 0);
}

TEST_F(OrderTest, AClickOnAnEmptyMarkedCellKeepsWaiting) {
  Unit& archer = a.addUnit(6, 5, 5);
  orderAttack(archer);
  // The cell is two steps off and marked, but holds nobody. The click must not use up the unit's
  // turn or reopen the party's clicks.
  a.click(archer, 7, 5);
  EXPECT_EQ(archer.state, unit_state::kChoosingAttackTarget);
  EXPECT_EQ(archer.done, 0);
  EXPECT_EQ(a.party().acceptClicks, 0);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
}

TEST_F(OrderTest, AnEnemyOutOfRangeIsNoTarget) {
  Unit& u = a.addUnit(0, 2, 2);
  // The enemy is two columns away, one more than the melee reach of 1.
  a.addEnemy(4, 2);
  orderAttack(u);
  a.click(u, 4, 2);
  EXPECT_EQ(u.state, unit_state::kChoosingAttackTarget);
}

TEST_F(OrderTest, ARightClickCancelsWithTheOldFacingAndIsTaken) {
  Unit& u = a.addUnit(0, 2, 2, 2);
  // Only facing changes; restFacing still has the direction from before, and the cancel turns the
  // unit back to it.
  u.facing = 4;  // turned by its walk
  orderAttack(u);
  a.pointAt(3, 2);
  a.input.rightButton = 1;
  // The state is run directly with the button down, so the check after it sees whether the state
  // itself used up the press.
  actionStateWork(u);
  EXPECT_FALSE(rightClicked()) << "no later reader sees the cancel";
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(u.facing, 2);
  EXPECT_EQ(u.done, 0);
  EXPECT_EQ(a.party().acceptClicks, 1);
  EXPECT_EQ(a.scene->ranges->showAttackRange, 0);
}

TEST_F(OrderTest, TakingATargetFacesItAndStartsTheBlow) {
  Unit& u = a.addUnit(0, 2, 2, 4);
  EnemyUnit& e = a.addEnemy(2, 1);
  orderAttack(u);
  // A clock left over from waiting must go back to 0, or the blow would begin partway through its
  // frames and land early.
  u.animClock = 1.5;
  a.click(u, 2, 1);
  EXPECT_EQ(u.state, unit_state::kAttack);
  EXPECT_EQ(u.facing, 1);
  EXPECT_EQ(u.restFacing, 1);
  EXPECT_EQ(u.done, 1);
  EXPECT_EQ(u.animClock, 0);
  EXPECT_EQ(a.party().enemyTarget, &e);
  EXPECT_EQ(a.party().acceptClicks, 1);
  EXPECT_EQ(a.scene->ranges->showAttackRange, 0);
}

TEST_F(OrderTest, StayWaitsForTheFacingAndARightClickUndoesIt) {
  Unit& u = a.addUnit(0, 2, 2, 3);
  orderStay(u);
  EXPECT_EQ(u.state, unit_state::kChoosingFacing);
  EXPECT_EQ(u.restFacing, 3);
  EXPECT_EQ(a.party().acceptClicks, 0);
  // orderStay has stored 3 in restFacing, so the right click can bring it back after this turn.
  u.facing = 2;      // the party list turns it after the cursor
  a.click(u, 2, 2);  // the left click is the party list's, not this state's
  EXPECT_EQ(u.state, unit_state::kChoosingFacing);
  a.click(u, 2, 2, true);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(u.facing, 3);
  EXPECT_EQ(a.party().acceptClicks, 1);
}

TEST_F(OrderTest, WaitingStatesKeepTheBodyOnItsTwoFrames) {
  Unit& u = a.addUnit(0, 2, 2);
  orderItem(u, 0);
  a.tick(u, 1000);  // five frames' worth of body clock in one long frame
  EXPECT_GE(u.animClock, 0);
  EXPECT_LT(u.animClock, 2);
  // Five frames wrapped into a range of two leave 1. Taking off 2 just once would leave 3, outside
  // the range, so a long frame needs the full wrap.
  EXPECT_NEAR(u.animClock, 1.0, 1e-9);
}

TEST_F(OrderTest, MagicIsRefusedWhenTheMpIsShort) {
  Unit& u = a.addUnit(3, 2, 2);
  const int cost = SpellTable[27].mpCost;
  // One point below the cost refuses the spell and leaves the unit idle with clicks open; exactly
  // the cost is enough.
  u.stats[stat::kMp] = cost - 1;
  EXPECT_FALSE(orderMagic(u, 27));
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().acceptClicks, 1);
  u.stats[stat::kMp] = cost;
  EXPECT_TRUE(orderMagic(u, 27));
  EXPECT_EQ(u.state, unit_state::kChoosingSpellTarget);
  EXPECT_EQ(a.scene->spells->spellId, 27);
  EXPECT_EQ(a.party().chosenSpell, 0);
  EXPECT_EQ(u.stats[stat::kMp], cost) << "a spell's MP is paid when it is aimed";
}

TEST_F(OrderTest, ASpecialIsAimedLikeAWeaponAndStartsTheZoom) {
  Unit& u = a.addUnit(1, 3, 3, 4);
  EnemyUnit& e = a.addEnemy(4, 3);
  ASSERT_TRUE(orderMagic(u, 51));
  EXPECT_EQ(a.party().chosenSpell, 51);
  EXPECT_EQ(u.state, unit_state::kChoosingAttackTarget);
  a.click(u, 4, 3);
  EXPECT_EQ(u.state, unit_state::kSpecialZoom);
  // The price is paid by the click that takes the target. Ordering the special only checks that it
  // can be paid, which is why a cancelled one leaves all 100 MP.
  EXPECT_EQ(u.stats[stat::kMp], 100 - SpellTable[51].mpCost);
  EXPECT_EQ(a.party().specialNumber, 2);
  EXPECT_EQ(a.scene->zoomStage, kZoomWaitForPan);
  EXPECT_EQ(a.party().enemyTarget, &e);
}

TEST_F(OrderTest, ACancelledSpecialForgetsTheChosenSpell) {
  Unit& u = a.addUnit(1, 3, 3, 4);
  ASSERT_TRUE(orderMagic(u, 51));
  a.click(u, 3, 3, true);
  EXPECT_EQ(u.state, unit_state::kIdle);
  // A special waits in the same state as a plain weapon attack, so the chosen spell has to go back
  // to 0 along with the cancel.
  EXPECT_EQ(a.party().chosenSpell, 0);
  EXPECT_EQ(u.stats[stat::kMp], 100);
}

TEST_F(OrderTest, TheSpearCarrierStrikesTheNearerOfTwoEnemiesInLine) {
  Unit& u = a.addUnit(7, 3, 3, 2);
  EnemyUnit& near = a.addEnemy(4, 3);
  a.addEnemy(5, 3);
  orderAttack(u);
  // The click lands on the far enemy at distance 2, within the spear's reach, but the target
  // becomes the one in between at (4, 3).
  a.click(u, 5, 3);
  EXPECT_EQ(u.state, unit_state::kAttack);
  EXPECT_EQ(u.facing, 4);
  EXPECT_EQ(a.party().enemyTarget, &near);
}

}  // namespace
}  // namespace kestrel
