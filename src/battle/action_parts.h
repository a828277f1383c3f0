#pragma once

// What the party's order files share: the running scene, the map questions
// the orders ask (what stands on a cell, whether a range reaches it), the
// unit's centre and the blows' targets, and the work of each action state,
// which actionStateWork hands each unit to.

#include <cstdint>
#include <cstdlib>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"
#include "rules/unit_type_table.h"

namespace kestrel::actions {

inline BattleScene& scene() { return *battleShared.scene; }

inline const UnitTypeInfo& typeOf(const Unit& unit) { return UnitTypeTable[unit.character]; }

// The terrain value of a cell (its cost plus the occupant's 10, 20 or 30),
// 0 for a cell off the map, which nothing may enter.
inline int terrainAt(int column, int row) {
  const StageMap& map = *scene().map;
  return map.contains(column, row) ? map.terrain[row][column] : 0;
}
inline bool enemyCode(int terrain) { return terrain > kOccupantEnemy && terrain < kOccupantParty; }
inline bool friendCode(int terrain) { return terrain >= kOccupantParty; }

// The direction code the last fill or mark left on a cell: 0 out of range.
inline int directionAt(int column, int row) {
  if (!scene().map->contains(column, row)) return 0;
  return scene().ranges->directionTable[row][column];
}

inline int cellDistance(int c, int r, int tc, int tr) { return std::abs(tc - c) + std::abs(tr - r); }
// Two cells away along a row or a column: the spear's far reach.
inline bool twoInLine(int c, int r, int tc, int tr) {
  return (c == tc && std::abs(tr - r) == 2) || (r == tr && std::abs(tc - c) == 2);
}

// The facing that looks back at a unit facing `facing`.
inline int8_t oppositeFacing(int facing) {
  static constexpr int8_t kOpposite[5] = {0, 2, 1, 4, 3};
  return kOpposite[facing >= 1 && facing <= 4 ? facing : 0];
}

// The point at which a unit standing on a cell has its centre.
inline int cellCentreX(int column) { return column * kCellWidth - 22 + 50; }
inline int cellCentreY(int row) { return row * kCellHeight - 35 + 36; }

// The selection ends only for the unit that holds it: a counter-attack or
// a cast may end while another unit is being given orders.
inline void deselect(const Unit& unit) {
  if (scene().party->selected == &unit) scene().party->selected = nullptr;
}

// The party unit on a cell, else the allied unit there.
Unit* friendOnCell(int column, int row);
// Sets the walking velocity of a step code (1 up, 2 down, 3 left, 4 right).
void walkStep(Unit& unit, int step);

// Who a blow is aimed at: an enemy, or a friend of a confused unit.
struct BlowTarget {
  EnemyUnit* enemy = nullptr;
  Unit* friendly = nullptr;
  bool any() const { return enemy || friendly; }
  int column() const { return enemy ? enemy->cellX : friendly->col; }
  int row() const { return enemy ? enemy->cellY : friendly->row; }
  int centreX() const { return enemy ? enemy->centreX : friendly->centerX; }
  int centreY() const { return enemy ? enemy->centreY : friendly->centerY; }
};

// The work of the action states, once per frame after the clocks advanced.
void waitingWork(Unit& unit);       // 18 to 21
void blowWork(Unit& unit);          // 2 and 11
void confusedBlowWork(Unit& unit);  // 15
void castWork(Unit& unit);          // 7
void zoomWaitWork(Unit& unit);      // 14
void specialHitsWork(Unit& unit);   // 12
void largeSpecialWork(Unit& unit);  // 16
void itemWork(Unit& unit);          // 17
// The unit has just entered state 7 by its aim: the circle, the capture,
// the caster's own picture.
void beginCast(Unit& unit);
// The cancel of an order waiting for its target: back to the old facing.
void cancelOrder(Unit& unit);

}  // namespace kestrel::actions
