// A confused enemy ignores its mode: it walks towards whoever stands
// nearest, of any side, and strikes whoever its weapon then reaches, a
// fellow enemy as readily as a unit.
#include <climits>

#include "battle/decision_parts.h"
#include "battle/enemy_decisions.h"

namespace kestrel {

namespace decisions {

namespace {

// The nearest of those offered by cells along rows and columns; of equals,
// the first offered.
struct Nearest {
  int fromColumn, fromRow;
  int best = INT_MAX;
  EnemyUnit* fellow = nullptr;
  Unit* unit = nullptr;

  void offer(int c, int r, EnemyUnit* e, Unit* u) {
    const int d = cellDistance(fromColumn, fromRow, c, r);
    if (d >= best) return;
    best = d;
    fellow = e;
    unit = u;
  }
  bool any() const { return fellow || unit; }
  Cell cell() const { return fellow ? Cell{fellow->cellX, fellow->cellY} : Cell{unit->col, unit->row}; }
};

// Whoever stands nearest: fellow enemies, then allied units, then the party.
Nearest nearestOfAll(const EnemyUnit& enemy) {
  Nearest n{enemy.cellX, enemy.cellY};
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (&e != &enemy) n.offer(e.cellX, e.cellY, &e, nullptr);
  });
  forEachAlly([&](Unit& u) { n.offer(u.col, u.row, nullptr, &u); });
  forEachPartyUnit([&](Unit& u) { n.offer(u.col, u.row, nullptr, &u); });
  return n;
}

bool inWeaponRange(const EnemyUnit& enemy, int c, int r) {
  if (isSpear(enemy) && !inSpearLine(enemy.cellX, enemy.cellY, c, r)) return false;
  return directionAt(c, r) != 0;
}

// Whoever the weapon reaches nearest: fellow enemies, then the party, then
// allied units.
Nearest nearestInRange(const EnemyUnit& enemy) {
  Nearest n{enemy.cellX, enemy.cellY};
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (&e != &enemy && inWeaponRange(enemy, e.cellX, e.cellY)) n.offer(e.cellX, e.cellY, &e, nullptr);
  });
  forEachPartyUnit([&](Unit& u) {
    if (inWeaponRange(enemy, u.col, u.row)) n.offer(u.col, u.row, nullptr, &u);
  });
  forEachAlly([&](Unit& u) {
    if (inWeaponRange(enemy, u.col, u.row)) n.offer(u.col, u.row, nullptr, &u);
  });
  return n;
}

bool walkTowardsNearest(EnemyUnit& enemy) {
  const Nearest nearest = nearestOfAll(enemy);
  if (!nearest.any()) return false;
  const Cell around = nearest.cell();
  const Cell destination = strikingCell(enemy, around.column, around.row, weaponReachOf(enemy));
  if (!destination.found() || destination.is(enemy.cellX, enemy.cellY)) return false;
  if (typeOf(enemy).flying) return takeOff(enemy, destination.column, destination.row);
  return walkTo(enemy, destination.column, destination.row);
}

}  // namespace

bool confusedWalkTowardsNearest(EnemyUnit& enemy) {
  if (typeOf(enemy).noWeapon) return false;
  return walkTowardsNearest(enemy) || confusedStrikeNearest(enemy);
}

bool confusedStrikeNearest(EnemyUnit& enemy) {
  if (typeOf(enemy).noWeapon) return false;
  markEnemyReach(enemy, weaponReachOf(enemy));
  const Nearest nearest = nearestInRange(enemy);
  if (!nearest.any()) {
    enemy.state = 0;
    return false;
  }
  EnemyList& list = *scene().enemies;
  list.fellowTarget = nearest.fellow;
  list.target = nearest.unit;
  const Cell at = nearest.cell();
  turnTowards(enemy, at.column, at.row);
  enemy.state = 15;
  enemy.animClock = 0;
  panToCentre(enemy);
  noteStarted("confusedStrike", at.column, at.row);
  return true;
}

}  // namespace decisions

}  // namespace kestrel
