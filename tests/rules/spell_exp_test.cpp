// Spell landings, experience and level-ups, spell learning, timed effects
// and poison.
#include <gtest/gtest.h>

#include "rules/battle_stock.h"
#include "rules/codes.h"
#include "rules/combat.h"
#include "rules/growth_table.h"
#include "rules/initial_roster.h"
#include "rules/spell_table.h"
#include "rules_fixture.h"

namespace kestrel {
namespace {

using test::makeEnemy;
using test::makeUnit;
using test::RulesTest;
using test::seedWhere;

// Drives the combat rules through their public calls and checks what they leave in the units, the
// party gold, the stock and the recorded effects and messages. A test builds its units, scripts
// the battle's answers and lands a spell, awards experience or ends a turn. SpellTest adds a
// caster for each side and a current spell; the rules learn both through the battle, so the spell
// has to be set before landSpell. Where the outcome hangs on chance, the generator is seeded
// immediately before the call, and recorded effects and messages are cleared between cases that
// inspect them.
class SpellTest : public RulesTest {
 protected:
  // Read through the castingSpell answer at the moment of the call, so assigning it is enough to
  // change the spell.
  int spell = 0;
  Unit caster = makeUnit(3, 10, 10, 10);
  EnemyUnit enemyCaster = makeEnemy(49, 10, 10, 10);

