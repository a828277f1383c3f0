// An enemy's walk along the path its decision planned: cell by cell, three
// times as fast while the player hurries it, paying each cell's cost, until
// its points are spent, its destination is reached, the path runs out or a
// unit stands in the way; then its decision is asked again.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_decisions.h"
#include "battle/enemy_list.h"
#include "battle/party_unit_rules.h"
#include "battle/walk_step.h"
#include "media/input.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kStatusConfused = 2;
constexpr int kViewX = 300;  // where the camera puts a walker that left the view
constexpr int kViewY = 200;

}  // namespace

void EnemyList::walk(EnemyUnit& e) {
  if (e.velX == 0 && e.velY == 0) return;
  const double dt = scene_.frameDeltaMs * (walkHurried() ? kHurryFactor : 1);
  const int oldColumn = e.cellX, oldRow = e.cellY;
  if (!advanceWalker({e.posX, e.posY, e.velX, e.velY, e.cellX, e.cellY, e.offsetX, e.offsetY}, dt)) {
    keepInView(e);
    return;
  }
  enteredCell(e, oldColumn, oldRow);
}

void EnemyList::enteredCell(EnemyUnit& e, int oldColumn, int oldRow) {
  e.centreX = static_cast<int>(e.posX) + e.width / 2;
  e.centreY = static_cast<int>(e.posY) + e.height / 2;
  scene_.map->vacate(oldColumn, oldRow, kOccupantEnemy);
  scene_.map->occupy(e.cellX, e.cellY, kOccupantEnemy);
  keepInView(e);
  const bool arrived = e.cellX == e.destX && e.cellY == e.destY;
  if (arrived || e.moveUsed >= e.stats[enemy_stat::kMove]) return walkEnded(e);
  // A path that runs out short of the destination ends the walk here too.
  const int step = scene_.ranges->popStep();
  if (step == 0) return walkEnded(e);
  e.facing = static_cast<int8_t>(step);
  const Velocity v = velocityOf(step);
  e.velX = v.x;
  e.velY = v.y;
  const int cost = stepCost(*scene_.map, e.cellX, e.cellY, step, UnitTypeTable[e.type].flying != 0);
  if (cost < 0) return walkEnded(e);
  e.moveUsed += cost;
}

void EnemyList::walkEnded(EnemyUnit& e) {
  e.velX = e.velY = 0;
  if (UnitTypeTable[e.type].flying) {
    e.state = 5;  // the decision comes once it has landed
    return;
  }
  e.state = 0;
  afterWalk(e);
}

void EnemyList::afterWalk(EnemyUnit& e) {
  const bool started = e.status == kStatusConfused ? confusedStrike(e) : secondDecision(e);
  if (!started) endTurn(e);
}

void EnemyList::keepInView(const EnemyUnit& e) {
  const StageMap& map = *scene_.map;
  const int sx = e.centreX - static_cast<int>(map.scrollX);
  const int sy = e.centreY - static_cast<int>(map.scrollY);
  if (sx >= 0 && sx < kScreenWidth && sy >= 0 && sy < kScreenHeight) return;
  scene_.panCamera(e.centreX - kViewX, e.centreY - kViewY);
}

}  // namespace kestrel
