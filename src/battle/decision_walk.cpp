// An enemy's ground walk to a cell. The path is measured around impassable
// cells only (units standing in the way included), so a unit on the path
// within reach of this turn is closed off for the moment and the path
// measured again around it; every closed cell gets its exact terrain back
// before the walk starts. The walk itself is played by the enemy list,
// which takes the path's remaining steps from the ranges.
#include <vector>

#include "battle/decision_parts.h"
#include "battle/enemy_decisions.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

// Steps the walk looks ahead beyond its movement points.
constexpr int kLookAhead = 5;

// A cell closed off for the moment, with the terrain value it had.
struct ClosedCell {
  int column, row;
  int8_t terrain;
};

class ClosedCells {
 public:
  ~ClosedCells() { reopenAll(); }
  void close(int c, int r) {
    int8_t& t = scene().map->terrain[r][c];
    cells_.push_back({c, r, t});
    t = 0;
  }
  bool any() const { return !cells_.empty(); }
  void reopenLast() {
    const ClosedCell& last = cells_.back();
    scene().map->terrain[last.row][last.column] = last.terrain;
    cells_.pop_back();
  }
  // Latest first, so every cell ends with the value it had before.
  void reopenAll() {
    while (any()) reopenLast();
  }

 private:
  std::vector<ClosedCell> cells_;
};

// The range from the walker's cell around impassable cells, and the path
// from it to the target.
void measurePath(const Cell& from, int column, int row) {
  MapRanges& ranges = *scene().ranges;
  ranges.clearDirections();
  ++decisionFillCount;
  ranges.fillWalkable(from.column, from.row, 0);
  ranges.extractPath(column, row);
}

// Follows the path with this turn's points and a few more; the first unit
// standing on it (short of the target) is returned, else none.
Cell firstUnitInTheWay(const Cell& from, int move, int column, int row) {
  const MapRanges& ranges = *scene().ranges;
  int budget = move + kLookAhead;
  Cell at = from;
  for (int k = ranges.pathLength - 1; k >= 0 && budget > 0; --k) {
    at = stepFrom(at.column, at.row, ranges.path[static_cast<std::size_t>(k)]);
    const int t = terrainAt(at.column, at.row);
    if (!at.is(column, row) && occupied(t)) return at;
    budget -= t;
  }
  return {};
}

}  // namespace

int firstStepOfWalk(const Cell& from, int move, int column, int row) {
  MapRanges& ranges = *scene().ranges;
  ClosedCells closed;
  for (;;) {
    measurePath(from, column, row);
    const Cell blocker = firstUnitInTheWay(from, move, column, row);
    if (!blocker.found()) break;
    closed.close(blocker.column, blocker.row);
  }
  // Closing the last unit off left no way at all: walk up to it instead.
  if (ranges.pathLength == 0 && closed.any()) closed.reopenLast();
  measurePath(from, column, row);
  closed.reopenAll();
  return ranges.popStep();
}

}  // namespace decisions

using namespace decisions;

bool walkTo(EnemyUnit& enemy, int column, int row) {
  const int step = firstStepOfWalk({enemy.cellX, enemy.cellY}, enemy.stats[enemy_stat::kMove], column, row);
  if (step == 0) return false;
  const Cell next = stepFrom(enemy.cellX, enemy.cellY, step);
  const int t = terrainAt(next.column, next.row);
  if (t == 0 || occupied(t)) return false;
  enemy.destX = column;
  enemy.destY = row;
  // A walk starts afresh: the points of an earlier turn's walk do not count.
  enemy.moveUsed = t;
  enemy.facing = static_cast<int8_t>(step);
  setWalkVelocity(enemy, step);
  enemy.state = 1;
  panToWalker(enemy);
  noteStarted("walkTo", column, row);
  return true;
}

}  // namespace kestrel
