// The story figures' walks: the path to the destination, the steps along
// it, the cells entered on the way and the arrival.
#include <cstdlib>

#include "battle/actor_frames.h"
#include "battle/actor_list.h"
#include "battle/battle_scene.h"
#include "battle/map_ranges.h"

namespace kestrel {

namespace {
constexpr double kWalkSpeed = 0.15;  // pixels per millisecond

// Short walks may wind round what is in the way; long ones must go nearly
// straight.
int walkBudget(int distance) {
  if (distance <= 6) return 3 * distance;
  if (distance <= 14) return 2 * distance;
  return distance + 5;
}
}  // namespace

void ActorList::startStep(Actor& a, int step) {
  a.facing = static_cast<int8_t>(step);
  a.velX = step == kStepLeft ? -kWalkSpeed : step == kStepRight ? kWalkSpeed : 0;
  a.velY = step == kStepUp ? -kWalkSpeed : step == kStepDown ? kWalkSpeed : 0;
}

void ActorList::moveActor(int column, int row, int character, int destColumn, int destRow, int finalFacing) {
  found = findActor(column, row, character, false);
  if (!found || !scene_.ranges) return;
  Actor& a = *found;
  // The distance is the script's; the walk starts where the figure stands.
  const int distance = std::abs(destColumn - column) + std::abs(destRow - row);
  const int budget = walkBudget(distance);
  MapRanges& ranges = *scene_.ranges;
  ranges.clearDirections();
  // Figures hold no cells: a walker keeps off the units, not off others.
  if (actorFlies(a.character)) ranges.fillReach(a.cellX, a.cellY, budget);
  else ranges.fillMoveRange(a.cellX, a.cellY, budget);
  const int step = ranges.copyPathTo(destColumn, destRow, a.path, a.pathIndex);
  // Out of reach (off the map, its own cell, too far): it stays as it is.
  if (step == 0) return;
  a.destX = destColumn;
  a.destY = destRow;
  startStep(a, step);
  a.state = static_cast<int8_t>(actorFlies(a.character) ? 2 : 1);
  if (finalFacing != 0) a.finalFacing = static_cast<int8_t>(finalFacing);
}

bool ActorList::walk(Actor& a, double dt) {
  if (a.velX == 0 && a.velY == 0) return false;
  a.posX += a.velX * dt;
  a.posY += a.velY * dt;
  const double column = (a.posX + a.offsetX) / 56;
  const double row = (a.posY + a.offsetY) / 48;
  if (a.velX < 0 && column <= a.cellX - 1) --a.cellX;
  else if (a.velX > 0 && column >= a.cellX + 1) ++a.cellX;
  else if (a.velY < 0 && row <= a.cellY - 1) --a.cellY;
  else if (a.velY > 0 && row >= a.cellY + 1) ++a.cellY;
  else return false;
  a.posX = 56.0 * a.cellX - a.offsetX;
  a.posY = 48.0 * a.cellY - a.offsetY;
  return true;
}

// A cell was entered: the figure stops there, or takes the next step.
void ActorList::arrive(Actor& a) {
  a.centreX = static_cast<int>(a.posX) + a.width / 2;
  a.state = 0;
  const bool atDestination = a.cellX == a.destX && a.cellY == a.destY;
  // A walker whose path has run out stands where it is.
  if (atDestination || a.pathIndex <= 0) {
    a.destX = a.destY = 0;
    a.velX = a.velY = 0;
    if (actorFlies(a.character)) a.state = 3;
    if (!atDestination) return;
    if (a.finalFacing >= 1 && a.finalFacing <= 4) a.facing = a.finalFacing;
    else if (a.finalFacing == 5) a.state = 4;
    return;
  }
  a.state = 1;
  --a.pathIndex;
  startStep(a, a.path[static_cast<std::size_t>(a.pathIndex)]);
}

}  // namespace kestrel
