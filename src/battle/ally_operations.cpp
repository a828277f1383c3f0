// The operations an allied unit's decisions are made of. Allied units
// choose among the enemies by distance alone: the nearest in reach to
// strike, the nearest anywhere to walk up to; their goal is their exit
// cell, and a cast with nobody to aim at is given up.
#include <climits>

#include "battle/ally_decision_parts.h"
#include "battle/ally_decisions.h"
#include "battle/ally_list.h"
#include "battle/decision_scores.h"
#include "battle/spell_player.h"
#include "rules/codes.h"

namespace kestrel {

namespace decisions {

namespace {

constexpr int kGoalReach = 100;  // approach's reach for the exit cell
constexpr int kHealingSpells[] = {27, 28, 29};

// The nearest of those offered; strictly nearer replaces, so of equals the
// first offered stays.
template <typename T>
struct Nearest {
  T* best = nullptr;
  int distance = INT_MAX;
  void offer(T& candidate, int d) {
    if (d >= distance) return;
    distance = d;
    best = &candidate;
  }
};

bool inReachOf(const Unit& ally, int c, int r) {
  if (directionAt(c, r) == 0) return false;
  return !allyIsSpear(ally) || inSpearLine(ally.col, ally.row, c, r);
}

// No victim: the unit stands idle, looking where its walk was going.
void standIdle(Unit& ally) {
  ally.state = 0;
  const bool hasDestination = !(ally.destCol == 0 && ally.destRow == 0);
  const bool elsewhere = ally.destCol != ally.col || ally.destRow != ally.row;
  if (hasDestination && elsewhere) turnAllyTowards(ally, ally.destCol, ally.destRow);
}

// The enemy within reach nearest by squared cell distance.
EnemyUnit* nearestEnemyInReach(Unit& ally, int reach) {
  markAllyReach(ally, allyReachFor(ally, reach));
  Nearest<EnemyUnit> n;
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (inReachOf(ally, e.cellX, e.cellY)) n.offer(e, squaredDistance(ally.col, ally.row, e.cellX, e.cellY));
  });
  if (!n.best) standIdle(ally);
  return n.best;
}

// The enemy nearest by cells, frozen and paralysed ones included.
EnemyUnit* nearestEnemy(const Unit& ally) {
  Nearest<EnemyUnit> n;
  scene().enemies->forEach([&](EnemyUnit& e) { n.offer(e, cellDistance(ally.col, ally.row, e.cellX, e.cellY)); });
  return n.best;
}

bool badlyHurt(const Unit& u) { return kestrel::badlyHurt(u.stats[stat::kHp], u.stats[stat::kMaxHp]); }

// The badly hurt fellow nearest by `distance`, party units before allied
// units (the unit itself among them), of those `admit` lets in.
template <typename Admit>
Unit* nearestHurtFellow(const Unit& ally, bool squared, Admit admit) {
  Nearest<Unit> n;
  const auto offer = [&](Unit& u) {
    if (!badlyHurt(u) || !admit(u)) return;
    n.offer(u, squared ? squaredDistance(ally.col, ally.row, u.col, u.row)
                       : cellDistance(ally.col, ally.row, u.col, u.row));
  };
  forEachPartyUnit(offer);
  scene().allies->forEach(offer);
  return n.best;
}

bool knowsHealing(const Unit& ally) {
  for (int spell : kHealingSpells)
    if (allyKnowsSpell(ally, spell)) return true;
  return false;
}

// The cell within `range` (a square) of a fellow nearest the unit, not
// impassable: columns left to right, each top to bottom.
Cell nearestCellAround(const Unit& ally, const Unit& fellow, int range) {
  Cell best;
  int bestDistance = INT_MAX;
  for (int c = fellow.col - range; c <= fellow.col + range; ++c)
    for (int r = fellow.row - range; r <= fellow.row + range; ++r) {
      if (terrainAt(c, r) == 0) continue;
      const int d = squaredDistance(ally.col, ally.row, c, r);
      if (d < bestDistance) {
        bestDistance = d;
        best = {c, r};
      }
    }
  return best;
}

int centreDistance(const Unit& ally, const EnemyUnit& e) {
  return std::abs(e.centreX - ally.centerX) + std::abs(e.centreY - ally.centerY);
}

// A harmful spell's enemy: the one in range nearest by pixels that can
// still act; past frozen and paralysed ones, the last of them when nobody
// else is left.
EnemyUnit* harmfulTarget(const Unit& ally) {
  EnemyUnit* lastStuck = nullptr;
  int beyond = -1;
  for (;;) {
    Nearest<EnemyUnit> n;
    scene().enemies->forEach([&](EnemyUnit& e) {
      const int d = centreDistance(ally, e);
      if (directionAt(e.cellX, e.cellY) != 0 && d > beyond) n.offer(e, d);
    });
    if (!n.best) return lastStuck;
    if (!cannotAct(n.best->status)) return n.best;
    lastStuck = n.best;
    beyond = n.distance;
  }
}

// Where the spell goes: a hurt fellow's cell, or an enemy's; none when it
// has nobody to go to.
Cell spellTargetCell(const Unit& ally, const SpellInfo& info) {
  if (info.kind != spell_kind::kHarmful) {
    const Unit* fellow = nearestHurtFellow(ally, false, [](const Unit& u) { return directionAt(u.col, u.row) != 0; });
    return fellow ? cellOf(*fellow) : Cell{};
  }
  const EnemyUnit* e = harmfulTarget(ally);
  return e ? Cell{e->cellX, e->cellY} : Cell{};
}

bool payMp(Unit& ally, int spell) {
  const int cost = SpellTable[static_cast<std::size_t>(spell)].mpCost;
  int32_t& mp = ally.stats[stat::kMp];
  if (mp < cost) return false;
  mp -= cost;
  return true;
}

// Towards a cell: the nearest cell from which the reach strikes it.
bool walkToStrike(Unit& ally, int column, int row, int reach) {
  const Cell destination = strikingCell(cellOf(ally), allyIsSpear(ally), column, row, reach);
  if (!destination.found() || destination.is(ally.col, ally.row)) return false;
  return allyMoveTowards(ally, destination.column, destination.row);
}

bool takeOffTowards(Unit& ally, int column, int row) {
  const Cell best = takeOffCell(cellOf(ally), ally.stats[stat::kMove], column, row);
  if (!best.found()) return false;
  const int step = scene().ranges->popStep();
  if (step == 0) return false;
  ally.destCol = best.column;
  ally.destRow = best.row;
  ally.facing = static_cast<int8_t>(step);
  setAllyWalkVelocity(ally, step);
  ally.state = 4;
  ally.moveUsed = 1;
  panToAlly(ally);
  noteStarted("takeOff", best.column, best.row);
  return true;
}

}  // namespace

}  // namespace decisions

