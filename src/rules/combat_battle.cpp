/*
 * Routes each rules query to the registered battle or, when the pointer is null, to one shared
 * base object whose methods do nothing or return neutral values.
 */
#include "rules/combat_battle.h"

#include "rules/unit_record.h"

namespace kestrel {

CombatState combatState;

CombatBattle& combatBattle() {
  // Built on the first call and kept until program exit, so the returned reference cannot dangle.
  static CombatBattle noBattle;
  return combatState.battle ? *combatState.battle : noBattle;
}

void CombatBattle::spawnEffect(double, double, int, int) {}
void CombatBattle::showMessage(int, int, int, int, int) {}
void CombatBattle::levelUpAt(int, int) {}
int CombatBattle::currentTurn() { return 0; }
int CombatBattle::castingSpell() { return 0; }
int CombatBattle::unitSpell() { return 0; }
int CombatBattle::enemySpell() { return 0; }
Unit* CombatBattle::unitCaster() { return nullptr; }
EnemyUnit* CombatBattle::enemyCaster() { return nullptr; }
// Character 9 counts as party, 10 does not; there is no lower bound.
bool CombatBattle::inPartyList(const Unit& unit) { return unit.character < 10; }
Unit* CombatBattle::partyUnitOf(int) { return nullptr; }
// The visitor is never called, so whatever a caller accumulates keeps its initial value.
void CombatBattle::forEachUnit(const std::function<void(Unit&)>&) {}
void CombatBattle::forEachEnemy(const std::function<void(EnemyUnit&)>&) {}
BattleStock* CombatBattle::battleStock() { return nullptr; }
void CombatBattle::enemyCounters(EnemyUnit*, Unit*) {}
void CombatBattle::unitCounters(Unit*, EnemyUnit*) {}
void CombatBattle::unitStruck(Unit*) {}
void CombatBattle::slotsChanged(int, const std::array<int32_t, 10>&) {}

}  // namespace kestrel
