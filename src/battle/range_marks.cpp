// The marking operations: a fresh grid, the origin, then the reach of a
// weapon, of a touch or of a spell.
#include "battle/area_patterns.h"
#include "battle/map_ranges.h"

namespace kestrel {

namespace {

// Party characters whose weapon reach is their own: the archer shoots four
// cells; the spear carrier strikes the cross of pattern 4.
constexpr int kArcher = 6;
constexpr int kSpearCarrier = 7;
constexpr int kBowReach = 4;

}  // namespace

void MapRanges::markAttackRange(int column, int row, int character, int steps) {
  clearDirections();
  if (!contains(column, row)) return;
  writeOrigin(column, row);
  if (character == kArcher) {
    fillReach(column, row, kBowReach);
  } else if (character == kSpearCarrier) {
    // No fill: the spear's cells are marked as they lie, walls or not.
    for (const AreaOffset& cell : areaPattern(kSpearPattern)) {
      const int c = column + cell.column;
      const int r = row + cell.row;
      if (contains(c, r)) directionTable[r][c] = static_cast<int8_t>(directionTable[r][c] + kOnPath);
    }
  } else {
    fillReach(column, row, steps);
  }
  directionTable[row][column] = 0;  // a unit never targets its own cell
  if (inPlayerPhase()) showAttackRange = 1;
}

void MapRanges::markAdjacent(int column, int row, int show) {
  clearDirections();
  if (!contains(column, row)) return;
  writeOrigin(column, row);
  fillReach(column, row, 1);
  // The origin keeps its 5: the unit itself is a valid target.
  if (show) showAttackRange = 1;
}

void MapRanges::markSpellRange(int column, int row, int steps, int pattern) {
  clearDirections();
  if (!contains(column, row)) return;
  writeOrigin(column, row);
  fillReach(column, row, steps);
  if (inPlayerPhase()) showAttackRange = 1;
  areaPatternIndex = pattern;  // kept until the next fill
}

}  // namespace kestrel
