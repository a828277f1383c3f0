// An allied unit's walk along the path its decision planned: cell by cell,
// three times as fast while the player hurries it, paying each cell's cost,
// until its points are spent, its destination is reached, the path runs out
// or a unit stands in the way; then its decision is asked again, or a
// villager standing on its exit cell leaves the field.
#include "battle/ally_decisions.h"
#include "battle/ally_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_unit_rules.h"
#include "battle/stage_end.h"
#include "battle/walk_step.h"
#include "media/input.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kStatusConfused = 2;
constexpr int kViewX = 300;  // where the camera puts a walker that left the view
constexpr int kViewY = 200;
// The villagers the party escorts: they leave the field by their exit cell.
constexpr int kVillagerTypes[] = {65, 66};
constexpr int kLeaving = 9;
constexpr double kLeavingClock = 5;  // past the fall's frames: gone on the next frame

bool isVillager(int type) {
  for (int v : kVillagerTypes)
    if (v == type) return true;
  return false;
}

}  // namespace

void AllyList::walk(Unit& u) {
  if (u.vx == 0 && u.vy == 0) return;
  const double dt = scene_.frameDeltaMs * (walkHurried() ? kHurryFactor : 1);
  const int oldColumn = u.col, oldRow = u.row;
  if (!advanceWalker({u.x, u.y, u.vx, u.vy, u.col, u.row, u.anchorX, u.anchorY}, dt)) {
    keepInView(u);
    return;
  }
  enteredCell(u, oldColumn, oldRow);
}

void AllyList::enteredCell(Unit& u, int oldColumn, int oldRow) {
  u.centerX = static_cast<int>(u.x) + u.frameWidth / 2;
  u.centerY = static_cast<int>(u.y) + u.frameHeight / 2;
  scene_.map->vacate(oldColumn, oldRow, kOccupantAlly);
  scene_.map->occupy(u.col, u.row, kOccupantAlly);
  keepInView(u);
  const bool arrived = u.col == u.destCol && u.row == u.destRow;
  if (arrived || u.moveUsed >= u.stats[stat::kMove]) return walkEnded(u);
  // A path that runs out short of the destination ends the walk here too.
  const int step = scene_.ranges->popStep();
  if (step == 0) return walkEnded(u);
  u.facing = static_cast<int8_t>(step);
  const Velocity v = velocityOf(step);
  u.vx = v.x;
  u.vy = v.y;
  const int cost = stepCost(*scene_.map, u.col, u.row, step, UnitTypeTable[u.character].flying != 0);
  // Blocked, the walk ends; a confused unit then strikes (its blow, 15).
  if (cost < 0) return walkEnded(u);
  u.moveUsed += cost;
}

void AllyList::walkEnded(Unit& u) {
  u.vx = u.vy = 0;
  if (UnitTypeTable[u.character].flying) {
    u.state = 5;  // the decision comes once it has landed
    return;
  }
  u.state = 0;
  afterWalk(u);
}

void AllyList::afterWalk(Unit& u) {
  if (leavesByExit(u)) return;
  const bool started = u.status == kStatusConfused ? allyConfusedStrike(u) : allySecondDecision(u);
  if (!started) endTurn(u);
}

// A villager on its exit cell has got away: it counts as escaped once and
// is gone on the next frame; its turn is over.
bool AllyList::leavesByExit(Unit& u) {
  if (!isVillager(u.character) || u.col != u.turnCol || u.row != u.turnRow) return false;
  u.state = kLeaving;
  u.animClock = kLeavingClock;
  ++escaped;
  endTurn(u);
  checkStageEnd();
  return true;
}

void AllyList::keepInView(const Unit& u) {
  const StageMap& map = *scene_.map;
  const int sx = u.centerX - static_cast<int>(map.scrollX);
  const int sy = u.centerY - static_cast<int>(map.scrollY);
  if (sx >= 0 && sx < kScreenWidth && sy >= 0 && sy < kScreenHeight) return;
  scene_.panCamera(u.centerX - kViewX, u.centerY - kViewY);
}

}  // namespace kestrel
