#pragma once

// What the rules need from the running battle: the effect layer, the battle
// menu's message box and level-up display, the turn counter, the spell
// player, the unit lists and the party's selection. The battle scene fills
// these slots when it starts and clears them when it ends; an empty slot
// does nothing (a getter then answers 0 or none), so the rules also run
// outside a battle and in tests.

#include <array>
#include <cstdint>
#include <functional>

namespace kestrel {

struct Unit;
struct EnemyUnit;

// The battle's working copy of the consumable stock: twenty counts and the
// number of ids whose count is not 0.
using BattleStock = std::array<int32_t, 21>;

struct CombatHooks {
  // EffectLayer::spawn (x, y, param, kind) at a map position.
  std::function<void(double x, double y, int param, int kind)> spawnEffect;
  // The battle menu's reward message box (kind, a, b, c, d); kinds 1..3
  // are the experience popup: shown kind, old exp, gain, item or gold.
  std::function<void(int kind, int a, int b, int c, int d)> showMessage;
  // The map point where the level-up display appears.
  std::function<void(int x, int y)> levelUpAt;

  // The battle menu's turn counter.
  std::function<int()> currentTurn;
  // The spell the spell player is casting (its spellId).
  std::function<int()> castingSpell;
  // The spell or special attack chosen for a party or allied unit's special
  // attack (kinds 12, 13 of a unit's blow), and the acting enemy's chosen one.
  std::function<int()> unitSpell;
  std::function<int()> enemySpell;
  // The caster of a unit spell (the selected party unit in the player
  // phase, the acting allied unit in the allied phase) and of an enemy spell.
  std::function<Unit*()> unitCaster;
  std::function<EnemyUnit*()> enemyCaster;

  // True when the unit belongs to the party list (not an allied unit).
  std::function<bool(const Unit*)> inPartyList;
  // The party list's unit of a character, or none.
  std::function<Unit*(int character)> partyUnitOf;
  // Party units then allied units, and the enemies, in list order.
  std::function<void(const std::function<void(Unit&)>&)> forEachUnit;
  std::function<void(const std::function<void(EnemyUnit&)>&)> forEachEnemy;
  // The party list's battle stock, or none.
  std::function<BattleStock*()> battleStock;

  // An enemy will counter-attack the unit that struck it: the enemy side's
  // counter target.
  std::function<void(EnemyUnit* counter, Unit* target)> enemyCounters;
  // A party or allied unit will counter-attack the enemy that struck it:
  // the party's or the allied side's counter source (the scene tells which).
  std::function<void(Unit* counter, EnemyUnit* target)> unitCounters;
  // A unit was struck by an enemy: the party's selection is cleared if it
  // is that unit.
  std::function<void(Unit* struck)> unitStruck;
  // equipItem changed a character's ten item slots: the character screen's
  // copy follows.
  std::function<void(int character, const std::array<int32_t, 10>& slots)> slotsChanged;
};

// The process-wide slots; reset with `combatHooks = {}`.
extern CombatHooks combatHooks;

}  // namespace kestrel