  // The base set-up comes first: it resets the process state, installs the battle and hooks up the
  // recorders that the checks read.
  void SetUp() override {
    RulesTest::SetUp();
    battle.on.castingSpell = [this] { return spell; };
    // The answer is the address of the member, so a test may assign a new unit to caster without
    // scripting this again.
    battle.on.unitCaster = [this] { return &caster; };
    battle.on.enemyCaster = [this] { return &enemyCaster; };
    // Intellect and bonus add up to 70, the same as the enemy caster's, so the worked sums of both
    // sides start from 70.
    caster.stats[stat::kIntellect] = 60;
    caster.stats[stat::kIntellectBonus] = 10;
    enemyCaster.stats[enemy_stat::kIntellect] = 70;
  }
};

// The 50 in the sums below is the caster's 70 less the target's resistance of 15 + 5. Fractions
// are cut off, not rounded: 143.75 takes 143 HP.
TEST_F(SpellTest, UnitSpellOnEnemyDamage) {
  struct Case {
    int spell, enemyStatus, damage;
  } cases[] = {
      {18, 0, 125},  // power 21 gives 2: 2 x 50 x 1.25
      {12, 0, 62},   // power 15 gives 1: 62.5 truncated
      {18, 1, 143},  // 2 x 50 x 1.15 x 1.25 = 143.75
      {5, 0, 1},     // power 5 gives 0: at least 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    spell = c.spell;
    // With 5000 HP the target outlives each case, so the HP lost is the whole damage.
    EnemyUnit e = makeEnemy(60, 0, 0, 0, 5000);
    e.stats[enemy_stat::kResistance] = 15;
    e.stats[enemy_stat::kResistanceBonus] = 5;
    e.status = static_cast<int8_t>(c.enemyStatus);
    landSpell(nullptr, &e, spell_side::kUnitOnEnemy);
    EXPECT_EQ(e.stats[enemy_stat::kHp], 5000 - c.damage);
  }
}

// A status spell gets its d6 chance first, and the four status spells get a d2 as a second one.
// The rows fix both draws, so each path is reached by choice and not by luck.
TEST_F(SpellTest, SpellStatusChanceAndLightning) {
  struct Case {
    int spell;
    bool d6zero, d2zero;
    int status;
  } cases[] = {
      {16, true, false, 2},   // leaf cutter confuses with a d6 of 0
      {16, false, true, 0},   // the second chance is for the four status spells only
      {38, false, true, 1},   // poison: a missed d6, then a d2 of 0
      {38, false, false, 0},
      {18, true, true, 0},    // no status to inflict
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    spell = c.spell;
    EnemyUnit e = makeEnemy(60, 0, 0, 0, 5000);
    // the draws: the experience gain, then the d6 and the d2
    seedRandom(seedWhere([&](RandomGenerator& g) {
      // Uses up the draw that the experience gain takes first. Without it the conditions below
      // would be tested against the wrong draws, and the seeds found would no longer select the
      // intended row.
      g.next();
      return (g.next() % 6 == 0) == c.d6zero && (g.next() % 2 == 0) == c.d2zero;
    }));
    landSpell(nullptr, &e, spell_side::kUnitOnEnemy);
    EXPECT_EQ(e.status, c.status);
    if (c.status != 0) {
      // The test turn is 5, so a status inflicted now ends at turn 8.
      EXPECT_EQ(e.statusEnd, turn + 3);
    }
  }
  // Spells 19 to 21 bring down a lightning strike; 22 is the neighbour that must not.
  for (int s : {19, 20, 21, 22}) {
    // findEffect returns the first match, so a strike left from spell 21 would be taken for one of
    // spell 22.
    effects.clear();
    spell = s;
    EnemyUnit e = makeEnemy(60, 0, 0, 0, 5000);
    landSpell(nullptr, &e, spell_side::kUnitOnEnemy);
    const test::Spawned* strike = findEffect(effect_kind::kLightning);
    EXPECT_EQ(strike != nullptr, s <= 21) << s;
    if (strike != nullptr) {
      // Placed from the enemy's centre: 386 - 38 = 348.
      EXPECT_EQ(strike->x, 386 - 38);
    }
  }
}

// A kill draws a d10 to choose its reward: 0 to 2 pays gold (message kind 3), 3 to 5 gives the
// drop (kind 2), and 6 to 9 gives experience alone (kind 1).
TEST_F(SpellTest, SpellKillRewardRoll) {
  struct Case {
    int low, high, shownKind;
  } cases[] = {{0, 2, 3}, {3, 5, 2}, {6, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    // Messages and gold start afresh in each case, because the checks expect exactly one message
    // and an absolute sum.
    messages.clear();
    party.partyGold = 0;
    spell = 18;
    EnemyUnit e = makeEnemy(60, 0, 0, 0, 10);
    e.drop = 3;
    // On a kill the reward roll is the first draw, so no draw is skipped here, unlike in the
    // status test.
    seedRandom(seedWhere([&](RandomGenerator& g) {
      const int d = g.next() % 10;
      return d >= c.low && d <= c.high;
    }));
    landSpell(nullptr, &e, spell_side::kUnitOnEnemy);
    // The hit is far above 10 HP, yet HP stops at 0 instead of going negative.
    EXPECT_EQ(e.stats[enemy_stat::kHp], 0);
    EXPECT_EQ(e.state, reaction::kDying);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, c.shownKind);
    EXPECT_EQ(party.partyGold, c.shownKind == 3 ? 500 : 0);
  }
}

// The first row decides the order. It goes from 150 to 93 HP, below the 100 that counts as weak in
// the second row, yet stays healthy. The weak test must therefore see the HP from before the hit.
TEST_F(SpellTest, EnemySpellOnUnitTestsWeakBeforeTheDamage) {
  spell = 12;  // power 15: 1 x (70 - 20) x 1.15 = 57
  struct Case {
    int hp;
    bool weak;
  } cases[] = {{150, false}, {100, true}};
  for (const Case& c : cases) {
    Unit u = makeUnit(0, 0, 0, 0, 400);
    u.stats[stat::kHp] = c.hp;
    u.stats[stat::kResistance] = 15;
    u.stats[stat::kResistanceBonus] = 5;
    landSpell(&u, nullptr, spell_side::kEnemyOnUnit);
    EXPECT_EQ(u.stats[stat::kHp], c.hp - 57);
    EXPECT_EQ(u.status == status::kWeak, c.weak) << c.hp;
  }
  // No resistance this time, so the hit is at least 70 x 1.15 = 80 and more than covers the 40 HP.
  Unit dying = makeUnit(0, 0, 0, 0, 40);
  landSpell(&dying, nullptr, spell_side::kEnemyOnUnit);
  EXPECT_EQ(dying.stats[stat::kHp], 0);
  EXPECT_EQ(dying.state, reaction::kDying);
  EXPECT_TRUE(messages.empty());  // no experience for the enemy side
}

// The heal is (intellect - resistance) x factor + intellect. On a party unit the factor is drawn
// between 1.0 and 1.5; between enemies it is a fixed 1.5.
TEST_F(SpellTest, HealsOfBothSides) {
  spell = 27;
  Unit u = makeUnit(1, 0, 0, 0, 500);
  u.stats[stat::kHp] = 100;
  u.stats[stat::kResistance] = 20;
  u.stats[stat::kResistanceBonus] = 30;  // the heal reads the plain resistance
  seedRandom(777);
  // A copy taken after seeding and before the landing foretells the draw without using it up.
  // Taken later, it would be one or more draws ahead.
  RandomGenerator copy = gameRandom;
  const double x = 1.0 + copy.next() * 0.5 / 32767.0;
  // Lies between 50 x 1.0 + 70 = 120 and 50 x 1.5 + 70 = 145, cut to a whole number.
  const int heal = static_cast<int>((70 - 20) * x + 70);
  landSpell(&u, nullptr, spell_side::kUnitOnUnit);
  EXPECT_EQ(u.stats[stat::kHp], 100 + heal);
  ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
  // A healing number is shown as the amount plus 1000, which sets it apart from damage.
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, heal + 1000);
  // Ten below the maximum, while the smallest possible heal is 120, so the cap is reached whatever
  // the draw.
  u.stats[stat::kHp] = 490;
  landSpell(&u, nullptr, spell_side::kUnitOnUnit);
  EXPECT_EQ(u.stats[stat::kHp], 500);  // at most the maximum

