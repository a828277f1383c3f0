#include "battle/spell_player.h"

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "rules/spell_table.h"

namespace kestrel {

namespace {
// Areas 4 and 5 (the whole screen) show no pattern under the cursor.
int areaPattern(int area) { return area == 4 || area == 5 ? 0 : area; }
}  // namespace

void SpellPlayer::prepareSpell(int spell, int column, int row) {
  if (spell < 0 || spell >= static_cast<int>(SpellTable.size())) return;
  const SpellInfo& info = SpellTable[static_cast<std::size_t>(spell)];
  spellId = spell;
  scene_.ranges->markSpellRange(column, row, info.range, areaPattern(info.area));
  freezeTint = info.freezeTint;
  quakeTint = info.quakeTint;
  quakePattern = info.quakePattern;
  const bool helpful = info.kind != 0;
  const int code = scene_.map->contains(column, row) ? scene_.map->terrain[row][column] : 0;
  const bool unitSide = code >= kOccupantParty;
  side = unitSide ? (helpful ? 4 : 2) : (helpful ? 3 : 1);
}

int SpellPlayer::pickTarget(Unit&) {
  if (rightClicked()) {
    consumeClick();
    return 0;
  }
  return 1;
}

}  // namespace kestrel
