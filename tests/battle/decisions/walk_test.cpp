// An enemy's ground walk: the path around units standing in the way within
// this turn's reach, the corridor a unit blocks, and the map's terrain
// given back byte for byte.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

// The cells the walk passes, from the enemy's cell by the first step (its
// facing) and the path's remaining steps.
std::vector<std::pair<int, int>> walkCells(const DecisionRig& d, const EnemyUnit& e) {
  std::vector<std::pair<int, int>> cells;
  int c = e.cellX, r = e.cellY;
  std::vector<int> steps = d.pathSteps();
  steps.insert(steps.begin(), e.facing);
  for (int step : steps) {
    c += step == 3 ? -1 : step == 4 ? 1 : 0;
    r += step == 1 ? -1 : step == 2 ? 1 : 0;
    cells.emplace_back(c, r);
  }
  return cells;
}

bool passes(const std::vector<std::pair<int, int>>& cells, int c, int r) {
  for (const auto& cell : cells)
    if (cell == std::make_pair(c, r)) return true;
  return false;
}

TEST(WalkTo, AUnitOnTheWayIsWalkedAroundAndTheTerrainIsGivenBack) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(1, 3, 1);
  d.addUnit(3, 3);
  d.scene->map->terrain[2][3] = 3;  // a dearer cell above the unit
  const std::vector<int8_t> before = d.terrainBytes();
  ASSERT_TRUE(walkTo(e, 5, 3));
  const auto cells = walkCells(d, e);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.back(), std::make_pair(5, 3));
  EXPECT_FALSE(passes(cells, 3, 3));
  EXPECT_EQ(cells.size(), 6u) << "one step round the unit each way";
  EXPECT_EQ(d.terrainBytes(), before);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.destX, 5);
  EXPECT_EQ(e.destY, 3);
  EXPECT_EQ(e.moveUsed, d.scene->map->terrain[cells[0].second][cells[0].first]);
}

TEST(WalkTo, AUnitBlockingTheOnlyWayIsWalkedUpTo) {
  DecisionRig d;
  // A corridor along row 3.
  for (int r = 0; r < DecisionRig::kSize; ++r)
    for (int c = 0; c < DecisionRig::kSize; ++c)
      if (r != 3) d.makeImpassable(c, r);
  EnemyUnit& e = d.addEnemy(0, 3, 1);
  d.addUnit(3, 3);
  const std::vector<int8_t> before = d.terrainBytes();
  ASSERT_TRUE(walkTo(e, 5, 3));
  const auto cells = walkCells(d, e);
  EXPECT_TRUE(passes(cells, 3, 3)) << "the path runs through the unit; the walk stops there";
  EXPECT_EQ(e.facing, 4);
  EXPECT_EQ(d.terrainBytes(), before);
}

TEST(WalkTo, AUnitBeyondThisTurnsLookAheadStaysOnThePath) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(0, 3, 1);
  e.stats[enemy_stat::kMove] = 0;
  // Five points ahead: (1, 3) and (2, 3) cost 3 each, and the walk looks
  // no farther than them; the unit on (4, 3) is not seen.
  for (int c = 1; c < DecisionRig::kSize; ++c) d.scene->map->terrain[3][c] = 3;
  d.addUnit(4, 3);
  e.moveUsed = 4;  // left from an earlier turn's walk
  ASSERT_TRUE(walkTo(e, 6, 3));
  EXPECT_TRUE(passes(walkCells(d, e), 4, 3));
  EXPECT_EQ(e.moveUsed, 3) << "the first cell's cost, counted afresh";
}

TEST(WalkTo, NoWalkStartsWhereThereIsNoStep) {
  struct Case {
    const char* what;
    int targetX, targetY;
    bool wallOff;
  };
  const Case cases[] = {
      {"its own cell", 3, 3, false},
      {"a cell walled off", 6, 6, true},
      {"a cell off the map", 9, 3, false},
  };
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 1);
    if (c.wallOff) {
      d.makeImpassable(5, 6);
      d.makeImpassable(6, 5);
    }
    const std::vector<int8_t> before = d.terrainBytes();
    EXPECT_FALSE(walkTo(e, c.targetX, c.targetY)) << c.what;
    EXPECT_EQ(e.state, 0) << c.what;
    EXPECT_EQ(e.moveUsed, 0) << c.what;
    EXPECT_EQ(d.terrainBytes(), before) << c.what;
  }
}

TEST(WalkTo, ATargetBehindUnitsOnEverySideOfTheEnemyStartsNothing) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(3, 2);
  d.addUnit(3, 4);
  d.addUnit(2, 3);
  d.addUnit(4, 3);
  const std::vector<int8_t> before = d.terrainBytes();
  EXPECT_FALSE(walkTo(e, 3, 6));
  EXPECT_EQ(d.terrainBytes(), before);
}

}  // namespace
}  // namespace kestrel
