// The three range fills: depth-first from the origin, neighbours in the
// order up, down, left, right. A cell reached again by a cheaper chain is
// re-parented and everything first reached through it is cleared, so the
// final grid holds a cheapest chain to every cell, the first found among
// equals. The walking paths units take follow these chains.
//
// On an open map that search tries chain after dearer chain, and its work
// grows steeply with the budget (seconds for 60 points, a minute for 99).
// On a cleared grid every chain entered at more than its cell's cheapest
// cost is overwritten or cleared before the fill ends, so such a fill
// leaves these entries out: the same grid, in time proportional to the
// cells. A fill over an earlier fill's codes runs in full, as those codes
// steer it.
#include <algorithm>
#include <array>
#include <vector>

#include "battle/map_ranges.h"

namespace kestrel {

namespace {

struct Neighbour {
  int dColumn;
  int dRow;
  int8_t code;  // the direction code a cell entered from this side gets
};

constexpr std::array<Neighbour, 4> kNeighbours = {{
    {0, -1, kStepUp},
    {0, 1, kStepDown},
    {-1, 0, kStepLeft},
    {1, 0, kStepRight},
}};

// No unit or spell asks for more than this, and a points-spent byte holds
// it; a bigger number from damaged data is cut here.
constexpr int kMaxBudget = 99;
// What the enemies measure with when they give no distance.
constexpr int kDefaultWalkableSteps = 17;

}  // namespace

void MapRanges::writeOrigin(int column, int row) {
  directionTable[row][column] = kOrigin;
  usedSpTable[row][column] = 0;
}

bool MapRanges::onlyOriginMarked() const {
  const auto codes = directionTable.bytes();
  return std::count_if(codes.begin(), codes.end(), [](int8_t code) { return code != 0; }) == 1;
}

// Enters a neighbour with `spent` points: a cell already reached is entered
// again only by a cheaper chain and never if it is the origin; its old
// subtree is cleared first.
bool MapRanges::enterCell(int column, int row, int8_t code, int spent, const FillLimit& limit) {
  if (!limit.cheapest.empty() &&
      spent > limit.cheapest[static_cast<std::size_t>(row * map_.width + column)])
    return false;  // a dearer chain, which the cheapest one would replace
  int8_t& direction = directionTable[row][column];
  if (direction != 0) {
    if (spent >= usedSpTable[row][column] || direction == kOrigin) return false;
    clearSubtree(column, row);
  }
  direction = code;
  usedSpTable[row][column] = static_cast<int8_t>(spent);
  return true;
}

// Unmarks every cell whose chain runs through (column, row). Their points
// spent stay as they were.
void MapRanges::clearSubtree(int column, int row) {
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r) || directionTable[r][c] != n.code) continue;
    directionTable[r][c] = 0;
    clearSubtree(c, r);
  }
}

void MapRanges::moveFrom(int column, int row, int remaining, int spent, const FillLimit& limit) {
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r)) continue;
    const int cost = map_.terrain[r][c];
    if (cost < 1 || cost > 9 || cost > remaining) continue;
    if (enterCell(c, r, n.code, spent + cost, limit)) moveFrom(c, r, remaining - cost, spent + cost, limit);
  }
}

void MapRanges::reachFrom(int column, int row, int remaining, int spent, bool walkableOnly, const FillLimit& limit) {
  if (remaining <= 0) return;
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r)) continue;
    if (walkableOnly && map_.terrain[r][c] == 0) continue;
    if (enterCell(c, r, n.code, spent + 1, limit)) reachFrom(c, r, remaining - 1, spent + 1, walkableOnly, limit);
  }
}

MapRanges::FillLimit MapRanges::fillLimit(int column, int row, int budget, RangeRule rule) const {
  FillLimit limit;
  if (onlyOriginMarked()) limit.cheapest = cheapestCosts(map_, column, row, budget, rule);
  return limit;
}

void MapRanges::fillMoveRange(int column, int row, int points) {
  if (!contains(column, row)) return;
  ++fills;
  writeOrigin(column, row);
  const int budget = std::min(points, kMaxBudget);
  moveFrom(column, row, budget, 0, fillLimit(column, row, budget, RangeRule::Walk));
  areaPatternIndex = 0;
}

void MapRanges::fillReach(int column, int row, int steps) {
  if (!contains(column, row)) return;
  ++fills;
  writeOrigin(column, row);
  const int budget = std::min(steps, kMaxBudget);
  reachFrom(column, row, budget, 0, false, fillLimit(column, row, budget, RangeRule::Reach));
  areaPatternIndex = 0;
}

void MapRanges::fillWalkable(int column, int row, int steps) {
  if (!contains(column, row)) return;
  ++fills;
  if (steps == 0) steps = kDefaultWalkableSteps;
  writeOrigin(column, row);
  const int budget = std::min(steps, kMaxBudget);
  reachFrom(column, row, budget, 0, true, fillLimit(column, row, budget, RangeRule::Walkable));
  areaPatternIndex = 0;
}

void MapRanges::clearDirections() {
  if (directionTable.empty()) return;
  auto codes = directionTable.bytes();
  std::fill(codes.begin(), codes.end(), int8_t{0});
}

}  // namespace kestrel
