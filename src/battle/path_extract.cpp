// Paths back along the direction codes of the last fill, and the walkers'
// use of them.
#include <algorithm>

#include "battle/map_ranges.h"

namespace kestrel {

// Walks from the cell towards the origin, storing each step as it would be
// taken (destination first) and marking every cell it passes with 10 more.
int MapRanges::extractPathFrom(int column, int row, bool& reachedOrigin) {
  pathLength = 0;
  reachedOrigin = false;
  if (directionTable.empty() || !contains(column, row)) return 0;
  int code = directionTable[row][column];
  if (code == 0) return 0;
  int c = column;
  int r = row;
  while (code != kOrigin && pathLength < kPathCapacity) {
    switch (code) {
      case kStepUp: ++r; break;     // entered from the cell below
      case kStepDown: --r; break;   // from the cell above
      case kStepLeft: ++c; break;   // from the cell to the right
      case kStepRight: --c; break;  // from the cell to the left
      default: return 1;            // not a chain: the walk ends here
    }
    path[static_cast<std::size_t>(pathLength++)] = static_cast<int8_t>(code);
    if (!contains(c, r)) return 1;
    int8_t& next = directionTable[r][c];
    code = next;
    next = static_cast<int8_t>(next + kOnPath);
  }
  reachedOrigin = code == kOrigin;
  return 1;
}

int MapRanges::extractPath(int column, int row) {
  bool reachedOrigin = false;
  return extractPathFrom(column, row, reachedOrigin);
}

int MapRanges::popStep() {
  if (pathLength <= 0) return 0;
  return path[static_cast<std::size_t>(--pathLength)];
}

int MapRanges::copyPathTo(int column, int row, std::array<int8_t, kPathCapacity>& store, int& storeLength) {
  bool reachedOrigin = false;
  const int inRange = extractPathFrom(column, row, reachedOrigin);
  // A walk that did not get back to the origin (more than 32 steps, or a
  // broken chain) would start the walker somewhere it is not: out of reach.
  if (!inRange || !reachedOrigin || pathLength == 0) {
    storeLength = 0;
    return 0;
  }
  std::copy_n(path.begin(), pathLength, store.begin());
  storeLength = pathLength - 1;
  return path[static_cast<std::size_t>(pathLength - 1)];
}

}  // namespace kestrel