  EnemyUnit e = makeEnemy(60, 0, 0, 0, 500);
  e.stats[enemy_stat::kHp] = 10;
  e.stats[enemy_stat::kResistance] = 20;
  landSpell(nullptr, &e, spell_side::kEnemyOnEnemy);
  EXPECT_EQ(e.stats[enemy_stat::kHp], 10 + 145);  // (70 - 20) x 1.5 + 70
}

// With the target's resistance above about twice the caster's intellect the
// heal formula is negative: the heal is then 0, never a loss of HP, and its
// number stays one the layer reads as healing.
TEST_F(SpellTest, AHealNeverLowersHp) {
  // Character 3 as a new game has it (intellect 52, +5 from its accessory)
  // heals character 9 (resistance 143) with spell 27: the formula gives
  // (57 - 143) x 1.0.. + 57, about -29.
  spell = 27;
  // Replaces the fixture's caster and with it the intellect bonus of 10 from the set-up; the bonus
  // must now come from the items alone.
  caster = makeUnit(3, 0, 0, 0);
  caster.stats[stat::kIntellect] = InitialRoster[3][record::kIntellect];
  for (const int32_t item : StartingItems[3]) applyItemBonuses(caster, item, +1);
  // The worked numbers above rest on this bonus, so the test stops here if the item data no longer
  // gives it.
  ASSERT_EQ(caster.stats[stat::kIntellectBonus], 5);
  Unit u = makeUnit(9, 0, 0, 0, InitialRoster[9][record::kMaxHp]);
  u.stats[stat::kResistance] = InitialRoster[9][record::kResistance];
  u.stats[stat::kHp] = 40;
  landSpell(&u, nullptr, spell_side::kUnitOnUnit);
  EXPECT_EQ(u.stats[stat::kHp], 40);
  ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
  // A heal of 0 plus the healing mark of 1000. The unclamped -29 would give 971, which reads as
  // damage.
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, 1000);

