// A confused allied unit ignores its mode: it walks towards whoever stands
// nearest, of any side, and strikes whoever its weapon then reaches, a
// party or allied unit as readily as an enemy.
#include <climits>

#include "battle/ally_decision_parts.h"
#include "battle/ally_decisions.h"
#include "battle/ally_list.h"

namespace kestrel {

namespace decisions {

namespace {

// The nearest of those offered by cells; of equals, the first offered.
struct NearestOfAny {
  Cell from;
  int best = INT_MAX;
  EnemyUnit* enemy = nullptr;
  Unit* unit = nullptr;

  void offer(int c, int r, EnemyUnit* e, Unit* u) {
    const int d = cellDistance(from.column, from.row, c, r);
    if (d >= best) return;
    best = d;
    enemy = e;
    unit = u;
  }
  bool any() const { return enemy || unit; }
  Cell cell() const { return enemy ? Cell{enemy->cellX, enemy->cellY} : cellOf(*unit); }
};

// Whoever stands nearest: enemies, then allied units other than itself,
// then the party.
NearestOfAny nearestOfAll(const Unit& ally) {
  NearestOfAny n{cellOf(ally)};
  scene().enemies->forEach([&](EnemyUnit& e) { n.offer(e.cellX, e.cellY, &e, nullptr); });
  scene().allies->forEach([&](Unit& u) {
    if (&u != &ally) n.offer(u.col, u.row, nullptr, &u);
  });
  forEachPartyUnit([&](Unit& u) { n.offer(u.col, u.row, nullptr, &u); });
  return n;
}

bool inWeaponRange(const Unit& ally, int c, int r) {
  if (allyIsSpear(ally) && !inSpearLine(ally.col, ally.row, c, r)) return false;
  return directionAt(c, r) != 0;
}

// Whoever the weapon reaches nearest: enemies, then the party, then allied
// units (its own cell is out of its reach).
NearestOfAny nearestInRange(const Unit& ally) {
  NearestOfAny n{cellOf(ally)};
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (inWeaponRange(ally, e.cellX, e.cellY)) n.offer(e.cellX, e.cellY, &e, nullptr);
  });
  const auto offerUnit = [&](Unit& u) {
    if (&u != &ally && inWeaponRange(ally, u.col, u.row)) n.offer(u.col, u.row, nullptr, &u);
  };
  forEachPartyUnit(offerUnit);
  scene().allies->forEach(offerUnit);
  return n;
}

bool walkTowardsNearest(Unit& ally) {
  const NearestOfAny nearest = nearestOfAll(ally);
  if (!nearest.any()) return false;
  const Cell around = nearest.cell();
  const Cell destination =
      strikingCell(cellOf(ally), allyIsSpear(ally), around.column, around.row, allyWeaponReach(ally));
  if (!destination.found() || destination.is(ally.col, ally.row)) return false;
  return allyMoveTowards(ally, destination.column, destination.row);
}

}  // namespace

bool allyConfusedWalkTowardsNearest(Unit& ally) {
  if (allyTypeOf(ally).noWeapon) return false;
  return walkTowardsNearest(ally) || allyConfusedStrikeNearest(ally);
}

bool allyConfusedStrikeNearest(Unit& ally) {
  if (allyTypeOf(ally).noWeapon) return false;
  markAllyReach(ally, allyWeaponReach(ally));
  const NearestOfAny nearest = nearestInRange(ally);
  if (!nearest.any()) {
    ally.state = 0;
    return false;
  }
  AllyList& list = *scene().allies;
  list.target = nearest.enemy;
  list.fellowTarget = nearest.unit;
  const Cell at = nearest.cell();
  turnAllyTowards(ally, at.column, at.row);
  ally.state = 15;
  ally.animClock = 0;
  panToAlly(ally);
  noteStarted("confusedStrike", at.column, at.row);
  return true;
}

}  // namespace decisions

}  // namespace kestrel
