// The three range fills: depth-first from the origin, neighbours in the
// order up, down, left, right. A cell reached again by a cheaper chain is
// re-parented and everything first reached through it is cleared, so the
// final grid holds a cheapest chain to every cell, the first found among
// equals. The walking paths units take follow these chains.
#include <algorithm>
#include <array>
#include <cstring>

#include "battle/area_patterns.h"
#include "map/stage_map.h"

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

// No unit has more movement points than this; a bigger number from damaged
// data is cut here so a fill cannot run for minutes.
constexpr int kMaxMovePoints = 99;

// The terrain value as the fills read it: 0 impassable, 1 to 9 free, 10 and
// above occupied.
int terrainAt(const StageMap& map, int column, int row) { return map.terrain[row][column]; }

}  // namespace

void StageMap::writeOrigin(int column, int row) {
  directionTable[row][column] = kOrigin;
  usedSpTable[row][column] = 0;
}

// Enters a neighbour with `spent` points: a cell already reached is entered
// again only by a cheaper chain and never if it is the origin; its old
// subtree is cleared first.
bool StageMap::enterCell(int column, int row, int8_t code, int spent) {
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
void StageMap::clearSubtree(int column, int row) {
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r) || directionTable[r][c] != n.code) continue;
    directionTable[r][c] = 0;
    clearSubtree(c, r);
  }
}

void StageMap::moveFrom(int column, int row, int remaining, int spent) {
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r)) continue;
    const int cost = terrainAt(*this, c, r);
    if (cost < 1 || cost > 9 || cost > remaining) continue;
    if (enterCell(c, r, n.code, spent + cost)) moveFrom(c, r, remaining - cost, spent + cost);
  }
}

void StageMap::reachFrom(int column, int row, int remaining, int spent, bool walkableOnly) {
  if (remaining <= 0) return;
  for (const Neighbour& n : kNeighbours) {
    const int c = column + n.dColumn;
    const int r = row + n.dRow;
    if (!contains(c, r)) continue;
    if (walkableOnly && terrainAt(*this, c, r) == 0) continue;
    if (enterCell(c, r, n.code, spent + 1)) reachFrom(c, r, remaining - 1, spent + 1, walkableOnly);
  }
}

void StageMap::fillMoveRange(int column, int row, int points) {
  if (!contains(column, row)) return;
  writeOrigin(column, row);
  moveFrom(column, row, std::min(points, kMaxMovePoints), 0);
  areaPatternIndex = 0;
}

void StageMap::fillReach(int column, int row, int steps) {
  if (!contains(column, row)) return;
  writeOrigin(column, row);
  // Every cell of the map lies within width + height - 2 steps of any other.
  reachFrom(column, row, std::min(steps, width + height - 2), 0, false);
  areaPatternIndex = 0;
}

void StageMap::fillWalkable(int column, int row, int steps) {
  if (!contains(column, row)) return;
  if (steps == 0) steps = 17;  // the enemies' default measure
  writeOrigin(column, row);
  reachFrom(column, row, std::min(steps, width + height - 2), 0, true);
  areaPatternIndex = 0;
}

void StageMap::clearDirections() {
  if (directionTable.empty()) return;
  auto codes = directionTable.bytes();
  std::fill(codes.begin(), codes.end(), int8_t{0});
}

}  // namespace kestrel