  // An enemy healer of intellect 70 on an enemy of resistance 200:
  // (70 - 200) x 1.5 + 70 = -125, and at 1 HP that would leave it at -124.
  effects.clear();
  EnemyUnit e = makeEnemy(60, 0, 0, 0, 500);
  e.stats[enemy_stat::kHp] = 1;
  e.stats[enemy_stat::kResistance] = 200;
  landSpell(nullptr, &e, spell_side::kEnemyOnEnemy);
  EXPECT_EQ(e.stats[enemy_stat::kHp], 1);
  ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, 1000);
}

// Each cure is paired with one status: 40 with 4, 41 with 3, 42 with 1 and 43 with 2. On another
// status the cure does nothing and shows no sparkle, while on a unit without a status it still
// sparkles.
TEST_F(SpellTest, CuresEndOnlyTheirOwnStatus) {
  struct Case {
    int spell, before, after;
    bool sparkle;
  } cases[] = {{40, 4, 0, true}, {41, 3, 0, true}, {42, 1, 0, true}, {43, 2, 0, true},
               {40, 1, 1, false}, {42, 5, 5, false}, {43, 0, 0, true}};
  for (const Case& c : cases) {
    // Spell and status together name the row, since 40, 42 and 43 appear twice: spell 40 on status
    // 4 traces as 404.
    SCOPED_TRACE(c.spell * 10 + c.before);
    effects.clear();
    spell = c.spell;
    Unit u = makeUnit(1, 0, 0, 0);
    u.status = static_cast<int8_t>(c.before);
    landSpell(&u, nullptr, spell_side::kUnitOnUnit);
    EXPECT_EQ(u.status, c.after);
    const test::Spawned* s = findEffect(effect_kind::kCureSparkle);
    EXPECT_EQ(s != nullptr, c.sparkle);
    if (s != nullptr) {
      EXPECT_EQ(s->y, 276 - 40);
    }
  }
}

// A raise adds a fifth of the current statistic, cut to a whole number: 57 gives 11 and 99 gives
// 19. The amount is stored beside the end turn so that exactly this much can be taken off later.
TEST_F(SpellTest, RaisesAddOnceAndExtend) {
  struct Case {
    int spell, statIndex, raiseIndex, before, amount, effectKind, dx, dy;
  } cases[] = {
      {44, stat::kAttack, raise::kAttack, 57, 11, 34, 23, 40},
      {45, stat::kDefence, raise::kDefence, 50, 10, 25, 60, 72},
      {46, stat::kResistance, raise::kResistance, 33, 6, 30, 60, 72},
      {47, stat::kMove, raise::kMove, 5, 1, 28, 60, 72},
      {48, stat::kAgility, raise::kAgility, 99, 19, 29, 60, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    effects.clear();
    spell = c.spell;
    Unit u = makeUnit(1, 0, 0, 0);
    u.stats[static_cast<std::size_t>(c.statIndex)] = c.before;
    landSpell(&u, nullptr, spell_side::kUnitOnUnit);
    EXPECT_EQ(u.stats[static_cast<std::size_t>(c.statIndex)], c.before + c.amount);
    EXPECT_EQ(u.raises[static_cast<std::size_t>(c.raiseIndex)].amount, c.amount);
    EXPECT_EQ(u.raises[static_cast<std::size_t>(c.raiseIndex)].endTurn, turn + 3);
    const test::Spawned* label = findEffect(c.effectKind);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 330 - c.dx);
    EXPECT_EQ(label->y, 276 - c.dy);
    // The second cast comes a turn later, so the end turn must move from 8 to 9. If it raised
    // again, attack would gain another fifth of 68 and reach 81.
    turn += 1;
    landSpell(&u, nullptr, spell_side::kUnitOnUnit);  // running: only extended
    EXPECT_EQ(u.stats[static_cast<std::size_t>(c.statIndex)], c.before + c.amount);
    EXPECT_EQ(u.raises[static_cast<std::size_t>(c.raiseIndex)].endTurn, turn + 3);
    // Puts the turn back so that the next row starts from the same one.
    turn -= 1;
  }
}

