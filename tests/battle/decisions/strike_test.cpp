// Whom an enemy's blow goes for: the victim score, the party's ties, the
// knock-back bonus, the spear's line, and the types without a weapon.
#include <gtest/gtest.h>

#include "battle/decision_scores.h"
#include "battle/decisions/decision_rig.h"
#include "battle/decisions/type_finder.h"

namespace kestrel {
namespace {

using testing::DecisionRig;
using testing::enemyTypeWith;

TEST(StrikeInReach, TheKnockBackBonusProtectsOnlyAVictimAlreadyChosen) {
  // From (3, 3) with a bow: A at (2, 2) facing the knock-back direction
  // scores 1685, stored as 1485; B at (4, 3) scores 1585.
  const int bow = enemyTypeWith(false, reach::kBow);
  ASSERT_GT(bow, 0);
  for (bool facingFirst : {true, false}) {
    SCOPED_TRACE(facingFirst ? "the unit facing the knock-back comes first" : "it comes second");
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1, bow);
    e.knockDir = 2;
    Unit* a = nullptr;
    Unit* b = nullptr;
    if (facingFirst) {
      a = &d.addUnit(2, 2, 2);
      b = &d.addUnit(4, 3, 1);
    } else {
      b = &d.addUnit(4, 3, 1);
      a = &d.addUnit(2, 2, 2);
    }
    ASSERT_TRUE(strikeInReach(e, 2, 1));
    EXPECT_EQ(d.scene->enemies->target, facingFirst ? a : b);
    EXPECT_EQ(e.facing, facingFirst ? 1 : 4) << "(2, 2) lies diagonally: up";
  }
}

TEST(StrikeInReach, AnAlliedUnitMustScoreStrictlyBetterThanAPartyUnit) {
  struct Case {
    int allyHp;
    bool allyChosen;
  };
  const Case cases[] = {{30, false}, {29, true}};
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1);
    Unit& a = d.addUnit(3, 2);
    Unit& ally = d.addAlly(3, 4, 2, c.allyHp);
    ASSERT_TRUE(strikeInReach(e, 2, 1));
    EXPECT_EQ(d.scene->enemies->target, c.allyChosen ? &ally : &a) << c.allyHp;
  }
}

TEST(StrikeInReach, TheNearerOrWeakerUnitIsTheVictim) {
  struct Case {
    int aCol, aRow, aHp, bCol, bRow, bHp;
    bool bChosen;
  };
  // A bow from (3, 3): squared distance counts 100 a cell, HP 10 a percent
  // and 2 a point.
  const Case cases[] = {
      {3, 1, 30, 3, 4, 30, true},   // 1 cell against 4
      {3, 2, 30, 3, 4, 10, true},   // same distance, B weaker
      {3, 2, 10, 3, 4, 30, false},  // same distance, A weaker
      {3, 2, 30, 3, 6, 3, true},    // B nearly dead three cells off: 1461 against 1585
      {3, 2, 30, 1, 3, 25, false},  // B at 25 HP two cells off: 400 + 800 + 465 + 50 against 1585
  };
  const int bow = enemyTypeWith(false, reach::kBow);
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1, bow);
    // Neither faces the knock-back direction (1).
    Unit& a = d.addUnit(c.aCol, c.aRow, 2, c.aHp);
    Unit& b = d.addUnit(c.bCol, c.bRow, 2, c.bHp);
    ASSERT_TRUE(strikeInReach(e, 2, 1));
    EXPECT_EQ(d.scene->enemies->target, c.bChosen ? &b : &a)
        << c.aCol << "," << c.aRow << " vs " << c.bCol << "," << c.bRow;
  }
}

TEST(StrikeInReach, ASpearReachesTwoCellsOnlyAlongItsRowAndColumn) {
  const int spear = enemyTypeWith(false, reach::kSpear);
  ASSERT_GT(spear, 0);
  struct Case {
    int col, row;
    bool found;
  };
  const Case cases[] = {{3, 5, true}, {1, 3, true}, {4, 4, false}, {3, 6, false}};
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1, spear);
    d.addUnit(c.col, c.row);
    EXPECT_EQ(strikeInReach(e, 2, 1), c.found) << c.col << "," << c.row;
  }
}

TEST(StrikeInReach, AlookOnlyTestFindsAVictimAndStartsNothing) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 6);
  d.addUnit(3, 6);
  d.scene->enemies->target = &d.addUnit(6, 0);
  ASSERT_TRUE(strikeInReach(e, 0, 4));
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.facing, 2);
  EXPECT_EQ(d.scene->enemies->target, nullptr);
  EXPECT_TRUE(d.log.empty()) << "an operation alone writes no decision line";
}

TEST(StrikeInReach, ATypeWithoutWeaponNeverStrikesButStillLooks) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 3, 14);
  ASSERT_TRUE(UnitTypeTable[14].noWeapon);
  d.addUnit(3, 4);
  EXPECT_FALSE(strikeInReach(e, 2, 1));
  EXPECT_EQ(e.state, 0);
  EXPECT_TRUE(strikeInReach(e, 0, 1));
}

TEST(StrikeInReach, WithNobodyInReachTheEnemyLooksWhereItWasWalking) {
  struct Case {
    int destX, destY, facing;
  };
  // (0, 0) means no destination; its own cell keeps the facing as well.
  const Case cases[] = {{5, 3, 4}, {0, 0, 2}, {3, 3, 2}, {3, 0, 1}};
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1);
    e.state = 1;
    e.destX = c.destX;
    e.destY = c.destY;
    EXPECT_FALSE(strikeInReach(e, 2, 1));
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.facing, c.facing) << c.destX << "," << c.destY;
  }
}

TEST(StrikeInReach, DamagedNumbersNeitherDivideByZeroNorReadPastTheTypeTable) {
  static_assert(victimScore(1, 0, 30, 30, 15, 15) == 1585);
  static_assert(approachScore(1, 0, 30, 30, 15, 15) == 1655);
  static_assert(victimScore(0, 1, 5, -1, 0, -7) == 100 + 5000 + 0 + 10);
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1, 200);
  d.addUnit(3, 4).stats[stat::kMaxHp] = -1;
  EXPECT_FALSE(strikeInReach(e, 2, 1)) << "an unknown type has no weapon";
  EXPECT_TRUE(strikeInReach(e, 0, 1));
}

}  // namespace
}  // namespace kestrel
