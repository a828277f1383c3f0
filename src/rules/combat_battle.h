#pragma once

// What the combat rules ask of the running battle: the effect layer, the
// battle menu's message box and level-up display, the turn counter, the
// spell player, the unit lists and the party's selection. The battle scene
// implements this and hands itself to the rules (`combatState.battle`)
// while it exists. Without a battle the rules still run (tests, tools): the
// base answers as no battle does, drawing nothing and answering 0 or none.

#include <array>
#include <cstdint>
#include <functional>

#include "rules/battle_stock.h"

namespace kestrel {

struct Unit;
struct EnemyUnit;

class CombatBattle {
 public:
  virtual ~CombatBattle() = default;

  // EffectLayer::spawn (x, y, param, kind) at a map position.
  virtual void spawnEffect(double x, double y, int param, int kind);
  // The battle menu's reward message box (kind, a, b, c, d); kinds 1..3
  // are the experience popup: shown kind, old exp, gain, item or gold.
  virtual void showMessage(int kind, int a, int b, int c, int d);
  // The map point where the level-up display appears.
  virtual void levelUpAt(int x, int y);

  // The battle menu's turn counter.
  virtual int currentTurn();
  // The spell the spell player is casting (its spellId).
  virtual int castingSpell();
  // The spell or special attack chosen for a party or allied unit's special
  // attack (kinds 12, 13 of a unit's blow), and the acting enemy's chosen one.
  virtual int unitSpell();
  virtual int enemySpell();
  // The caster of a unit spell (the selected party unit in the player
  // phase, the acting allied unit in the allied phase) and of an enemy spell.
  virtual Unit* unitCaster();
  virtual EnemyUnit* enemyCaster();

  // True when the unit belongs to the party list (not an allied unit);
  // outside a battle the ten characters are the party.
  virtual bool inPartyList(const Unit& unit);
  // The party list's unit of a character, or none.
  virtual Unit* partyUnitOf(int character);
  // Party units then allied units, and the enemies, in list order.
  virtual void forEachUnit(const std::function<void(Unit&)>& visit);
  virtual void forEachEnemy(const std::function<void(EnemyUnit&)>& visit);
  // The party list's battle stock, or none.
  virtual BattleStock* battleStock();

  // An enemy will counter-attack the unit that struck it: the enemy side's
  // counter target.
  virtual void enemyCounters(EnemyUnit* counter, Unit* target);
  // A party or allied unit will counter-attack the enemy that struck it:
  // the party's or the allied side's counter source (the scene tells which).
  virtual void unitCounters(Unit* counter, EnemyUnit* target);
  // A unit was struck by an enemy: the party's selection is cleared if it
  // is that unit.
  virtual void unitStruck(Unit* struck);
  // equipItem changed a character's ten item slots: the character screen's
  // copy follows.
  virtual void slotsChanged(int character, const std::array<int32_t, 10>& slots);
};

// The last blow's numbers, kept for inspection only; nothing in the game reads them.
struct BlowTrace {
  int base = 0;
  double statusFactor = 0;
  double directionFactor = 0;
  int agilityFactor = 0;
  double multiplier = 0;
  int damage = 0;
  double hitRoll = 0;
  double counterRoll = 0;
};

// The rules' process-wide record: the battle they ask (none outside a
// battle) and the trace of the last blow.
struct CombatState {
  CombatBattle* battle = nullptr;
  BlowTrace lastBlow;

  void reset() { *this = CombatState{}; }
};

extern CombatState combatState;

// The running battle, or the answers of no battle.
CombatBattle& combatBattle();

}  // namespace kestrel
