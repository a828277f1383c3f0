#pragma once

// Shared set-up of the rules tests: a clean party and a scripted battle for
// the rules to ask (each answer a test gives it, the rest as no battle), a
// recorder for the effects and messages the rules send to it, and units
// built from a few numbers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/combat_battle.h"
#include "rules/enemy_record.h"
#include "rules/party.h"
#include "rules/random.h"
#include "rules/unit_record.h"
#include "support/headless_rig.h"

namespace kestrel::test {

struct Spawned {
  double x, y;
  int param, kind;
};

struct Message {
  int kind, a, b, c, d;
};

// The first seed from 1 on whose draws satisfy `want`, so a test can ask
// for "a d10 of 9, then a hit" without hard-coding generator output.
inline uint32_t seedWhere(const std::function<bool(RandomGenerator&)>& want) {
  for (uint32_t s = 1; s < 5'000'000; ++s) {
    RandomGenerator g;
    g.seed(s);
    if (want(g)) return s;
  }
  ADD_FAILURE() << "no seed gives the wanted draws";
  return 1;
}

// A draw of randomReal(0, l) x a above 0.1 (a hit) or at most 0.1.
inline bool rollAbove(RandomGenerator& g, double l, int a) { return g.next() * l / 32767.0 * a > 0.1; }

// What a test scripts the battle to answer, question by question.
struct ScriptedAnswers {
  std::function<void(double x, double y, int param, int kind)> spawnEffect;
  std::function<void(int kind, int a, int b, int c, int d)> showMessage;
  std::function<void(int x, int y)> levelUpAt;
  std::function<int()> currentTurn;
  std::function<int()> castingSpell;
  std::function<int()> unitSpell;
  std::function<int()> enemySpell;
  std::function<Unit*()> unitCaster;
  std::function<EnemyUnit*()> enemyCaster;
  std::function<bool(const Unit*)> inPartyList;
  std::function<Unit*(int character)> partyUnitOf;
  std::function<void(const std::function<void(Unit&)>&)> forEachUnit;
  std::function<void(const std::function<void(EnemyUnit&)>&)> forEachEnemy;
  std::function<BattleStock*()> battleStock;
  std::function<void(EnemyUnit* counter, Unit* target)> enemyCounters;
  std::function<void(Unit* counter, EnemyUnit* target)> unitCounters;
  std::function<void(Unit* struck)> unitStruck;
  std::function<void(int character, const std::array<int32_t, 10>& slots)> slotsChanged;
};

// The battle the rules ask, answering with whatever a test scripted for
// each question and as no battle for the others.
class ScriptedBattle : public CombatBattle {
 public:
  ScriptedAnswers on;

 private:
  void spawnEffect(double x, double y, int param, int kind) override {
    if (on.spawnEffect) on.spawnEffect(x, y, param, kind);
  }
  void showMessage(int kind, int a, int b, int c, int d) override {
    if (on.showMessage) on.showMessage(kind, a, b, c, d);
  }
  void levelUpAt(int x, int y) override {
    if (on.levelUpAt) on.levelUpAt(x, y);
  }
  int currentTurn() override { return on.currentTurn ? on.currentTurn() : CombatBattle::currentTurn(); }
  int castingSpell() override { return on.castingSpell ? on.castingSpell() : CombatBattle::castingSpell(); }
  int unitSpell() override { return on.unitSpell ? on.unitSpell() : CombatBattle::unitSpell(); }
  int enemySpell() override { return on.enemySpell ? on.enemySpell() : CombatBattle::enemySpell(); }
  Unit* unitCaster() override { return on.unitCaster ? on.unitCaster() : CombatBattle::unitCaster(); }
  EnemyUnit* enemyCaster() override { return on.enemyCaster ? on.enemyCaster() : CombatBattle::enemyCaster(); }
  bool inPartyList(const Unit& u) override { return on.inPartyList ? on.inPartyList(&u) : CombatBattle::inPartyList(u); }
  Unit* partyUnitOf(int c) override { return on.partyUnitOf ? on.partyUnitOf(c) : CombatBattle::partyUnitOf(c); }
  void forEachUnit(const std::function<void(Unit&)>& visit) override {
    if (on.forEachUnit) on.forEachUnit(visit);
  }
  void forEachEnemy(const std::function<void(EnemyUnit&)>& visit) override {
    if (on.forEachEnemy) on.forEachEnemy(visit);
  }
  BattleStock* battleStock() override { return on.battleStock ? on.battleStock() : CombatBattle::battleStock(); }
  void enemyCounters(EnemyUnit* counter, Unit* target) override {
    if (on.enemyCounters) on.enemyCounters(counter, target);
  }
  void unitCounters(Unit* counter, EnemyUnit* target) override {
    if (on.unitCounters) on.unitCounters(counter, target);
  }
  void unitStruck(Unit* struck) override {
    if (on.unitStruck) on.unitStruck(struck);
  }
  void slotsChanged(int character, const std::array<int32_t, 10>& slots) override {
    if (on.slotsChanged) on.slotsChanged(character, slots);
  }
};

class RulesTest : public ::testing::Test {
 protected:
  std::vector<Spawned> effects;
  std::vector<Message> messages;
  int turn = 5;
  ScriptedBattle battle;

  void SetUp() override {
    testing::resetProcessState();
    combatState.battle = &battle;
    seedRandom(1);
    battle.on.spawnEffect = [this](double x, double y, int param, int kind) { effects.push_back({x, y, param, kind}); };
    battle.on.showMessage = [this](int kind, int a, int b, int c, int d) { messages.push_back({kind, a, b, c, d}); };
    battle.on.currentTurn = [this] { return turn; };
  }
  void TearDown() override { testing::resetProcessState(); }

  const Spawned* findEffect(int kind) const {
    for (const Spawned& e : effects)
      if (e.kind == kind) return &e;
    return nullptr;
  }
};

inline Unit makeUnit(int character, int attack, int defence, int agility, int hp = 500) {
  Unit u;
  u.character = static_cast<uint8_t>(character);
  u.stats[stat::kLevel] = 10;
  u.stats[stat::kAttack] = attack;
  u.stats[stat::kDefence] = defence;
  u.stats[stat::kAgility] = agility;
  u.stats[stat::kHp] = hp;
  u.stats[stat::kMaxHp] = hp;
  u.stats[stat::kMp] = 100;
  u.stats[stat::kMaxMp] = 100;
  u.stats[stat::kSpells] = 58;
  u.facing = 4;  // right, towards an enemy on the next column
  u.col = 5;
  u.row = 5;
  u.centerX = 330;
  u.centerY = 276;
  return u;
}

inline EnemyUnit makeEnemy(int type, int attack, int defence, int agility, int hp = 500) {
  EnemyUnit e;
  e.type = static_cast<uint8_t>(type);
  e.stats[enemy_stat::kLevel] = 10;
  e.stats[enemy_stat::kAttack] = attack;
  e.stats[enemy_stat::kDefence] = defence;
  e.stats[enemy_stat::kAgility] = agility;
  e.stats[enemy_stat::kHp] = hp;
  e.stats[enemy_stat::kMaxHp] = hp;
  e.stats[enemy_stat::kSpells] = 58;
  e.facing = 3;  // left, face to face with the unit
  e.cellX = 6;
  e.cellY = 5;
  e.centreX = 386;
  e.centreY = 276;
  e.drop = 0;
  return e;
}

}  // namespace kestrel::test