// The caster is level 10, so the rows are a target below, level with and above the caster. The
// draw is left free, hence a range for each.
TEST_F(SpellTest, HelpfulSpellExperienceByTargetLevel) {
  spell = 45;
  struct Case {
    int targetLevel, low, high;
  } cases[] = {{5, 2, 3}, {10, 5, 8}, {20, 10, 14}};
  for (const Case& c : cases) {
    messages.clear();
    // Starting from 0, the total afterwards equals this one award and stays clear of a level-up.
    caster.stats[stat::kExp] = 0;
    Unit u = makeUnit(1, 0, 0, 0);
    u.stats[stat::kLevel] = c.targetLevel;
    landSpell(&u, nullptr, spell_side::kUnitOnUnit);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, 1);
    EXPECT_GE(messages[0].b, c.low);
    EXPECT_LE(messages[0].b, c.high);
    EXPECT_EQ(caster.stats[stat::kExp], messages[0].b);
  }
}

// Needs no set-up beyond RulesTest; each test scripts just the answers it depends on.
class ExpTest : public RulesTest {};

// Kind 1 is a hit and kind 2 a kill that yields the drop. The row is the enemy's level less the
// unit's plus 2, here 12 - 10 + 2 = 4.
TEST_F(ExpTest, WeaponKindsGiveTheRowAndTheReward) {
  BattleStock stock{};
  battle.on.battleStock = [&] { return &stock; };
  Unit u = makeUnit(0, 0, 0, 0);
  EnemyUnit e = makeEnemy(60, 0, 0, 0);
  e.stats[enemy_stat::kLevel] = 12;  // two above: row 4
  awardExp(&u, &e, 1);
  EXPECT_EQ(u.stats[stat::kExp], 24);
  e.drop = 4;
  // One short of the limit, so the first drop reaches 99 and the second must leave it there.
  stock[4] = 98;
  awardExp(&u, &e, 2);
  EXPECT_EQ(u.stats[stat::kExp], 85);
  EXPECT_EQ(stock[4], 99);
  awardExp(&u, &e, 2);  // the count stops at 99; 146 experience is one level
  EXPECT_EQ(stock[4], 99);
  EXPECT_EQ(u.stats[stat::kExp], 0);
  EXPECT_EQ(u.stats[stat::kLevel], 11);
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[1].kind, 2);
  // The message carries the experience from before the award (24), the award itself (61) and the
  // dropped item (4); 24 + 61 is the 85 seen above.
  EXPECT_EQ(messages[1].a, 24);
  EXPECT_EQ(messages[1].b, 61);
  EXPECT_EQ(messages[1].c, 4);
}

