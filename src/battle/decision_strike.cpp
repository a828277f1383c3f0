// An enemy's blow at the unit its weapon reaches best: the victim score
// ranks the units in range, and the one that struck the enemy last (or any
// unit facing the same way) is preferred.
#include <climits>

#include "battle/decision_parts.h"
#include "battle/decision_scores.h"
#include "battle/enemy_decisions.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

// The bonus a unit facing the enemy's last knock-back direction gets once it
// is the chosen victim: later units must beat it by 200.
constexpr int kKnockBonus = 200;

int scoreOf(const EnemyUnit& enemy, const Unit& u) {
  return victimScore(std::abs(u.col - enemy.cellX), std::abs(u.row - enemy.cellY), u.stats[stat::kHp],
                     u.stats[stat::kMaxHp], u.stats[stat::kMp], u.stats[stat::kMaxMp]);
}

bool inReach(const EnemyUnit& enemy, const Unit& u) {
  if (directionAt(u.col, u.row) == 0) return false;
  return !isSpear(enemy) || inSpearLine(enemy.cellX, enemy.cellY, u.col, u.row);
}

// The best so far and the score stored for it.
struct Victim {
  Unit* unit = nullptr;
  int stored = INT_MAX;

  void take(const EnemyUnit& enemy, Unit& u, int score) {
    unit = &u;
    stored = u.facing == enemy.knockDir ? score - kKnockBonus : score;
  }
};

// No victim: the enemy stands idle, looking where its walk was going.
void standIdle(EnemyUnit& enemy) {
  enemy.state = 0;
  const bool hasDestination = !(enemy.destX == 0 && enemy.destY == 0);
  const bool elsewhere = enemy.destX != enemy.cellX || enemy.destY != enemy.cellY;
  if (hasDestination && elsewhere) turnTowards(enemy, enemy.destX, enemy.destY);
}

}  // namespace

void markEnemyReach(const EnemyUnit& enemy, int reach) {
  MapRanges& ranges = *scene().ranges;
  ranges.clearDirections();
  ++decisionFillCount;
  ranges.fillReach(enemy.cellX, enemy.cellY, reach);
  if (scene().map->contains(enemy.cellX, enemy.cellY)) ranges.directionTable[enemy.cellY][enemy.cellX] = 0;
}

Unit* chooseVictim(EnemyUnit& enemy, int reach) {
  markEnemyReach(enemy, reachFor(enemy, reach));
  Victim best;
  // Party units win ties (the later one); allied units must be strictly better.
  forEachPartyUnit([&](Unit& u) {
    if (!inReach(enemy, u)) return;
    const int score = scoreOf(enemy, u);
    if (score <= best.stored) best.take(enemy, u, score);
  });
  forEachAlly([&](Unit& u) {
    if (!inReach(enemy, u)) return;
    const int score = scoreOf(enemy, u);
    if (score < best.stored) best.take(enemy, u, score);
  });
  if (!best.unit) standIdle(enemy);
  return best.unit;
}

}  // namespace decisions

using namespace decisions;

bool strikeInReach(EnemyUnit& enemy, int act, int reach) {
  // A type without a weapon never strikes; it may still look.
  if (act == 2 && typeOf(enemy).noWeapon) return false;
  Unit* victim = chooseVictim(enemy, reach);
  if (!victim) return false;
  turnTowards(enemy, victim->col, victim->row);
  EnemyList& list = *scene().enemies;
  if (act != 2) {
    list.target = nullptr;
    return true;
  }
  enemy.state = 2;
  enemy.animClock = 0;  // the blow's frames count from its start
  list.target = victim;
  panToCentre(enemy);
  noteStarted("strikeInReach", victim->col, victim->row);
  return true;
}

}  // namespace kestrel
