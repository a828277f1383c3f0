// An enemy's walk: cell by cell along the planned path, hurried by the
// space bar or the right button, until its points are spent, its
// destination reached, its path ended or a unit stands in the way.
#include <vector>

#include "battle/party_unit_rules.h"
#include "enemy_rig.h"

namespace kestrel::testing {
namespace {

// Starts a walk as a decision does: the first step taken and paid, the
// rest of the path left for the walk to pop.
void startWalk(EnemyRig& r, EnemyUnit& e, const std::vector<int>& steps, int destX, int destY) {
  r.list().acting = &e;
  e.destX = destX;
  e.destY = destY;
  e.state = 1;
  e.facing = static_cast<int8_t>(steps[0]);
  const Velocity v = velocityOf(steps[0]);
  e.velX = v.x;
  e.velY = v.y;
  e.moveUsed = 1;
  MapRanges& ranges = *r.scene->ranges;
  ranges.pathLength = 0;
  for (std::size_t i = steps.size(); i-- > 1;)
    ranges.path[static_cast<std::size_t>(ranges.pathLength++)] = static_cast<int8_t>(steps[i]);
}

struct WalkCase {
  const char* what;
  int move;
  std::vector<int> steps;
  int blockerColumn;  // a party unit on row 2, or -1
  int stopsAt;
  bool strikes = false;  // the second decision strikes the unit in the way
};

TEST(EnemyWalk, TheWalkEndsOnItsPointsItsDestinationItsPathOrAUnitInTheWay) {
  const WalkCase cases[] = {
      {"the points are spent", 2, {4, 4, 4, 4, 4}, -1, 4},
      {"the destination is reached", 9, {4, 4, 4, 4, 4}, -1, 7},
      {"a unit stands in the next cell", 9, {4, 4, 4, 4, 4}, 4, 3, true},
      {"the path ends short of the destination", 9, {4, 4}, -1, 4},
  };
  for (const WalkCase& c : cases) {
    EnemyRig r;
    if (c.blockerColumn >= 0) r.addUnit(0, c.blockerColumn, 2);
    EnemyUnit& e = r.enemy(15, 2, 2);
    e.stats[enemy_stat::kMove] = c.move;
    startWalk(r, e, c.steps, 7, 2);
    r.framesUntil([&] { return e.state != 1; }, 500);
    EXPECT_EQ(e.cellX, c.stopsAt) << c.what;
    if (c.strikes) {
      EXPECT_EQ(e.state, 2) << c.what << ": the second decision strikes the unit it met";
      EXPECT_EQ(r.list().acting, &e) << c.what;
    } else {
      EXPECT_EQ(e.state, 0) << c.what << ": the walk never goes on for ever";
      EXPECT_EQ(r.list().acting, nullptr) << c.what << ": the second decision gave up, the turn ended";
    }
    EXPECT_EQ(e.posX, c.stopsAt * 56 - 22) << c.what;
    EXPECT_EQ(e.velX, 0);
    EXPECT_EQ(r.terrain(2, 2), 1) << c.what;
    EXPECT_EQ(r.terrain(c.stopsAt, 2), 1 + kOccupantEnemy) << c.what;
    if (c.blockerColumn < 0) {
      EXPECT_EQ(e.moveUsed, std::min(c.move, c.stopsAt - 2)) << c.what;
    }
  }
}

TEST(EnemyWalk, AWalkIsThreeTimesAsFastWhileHurried) {
  struct Case {
    bool key, button;
    double travelled;
  } cases[] = {{false, false, 15}, {true, false, 45}, {false, true, 45}};
  for (const Case& c : cases) {
    EnemyRig r;
    EnemyUnit& e = r.enemy(15, 2, 2);
    startWalk(r, e, {4, 4, 4}, 5, 2);
    const double x = e.posX;
    if (c.key) r.input.keys[57] = 0x80;
    if (c.button) r.input.rightButton = 1;
    r.frame(100);
    EXPECT_DOUBLE_EQ(e.posX - x, c.travelled) << c.key << c.button;
  }
}

TEST(EnemyWalk, AFlyerPaysOnePointACellPassesUnitsAndLandsBeforeItsDecision) {
  EnemyRig r;
  r.addUnit(0, 4, 2);
  r.scene->map->terrain[2][3] = 5;  // dear ground costs a flyer one point
  EnemyUnit& e = r.enemy(20, 2, 2);
  e.stats[enemy_stat::kMove] = 9;
  startWalk(r, e, {4, 4, 4}, 5, 2);
  e.state = 4;
  r.framesUntil([&] { return e.state == 0; }, 1000);
  EXPECT_EQ(e.cellX, 5);
  EXPECT_EQ(e.moveUsed, 3);
  EXPECT_EQ(e.altitude, 0);
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.terrain(4, 2), 1 + kOccupantParty) << "the unit flown over keeps its cell";
}

TEST(EnemyWalk, AWalkerLeavingTheViewBringsTheCamera) {
  EnemyRig r;
  r.rig.writeStage(51);
  auto big = std::make_unique<RecordingScene>(51, r.rig.screen);
  battleShared.scene = big.get();
  big->loadStage(51);
  r.rig.writeUnitSheet(15);
  EnemyPlacement p;
  p.type = 15;
  p.column = 11;
  p.row = 3;
  p.maxHp = 10;
  p.move = 9;
  EnemyUnit& e = *big->enemies->createEnemy(p);
  big->enemies->acting = &e;
  e.destX = 14;
  e.destY = 3;
  e.state = 1;
  e.facing = 4;
  e.velX = 0.15;
  big->ranges->pathLength = 0;
  for (int i = 0; i < 2; ++i) big->ranges->path[static_cast<std::size_t>(big->ranges->pathLength++)] = 4;
  big->frameDeltaMs = 16;
  for (int i = 0; i < 400 && big->state != kScenePan; ++i) big->enemies->update();
  ASSERT_EQ(big->state, kScenePan);
  EXPECT_EQ(big->map->panTargetX, std::clamp(e.centreX - 300, 0, big->map->pixelWidth - 640));
  battleShared.scene = r.scene.get();
}

}  // namespace
}  // namespace kestrel::testing