// A consumable of a kind the stock did not hold lengthens the battle item
// menu; another of a kind it holds does not.
TEST_F(ExpTest, ADropOfANewKindLengthensTheItemMenu) {
  BattleStock stock = battleStockOf(StartingStock);  // ids 0, 1, 3, 6, 7, 9
  ASSERT_EQ(stock[battle_stock::kKindsHeld], 6);
  battle.on.battleStock = [&] { return &stock; };
  Unit u = makeUnit(0, 0, 0, 0);
  EnemyUnit e = makeEnemy(60, 0, 0, 0);
  // The rows build on one another through the shared stock: the third finds the item that the
  // first one added, so the count rises to 2 and the number of kinds stays at 7.
  struct Case {
    int drop, countAfter, kindsAfter;
  } cases[] = {
      {2, 1, 7},  // a new kind
      {0, 4, 7},  // one more of a held kind
      {2, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    e.drop = c.drop;
    // A kill at equal level gives 35, so three without this reset would pass 100 and level the
    // unit up.
    u.stats[stat::kExp] = 0;
    awardExp(&u, &e, exp_kind::kKillItem);
    EXPECT_EQ(stock[static_cast<std::size_t>(c.drop)], c.countAfter);
    EXPECT_EQ(stock[battle_stock::kKindsHeld], c.kindsAfter);
  }
}

// A drop that is no item of the table gives nothing: not to the bag, not to
// the stock.
TEST_F(ExpTest, ADropOutsideTheItemTableGivesNothing) {
  BattleStock stock = battleStockOf(StartingStock);
  battle.on.battleStock = [&] { return &stock; };
  // One id below the table and two beyond it, the last far enough to make an unchecked index
  // obvious.
  for (const int drop : {-1, 208, 100000}) {
    SCOPED_TRACE(drop);
    Unit u = makeUnit(0, 0, 0, 0);
    EnemyUnit e = makeEnemy(60, 0, 0, 0);
    e.drop = drop;
    awardExp(&u, &e, exp_kind::kKillItem);
    for (int i = 0; i < stat::kBagSlots; ++i) EXPECT_EQ(u.stats[static_cast<std::size_t>(stat::kBag + i)], 0) << i;
    // Compares the whole stock, so the count of kinds held is covered as well.
    EXPECT_EQ(stock, battleStockOf(StartingStock));
    EXPECT_EQ(u.stats[stat::kExp], 35);  // the kill's experience still counts
  }
}

// 95 + 35 = 130 gives one level, and the remaining 30 is discarded rather than carried over.
TEST_F(ExpTest, HundredLevelsUpOnceAndDropsTheExcess) {
  int lx = 0, ly = 0;
  battle.on.levelUpAt = [&](int x, int y) { lx = x, ly = y; };
  Unit u = makeUnit(0, 31, 23, 25, 30);
  u.stats[stat::kExp] = 95;
  EnemyUnit e = makeEnemy(60, 0, 0, 0);  // same level: kill row 2 gives 35
  awardExp(&u, &e, 3);
  EXPECT_EQ(u.stats[stat::kLevel], 11);
  EXPECT_EQ(u.stats[stat::kExp], 0);
  EXPECT_EQ(u.stats[stat::kMaxHp], 30 + GrowthTable[0].hp);
  EXPECT_EQ(u.stats[stat::kAttack], 31 + GrowthTable[0].attack);
  EXPECT_EQ(party.partyGold, 500);
  // The level-up mark is placed from the unit's centre at (330, 276), which gives (272, 204).
  EXPECT_EQ(lx, 330 - 58);
  EXPECT_EQ(ly, 276 - 72);
}

// The item kind works without an enemy: a unit already holding 100 experience gains the level and
// no message is sent.
TEST_F(ExpTest, LevelUpItemOnPartyAndAlliedUnits) {
  Unit u = makeUnit(5, 100, 80, 70, 237);
  u.stats[stat::kExp] = 100;
  awardExp(&u, nullptr, exp_kind::kLevelUpItem);
  EXPECT_EQ(u.stats[stat::kLevel], 11);
  EXPECT_EQ(u.stats[stat::kMaxHp], 237 + 15);
  EXPECT_TRUE(messages.empty());

  // Membership of the party list, not the character number, decides whether a growth row applies.
  // The same character 5 outside the list gains the level and loses the experience, but keeps its
  // maximum HP.
  battle.on.inPartyList = [](const Unit*) { return false; };
  Unit ally = makeUnit(5, 100, 80, 70, 237);  // an allied unit of a type below 10 still has no row
  ally.stats[stat::kExp] = 100;
  awardExp(&ally, nullptr, exp_kind::kLevelUpItem);
  EXPECT_EQ(ally.stats[stat::kLevel], 11);
  EXPECT_EQ(ally.stats[stat::kMaxHp], 237);
  EXPECT_EQ(ally.stats[stat::kExp], 0);
}

TEST_F(ExpTest, HarmfulSpellKindsAndNoEnemy) {
  battle.on.castingSpell = [] { return 30; };  // fire: harmful
  Unit u = makeUnit(0, 0, 0, 0);
  EnemyUnit e = makeEnemy(60, 0, 0, 0);
  // Two levels below the unit, so the row is 8 - 10 + 2 = 0, the one the gold kill further down
  // reads its experience from.
  e.stats[enemy_stat::kLevel] = 8;  // below the unit: 2 + d2
  awardExp(&u, &e, 4);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, 1);
  EXPECT_TRUE(messages[0].b == 2 || messages[0].b == 3);
  messages.clear();
  u.stats[stat::kExp] = 0;
  awardExp(&u, &e, 6);  // a kill for gold: row 0's killExp 12 + d5
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, 3);
  EXPECT_GE(messages[0].b, 12);
  EXPECT_LE(messages[0].b, 16);
  EXPECT_EQ(messages[0].c, 400);
  EXPECT_EQ(party.partyGold, 400);
  messages.clear();
  // An equipment drop goes to the unit's bag, unlike the consumables above, which are counted in
  // the battle stock.
  e.drop = 200;
  awardExp(&u, &e, 5);  // a kill for the drop: into the bag
  EXPECT_EQ(messages[0].kind, 2);
  EXPECT_EQ(u.stats[stat::kBag], 200);
  // Without an enemy the kind alone decides: 10 + d5 for kind 6.
  messages.clear();
  u.stats[stat::kExp] = 0;
  awardExp(&u, nullptr, 6);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, 1);
  EXPECT_GE(messages[0].b, 10);
  EXPECT_LE(messages[0].b, 14);
  // A full bag loses an equipment drop.
  for (int i = 0; i < 6; ++i) u.stats[static_cast<std::size_t>(stat::kBag + i)] = 41;
  awardExp(&u, &e, 2);
  // The last slot still holds 41, so the new item did not push out an old one.
  EXPECT_EQ(u.stats[stat::kBag + 5], 41);
}

