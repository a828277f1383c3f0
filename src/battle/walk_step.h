#pragma once

// The walk of an enemy or an allied unit, cell by cell along its path: the
// two records keep the same numbers under other names, so the walk takes a
// view of them.

#include "map/stage_map.h"

namespace kestrel {

struct WalkerView {
  double& x;  // map pixel of the picture's top-left corner
  double& y;
  double vx, vy;  // pixels per millisecond
  int& column;
  int& row;
  int anchorX, anchorY;  // the cell's top-left inside the picture
};

// A walk goes three times as fast while the space bar (scan code 57) or the
// right button is held: the player hurries the other sides' turns.
inline constexpr int kHurryFactor = 3;
bool walkHurried();

// Moves the walker by its velocity for `dt` milliseconds. When its anchor
// crosses into the next cell (the first of left, right, up, down that does),
// the cell changes by one and the position snaps to it: true.
bool advanceWalker(const WalkerView& w, double dt);

// What entering the cell one `step` from (column, row) costs: 1 for a
// flyer, else the cell's terrain; -1 when a walker cannot enter it (a wall,
// a unit, off the map).
int stepCost(const StageMap& map, int column, int row, int step, bool flying);

}  // namespace kestrel
