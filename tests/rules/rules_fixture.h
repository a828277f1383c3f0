#pragma once

// Shared set-up of the rules tests: clean hooks and party, a recorder for
// the effects and messages the rules send to the battle, and units built
// from a few numbers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/combat_hooks.h"
#include "rules/enemy_record.h"
#include "rules/party.h"
#include "rules/random.h"
#include "rules/unit_record.h"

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

class RulesTest : public ::testing::Test {
 protected:
  std::vector<Spawned> effects;
  std::vector<Message> messages;
  int turn = 5;

  void SetUp() override {
    combatHooks = {};
    party.reset();
    seedRandom(1);
    combatHooks.spawnEffect = [this](double x, double y, int param, int kind) {
      effects.push_back({x, y, param, kind});
    };
    combatHooks.showMessage = [this](int kind, int a, int b, int c, int d) { messages.push_back({kind, a, b, c, d}); };
    combatHooks.currentTurn = [this] { return turn; };
  }
  void TearDown() override {
    combatHooks = {};
    party.reset();
  }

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