// The list is rebuilt for the given level and closed with 58, which the spell count leaves out:
// six spells, then the marker in the seventh place.
TEST_F(ExpTest, RelearnSpellsInLevelOrder) {
  Unit u = makeUnit(3, 0, 0, 0);
  relearnSpells(&u, 15);
  const std::array<int32_t, 7> want = {27, 42, 40, 41, 28, 43, 58};
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(u.stats[i], want[i]) << i;
  EXPECT_EQ(u.stats[stat::kSpellCount], 6);
  relearnSpells(&u, 1);
  EXPECT_EQ(u.stats[0], 58);
  // The five spells after the first must be wiped too, or a shorter list would keep remains of the
  // longer one.
  EXPECT_EQ(u.stats[1], 0);
  EXPECT_EQ(u.stats[stat::kSpellCount], 0);
  Unit ally = makeUnit(40, 0, 0, 0);
  // A value the call would overwrite if it treated this unit as one of the characters.
  ally.stats[0] = 7;
  relearnSpells(&ally, 20);  // only the ten characters learn
  EXPECT_EQ(ally.stats[0], 7);
}

// Level argument 0 on character 2 brings the unit up to the leader's level: from 1 to 12 is 11
// steps, each adding the growth row once. Current HP rises with the maximum, and fixed equipment
// is put on.
TEST_F(ExpTest, CharacterTwoCatchesUpWithTheLeader) {
  Unit leader = makeUnit(0, 0, 0, 0);
  leader.stats[stat::kLevel] = 12;
  Unit u = makeUnit(2, 30, 23, 24, 28);
  u.stats[stat::kLevel] = 1;
  u.stats[stat::kAttackBonus] = 3;
  relearnSpells(&u, 0);  // no leader in the battle: nothing happens
  EXPECT_EQ(u.stats[stat::kLevel], 1);
  // Answers for character 0 alone, so the catch-up can take its level from no other unit.
  battle.on.partyUnitOf = [&](int c) { return c == 0 ? &leader : nullptr; };
  relearnSpells(&u, 0);
  const GrowthRow& g = GrowthTable[2];
  EXPECT_EQ(u.stats[stat::kLevel], 12);
  EXPECT_EQ(u.stats[stat::kMaxHp], 28 + 11 * g.hp);
  EXPECT_EQ(u.stats[stat::kHp], 28 + 11 * g.hp);
  EXPECT_EQ(u.stats[stat::kMaxMp], 100 + 11 * g.mp);
  EXPECT_EQ(u.stats[stat::kAttack], 30 + 11 * g.attack);
  EXPECT_EQ(u.stats[stat::kAgility], 24 + 11 * g.agility);
  EXPECT_EQ(u.stats[stat::kWeapon], 61);
  EXPECT_EQ(u.stats[stat::kArmour], 197);
  EXPECT_EQ(u.stats[stat::kAccessory1], 21);
  EXPECT_EQ(u.stats[stat::kAttackBonus], 3);  // written straight in: no bonus
  EXPECT_EQ(u.stats[stat::kSpellCount], 0);
}

