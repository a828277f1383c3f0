#pragma once

// What the enemy decisions' files share: the running battle, the map
// questions they ask (terrain and occupancy, whether the last fill reached a
// cell), the enemy's type, reach and spells, the walks over the party and
// allied units, and the small acts every operation ends with (turning,
// walking velocity, the camera).

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/decision_log.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"
#include "rules/unit_type_table.h"

namespace kestrel::decisions {

inline BattleScene& scene() { return *battleShared.scene; }

// The enemy's type row; a type beyond the table (refused when enemies are
// placed) reads as a plain walker without weapon rather than past the table.
inline const UnitTypeInfo& typeOf(const EnemyUnit& enemy) {
  static constexpr UnitTypeInfo kNoType{0, 1, 0, "", "", 0, 0, 0, 0};
  return enemy.type < kUnitTypeCount ? UnitTypeTable[enemy.type] : kNoType;
}

// The terrain value of a cell with its occupant's code; a cell off the map
// reads as impassable.
inline int terrainAt(int column, int row) {
  const StageMap& map = *scene().map;
  return map.contains(column, row) ? map.terrain[row][column] : 0;
}
inline bool occupied(int terrain) { return terrain >= kOccupantEnemy; }

// The direction code the last fill left on a cell: 0 when it did not reach
// it (and off the map).
inline int directionAt(int column, int row) {
  if (!scene().map->contains(column, row)) return 0;
  return scene().ranges->directionTable[row][column];
}

inline int cellDistance(int c, int r, int tc, int tr) { return std::abs(tc - c) + std::abs(tr - r); }
inline int squaredDistance(int c, int r, int tc, int tr) { return (tc - c) * (tc - c) + (tr - r) * (tr - r); }

// A cell of the map, or none (column -1).
struct Cell {
  int column = -1, row = -1;
  bool found() const { return column >= 0; }
  bool is(int c, int r) const { return column == c && row == r; }
};

// The weapon's reach in cells; an operation asked for reach 1 uses it.
int weaponReachOf(const EnemyUnit& enemy);
inline int reachFor(const EnemyUnit& enemy, int reach) { return reach == 1 ? weaponReachOf(enemy) : reach; }
bool isSpear(const EnemyUnit& enemy);
// A spear strikes only along its row or column.
inline bool inSpearLine(int c, int r, int tc, int tr) { return c == tc || r == tr; }

// Frozen and paralysed units cannot act; the enemies prefer others.
bool cannotAct(int status);

// The party units in list order, then the allied units (the units of the
// battle the party list does not hold).
void forEachPartyUnit(const std::function<void(Unit&)>& visit);
void forEachAlly(const std::function<void(Unit&)>& visit);
int partyAndAllyCount();

// Spell `which` (0 or 1) of the enemy's list, through its spell count: 0
// when there is no such spell (an empty slot, the list's end mark 58, an
// id outside the table).
int spellSlot(const EnemyUnit& enemy, int which);
// MP suffices for a spell when it is above its cost; never for no spell.
bool mpSuffices(const EnemyUnit& enemy, int spell);
// The spell's casting range in cells, 0 for no spell.
int spellRange(int spell);
// Whether the enemy knows spell `spell` (among its counted spells).
bool knowsSpell(const EnemyUnit& enemy, int spell);

// The turning rule: vertical when the rows differ more than 0.8511 of the
// columns, else horizontal.
void turnTowards(EnemyUnit& enemy, int column, int row);
// 0.15 pixels per millisecond along a step code.
void setWalkVelocity(EnemyUnit& enemy, int step);
// The camera: the enemy's centre at the screen's centre, or the enemy at
// (300, 200) on screen as walks show it.
void panToCentre(const EnemyUnit& enemy);
void panToWalker(const EnemyUnit& enemy);
// The cell a step code leads to.
Cell stepFrom(int column, int row, int step);

// The operation that started this decision's action and the cell it is
// aimed at, for the AI log.
void noteStarted(const char* operation, int column, int row);
// Runs one decision and, with the AI log on, writes its line: the turn, the
// enemy (its place in the list, type and cell), which decision, and what
// started or "gives up".
bool loggedDecision(EnemyUnit& enemy, const char* which, bool (*decide)(EnemyUnit&));
// The same for an allied unit ("ally", its place in the allied list).
bool loggedDecision(Unit& ally, const char* which, bool (*decide)(Unit&));

// The decision of the enemy's mode, first and second (gives up with false).
bool modeFirstDecision(EnemyUnit& enemy);
bool modeSecondDecision(EnemyUnit& enemy);
// The walk and the strike of a confused enemy.
bool confusedWalkTowardsNearest(EnemyUnit& enemy);
bool confusedStrikeNearest(EnemyUnit& enemy);

// Shared steps of the operations.
// The weapon's range from the enemy's cell on a cleared grid; the enemy's
// own cell is never in it.
void markEnemyReach(const EnemyUnit& enemy, int reach);
// The victim of a blow within `reach` (strikeInReach steps 1 to 3); none
// leaves the enemy idle, turned towards its walk's destination.
Unit* chooseVictim(EnemyUnit& enemy, int reach);
// The first step of a ground walk from a cell with `move` points to
// (column, row): the path is measured around impassable cells, a unit on it
// within this turn's reach closed off and the path measured again (walkTo's
// rule); 0 when no step leads there. The rest stays in the ranges' path.
int firstStepOfWalk(const Cell& from, int move, int column, int row);
// Where to stand to strike a unit on (column, row) with reach R: the cell
// at R cells (then R - 1, ...) nearest the enemy; none when no ring has one.
Cell strikingCell(const EnemyUnit& enemy, int column, int row, int reach);
// The same for any walker: from its cell, a spear only along rows and columns.
Cell strikingCell(const Cell& from, bool spear, int column, int row, int reach);
// A flyer's take-off towards a destination: the reachable free cell
// nearest to it; false when that is where it stands.
bool takeOff(EnemyUnit& enemy, int column, int row);
// The cell a flyer on `from` with `move` points takes off for: the reachable
// free cell nearest (column, row), its path left in the ranges; none when
// that is where it stands.
Cell takeOffCell(const Cell& from, int move, int column, int row);

}  // namespace kestrel::decisions
