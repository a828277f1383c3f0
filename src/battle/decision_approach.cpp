// An enemy's walk towards the unit it ranks best, to the cell from which
// its weapon (or the asked distance) reaches it, or to its goal cell; a
// flyer takes off instead of walking. When nothing starts for the first
// unit chosen, the next-best one is tried.
#include <climits>

#include "battle/decision_parts.h"
#include "battle/decision_scores.h"
#include "battle/enemy_decisions.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

// Reaching for the goal cell instead of a victim.
constexpr int kGoalReach = 100;
// An occupied cell counts this many times as far.
constexpr int kCrowdedFactor = 8;

int approachScoreOf(const EnemyUnit& enemy, const Unit& u) {
  return approachScore(std::abs(u.col - enemy.cellX), std::abs(u.row - enemy.cellY), u.stats[stat::kHp],
                       u.stats[stat::kMaxHp], u.stats[stat::kMp], u.stats[stat::kMaxMp]);
}

// The unit to go for: the lowest approach score above `excluded`; after the
// first one taken, frozen and paralysed units are passed over.
struct Choice {
  Unit* unit = nullptr;
  int best = INT_MAX;
};

Choice chooseApproachVictim(const EnemyUnit& enemy, int excluded) {
  Choice choice;
  const auto offer = [&](Unit& u) {
    const int score = approachScoreOf(enemy, u);
    if (score >= choice.best || score <= excluded) return;
    if (choice.unit && cannotAct(u.status)) return;
    choice.unit = &u;
    choice.best = score;
  };
  forEachPartyUnit(offer);
  forEachAlly(offer);
  return choice;
}

int standingCost(const Cell& from, int c, int r) {
  const int d = squaredDistance(from.column, from.row, c, r);
  return occupied(terrainAt(c, r)) ? d * kCrowdedFactor : d;
}

// The cell exactly `ring` cells from (column, row) nearest the enemy:
// columns left to right, each top to bottom, the first of equals.
Cell bestOnRing(const Cell& from, bool spear, int column, int row, int ring) {
  Cell best;
  int bestCost = INT_MAX;
  for (int dc = -ring; dc <= ring; ++dc) {
    for (int dr = -ring; dr <= ring; ++dr) {
      if (std::abs(dc) + std::abs(dr) != ring) continue;
      const int c = column + dc, r = row + dr;
      if (terrainAt(c, r) == 0) continue;
      if (spear && dc != 0 && dr != 0) continue;
      const int cost = standingCost(from, c, r);
      if (cost < bestCost) {
        bestCost = cost;
        best = {c, r};
      }
    }
  }
  return best;
}

// A walking enemy boxed in on all four sides cannot reach any other unit.
bool boxedIn(const EnemyUnit& enemy) {
  for (int step = 1; step <= 4; ++step) {
    const Cell n = stepFrom(enemy.cellX, enemy.cellY, step);
    const int t = terrainAt(n.column, n.row);
    if (t != 0 && !occupied(t)) return false;
  }
  return true;
}

// A second victim is tried only where another could lead somewhere.
bool worthASecondTry(const EnemyUnit& enemy, int bestScore) {
  if (typeOf(enemy).flying) return true;
  return partyAndAllyCount() >= 2 && bestScore != 1 && !boxedIn(enemy);
}

// Step 6: a flyer takes off, a walker walks.
bool moveTowards(EnemyUnit& enemy, const Cell& destination) {
  if (typeOf(enemy).flying) return takeOff(enemy, destination.column, destination.row);
  return walkTo(enemy, destination.column, destination.row);
}

}  // namespace

Cell strikingCell(const EnemyUnit& enemy, int column, int row, int reach) {
  return strikingCell({enemy.cellX, enemy.cellY}, isSpear(enemy), column, row, reach);
}

Cell strikingCell(const Cell& from, bool spear, int column, int row, int reach) {
  for (int ring = reach; ring >= 1; --ring) {
    const Cell c = bestOnRing(from, spear, column, row, ring);
    if (c.found()) return c;
  }
  return {};
}

Cell takeOffCell(const Cell& from, int move, int column, int row) {
  MapRanges& ranges = *scene().ranges;
  ranges.clearDirections();
  ++decisionFillCount;
  ranges.fillReach(from.column, from.row, move);
  const StageMap& map = *scene().map;
  Cell best;
  int bestDistance = INT_MAX;
  for (int c = 0; c < map.width; ++c) {
    for (int r = 0; r < map.height; ++r) {
      const int t = terrainAt(c, r);
      const bool own = from.is(c, r);
      if (directionAt(c, r) == 0 || (!own && (t == 0 || occupied(t)))) continue;
      const int d = cellDistance(c, r, column, row);
      if (d < bestDistance) {
        bestDistance = d;
        best = {c, r};
      }
    }
  }
  if (!best.found() || best.is(from.column, from.row)) return {};
  ranges.extractPath(best.column, best.row);
  return best;
}

bool takeOff(EnemyUnit& enemy, int column, int row) {
  const Cell best = takeOffCell({enemy.cellX, enemy.cellY}, enemy.stats[enemy_stat::kMove], column, row);
  if (!best.found()) return false;
  const int step = scene().ranges->popStep();
  if (step == 0) return false;
  enemy.destX = best.column;
  enemy.destY = best.row;
  enemy.facing = static_cast<int8_t>(step);
  setWalkVelocity(enemy, step);
  enemy.state = 4;
  enemy.moveUsed = 1;
  panToWalker(enemy);
  noteStarted("takeOff", best.column, best.row);
  return true;
}

}  // namespace decisions

using namespace decisions;

bool approach(EnemyUnit& enemy, int reach) {
  enemy.acted = 1;
  enemy.plan = reach;
  if (reach >= kGoalReach) {
    if (enemy.cellX == enemy.goalX && enemy.cellY == enemy.goalY) return false;
    if (!moveTowards(enemy, {enemy.goalX, enemy.goalY})) return false;
    noteStarted("approach", enemy.destX, enemy.destY);
    return true;
  }
  const int ring = reachFor(enemy, reach);
  int excluded = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Choice choice = chooseApproachVictim(enemy, excluded);
    if (!choice.unit) return false;
    const Cell destination = strikingCell(enemy, choice.unit->col, choice.unit->row, ring);
    // No cell to strike from, or the enemy stands on it already: nothing
    // starts for this unit.
    if (destination.found() && !destination.is(enemy.cellX, enemy.cellY) && moveTowards(enemy, destination)) {
      noteStarted("approach", enemy.destX, enemy.destY);
      return true;
    }
    if (!worthASecondTry(enemy, choice.best)) return false;
    excluded = choice.best;
  }
  return false;
}

}  // namespace kestrel
