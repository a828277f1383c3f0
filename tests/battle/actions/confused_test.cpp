// The automatic orders of a confused unit: whom it goes for, where it walks
// to strike from, and whom its weapon then reaches.
#include <gtest/gtest.h>

#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"

namespace kestrel {
namespace {

using testing::ActionRig;

class ConfusedTest : public ::testing::Test {
 protected:
  Unit& confused(int character, int c, int r, int facing = 1) {
    Unit& u = a.addUnit(character, c, r, facing);
    u.status = 2;
    a.party().selected = &u;
    return u;
  }
  ActionRig a;
};

TEST_F(ConfusedTest, NextToItsNearestItAttacksWithoutMoving) {
  Unit& u = confused(0, 3, 3);
  EnemyUnit& near = a.addEnemy(4, 3);
  a.addEnemy(8, 8);
  EXPECT_EQ(confusedMove(u), 0);
  EXPECT_EQ(u.done, 1);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(u.destCol, 0);
  EXPECT_EQ(confusedAttack(u), 1);
  EXPECT_EQ(u.state, unit_state::kConfusedAttack);
  EXPECT_EQ(u.facing, 4);
  EXPECT_EQ(a.party().enemyTarget, &near);
  EXPECT_EQ(a.party().unitTarget, nullptr);
  EXPECT_EQ(a.scene->ranges->showAttackRange, 0) << "the range is never shown";
}

TEST_F(ConfusedTest, ItWalksToTheNearestCellItCanStrikeFrom) {
  Unit& u = confused(0, 3, 3);
  a.addEnemy(6, 3);
  ASSERT_EQ(confusedMove(u), 1);
  EXPECT_EQ(u.destCol, 5);
  EXPECT_EQ(u.destRow, 3);
  EXPECT_EQ(u.state, unit_state::kWalking);
  EXPECT_EQ(u.facing, 4);
  EXPECT_DOUBLE_EQ(u.vx, 0.15);
  EXPECT_DOUBLE_EQ(u.vy, 0);
}

TEST_F(ConfusedTest, AnOccupiedCellCountsEightTimesFarther) {
  Unit& u = confused(0, 3, 3);
  a.addEnemy(6, 3);
  // An allied unit on the enemy's near side (not one to go for: the allied
  // list shows none).
  a.scene->map->occupy(5, 3, kOccupantAlly);
  ASSERT_EQ(confusedMove(u), 1);
  // (5, 3) costs 4 x 8; (6, 2) costs 9 + 1.
  EXPECT_EQ(u.destCol, 6);
  EXPECT_EQ(u.destRow, 2);
}

TEST_F(ConfusedTest, TheFlyingSpearCarrierTakesOffTowardsARowOrColumnCell) {
  Unit& u = confused(7, 2, 2);
  a.addEnemy(6, 5);
  ASSERT_EQ(confusedMove(u), 1);
  EXPECT_EQ(u.state, unit_state::kTakingOff);
  // Two cells from the enemy along its row or column and nearest the unit
  // is (4, 5), five steps off; of the cells four steps away, (3, 5) is the
  // first found one step from it.
  EXPECT_EQ(u.destCol, 3);
  EXPECT_EQ(u.destRow, 5);
}

TEST_F(ConfusedTest, WithNoEnemyAFriendIsTheTarget) {
  Unit& u = confused(0, 3, 3);
  Unit& friendUnit = a.addUnit(1, 3, 4);
  EXPECT_EQ(confusedMove(u), 0);
  EXPECT_EQ(confusedAttack(u), 1);
  EXPECT_EQ(a.party().unitTarget, &friendUnit);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
  EXPECT_EQ(u.facing, 2);
}

TEST_F(ConfusedTest, AnEnemyWinsATieWithAFriend) {
  Unit& u = confused(0, 3, 3);
  a.addUnit(1, 2, 3);
  EnemyUnit& e = a.addEnemy(4, 3);
  EXPECT_EQ(confusedAttack(u), 1);
  EXPECT_EQ(a.party().enemyTarget, &e);
  EXPECT_EQ(a.party().unitTarget, nullptr);
}

TEST_F(ConfusedTest, NobodyInReachLeavesItIdle) {
  Unit& spear = confused(7, 3, 3);
  a.addEnemy(4, 4);  // diagonal: not along the spear's lines
  spear.state = unit_state::kChoosingFacing;
  EXPECT_EQ(confusedAttack(spear), 0);
  EXPECT_EQ(spear.state, unit_state::kIdle);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
}

TEST_F(ConfusedTest, AloneItMakesNoMove) {
  Unit& alone = confused(0, 3, 3);
  EXPECT_EQ(confusedMove(alone), 0);
}

TEST_F(ConfusedTest, TheArcherStrikesFromFourCellsAway) {
  Unit& archer = confused(6, 1, 1);
  a.addEnemy(1, 9);
  ASSERT_EQ(confusedMove(archer), 1);
  EXPECT_EQ(archer.destCol, 1);
  EXPECT_EQ(archer.destRow, 5);
}

}  // namespace
}  // namespace kestrel