using namespace decisions;

bool allyStrikeInReach(Unit& ally, int act, int reach) {
  if (act == 2 && allyTypeOf(ally).noWeapon) return false;
  EnemyUnit* victim = nearestEnemyInReach(ally, reach);
  if (!victim) return false;
  turnAllyTowards(ally, victim->cellX, victim->cellY);
  AllyList& list = *scene().allies;
  if (act != 2) {
    list.target = nullptr;
    return true;
  }
  ally.state = 2;
  ally.animClock = 0;
  list.target = victim;
  panToAlly(ally);
  noteStarted("strikeInReach", victim->cellX, victim->cellY);
  return true;
}

bool allyWalkTo(Unit& ally, int column, int row) {
  const int step = firstStepOfWalk(cellOf(ally), ally.stats[stat::kMove], column, row);
  if (step == 0) return false;
  const Cell next = stepFrom(ally.col, ally.row, step);
  const int t = terrainAt(next.column, next.row);
  if (t == 0 || occupied(t)) return false;
  ally.destCol = column;
  ally.destRow = row;
  ally.moveUsed = t;
  ally.facing = static_cast<int8_t>(step);
  setAllyWalkVelocity(ally, step);
  ally.state = 1;
  panToAlly(ally);
  noteStarted("walkTo", column, row);
  return true;
}

bool allyMoveTowards(Unit& ally, int column, int row) {
  if (allyTypeOf(ally).flying) return takeOffTowards(ally, column, row);
  return allyWalkTo(ally, column, row);
}

bool allyApproach(Unit& ally, int reach) {
  ally.acted = 1;
  ally.plan = reach;
  if (reach >= kGoalReach) {
    if (ally.col == ally.turnCol && ally.row == ally.turnRow) return false;
    return allyMoveTowards(ally, ally.turnCol, ally.turnRow);
  }
  const EnemyUnit* victim = nearestEnemy(ally);
  if (!victim) return false;
  return walkToStrike(ally, victim->cellX, victim->cellY, allyReachFor(ally, reach));
}

bool allyApproachWounded(Unit& ally, int range) {
  if (!knowsHealing(ally)) return false;
  const Unit* fellow = nearestHurtFellow(ally, true, [](const Unit&) { return true; });
  if (!fellow) return false;
  const Cell cell = nearestCellAround(ally, *fellow, range);
  if (!cell.found() || cell.is(ally.col, ally.row)) return false;
  return allyWalkTo(ally, cell.column, cell.row);
}

bool allyCastAt(Unit& ally, int which) {
  const int spell = allySpellSlot(ally, which);
  if (spell == 0) return false;
  SpellPlayer& player = *scene().spells;
  player.prepareSpell(spell, ally.col, ally.row);
  ++decisionFillCount;
  const Cell target = spellTargetCell(ally, SpellTable[static_cast<std::size_t>(spell)]);
  if (!target.found()) return false;
  turnAllyTowards(ally, target.column, target.row);
  player.targetX = target.column;
  player.targetY = target.row;
  if (!payMp(ally, spell)) return false;
  ally.state = 7;
  ally.animClock = 0;
  panToAlly(ally);
  noteStarted("castAt", target.column, target.row);
  return true;
}

}  // namespace kestrel
