/*
 * Moves a walker by its velocity until it reaches the next cell, and prices or refuses a step into
 * a neighbouring cell.
 */
#include "battle/walk_step.h"

#include "battle/battle_shared.h"
#include "media/input.h"

namespace kestrel {

namespace {
constexpr int kHurryKey = 57;  // the space bar's scan code
}  // namespace

bool walkHurried() { return (battleHost.input && battleHost.input->IsKeyDown(kHurryKey)) || rightDown(); }

bool advanceWalker(const WalkerView& w, double dt) {
  w.x += w.vx * dt;
  w.y += w.vy * dt;
  const double cellX = (w.x + w.anchorX) / kCellWidth;
  const double cellY = (w.y + w.anchorY) / kCellHeight;
  // Moving right from column 5, the walker arrives once cellX reaches 6; x then snaps to that
  // column, dropping any overshoot.
  if ((w.vx < 0 && cellX <= w.column - 1) || (w.vx > 0 && cellX >= w.column + 1)) {
    w.column += w.vx < 0 ? -1 : 1;
    w.x = w.column * kCellWidth - w.anchorX;
    return true;
  }
  if ((w.vy < 0 && cellY <= w.row - 1) || (w.vy > 0 && cellY >= w.row + 1)) {
    w.row += w.vy < 0 ? -1 : 1;
    w.y = w.row * kCellHeight - w.anchorY;
    return true;
  }
  return false;
}

int stepCost(const StageMap& map, int column, int row, int step, bool flying) {
  const int c = column + (step == 3 ? -1 : step == 4 ? 1 : 0);
  const int r = row + (step == 1 ? -1 : step == 2 ? 1 : 0);
  // A cell off the map reads as 0, which ends as -1, no entry, unless flying.
  const int terrain = map.contains(c, r) ? map.terrain[r][c] : 0;
  if (flying) return 1;
  return terrain >= kOccupantEnemy || terrain == 0 ? -1 : terrain;
}

}  // namespace kestrel
