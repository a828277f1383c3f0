// Weapon blows: every factor, the hit and counter tests, statuses, deaths
// and rewards, with the generator seeded for the draws each case needs.
#include <gtest/gtest.h>

#include "rules/codes.h"
#include "rules/combat.h"
#include "rules/record_layout.h"
#include "rules_fixture.h"

namespace kestrel {
namespace {

using test::makeEnemy;
using test::makeUnit;
using test::rollAbove;
using test::RulesTest;
using test::seedWhere;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CombatTest : public RulesTest {};

TEST(Random, ClassicRecurrenceAndScaledReal) {
  seedRandom(1);
  EXPECT_EQ(kestrel::rand(), 41);
  EXPECT_EQ(kestrel::rand(), 18467);
  EXPECT_EQ(kestrel::rand(), 6334);
  // Seeding again makes the next draw 41 once more, which randomReal scales by the width of the
  // range, 0.5, over the largest draw, 32767.
  seedRandom(1);
  EXPECT_DOUBLE_EQ(randomReal(1.0, 1.5), 1.0 + 41 * 0.5 / 32767);
}

// The draws of a party blow of kind 2: the d10 of the multiplier, the d4 of
// the weapon status, the hit roll and the counter roll.
uint32_t partyBlowSeed(bool nine, bool statusTakes, double l, int a, bool hit, bool counter) {
  // The predicate must take its draws in the same order as strikeEnemy, or every later roll is
  // judged on the wrong number. The counter test is inverted: a high roll lets a blow land, but a
  // low one brings the counter.
  return seedWhere([=](RandomGenerator& g) {
    return (g.next() % 10 == 9) == nine && (g.next() % 4 == 0) == statusTakes && rollAbove(g, l, a) == hit &&
           rollAbove(g, l, a) == !counter;
  });
}

// One blow and its expected damage. The field nine asks for a d10 of 9 and is not looked at for
// kind 11, which draws no d10.
struct BlowCase {
  const char* what;
  int attack, defence, agility, enemyAgility, enemyStatus, enemyFacing, kind;
  bool nine;
  int damage;
};

TEST_F(CombatTest, PartyBlowDamageByFactor) {
  // The ordinary case is base 150 - 50 = 100, times 0.9. With A = 2 it is 100 x 1.2 x 2 = 240, and
  // the last case is 625 x 1.2 x 2 = 1500 before the limit.
  const BlowCase cases[] = {
      {"attack 50 against defence 80: base 1, 0.9 truncates to 0, raised to 1", 50, 80, 30, 30, 0, 3, 2, false, 1},
      {"ordinary from the front", 150, 50, 30, 30, 0, 3, 2, false, 90},
      {"a d10 of 9 doubles the multiplier", 150, 50, 30, 30, 0, 3, 2, true, 180},
      // 90 x 1.4 is 125.99999999999999 in doubles, truncated to 125
      {"from behind", 150, 50, 30, 30, 0, 4, 2, false, 125},
      {"from the side", 150, 50, 30, 30, 0, 1, 2, false, 108},
      {"poisoned defender", 150, 50, 30, 30, 1, 3, 2, false, 103},
      {"weak defender", 150, 50, 30, 30, 5, 3, 2, false, 157},
      {"A = 2 uses 1.2 even with a d10 of 9", 150, 50, 150, 30, 0, 3, 2, true, 240},
      {"agility difference 99 is still A = 1", 150, 50, 129, 30, 0, 3, 2, false, 90},
      {"a counter-attack does 0.35", 150, 50, 30, 30, 0, 3, 11, false, 35},
      {"1500 computed is shown and dealt as 999", 675, 50, 150, 30, 0, 3, 2, false, 999},
  };
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    effects.clear();
    Unit u = makeUnit(0, c.attack, 0, c.agility);
    // 5000 hit points outlast the largest blow, 999, so no case runs into a death.
    EnemyUnit e = makeEnemy(60, 0, c.defence, c.enemyAgility, 5000);
    e.status = static_cast<int8_t>(c.enemyStatus);
    e.facing = static_cast<int8_t>(c.enemyFacing);
    // These must match the bounds the blow itself uses, or the seed found no longer guarantees a
    // hit. The division is between integers: a difference of 120 gives 120 / 100 + 1 = 2, while 99
    // gives 1.
    const int diff = c.agility - c.enemyAgility;
    const double l = diff > 0 ? 0.7 : 0.4;
    const int a = diff / 100 + 1;
    if (c.kind == 11) {
      // A counter-attack skips the d10, so its first draw is the d4 of the weapon status.
      seedRandom(seedWhere([&](RandomGenerator& g) { return g.next() % 4 != 0 && rollAbove(g, l, a) && rollAbove(g, l, a); }));
    } else {
      seedRandom(partyBlowSeed(c.nine, false, l, a, true, false));
    }
    strikeEnemy(&u, &e, c.kind);
    EXPECT_EQ(e.stats[enemy_stat::kHp], 5000 - c.damage);
    EXPECT_EQ(combatState.lastBlow.damage, c.damage);
    ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
    EXPECT_EQ(findEffect(effect_kind::kNumber)->param, c.damage);
    EXPECT_EQ(e.state, reaction::kStruck);
    EXPECT_EQ(e.facing, 3);  // turned to face the attacker
    // Direction 4 is also the facing that counts as "from behind" above: the enemy turns to the
    // attacker and is knocked the opposite way.
    EXPECT_EQ(e.knockDir, 4);
  }
}

TEST_F(CombatTest, AgilityFactorZeroMissesUnlessBehindSpecialFrozenOrParalysed) {
  struct Case {
    const char* what;
    int enemyFacing, kind, enemyStatus;
    bool lands;
  } cases[] = {
      {"from the front", 3, 2, 0, false},      {"from the side", 1, 2, 0, false},
      {"from behind", 4, 2, 0, true},          {"special attack", 3, 12, 0, true},
      {"frozen", 3, 2, 3, true},               {"paralysed", 3, 2, 4, true},
      {"confused is no help", 3, 2, 2, false},
  };
  battle.on.unitSpell = [] { return 49; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    effects.clear();
    messages.clear();
    // No seed is searched for here; facing, kind and status settle whether the blow lands.
    Unit u = makeUnit(0, 300, 0, 0);
    // By the formula of the previous test, -150 / 100 + 1 is 0, because integer division truncates
    // toward zero. A difference of -99 would still give 1.
    EnemyUnit e = makeEnemy(60, 0, 50, 150, 5000);  // agility difference -150
    e.facing = static_cast<int8_t>(c.enemyFacing);
    e.status = static_cast<int8_t>(c.enemyStatus);
    strikeEnemy(&u, &e, c.kind);
    EXPECT_EQ(combatState.lastBlow.agilityFactor, 0);
    if (c.lands) {
      EXPECT_EQ(e.stats[enemy_stat::kHp], 4999);  // A = 0 makes any blow 0, raised to 1
    } else {
      EXPECT_EQ(e.stats[enemy_stat::kHp], 5000);
      EXPECT_EQ(e.state, reaction::kDodged);
      // A dodge turns the enemy too: the side case starts at facing 1 and ends at 3.
      EXPECT_EQ(e.facing, 3);
      const test::Spawned* miss = findEffect(effect_kind::kMiss);
      ASSERT_NE(miss, nullptr);
      EXPECT_EQ(miss->x, 386 - 19);
      EXPECT_EQ(miss->y, 276 - 31);
      EXPECT_TRUE(messages.empty());  // a miss earns nothing
    }
  }
}

TEST_F(CombatTest, ForecastChangesNothingAtAll) {
  Unit u = makeUnit(0, 150, 40, 80);
  // This weapon poisons, so a forecast that went through the status draw would move the generator
  // or mark the enemy.
  u.stats[stat::kWeapon] = 46;
  // With only 40 hit points the enemy would die of the 420 forecast, so a blow really dealt could
  // not go unnoticed.
  EnemyUnit e = makeEnemy(60, 120, 50, 30, 40);
  battle.on.unitSpell = [] { return 50; };  // power 42
  battle.on.enemySpell = [] { return 55; };  // power 35
  const auto unitBefore = writeUnitRecord(u);
  const auto enemyBefore = writeEnemyRecord(e);
  // The generator's state is compared as well: a forecast that drew a number would change the
  // outcome of every later blow.
  const uint32_t generatorBefore = gameRandom.state;
  // The bases are 150 - 50 = 100 and 120 - 40 = 80, and a spell's power counts in tenths, 42
  // giving 4.2. The result is not held to 999 or to the hit points left.
  EXPECT_EQ(strikeEnemy(&u, &e, attack_kind::kForecast), 420);  // 100 x 4.2
  EXPECT_EQ(strikeUnit(&e, &u, attack_kind::kForecast), 336);   // 80 x 3.5 x 1.2
  EXPECT_EQ(writeUnitRecord(u), unitBefore);
  EXPECT_EQ(writeEnemyRecord(e), enemyBefore);
  EXPECT_EQ(gameRandom.state, generatorBefore);
  EXPECT_TRUE(effects.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(party.partyGold, 0);
}

TEST_F(CombatTest, WeaponStatusTakesHoldBeforeTheHitTest) {
  Unit u = makeUnit(0, 150, 0, 30);
  u.stats[stat::kWeapon] = 46;  // poison
  EnemyUnit e = makeEnemy(60, 0, 50, 30, 5000);
  // The d4 takes and the hit roll fails, so the enemy dodges the blow and is poisoned all the
  // same.
  seedRandom(partyBlowSeed(false, true, 0.4, 1, false, false));
  strikeEnemy(&u, &e, 2);
  EXPECT_EQ(e.state, reaction::kDodged);
  EXPECT_EQ(e.status, status::kPoison);
  EXPECT_EQ(e.statusEnd, turn + 3);
  EXPECT_EQ(e.stats[enemy_stat::kHp], 5000);

  // A freezing weapon freezes first, so the same low roll can no longer miss.
  u.stats[stat::kWeapon] = 50;
  e = makeEnemy(60, 0, 50, 30, 5000);
  seedRandom(partyBlowSeed(false, true, 0.4, 1, false, false));
  strikeEnemy(&u, &e, 2);
  EXPECT_EQ(e.status, status::kFreeze);
  EXPECT_LT(e.stats[enemy_stat::kHp], 5000);

  // Without the d4 of 0 nothing is inflicted.
  e = makeEnemy(60, 0, 50, 30, 5000);
  // This blow lands, so only the d4 can have kept the status away.
  seedRandom(partyBlowSeed(false, false, 0.4, 1, true, false));
  strikeEnemy(&u, &e, 2);
  EXPECT_EQ(e.status, status::kNone);
}

TEST_F(CombatTest, WhoCounterAttacksAPartyBlow) {
  struct Case {
    const char* what;
    int attacker, enemyType, enemyCellX, kind, enemyStatus;
    bool counters;
  } cases[] = {
      {"adjacent swordsman on a soldier", 0, 60, 6, 2, 0, true},
      {"an enemy archer struck from next to it", 0, 47, 6, 2, 0, true},
      {"a party archer never draws a counter", 6, 60, 6, 2, 0, false},
      {"not adjacent", 0, 60, 7, 2, 0, false},
      {"an enemy without weapon", 0, 14, 6, 2, 0, false},
      {"a special attack", 0, 60, 6, 12, 0, false},
      {"a paralysed enemy", 0, 60, 6, 2, 4, false},
  };
  battle.on.unitSpell = [] { return 49; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit u = makeUnit(c.attacker, 150, 0, 30);
    EnemyUnit e = makeEnemy(c.enemyType, 0, 50, 30, 5000);
    // Cell 6 is next to the attacker and cell 7 is one too far.
    e.cellX = c.enemyCellX;
    e.status = static_cast<int8_t>(c.enemyStatus);
    // The special attack, kind 12, draws no d10. Skipping a draw that is not made would shift all
    // the rolls after it.
    const bool d10 = c.kind == 2;
    seedRandom(seedWhere([&](RandomGenerator& g) {
      if (d10) g.next();
      // Every case gets a landed blow and a roll low enough for a counter, so where none follows,
      // the case's own condition is the reason.
      return g.next() % 4 != 0 && rollAbove(g, 0.4, 1) && !rollAbove(g, 0.4, 1);
    }));
    EnemyUnit* counterer = nullptr;
    Unit* target = nullptr;
    battle.on.enemyCounters = [&](EnemyUnit* en, Unit* un) { counterer = en, target = un; };
    strikeEnemy(&u, &e, c.kind);
    // Holds in the cases without a counter too: the roll is made whether or not the enemy is able
    // to answer.
    EXPECT_LE(combatState.lastBlow.counterRoll, 0.1);
    EXPECT_EQ(e.state, c.counters ? reaction::kCounter : reaction::kStruck);
    EXPECT_EQ(counterer, c.counters ? &e : nullptr);
    EXPECT_EQ(target, c.counters ? &u : nullptr);
  }
}

TEST_F(CombatTest, EnemyBlowHasNoAgilityFactorNoLimitAndArchersNeverCounter) {
  Unit* struck = nullptr;
  battle.on.unitStruck = [&](Unit* un) { struck = un; };
  // A = 4 here, yet the damage is B x 0.9 x 1.2: 1389 gives 1500, unlimited.
  EnemyUnit e = makeEnemy(60, 1439, 0, 330);
  Unit u = makeUnit(0, 0, 50, 30, 9000);
  // An enemy's blow draws no d4, so the d10 is followed directly by the hit roll and the counter
  // roll. The bound is 0.7 because the attacker is the more agile one.
  seedRandom(seedWhere([](RandomGenerator& g) { return g.next() % 10 != 9 && rollAbove(g, 0.7, 4) && rollAbove(g, 0.7, 4); }));
  strikeUnit(&e, &u, 2);
  EXPECT_EQ(u.stats[stat::kHp], 9000 - 1500);
  ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, 999);  // the layer would read 1500 as healing
  EXPECT_EQ(struck, &u);
  // The mirror image of a party blow: the unit turns to 4 and is pushed toward 3.
  EXPECT_EQ(u.pushDir, 3);
  EXPECT_EQ(u.facing, 4);
  EXPECT_EQ(u.status, status::kNone);  // enemies inflict no weapon status

  struct Case {
    int character;
    bool counters;
  } cases[] = {{0, true}, {6, false}, {14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    Unit v = makeUnit(c.character, 0, 50, 30);
    EnemyUnit f = makeEnemy(60, 150, 0, 30);
    Unit* counterer = nullptr;
    battle.on.unitCounters = [&](Unit* un, EnemyUnit*) { counterer = un; };
    // The counter roll is low for all three characters, so only who is struck decides. Equal
    // agility brings the bound back to 0.4.
    seedRandom(seedWhere([](RandomGenerator& g) { return g.next() % 10 != 9 && rollAbove(g, 0.4, 1) && !rollAbove(g, 0.4, 1); }));
    strikeUnit(&f, &v, 2);
    EXPECT_EQ(v.state, c.counters ? reaction::kCounter : reaction::kStruck);
    EXPECT_EQ(counterer, c.counters ? &v : nullptr);
  }
}

TEST_F(CombatTest, DeathAndTheRewardRoll) {
  // A reward d10 from low to high must give rewardKind: 0 to 2 yields the dropped item if the bag
  // has room and gold otherwise, and 3 to 5 yields gold.
  struct Case {
    int low, high;
    bool lastBagTaken;
    int rewardKind;
  } cases[] = {{0, 2, false, 2}, {0, 2, true, 3}, {3, 5, false, 3}, {6, 9, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    effects.clear();
    messages.clear();
    party.partyGold = 0;
    Unit u = makeUnit(0, 150, 0, 30);
    // Only the last bag slot is filled, yet the item is refused: that slot alone tells whether the
    // bag is full.
    if (c.lastBagTaken) u.stats[stat::kBag + 5] = 42;
    EnemyUnit e = makeEnemy(60, 0, 50, 30, 5);
    e.status = status::kPoison;
    e.drop = 45;
    seedRandom(seedWhere([&](RandomGenerator& g) {
      // Passes over the multiplier and status draws. After the hit roll, the counter roll is
      // passed over as well, since it is drawn even when the blow kills; the reward's d10 comes
      // fifth.
      g.next(), g.next();
      if (!rollAbove(g, 0.4, 1)) return false;
      g.next();
      const int d = g.next() % 10;
      return d >= c.low && d <= c.high;
    }));
    strikeEnemy(&u, &e, 2);
    // 5 hit points less at least 90 damage stop at 0 and do not go negative.
    EXPECT_EQ(e.stats[enemy_stat::kHp], 0);
    EXPECT_EQ(e.state, reaction::kDying);
    EXPECT_EQ(e.status, status::kNone);
    const test::Spawned* burst = findEffect(effect_kind::kDeathBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->x, 386 - 38);
    EXPECT_EQ(burst->param, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, c.rewardKind);
    EXPECT_EQ(party.partyGold, c.rewardKind == 3 ? 500 : 0);  // level 10 x 50
    if (c.rewardKind == 2) {
      EXPECT_EQ(u.stats[stat::kBag], 45);
    }
  }
}

TEST_F(CombatTest, AlliedUnitsEarnNoExperience) {
  // A unit outside the party list fights as usual, but its blow brings neither a message nor
  // experience.
  battle.on.inPartyList = [](const Unit*) { return false; };
  Unit u = makeUnit(0, 150, 0, 30);
  EnemyUnit e = makeEnemy(60, 0, 50, 30, 5000);
  seedRandom(partyBlowSeed(false, false, 0.4, 1, true, false));
  strikeEnemy(&u, &e, 2);
  EXPECT_LT(e.stats[enemy_stat::kHp], 5000);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(u.stats[stat::kExp], 0);
}

TEST_F(CombatTest, FellowBlowsAlwaysUse18AndStatusDoesNotStopADodge) {
  Unit a = makeUnit(0, 150, 0, 30);
  Unit d = makeUnit(1, 0, 50, 30, 5000);
  d.facing = 3;
  // Between fellows the hit roll is the first draw, with a bound of 0.5; no d10 or d4 comes before
  // it. The damage is then 100 x 1.8 = 180.
  seedRandom(seedWhere([](RandomGenerator& g) { return rollAbove(g, 0.5, 1); }));
  strikeFellowUnit(&a, &d, 2);
  EXPECT_EQ(d.stats[stat::kHp], 5000 - 180);
  EXPECT_EQ(d.state, reaction::kStruck);

  EnemyUnit x = makeEnemy(60, 150, 0, 30);
  EnemyUnit y = makeEnemy(60, 0, 50, 30, 5000);
  x.facing = 4;
  y.status = status::kFreeze;  // no protection from a fellow's dodge rule
  // A failed roll lets the frozen enemy dodge, where the same status made a party blow land.
  seedRandom(seedWhere([](RandomGenerator& g) { return !rollAbove(g, 0.5, 1); }));
  strikeFellowEnemy(&x, &y, 2);
  EXPECT_EQ(y.state, reaction::kDodged);
  EXPECT_EQ(y.stats[enemy_stat::kHp], 5000);
  EXPECT_EQ(y.knockDir, 4);
}

TEST_F(CombatTest, WeakBelowThirtyPercentAndZeroMaxHpIsSafe) {
  Unit u = makeUnit(0, 150, 0, 30);
  EnemyUnit e = makeEnemy(60, 0, 50, 30, 300);
  seedRandom(partyBlowSeed(false, false, 0.4, 1, true, false));
  strikeEnemy(&u, &e, 2);  // 300 - 90 = 210: 70%
  EXPECT_EQ(e.status, status::kNone);
  // Set by hand so that the next blow of 90 leaves 80 of 300, under the 30 percent limit.
  e.stats[enemy_stat::kHp] = 170;
  seedRandom(partyBlowSeed(false, false, 0.4, 1, true, false));
  strikeEnemy(&u, &e, 2);  // 80 of 300 left: 26%
  EXPECT_EQ(e.status, status::kWeak);

  EnemyUnit broken = makeEnemy(60, 0, 50, 30, 5000);
  // The share of hit points left would divide by this zero. The blow must still deal its 90, and
  // the enemy must not become weak.
  broken.stats[enemy_stat::kMaxHp] = 0;
  seedRandom(partyBlowSeed(false, false, 0.4, 1, true, false));
  strikeEnemy(&u, &broken, 2);
  EXPECT_EQ(broken.stats[enemy_stat::kHp], 4910);
  EXPECT_EQ(broken.status, status::kNone);
}

TEST_F(CombatTest, MissingCombatantsDoNothing) {
  Unit u = makeUnit(0, 150, 0, 30);
  EnemyUnit e = makeEnemy(60, 0, 50, 30);
  // A missing combatant has to be noticed before the first draw, so the generator must stand where
  // it stood.
  const uint32_t before = gameRandom.state;
  EXPECT_EQ(strikeEnemy(nullptr, &e, 2), 0);
  EXPECT_EQ(strikeUnit(&e, nullptr, 13), 0);
  strikeFellowUnit(&u, nullptr, 2);
  landSpell(&u, nullptr, spell_side::kUnitOnUnit);  // no caster
  awardExp(nullptr, &e, 1);
  EXPECT_EQ(gameRandom.state, before);
  EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace kestrel
