// The four orders of the command menu, the states in which a unit waits for
// its target, and the choice of an attack target on the map.
#include <cmath>

#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "rules/super_attack_table.h"
#include "rules/spell_table.h"

namespace kestrel {

namespace {

using namespace actions;

// The unit waits for the player: map clicks no longer select or move units.
void awaitTarget(Unit& unit, int8_t state) {
  scene().party->acceptClicks = 0;
  unit.state = state;
}

void markWeaponRange(const Unit& unit) { scene().ranges->markAttackRange(unit.col, unit.row, unit.character, 1); }

void reopenCommandMenu(Unit& unit) { scene().menu->openCommandMenu(&unit); }

// The cell under the cursor holds an enemy the weapon reaches.
bool enemyInReach(int c, int r) { return enemyCode(terrainAt(c, r)) && directionAt(c, r) != 0; }

// The spear strikes the first enemy in its line: one two cells away with
// another enemy between is struck through the nearer one.
void spearNearerEnemy(const Unit& unit, int& c, int& r) {
  if (typeOf(unit).reach != reach::kSpear || !twoInLine(unit.col, unit.row, c, r)) return;
  const int mc = (unit.col + c) / 2, mr = (unit.row + r) / 2;
  if (!enemyCode(terrainAt(mc, mr))) return;
  c = mc;
  r = mr;
}

void takeTarget(Unit& unit, int c, int r, int nextState) {
  PartyList& party = *scene().party;
  unit.facing = facingTowards(unit.col, unit.row, c, r);
  spearNearerEnemy(unit, c, r);
  unit.state = static_cast<int8_t>(nextState);
  unit.animClock = 0;
  unit.done = 1;
  scene().ranges->showAttackRange = 0;
  party.acceptClicks = 1;
  unit.restFacing = unit.facing;
  party.enemyTarget = scene().enemies->enemyOnCell(c, r);
  consumeClick();
}

// A special attack's target was taken: the zoom starts, its MP is paid and
// the unit waits for the zoom before the picture plays.
void startSpecial(Unit& unit) {
  PartyList& party = *scene().party;
  scene().startZoom(static_cast<int>(unit.x), static_cast<int>(unit.y));
  unit.stats[stat::kMp] -= SpellTable[static_cast<std::size_t>(party.chosenSpell)].mpCost;
  unit.animClock = 0;
  party.specialNumber = party.chosenSpell - kFirstSpecialSpell;
  unit.state = unit_state::kSpecialZoom;
}

void attackTargetClick(Unit& unit) {
  PartyList& party = *scene().party;
  if (party.chosenSpell == 0) {
    if (chooseAttackTarget(unit, unit_state::kAttack) == 0) reopenCommandMenu(unit);
    return;
  }
  if (chooseAttackTarget(unit, unit_state::kSpecialSmall) == 0) {
    party.chosenSpell = 0;
    reopenCommandMenu(unit);
    return;
  }
  if (unit.state == unit_state::kSpecialSmall) startSpecial(unit);
}

void spellTargetClick(Unit& unit) {
  if (scene().spells->pickTarget(unit) == 0) {
    reopenCommandMenu(unit);
    return;
  }
  if (unit.state == unit_state::kCasting) beginCast(unit);
}

}  // namespace

void orderStay(Unit& unit) {
  awaitTarget(unit, unit_state::kChoosingFacing);
  unit.restFacing = unit.facing;
}

void orderAttack(Unit& unit) {
  scene().party->acceptClicks = 0;
  markWeaponRange(unit);
  unit.state = unit_state::kChoosingAttackTarget;
}

bool orderMagic(Unit& unit, int spell) {
  if (spell < 1 || spell >= kSpellCount) return false;
  const SpellInfo& info = SpellTable[static_cast<std::size_t>(spell)];
  if (unit.stats[stat::kMp] < info.mpCost) return false;
  PartyList& party = *scene().party;
  party.acceptClicks = 0;
  if (spell >= kFirstSpecialSpell) {
    // A special attack is aimed like a weapon.
    party.chosenSpell = static_cast<int8_t>(spell);
    markWeaponRange(unit);
    unit.state = unit_state::kChoosingAttackTarget;
    return true;
  }
  scene().spells->prepareSpell(spell, unit.col, unit.row);
  unit.state = unit_state::kChoosingSpellTarget;
  return true;
}

void orderItem(Unit& unit, int item) {
  scene().party->acceptClicks = 0;
  scene().ranges->markAdjacent(unit.col, unit.row, 1);
  unit.state = unit_state::kChoosingItemTarget;
  unit.stats[stat::kChosenItem] = item;
}

int chooseAttackTarget(Unit& unit, int nextState) {
  if (leftClicked()) {
    int c = 0, r = 0;
    scene().hoveredCell(c, r);
    if (enemyInReach(c, r)) {
      takeTarget(unit, c, r, nextState);
      return 1;
    }
  }
  if (rightClicked()) {
    cancelOrder(unit);
    return 0;
  }
  return 1;
}

namespace actions {

void cancelOrder(Unit& unit) {
  unit.state = unit_state::kIdle;
  unit.done = 0;
  scene().ranges->showAttackRange = 0;
  unit.facing = unit.restFacing;
  scene().party->acceptClicks = 1;
  consumeClick();
}

void waitingWork(Unit& unit) {
  unit.animClock = std::fmod(unit.animClock, 2.0);
  if (!anyClicked()) return;
  switch (unit.state) {
    case unit_state::kChoosingAttackTarget: attackTargetClick(unit); break;
    case unit_state::kChoosingSpellTarget: spellTargetClick(unit); break;
    case unit_state::kChoosingItemTarget:
      if (useItem(unit) == 0) reopenCommandMenu(unit);
      break;
    case unit_state::kChoosingFacing:
      // The left click that fixes the facing is the party list's.
      if (!rightClicked()) break;
      cancelOrder(unit);
      reopenCommandMenu(unit);
      break;
    default: break;
  }
}

}  // namespace actions

}  // namespace kestrel
