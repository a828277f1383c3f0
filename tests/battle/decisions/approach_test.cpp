// Where an enemy walks to strike from, which unit it goes for, the second
// victim it tries when nothing starts for the first, and the flyers'
// take-off.
#include <gtest/gtest.h>

#include "battle/decision_parts.h"
#include "battle/decisions/decision_rig.h"
#include "battle/decisions/type_finder.h"
#include "rules/codes.h"

namespace kestrel {
namespace {

using testing::DecisionRig;
using testing::enemyTypeWith;

// Where a walk that started would end: the enemy's cell plus every step
// of the path, the first already taken.
decisions::Cell walkEnd(const DecisionRig& d, const EnemyUnit& e, std::vector<decisions::Cell>* passed = nullptr) {
  int c = e.cellX, r = e.cellY;
  std::vector<int> steps = d.pathSteps();
  steps.insert(steps.begin(), e.facing);
  for (int step : steps) {
    c += step == 3 ? -1 : step == 4 ? 1 : 0;
    r += step == 1 ? -1 : step == 2 ? 1 : 0;
    if (passed) passed->push_back({c, r});
  }
  return {c, r};
}

TEST(Approach, AFrozenOrParalysedUnitIsTakenOnlyAsTheFirstCandidate) {
  for (int stuck : {status::kFreeze, status::kParalysis}) {
    for (bool stuckFirst : {false, true}) {
      SCOPED_TRACE(stuckFirst ? "the stuck unit comes first" : "it comes second");
      DecisionRig d;
      EnemyUnit& e = d.addEnemy(3, 3, 1);
      // B, two cells off, scores lower than A, three off.
      if (stuckFirst) d.addUnit(3, 5).status = static_cast<int8_t>(stuck);
      d.addUnit(3, 6);
      if (!stuckFirst) d.addUnit(3, 5).status = static_cast<int8_t>(stuck);
      ASSERT_TRUE(approach(e, 1));
      // Next to A, (3, 5) is taken by B (eight times as far): (2, 6) is
      // the first of the free cells beside A.
      EXPECT_EQ(e.destX, stuckFirst ? 3 : 2);
      EXPECT_EQ(e.destY, stuckFirst ? 4 : 6);
    }
  }
}

TEST(Approach, AnAdjacentVictimIsLeftForASecondOne) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(3, 4);
  d.addUnit(3, 6);
  const std::vector<int8_t> before = d.terrainBytes();
  ASSERT_TRUE(approach(e, 1));
  EXPECT_EQ(e.destX, 3);
  EXPECT_EQ(e.destY, 5);
  std::vector<decisions::Cell> passed;
  const decisions::Cell end = walkEnd(d, e, &passed);
  EXPECT_TRUE(end.is(3, 5));
  for (const decisions::Cell& c : passed) EXPECT_FALSE(c.is(3, 4)) << "the walk goes round the first victim";
  EXPECT_EQ(d.terrainBytes(), before);
}

TEST(Approach, AnAlliedUnitIsGoneForWhenItScoresBelowTheParty) {
  struct Case {
    int allyCol;
    int destCol;
  };
  // The party unit stands at (6, 3); an allied unit as near at (0, 3) is
  // not preferred, a nearer one at (1, 3) is.
  const Case cases[] = {{0, 5}, {1, 2}};
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1);
    d.addUnit(6, 3);
    d.addAlly(c.allyCol, 3);
    ASSERT_TRUE(approach(e, 1));
    EXPECT_EQ(e.destX, c.destCol) << c.allyCol;
  }
}

TEST(Approach, WithOneUnitInAllNoSecondVictimIsTried) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(3, 4);
  EXPECT_FALSE(approach(e, 1));
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.acted, 1);
  EXPECT_EQ(e.plan, 1);
}

TEST(Approach, AReachBelowOneHasNoCellToGoTo) {
  for (int reach : {0, -1}) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 3);
    d.addUnit(3, 6);
    d.addUnit(6, 6);
    EXPECT_FALSE(approach(e, reach));
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.plan, reach);
    EXPECT_EQ(e.moveUsed, 0);
  }
}

TEST(Approach, CellsOffTheMapAroundACornerVictimAreSkipped) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(0, 0);
  ASSERT_TRUE(approach(e, 1));
  // (0, 1) and (1, 0) are equally near; column 0 is scanned first.
  EXPECT_EQ(e.destX, 0);
  EXPECT_EQ(e.destY, 1);
}

TEST(Approach, ASpearCarrierStandsTwoCellsOffInTheVictimsLine) {
  const int spear = enemyTypeWith(false, reach::kSpear);
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(0, 0, 1, spear);
  d.addUnit(4, 4);
  ASSERT_TRUE(approach(e, 1));
  // Of (2, 4), (4, 2), (6, 4), (4, 6): (2, 4) and (4, 2) are nearest, and
  // column 2 comes first.
  EXPECT_EQ(e.destX, 2);
  EXPECT_EQ(e.destY, 4);
}

TEST(Approach, AFlyerTakesOffTowardsTheReachableCellNearestItsDestination) {
  const int flyer = enemyTypeWith(true, reach::kMelee);
  ASSERT_GT(flyer, 0);
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1, flyer);
  e.stats[enemy_stat::kMove] = 2;
  d.addUnit(6, 6);
  // Beside the victim (5, 6) is wanted; of the cells two steps off,
  // (3, 5), (4, 4) and (5, 3) are each three from it, column 3 first.
  d.makeImpassable(3, 4);  // flying passes over it
  ASSERT_TRUE(approach(e, 1));
  EXPECT_EQ(e.state, 4);
  EXPECT_EQ(e.moveUsed, 1);
  EXPECT_EQ(e.destX, 3);
  EXPECT_EQ(e.destY, 5);
  EXPECT_EQ(e.facing, 2);
  EXPECT_TRUE(walkEnd(d, e).is(3, 5));
}

TEST(Approach, TheGoalCellIsWalkedToUnlessTheEnemyStandsOnIt) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 4);
  e.goalX = 0;
  e.goalY = 6;
  ASSERT_TRUE(approach(e, 100));
  EXPECT_EQ(e.plan, 100);
  EXPECT_TRUE(walkEnd(d, e).is(0, 6));
  e.state = 0;
  e.goalX = 3;
  e.goalY = 3;
  EXPECT_FALSE(approach(e, 150));
  EXPECT_EQ(e.state, 0);
}

}  // namespace
}  // namespace kestrel