TEST_F(ExpTest, ExpireEffectsAtTheirTurn) {
  Unit u = makeUnit(0, 60, 50, 40);
  // End turn 7 and amount 12, matching an attack of 60 already raised to 72. The move raise ends a
  // turn later, to show that raises expire one by one.
  u.raises[raise::kAttack] = {7, 12};
  u.stats[stat::kAttack] = 72;
  u.raises[raise::kMove] = {8, 1};
  u.status = status::kPoison;
  u.statusEndTurn = 7;
  Unit weak = makeUnit(1, 0, 0, 0);
  weak.status = status::kWeak;
  weak.statusEndTurn = 7;  // left over from an older status
  EnemyUnit e = makeEnemy(60, 0, 0, 0);
  e.status = status::kFreeze;
  e.statusEnd = 7;
  battle.on.forEachUnit = [&](const std::function<void(Unit&)>& f) { f(u), f(weak); };
  battle.on.forEachEnemy = [&](const std::function<void(EnemyUnit&)>& f) { f(e); };
  // One turn early, when nothing may change yet.
  expireEffects(6);
  EXPECT_EQ(u.stats[stat::kAttack], 72);
  EXPECT_EQ(u.status, status::kPoison);
  expireEffects(7);
  EXPECT_EQ(u.stats[stat::kAttack], 60);
  // The slot's end turn is cleared along with the statistic, so the raise no longer counts as
  // running.
  EXPECT_EQ(u.raises[raise::kAttack].endTurn, 0);
  EXPECT_EQ(u.raises[raise::kMove].endTurn, 8);
  EXPECT_EQ(u.status, status::kNone);
  // Weak does not end by turn, even though its end turn matches.
  EXPECT_EQ(weak.status, status::kWeak);
  EXPECT_EQ(e.status, status::kNone);
}

// A tick takes a tenth of the maximum HP, cut to a whole number: 95 gives 9. The big enemy shows
// that the maximum counts and not the current HP, as it loses 2000 while holding 1500.
TEST_F(ExpTest, PoisonTakesATenth) {
  Unit u = makeUnit(0, 0, 0, 0, 95);
  u.status = status::kPoison;
  poisonTick(&u);
  EXPECT_EQ(u.stats[stat::kHp], 86);
  ASSERT_NE(findEffect(effect_kind::kNumber), nullptr);
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, 9);
  EXPECT_EQ(findEffect(effect_kind::kNumber)->y, 276 - 20);
  effects.clear();
  EnemyUnit big = makeEnemy(80, 0, 0, 0, 20000);
  big.status = status::kPoison;
  big.stats[enemy_stat::kHp] = 1500;
  poisonTickEnemy(&big);
  // 1500 - 2000 is kept as it is: the tick does not stop at 0 as a spell kill does, but the enemy
  // is dying all the same.
  EXPECT_EQ(big.stats[enemy_stat::kHp], -500);
  EXPECT_EQ(big.state, reaction::kDying);
  EXPECT_EQ(findEffect(effect_kind::kNumber)->param, 999);  // never read as healing
  // Without poison the call must leave the unit's HP alone.
  Unit healthy = makeUnit(0, 0, 0, 0, 95);
  poisonTick(&healthy);
  EXPECT_EQ(healthy.stats[stat::kHp], 95);
}

}  // namespace
}  // namespace kestrel
