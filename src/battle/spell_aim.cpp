// The player's aim of a prepared spell: the cell under the cursor, taken
// with a left click when the spell has something to work on there.
#include "battle/action_parts.h"
#include "battle/area_ring_table.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_actions.h"
#include "battle/spell_player.h"
#include "rules/combat.h"
#include "rules/spell_table.h"

namespace kestrel {

int SpellPlayer::pickTarget(Unit& caster) {
  const int column = (cameraX() + scene_.menu->cursorX) / kCellWidth;
  const int row = (cameraY() + scene_.menu->cursorY) / kCellHeight;
  targetX = column;
  targetY = row;
  const bool inRange = scene_.map->contains(column, row) && scene_.ranges->directionTable[row][column] != 0;
  if (!leftClicked() || terrainAt(column, row) == 0 || !inRange) {
    if (!rightClicked()) return 1;
    // The cancel: the caster stands as it did, and no target stays aimed.
    actions::cancelOrder(caster);
    targetX = targetY = 0;
    return 0;
  }
  if (!targetFits(column, row)) return 1;
  if (column != caster.col || row != caster.row) caster.facing = facingTowards(caster.col, caster.row, column, row);
  if (caster.stats[stat::kMp] < SpellTable[static_cast<std::size_t>(spellId)].mpCost) {
    // Too little MP: the order ends as a cancel does, so the command menu
    // that opens again finds the caster standing.
    actions::cancelOrder(caster);
    targetX = targetY = 0;
    return 0;
  }
  takeAim(caster);
  return 1;
}

// A harmful spell works on an enemy, a helpful one on a party or allied unit.
bool SpellPlayer::cellFits(int column, int row) const {
  return side == spell_side::kUnitOnUnit ? holdsFriend(column, row) : holdsEnemy(column, row);
}

bool SpellPlayer::targetFits(int column, int row) const {
  if (screenMode != 0) return true;
  if (cellFits(column, row)) return true;
  const StageMap& map = *scene_.map;
  for (int i = 0; i < ringCellsOf(areaCount); ++i) {
    const int c = column + AreaRingTable[static_cast<std::size_t>(i)].dx;
    const int r = row + AreaRingTable[static_cast<std::size_t>(i)].dy;
    // The ring never reaches the last row, as the cast strikes it.
    if (c >= 0 && c < map.width && r >= 0 && r < map.height - 1 && cellFits(c, r)) return true;
  }
  return false;
}

void SpellPlayer::takeAim(Unit& caster) {
  caster.stats[stat::kMp] -= SpellTable[static_cast<std::size_t>(spellId)].mpCost;
  caster.state = unit_state::kCasting;
  caster.animClock = 0;
  caster.done = 1;
  // The range leaves the map and the map's clicks are the party's again.
  scene_.ranges->showAttackRange = 0;
  scene_.party->acceptClicks = 1;
  consumeClick();
  caster.restFacing = caster.facing;
}

}  // namespace kestrel
