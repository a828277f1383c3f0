#pragma once

// What a saved unit record may hold and still restore into the battle: the
// ranges of every value the owning list's restore copies, held against the
// saved stage's map size. The load checks every record before it restores
// any, so a damaged file never leaves a battle half restored.

#include "platform/result.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

// The saved stage's map, in cells.
struct MapSize {
  int width = 0;
  int height = 0;
  bool contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }
};

Result<void> checkPartyRecord(const Unit& unit, MapSize map);
Result<void> checkAlliedRecord(const Unit& unit, MapSize map);
Result<void> checkEnemyRecord(const EnemyUnit& enemy, MapSize map);

}  // namespace kestrel
