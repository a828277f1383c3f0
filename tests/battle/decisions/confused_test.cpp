// A confused enemy: it walks towards whoever stands nearest, a fellow enemy
// first among equals, and strikes whoever its weapon then reaches.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"
#include "battle/decisions/type_finder.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

// Checks a confused enemy's choice by calling confusedWalk or confusedStrike on a small field and
// reading back its state, facing and the enemy list's two victim pointers. confusedWalk is the way
// in: it sets off while its choice is out of reach, and hands over to confusedStrike when already
// beside it. A strike fills either target or fellowTarget and leaves the other null.
TEST(Confused, ItWalksTowardsTheNearestOfAnySide) {
  struct Case {
    const char* what;
    int fellowCol, unitCol;
    int destCol;
  };
  // The enemy stands at (3, 3); the fellow and the unit stand in row 3.
  const Case cases[] = {
      {"a fellow nearer than the unit", 0, 6, 1},
      {"the unit nearer", 0, 5, 4},
      {"as near: the fellow, met first", 6, 0, 5},
  };
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1);
    // A tie goes to the fellow on either side: with both three cells off, the walk ends at column
    // 1 beside a fellow at 0, and at column 5 beside one at 6.
    d.addEnemy(c.fellowCol, 3);
    d.addUnit(c.unitCol, 3);
    ASSERT_TRUE(confusedWalk(e)) << c.what;
    EXPECT_EQ(e.state, 1) << c.what;
    EXPECT_EQ(e.destX, c.destCol) << c.what;
    EXPECT_EQ(e.destY, 3) << c.what;
  }
}

TEST(Confused, NextToTheNearestItStrikesAtOnce) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  EnemyUnit& fellow = d.addEnemy(3, 2);
  d.addUnit(3, 4);
  // A leftover target, so that the null at the end shows the strike cleared it.
  d.scene->enemies->target = &d.addUnit(6, 6);
  ASSERT_TRUE(confusedWalk(e));
  EXPECT_EQ(d.lastOutcome(), "confusedStrike 3,2");
  EXPECT_EQ(e.state, 15);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(d.scene->enemies->fellowTarget, &fellow);
  EXPECT_EQ(d.scene->enemies->target, nullptr);
}

TEST(Confused, ItsStrikeTakesTheNearestInReachPartyBeforeAllies) {
  const int bow = testing::enemyTypeWith(false, reach::kBow);
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1, bow);
  d.addEnemy(3, 0);           // three cells off
  Unit& u = d.addUnit(1, 3);  // two
  ASSERT_TRUE(confusedStrike(e));
  EXPECT_EQ(d.scene->enemies->target, &u);
  EXPECT_EQ(d.scene->enemies->fellowTarget, nullptr);
  EXPECT_EQ(e.facing, 3);
}

TEST(Confused, WithNothingInReachOrNoWeaponItGivesUp) {
  for (int type : {DecisionRig::kSoldier, 14}) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1, type);
    e.state = 1;
    // Type 14 gets an adjacent unit, so only the missing weapon can stop it; the soldier's unit is
    // 2 + 1 = 3 cells off, beyond a melee strike.
    d.addUnit(type == 14 ? 3 : 5, 4);
    EXPECT_FALSE(confusedStrike(e)) << type;
    EXPECT_EQ(d.lastOutcome(), "gives up");
    if (type == 14) {
      EXPECT_FALSE(confusedWalk(e)) << "a type without weapon does nothing";
      EXPECT_EQ(e.state, 1);
    } else {
      EXPECT_EQ(e.state, 0);
    }
  }
}

TEST(Confused, AFlyerTakesOffTowardsTheNearest) {
  const int flyer = testing::enemyTypeWith(true, reach::kMelee);
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(0, 3, 1, flyer);
  d.addUnit(6, 3);
  ASSERT_TRUE(confusedWalk(e));
  // A flyer's start gives state 4 where a walker's gives 1.
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.moveUsed, 1);
  EXPECT_EQ(e.destX, 4) << "four cells of flight towards (5, 3)";
  EXPECT_EQ(e.destY, 3);
}

}  // namespace
}  // namespace kestrel
