// The three worked models of the enemy decisions on an open 7 x 7 field:
// a charge, a tie the later party unit wins, and a caster that walks into
// range before it casts.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

TEST(DecisionModels, AChargerWalksNextToItsVictimThenStrikesIt) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  Unit& a = d.addUnit(3, 5);
  ASSERT_TRUE(firstDecision(e));
  EXPECT_EQ(d.lastOutcome(), "approach 3,4");
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.facing, 2);
  EXPECT_EQ(e.destX, 3);
  EXPECT_EQ(e.destY, 4);
  EXPECT_EQ(e.plan, 1);
  EXPECT_EQ(e.moveUsed, 1);
  EXPECT_EQ(e.acted, 1);
  EXPECT_DOUBLE_EQ(e.velX, 0);
  EXPECT_DOUBLE_EQ(e.velY, 0.15);
  EXPECT_EQ(d.scene->ranges->pathLength, 0) << "the one step was taken from the path";

  d.place(e, 3, 4);
  e.state = 0;
  ASSERT_TRUE(secondDecision(e));
  EXPECT_EQ(d.lastOutcome(), "strikeInReach 3,5");
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.facing, 2);
  EXPECT_EQ(d.scene->enemies->target, &a);
}

TEST(DecisionModels, BetweenTwoEqualVictimsTheLaterPartyUnitIsStruck) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  e.knockDir = 1;
  d.addUnit(2, 3, 4);
  Unit& b = d.addUnit(4, 3, 3);
  // Both approach scores are 1655; A's best cell is the enemy's own, and no
  // second victim scores above 1655, so nothing walks.
  ASSERT_TRUE(firstDecision(e));
  EXPECT_EQ(d.lastOutcome(), "strikeInReach 4,3");
  EXPECT_EQ(e.plan, 1);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.facing, 4);
  EXPECT_EQ(e.cellX, 3);
  EXPECT_EQ(d.scene->enemies->target, &b);
}

TEST(DecisionModels, ACasterWalksIntoRangeThenCasts) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(1, 1, 3, DecisionRig::kSoldier, 30);
  e.stats[enemy_stat::kMp] = e.stats[enemy_stat::kMaxMp] = 50;
  d.addUnit(4, 2);
  ASSERT_TRUE(firstDecision(e));
  // approach (3): (1, 2) and (2, 1) both lie one cell from the caster; the
  // column scan finds (1, 2) first.
  EXPECT_EQ(d.lastOutcome(), "approach 1,2");
  EXPECT_EQ(e.plan, 3);
  EXPECT_EQ(e.facing, 2);
  EXPECT_EQ(e.stats[enemy_stat::kMp], 50) << "walking costs no MP";

  d.place(e, 1, 2);
  e.state = 0;
  ASSERT_TRUE(secondDecision(e));
  EXPECT_EQ(d.lastOutcome(), "castAt 4,2");
  EXPECT_EQ(d.scene->spells->spellId, 30);
  EXPECT_EQ(d.scene->spells->targetX, 4);
  EXPECT_EQ(d.scene->spells->targetY, 2);
  EXPECT_EQ(e.facing, 4);
  EXPECT_EQ(e.stats[enemy_stat::kMp], 30);
  EXPECT_EQ(e.state, 7);
}

}  // namespace
}  // namespace kestrel
